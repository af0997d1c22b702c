#pragma once
// The hat ("NMAOZI").
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class obj_maozi : public engine::Component {};

} // namespace game
