#pragma once
// The magic ball ("MQ").
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj_MQ : public engine::Component {};

} // namespace game
