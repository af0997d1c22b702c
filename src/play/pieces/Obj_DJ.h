#pragma once
// The drill: its head learns its body once the board is filled.
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj;

class Obj_DJ : public engine::Component {
public:
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order) {}
    // The drill head learns its body from the filled board.
    void InitSetKey(Obj* head) {}
};

} // namespace game
