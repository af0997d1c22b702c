#pragma once
// The key chest on the map, of the timed key event: the keys collected out of 10, and at 10 the open
// button, the only control that opens its panel (the key panel has no fill view to tell how far it is).
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class KeyBox : public engine::Component {
public:
    // The widget on the map, which the key chest's panel and the debug tools redraw.
    static inline engine::Ref<KeyBox> instance;
    static inline int openKeyCount = 10;

    void Refresh();
    void Click();

    // The widget on its place of the map.
    static KeyBox* Build(engine::GameObject& place);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> fillObj, openBt;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animator> animator;  // its bool "Shake"

protected:
    void Awake() override { instance = this; }
    void Start() override { Refresh(); }
};

} // namespace game
