/*
 * Asks before a level is given up. Staying only closes the prompt, while leaving reports the exit,
 * closes the prompt and hands over to GameUI, which records the loss.
 */
#include "board_ui/ExitPanel.h"

#include "board_ui/GameUI.h"
#include "bridge/velmorasdk.h"
#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

void ExitPanel::Exit() {
    velmorasdk::ExitAndLose("Exit");
    AudioManage::Bt();
    Close();
    // ReStart marks the level as lost and opens LosePanel, so the prompt is closed before it.
    // Without a GameUI the exit is still reported and the prompt closed, but no loss is recorded
    // here.
    if (GameUI* ui = GameUI::instance.TryGet()) ui->ReStart();
}

void ExitPanel::BuildTemplate(engine::GameObject& root) {
    const auto [panel, content] = ui::MakeDialogPanel<ExitPanel>(root, {600, 560});
    engine::Text* title = ui::MakeText(content, "Title", "Leave the level?", {520, 80}, {0, 200}, 46, ui::kPanelInk);
    title->SetBestFit(true);
    ui::MakeImage(content, "icon", "heart_broken", {150, 136}, {0, 70})->SetRaycastTarget(false);
    engine::Text* text = ui::MakeText(content, "Text", "The level counts as lost.", {520, 60}, {0, -45}, 32, ui::kPanelInk);
    const engine::Ref<ExitPanel> ref = panel;
    engine::Button* stay = ui::MakeButton(content, "Stay", "Stay", {220, 96}, {-125, -170});
    stay->AddListener([ref] {
        if (ref) ref->Close();
    });
    engine::Button* leave = ui::MakeButton(content, "Leave", "Leave", {220, 96}, {125, -170}, "button_red");
    leave->AddListener([ref] {
        if (ref) ref->Exit();
    });
    ui::Translate(root, {title, text, ui::LabelOf(stay), ui::LabelOf(leave)});
}

} // namespace game
