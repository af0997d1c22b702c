#pragma once
// The colour bottle ("NBP") on its anchor cell.
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj_BP : public engine::Component {};

} // namespace game
