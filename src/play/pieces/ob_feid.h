#pragma once
// The token box "NFEID".
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "play/pieces/SkilltarvinType.h"
#include "platform/core/Component.h"

namespace game {

class Obj;

class ob_feid : public engine::Component {
public:
    // A hit on the piece. STAND-IN: records it in Obj::relayLog.
    void open(Obj* obj, SkilltarvinType kind);
};

} // namespace game
