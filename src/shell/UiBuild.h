#pragma once
// Small helpers the panel and scene builders use to assemble UI in code: canvases, images, texts and
// buttons with their rect transforms.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {
class MyUIBase;
}

namespace game::ui {

// The ink of a dialog's titles and texts.
inline const engine::Color kPanelInk(0.45f, 0.15f, 0.4f, 1);

// A root canvas (screen overlay) with the 720 x 1280 reference scaler, matched as the UI root's is:
// on the height on a wide screen, else on the width.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder, engine::GameObject* parent = nullptr);
// An empty rect under parent, stretched over it.
engine::GameObject* MakeStretched(engine::GameObject* parent, const std::string& name);
// An empty rect of the given size at an anchored position (centre anchors).
engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vec2 size,
                             engine::Vec2 position = {});
engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                         engine::Vec2 size, engine::Vec2 position = {}, engine::Color color = engine::Color::White());
engine::Text* MakeText(engine::GameObject* parent, const std::string& name, const std::string& text,
                       engine::Vec2 size, engine::Vec2 position = {}, int fontSize = 36,
                       engine::Color color = engine::Color::White());
// A panel's dark backdrop over the whole screen, as dark as `dim`; answers the panel's `bg`. The
// dimness belongs to the backdrop (a group at that alpha), so the panel's fade of `bg` to full
// alpha ends at the backdrop's own dimness.
engine::Image* MakeBackdrop(engine::GameObject* parent, float dim);
// A dialog on `root` (a panel stretched over the screen): the backdrop at 0.6 as the panel's `bg`,
// and a content rect of `size` at the centre as its `rect`, framed by the "panel" sprite.
struct Dialog {
    engine::GameObject* content;
    engine::Image* frame;
};
Dialog MakeDialog(engine::GameObject& root, MyUIBase& panel, engine::Vec2 size);
// A template's panel of class P on `root`, stretched over the screen, as a dialog of `size` (its frame
// lets the pointer through to the backdrop): the panel and the dialog's content.
template <class P>
std::pair<P*, engine::GameObject*> MakeDialogPanel(engine::GameObject& root, engine::Vec2 size) {
    engine::RectTransform::Ensure(root).StretchToParent();
    P* panel = root.AddComponent<P>();
    const Dialog dialog = MakeDialog(root, *panel, size);
    dialog.frame->SetRaycastTarget(false);
    return {panel, dialog.content};
}
// A button: an image that takes the pointer, with a label (drawn smaller when it is too long).
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                           engine::Vec2 size, engine::Vec2 position = {}, const std::string& sprite = "button");
// A dialog's round close button ("Close") on the top right corner of a content rect of `size`.
engine::Button* MakeCloseButton(engine::GameObject* content, engine::Vec2 size, std::function<void()> onClick);
// The panel's close button: the button sound, then the panel's Close.
engine::Button* MakePanelCloseButton(engine::GameObject* content, engine::Vec2 size, MyUIBase& panel);
// A dialog's title on its ribbon, at the top of a content rect of `size`.
engine::Text* MakeRibbonTitle(engine::GameObject* content, engine::Vec2 size, const std::string& title);
// The label of a button made by MakeButton.
engine::Text* LabelOf(engine::Button* button);
// Texts whose first strings are keys of the language table: they show in the player's language
// (through the panel's `languagetext`, made on `root` when it has none).
void Translate(engine::GameObject& root, const std::vector<engine::Text*>& texts);
// The world point under a UI object (its pivot on screen, through the main camera), z 0: where
// flights to the display land and from where the display's bonus specials start.
engine::Vec3 UiToWorld(engine::GameObject& hud);

} // namespace game::ui
