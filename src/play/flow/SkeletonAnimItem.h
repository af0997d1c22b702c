#pragma once
// A fixed skeleton animation chosen by the object's own name: when the object is created, the skeleton
// table's row of that name (without "(Clone)") gives the skeleton, its first animation, whether it
// loops and, for a world skeleton, its sorting order.
#include <string>

#include "platform/core/Component.h"

namespace game {

class SkeletonAnimItem : public engine::Component {
public:
    // Set on the template.
    bool isUi = false;        // a UI skeleton instead of a world skeleton
    bool boxui = false;       // the UI skeleton is shown at scale 0.6
    std::string dijiStr = ""; // world skeletons: queued to loop after the table's animation

protected:
    void Awake() override;
};

} // namespace game
