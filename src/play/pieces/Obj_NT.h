#pragma once
// A group block cell ("NNT", "NNT2").
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj_NT : public engine::Component {
public:
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order) {}

    int max = 4;  // layers left
};

} // namespace game
