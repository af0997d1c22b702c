#pragma once
// The colour launcher (keys containing "NWJJ").
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class Obj_WJJ : public engine::Component {
public:
    // A candy flown in has landed on the counter.
    void Remove() {}

    engine::Ref<engine::GameObject> TNumber;  // where the counter is drawn
};

} // namespace game
