/*
 * Opens, sizes and retires the toast. Show settles whether there is a text before the base class
 * opens the panel, then writes it, fits the backing to it and asks for the close. HideAnim holds
 * the timing of the fade and removes the panel at its end. BuildTemplate makes the objects and
 * fills the references that the other two work on.
 */
#include "board_ui/braskWarnUI.h"

#include <algorithm>
#include <any>
#include <string>

#include "platform/tween/Tweens.h"
#include "shell/MyUiManager.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
// The text of a toast's argument: a string or a C string.
const std::string* TextOf(const UIArgs& objs, std::string& scratch) {
    if (objs.empty()) return nullptr;
    if (const auto* s = std::any_cast<std::string>(&objs[0])) return s;
    // The characters are copied into scratch, which belongs to the caller, so the returned pointer
    // stays valid after this call. A null C string counts as no text.
    if (const auto* c = std::any_cast<const char*>(&objs[0]); c && *c) return &(scratch = *c);
    return nullptr;
}
} // namespace

void braskWarnUI::Show(const UIArgs& objs) {
    std::string scratch;
    const std::string* message = TextOf(objs, scratch);
    if (!message) return Refuse("the toast's text is missing");
    MyUIBase::Show(objs);
    if (text) text->SetText(*message);
    if (rectBack && text) {
        const engine::Vec2 size = rectBack->sizeDelta();
        // Measured after SetText, so the width is that of the new text: 400 gives 450, while 720
        // would give 770 and is held at 750. The height stays.
        rectBack->SetSizeDelta({std::min(text->preferredWidth() + 50, kMaxWidth), size.y});
    }
    if (group) group->SetAlpha(1);
    Close();
}

engine::Routine braskWarnUI::HideAnim() {
    co_await engine::WaitSeconds(1);
    if (group) engine::Tweens::Alpha(group.Get(), 0.0f, 1);
    co_await engine::WaitSeconds(1);
    // One more end of frame after the fade's second, so the panel is not destroyed ahead of that
    // frame's work.
    co_await engine::WaitForEndOfFrame();
    MyUiManager::DesUI(this);
}

void braskWarnUI::BuildTemplate(engine::GameObject& root) {
    engine::RectTransform::Ensure(root).StretchToParent();
    auto* panel = root.AddComponent<braskWarnUI>();
    panel->myUILayer = MyUILayer::_Mul;
    // Over the lower board, clear of the panels' buttons; it lets every touch through.
    engine::GameObject* content = ui::MakeRect(&root, "Content", {0, 0});
    panel->rect = &engine::RectTransform::Ensure(*content);
    panel->group = content->AddComponent<engine::CanvasGroup>();
    engine::Image* back = ui::MakeImage(content, "rectBack", "toast", {400, 96}, {0, -260});
    back->SetRaycastTarget(false);
    engine::GameObject* toast = &back->gameObject();
    panel->rectBack = &engine::RectTransform::Ensure(*toast);
    panel->group->SetBlocksRaycasts(false);
    panel->text = ui::MakeText(toast, "text", "", {0, 0}, {}, 36, engine::Color::White());
    engine::RectTransform::Ensure(panel->text->gameObject()).StretchToParent();
}

} // namespace game
