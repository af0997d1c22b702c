#pragma once
// The level button's animation events: "Play" sounds the crown chime and bursts the sparkles `par`;
// "End" switches the button's animator off.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class LevelBtItem : public engine::Component {
public:
    void Play();
    void End();

    // Set in the scene: the sparkles, an image that bursts out and fades.
    engine::Ref<engine::GameObject> par;

protected:
    void Awake() override;
};

} // namespace game
