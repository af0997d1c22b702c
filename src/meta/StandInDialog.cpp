/*
 * Assembles a plain dialog on a panel's root and returns its icon, so the caller can still change
 * the picture afterwards.
 */
#include "meta/StandInDialog.h"

#include "shell/UiBuild.h"

namespace game {

engine::Image* StandInDialog::Build(engine::GameObject& root, MyUIBase& panel, const std::string& titleKey,
                                    const std::string& icon, std::function<void()> onClose) {
    engine::RectTransform::Ensure(root).StretchToParent();
    constexpr engine::Vec2 size{600, 520};
    const ui::Dialog dialog = ui::MakeDialog(root, panel, size);
    // The frame and the icon take no raycasts, so neither of them catches a tap.
    dialog.frame->SetRaycastTarget(false);
    engine::GameObject* content = dialog.content;
    engine::Text* title = ui::MakeText(content, "Title", titleKey, {480, 110}, {0, 170}, 44, ui::kPanelInk);
    title->SetWrap(true);
    engine::Image* image = ui::MakeImage(content, "image", icon, {200, 200}, {0, -40});
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    ui::MakeCloseButton(content, size, std::move(onClose));
    // Only the title is handed over for translation, since it is the one text made here from a
    // key.
    ui::Translate(root, {title});
    return image;
}

} // namespace game
