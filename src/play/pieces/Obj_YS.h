#pragma once
// The four-colour box ("NYS") on its anchor cell.
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj_YS : public engine::Component {
public:
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order) {}
    // Planes: a slot of the box given to a plane on its way; no slot left for another plane.
    void findRemove() { --freeSlots; }
    bool CheckFind() const { return freeSlots <= 0; }

    int freeSlots = 4;  // slots not yet emptied or reserved by a plane
};

} // namespace game
