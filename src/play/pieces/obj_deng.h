#pragma once
// The three-by-three lamp ("NCD1" to "NCD4").
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class obj_deng : public engine::Component {
public:
    // The lamp takes its next colour; once per move. Nothing changes yet.
    void changecolor() {}
};

} // namespace game
