/*
 * Helpers that build UI objects in code: canvases, rects, images, texts, buttons and the common
 * parts of a dialog. The larger ones are made from the smaller, so MakeButton goes through
 * MakeImage and MakeRect, and MakeDialog also fills in the panel's bg and rect. Translate and
 * UiToWorld work on objects already built.
 */
#include "shell/UiBuild.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "shell/AudioManage.h"
#include "shell/LanguagePanel.h"
#include "shell/MyUIBase.h"
#include "shell/MyUiManager.h"

namespace game::ui {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

GameObject* MakeCanvas(const std::string& name, int sortingOrder, GameObject* parent) {
    GameObject* g = GameObject::Create(name, parent);
    RectTransform::Ensure(*g);
    auto* canvas = g->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // A nested canvas needs the override for its own sorting order to count, and gets no scaler; a
    // root canvas gets one with the same match as the panel root.
    if (parent) canvas->SetOverrideSorting(true);
    else g->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(MyUiManager::CanvasMatch());
    return g;
}

GameObject* MakeStretched(GameObject* parent, const std::string& name) {
    GameObject* g = GameObject::Create(name, parent);
    RectTransform::Ensure(*g).StretchToParent();
    return g;
}

GameObject* MakeRect(GameObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    GameObject* g = GameObject::Create(name, parent);
    auto& rt = RectTransform::Ensure(*g);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return g;
}

engine::Image* MakeImage(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size,
                         Vec2 position, engine::Color color) {
    GameObject* g = MakeRect(parent, name, size, position);
    auto* img = g->AddComponent<engine::Image>();
    // An empty name leaves the image without a sprite, so just its colour is set.
    if (!sprite.empty()) img->SetSprite(engine::Resources::LoadSprite(sprite));
    img->SetColor(color);
    return img;
}

engine::Text* MakeText(GameObject* parent, const std::string& name, const std::string& text, Vec2 size,
                       Vec2 position, int fontSize, engine::Color color) {
    GameObject* g = MakeRect(parent, name, size, position);
    auto* t = g->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    // Text takes no pointer, so a label does not catch the clicks meant for its button.
    t->SetRaycastTarget(false);
    return t;
}

engine::Image* MakeBackdrop(GameObject* parent, float dim) {
    GameObject* backdrop = MakeStretched(parent, "Backdrop");
    // The dimming sits on the group while the image stays opaque black, so the two can be changed
    // separately. The image is what is returned, not this object.
    backdrop->AddComponent<engine::CanvasGroup>()->SetAlpha(dim);
    engine::Image* img = MakeImage(backdrop, "Bg", "", {720, 1280}, {}, engine::Color(0, 0, 0, 1));
    RectTransform::Ensure(img->gameObject()).StretchToParent();
    return img;
}

Dialog MakeDialog(GameObject& root, MyUIBase& panel, Vec2 size) {
    panel.bg = MakeBackdrop(&root, 0.6f);
    GameObject* content = MakeRect(&root, "Content", size);
    // The content is a sibling of the backdrop, so moving or scaling it leaves the dimming in
    // place.
    panel.rect = &RectTransform::Ensure(*content);
    return {content, MakeImage(content, "Frame", "panel", size)};
}

engine::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 size,
                           Vec2 position, const std::string& sprite) {
    engine::Image* img = MakeImage(parent, name, sprite, size, position);
    auto* button = img->gameObject().AddComponent<engine::Button>();
    // A 300 x 110 button gets a label 270 wide at font size 44. An empty label creates no text,
    // leaving LabelOf nothing to find.
    if (!label.empty()) MakeText(&img->gameObject(), "Label", label, {size.x - 30, size.y}, {}, int(size.y * 0.4f))->SetBestFit(true);
    return button;
}

engine::Button* MakeCloseButton(GameObject* content, Vec2 size, std::function<void()> onClick) {
    // The centre lies 34 inside the top right corner: for 600 x 800 content that is (266, 366).
    // Half the button is 42, so it sticks out by 8.
    engine::Button* close = MakeButton(content, "Close", "", {84, 84}, {size.x / 2 - 34, size.y / 2 - 34}, "button_close");
    close->AddListener(std::move(onClick));
    return close;
}

engine::Button* MakePanelCloseButton(GameObject* content, Vec2 size, MyUIBase& panel) {
    // Holds a reference rather than the bare panel, so a click after the panel is gone does
    // nothing.
    return MakeCloseButton(content, size, [ref = engine::Ref<MyUIBase>(&panel)] {
        if (!ref) return;
        AudioManage::Bt();
        ref->Close();
    });
}

engine::Text* MakeRibbonTitle(GameObject* content, Vec2 size, const std::string& title) {
    MakeImage(content, "ribbon", "panel_ribbon", {500, 126}, {0, size.y / 2 - 6})->SetRaycastTarget(false);
    engine::Text* text = MakeText(content, "Title", title, {400, 76}, {0, size.y / 2 + 4}, 44);
    text->SetBestFit(true);
    return text;
}

engine::Text* LabelOf(engine::Button* button) { return button->gameObject().GetComponentInChildren<engine::Text>(); }

void Translate(GameObject& root, const std::vector<engine::Text*>& texts) {
    // Reuses the component if the root has one, so repeated calls add to its list; null texts are
    // skipped.
    auto* lt = root.GetComponent<languagetext>();
    if (!lt) lt = root.AddComponent<languagetext>();
    for (engine::Text* t : texts)
        if (t) lt->texts.emplace_back(t);
}

engine::Vec3 UiToWorld(GameObject& hud) {
    // Brings the layout up to date first; otherwise the position read next could be stale for an
    // object just built or moved.
    if (auto* rect = hud.GetComponent<RectTransform>()) rect->UpdateLayoutChain();
    const Vec2 screen = engine::Canvas::WorldToWindow(hud.transform().position());
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    // The depth is the camera's distance to the plane z = 0, so a camera at z = -10 passes 10.
    engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, -camera->transform().position().z});
    world.z = 0;
    return world;
}

} // namespace game::ui
