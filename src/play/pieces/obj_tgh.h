#pragma once
// The candy box ("NTGH") on its anchor cell.
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class obj_tgh : public engine::Component {};

} // namespace game
