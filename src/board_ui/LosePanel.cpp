#include "board_ui/LosePanel.h"

#include "board_ui/GameUI.h"
#include "data/LevelResult.h"
#include "data/UserData.h"
#include "play/LevelControl.h"
#include "shell/AudioManage.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

void LosePanel::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    if (title) title->SetText("Level " + std::to_string(UserData::DB_SelectLevel()));
    LevelControl::LoseGame();
}

void LosePanel::ClickReStart() {
    LevelResult::gameEndState = GameEndState::Restart;
    // The level again; the panel goes, as a start panel's play does once the board is asked for.
    Transition::LoadLevel(SceneType::velmoragamein, 1, nullptr, true);
    Close();
}

void LosePanel::ClickExit() {
    Close();
    AudioManage::Bt();
    LevelResult::gameEndState = GameEndState::Exit;
    if (GameUI* ui = GameUI::instance.TryGet()) ui->Exit();
}

void LosePanel::BuildTemplate(engine::GameObject& root) {
    engine::RectTransform::Ensure(root).StretchToParent();
    auto* panel = root.AddComponent<LosePanel>();
    const ui::Dialog dialog = ui::MakeDialog(root, *panel, {600, 460});
    dialog.frame->SetRaycastTarget(false);
    engine::GameObject* content = dialog.content;
    panel->title = ui::MakeText(content, "Title", "", {520, 90}, {0, 150}, 52, ui::kPanelInk);
    ui::MakeText(content, "Message", "Try again?", {520, 70}, {0, 60}, 36, ui::kPanelInk);
    engine::Ref<LosePanel> ref = panel;
    ui::MakeButton(content, "Retry", "Retry", {220, 96}, {-125, -110})->AddListener([ref] {
        if (ref) ref->ClickReStart();
    });
    ui::MakeButton(content, "Exit", "Exit", {220, 96}, {125, -110})->AddListener([ref] {
        if (ref) ref->ClickExit();
    });
}

} // namespace game
