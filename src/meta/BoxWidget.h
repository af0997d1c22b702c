#pragma once
// The look shared by the three chest widgets of the map: the chest (a button), under it a bar with the
// progress text, and in the bar's place an open button once the chest can be opened. The widget's own
// canvas lifts it above the map's guide mask while it is highlighted.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

struct BoxWidget {
    // Builds the widget's parts on its place of the map, with the chest picture `sprite`; the chest is
    // a button when `tappable`, else a picture that lets the pointer through.
    static BoxWidget Build(engine::GameObject& place, const std::string& sprite, bool tappable);
    // The canvas's order while highlighted, and otherwise.
    static void SetLight(engine::Canvas* canvas, bool on);

    engine::Button* chest = nullptr;  // none unless tappable
    engine::GameObject* fillObj = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* text = nullptr;
    engine::Button* openBt = nullptr;
    engine::Canvas* canvas = nullptr;
};

} // namespace game
