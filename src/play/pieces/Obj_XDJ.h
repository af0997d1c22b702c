#pragma once
// The drill that only specials move.
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj;

class Obj_XDJ : public engine::Component {
public:
    // The drill head learns its body from the filled board.
    void InitSetKey(Obj* head) {}
};

} // namespace game
