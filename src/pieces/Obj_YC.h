#pragma once
// The generator "NYC".
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj_YC : public engine::Component {};

} // namespace game
