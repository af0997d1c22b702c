#pragma once
// The mailbox ("NE"): each removal of its piece that counts for an "NE" goal sends one letter to that
// goal's item, while the level still owes letters; the box that sends the last one closes, and 0.1 s
// later every mailbox of the board closes too. Closed mailboxes stay on the board.
#include "play/BoardHud.h"
#include "play/pieces/PieceKind.h"
#include "play/pieces/TokenBox.h"

namespace game {

class Obj_EScript : public TokenBox {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/Obj_E";
    static void BuildTemplate(engine::GameObject& g);

    // One credit toward the goal item.
    void open(Obj* obj, const BoardHud::Target& _TargetTItem);
    engine::Routine IEClose();
    void CloseAll();
    // Closed for the rest of the level.
    void closestate();
};

} // namespace game
