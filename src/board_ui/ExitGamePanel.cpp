#include "board_ui/ExitGamePanel.h"

#include "platform/host/Application.h"
#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

void ExitGamePanel::ClickQuit() {
    AudioManage::Bt();
    engine::Application::Quit();
}

void ExitGamePanel::BuildTemplate(engine::GameObject& root) {
    engine::RectTransform::Ensure(root).StretchToParent();
    auto* panel = root.AddComponent<ExitGamePanel>();
    panel->bg = ui::MakeBackdrop(&root, 0.6f);  // the map stays visible, dimmed
    engine::GameObject* content = ui::MakeRect(&root, "Content", {600, 420});
    panel->rect = &engine::RectTransform::Ensure(*content);
    ui::MakeImage(content, "Frame", "panel", {600, 420});
    ui::MakeText(content, "Title", "Quit the game?", {520, 90}, {0, 110}, 46, engine::Color(0.45f, 0.15f, 0.4f, 1));
    engine::Ref<ExitGamePanel> ref = panel;
    ui::MakeButton(content, "Quit", "Quit", {220, 96}, {-125, -100})->AddListener([ref] {
        if (ref) ref->ClickQuit();
    });
    ui::MakeButton(content, "Stay", "Stay", {220, 96}, {125, -100})->AddListener([ref] {
        if (ref) ref->Close();
    });
}

} // namespace game
