#pragma once
// The generator "NNG".
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj_NG : public engine::Component {
public:
    bool openstate = true;  // open: it takes hits
};

} // namespace game
