#pragma once
// The piggy bank "NTM", a 2x2 obstacle whose component sits on its anchor cell: its piece kind (a hit
// goes to Obj::RemoveTM, a hit from beside to the anchor) and its target icon.
// STAND-IN: an empty component until its obstacle lands (the piece keeps a field of this type); the
// relay records its hit.
#include "play/pieces/PieceKind.h"
#include "platform/core/Component.h"

namespace game {

class Obj_TM : public engine::Component {
public:
    static const PieceKind kind;

    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order) {}
};

} // namespace game
