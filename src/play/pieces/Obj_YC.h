#pragma once
// The generator "NYC".
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "play/pieces/SkilltarvinType.h"
#include "platform/core/Component.h"

namespace game {

class Obj;

class Obj_YC : public engine::Component {
public:
    // A hit on the piece. STAND-IN: records it in Obj::relayLog.
    void open(Obj* obj);
};

} // namespace game
