#pragma once
// The level chest on the map: the player's level against the chest's goal ("Lv 7/10"), and at the goal
// the open button. A tap anywhere on it opens its panel; each opening moves the goal 10 levels on.
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class LevelBox : public engine::Component {
public:
    // The widget on the map, which the level chest's panel redraws when it closes.
    static inline engine::Ref<LevelBox> instance;

    void Refresh();
    void Click();
    // Lifts the widget above the map's guide mask, and back (nothing calls SetLight).
    void SetLight();
    void CloseLight();

    // The widget on its place of the map.
    static LevelBox* Build(engine::GameObject& place);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> fillObj, openBt;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Animator> animator;  // its bool "Shake"
    bool Guide = false;

protected:
    void Awake() override { instance = this; }
    void Start() override { Refresh(); }
};

} // namespace game
