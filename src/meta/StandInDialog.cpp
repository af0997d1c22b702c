#include "meta/StandInDialog.h"

#include "shell/UiBuild.h"

namespace game {

engine::Image* StandInDialog::Build(engine::GameObject& root, MyUIBase& panel, const std::string& titleKey,
                                    const std::string& icon, std::function<void()> onClose) {
    engine::RectTransform::Ensure(root).StretchToParent();
    constexpr engine::Vec2 size{600, 520};
    const ui::Dialog dialog = ui::MakeDialog(root, panel, size);
    dialog.frame->SetRaycastTarget(false);
    engine::GameObject* content = dialog.content;
    ui::MakeImage(content, "ribbon", "panel_ribbon", {520, 130}, {0, 254})->SetRaycastTarget(false);
    engine::Text* title = ui::MakeText(content, "Title", titleKey, {440, 76}, {0, 264}, 42, engine::Color::White());
    engine::Image* image = ui::MakeImage(content, "image", icon, {200, 200}, {0, 10});
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    ui::MakeCloseButton(content, size, std::move(onClose));
    ui::Translate(root, {title});
    return image;
}

} // namespace game
