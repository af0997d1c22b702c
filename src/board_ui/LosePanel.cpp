/*
 * Turns the start panel into the end of a lost level. Show draws the inherited content and then
 * reports the loss to LevelControl; retry and exit each record their choice in
 * LevelResult::gameEndState, retry going on through the inherited ClickPlay and exit through
 * GameUI.
 */
#include "board_ui/LosePanel.h"

#include "board_ui/GameUI.h"
#include "data/LevelResult.h"
#include "play/LevelControl.h"
#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

void LosePanel::Show(const UIArgs& objs) {
    PlayPanel::Show(objs);
    CheckVictory();
    LevelControl::LoseGame();
}

void LosePanel::ClickReStart() {
    // Set before ClickPlay, which may load the level at once. ClickPlay also makes the button
    // sound, so none is played here.
    LevelResult::gameEndState = GameEndState::Restart;
    ClickPlay();
}

void LosePanel::ClickExit() {
    Close();
    AudioManage::Bt();
    LevelResult::gameEndState = GameEndState::Exit;
    if (GameUI* ui = GameUI::instance.TryGet()) ui->Exit();
}

void LosePanel::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<LosePanel>();
    engine::GameObject* content = BuildContent(root, *panel);
    // In place of the stars: the lost level's broken heart.
    engine::GameObject* lost = ui::MakeRect(content, "loseimg", {560, 180}, {0, 236});
    ui::MakeImage(lost, "heart", "heart_broken", {150, 136}, {-150, 0})->SetRaycastTarget(false);
    engine::Text* failed = ui::MakeText(lost, "text", "Level failed", {330, 70}, {90, 0}, 40, ui::kPanelInk);
    failed->SetBestFit(true);
    // CheckVictory switches this object against the crown streak, which sits at the same place, so
    // just one of them shows.
    panel->loseimg = lost;
    const engine::Ref<LosePanel> ref = panel;
    engine::Button* exit = ui::MakeButton(content, "Exit", "Exit", {240, 116}, {-140, -250}, "button_red");
    exit->AddListener([ref] {
        if (ref) ref->ClickExit();
    });
    engine::Button* retry = ui::MakeButton(content, "Retry", "Retry", {240, 116}, {140, -250});
    retry->AddListener([ref] {
        if (ref) ref->ClickReStart();
    });
    ui::Translate(root, {failed, ui::LabelOf(exit), ui::LabelOf(retry)});
    // Comes after the buttons, so that the introduction also covers retry and exit.
    BuildMask(root, *panel);
}

} // namespace game
