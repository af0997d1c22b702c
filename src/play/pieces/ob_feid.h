#pragma once
// The skill token box ("NFEID"): every hit of a special on its piece sends one token to the last
// "NFEID" goal item that still counts, while the level still owes tokens. The box that sends the last
// one closes, and 1 s later every skill token box leaves the board. A plain match pays nothing.
#include "play/pieces/PieceKind.h"
#include "play/pieces/SkilltarvinType.h"
#include "play/pieces/TokenBox.h"

namespace game {

class ob_feid : public TokenBox {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/Obj_feid";
    static void BuildTemplate(engine::GameObject& g);

    // One hit of the kind on the piece.
    void open(Obj* obj, SkilltarvinType _SkillType);
    engine::Routine IEClose();
    void CloseAll();
};

} // namespace game
