#pragma once
// An effect made of parts of which one shows at a time (the removal animation of a key whose picture
// depends on its layer or colour).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

// The parts of an effect.
class fxLayer : public engine::Component {
public:
    // Shows the part of that index and hides the others (all hidden for an index without a part).
    void ShowIndex(int index);

    std::vector<engine::Ref<engine::GameObject>> parts;  // set in the template
};

} // namespace game
