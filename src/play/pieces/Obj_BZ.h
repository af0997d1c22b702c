#pragma once
// A group block cell ("NBZ", "NBZ2").
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj_BZ : public engine::Component {
public:
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order) {}

    bool removestate = false;  // the block has taken its hit
};

} // namespace game
