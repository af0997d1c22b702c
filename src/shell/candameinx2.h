#pragma once
// Hides an assigned object when its scene starts, unless the scene set its number to 1 or more.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

// On its first frame, deactivates `gg` when one is assigned and `number` is below 1.
class candameinx2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> gg;  // set in the scene
    int number = 0;                      // set in the scene; 1 or more keeps gg shown

protected:
    void Start() override;
};

} // namespace game
