/*
 * Builds a quit prompt with two buttons: one plays the click sound and ends the application, the
 * other only closes the panel.
 */
#include "board_ui/ExitGamePanel.h"

#include "platform/host/Application.h"
#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

void ExitGamePanel::ExitGame() {
    AudioManage::Bt();
    engine::Application::Quit();
}

void ExitGamePanel::BuildTemplate(engine::GameObject& root) {
    const auto [panel, content] = ui::MakeDialogPanel<ExitGamePanel>(root, {600, 420});  // the map stays visible, dimmed
    engine::Text* title = ui::MakeText(content, "Title", "Quit the game?", {520, 90}, {0, 110}, 46, ui::kPanelInk);
    // Both listeners copy this Ref and test it at the click, so a click does nothing once the
    // panel is gone.
    engine::Ref<ExitGamePanel> ref = panel;
    engine::Button* quit = ui::MakeButton(content, "Quit", "Quit", {220, 96}, {-125, -100}, "button_red");
    quit->AddListener([ref] {
        if (ref) ref->ExitGame();
    });
    engine::Button* stay = ui::MakeButton(content, "Stay", "Stay", {220, 96}, {125, -100});
    stay->AddListener([ref] {
        if (ref) ref->Close();
    });
    ui::Translate(root, {title, ui::LabelOf(quit), ui::LabelOf(stay)});
}

} // namespace game
