#pragma once
// The open-close trap ("NHDJ1", "NHDJ2").
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj_HDJ : public engine::Component {
public:
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order) {}

    bool openstate = true;  // the trap is open
};

} // namespace game
