#pragma once
// The token box "NE".
// STAND-IN: an empty component until its obstacle lands; the piece keeps a field of this type.
#include "platform/core/Component.h"

namespace game {

class Obj_EScript : public engine::Component {
public:
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order) {}

    bool openstate = true;  // open: it takes hits
};

} // namespace game
