#pragma once
// The colour launcher (keys containing "NWJJ").
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj_WJJ : public engine::Component {};

} // namespace game
