#pragma once
// The token box "NFEID".
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class ob_feid : public engine::Component {};

} // namespace game
