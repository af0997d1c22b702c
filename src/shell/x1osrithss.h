#pragma once
// Hides an assigned object when its scene starts.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

// On its first frame, deactivates `acandy1` when one is assigned.
class x1osrithss : public engine::Component {
public:
    engine::Ref<engine::GameObject> acandy1;  // set in the scene

protected:
    void Start() override;
};

} // namespace game
