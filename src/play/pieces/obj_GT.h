#pragma once
// The collector box ("NGT"): each removal of its piece that counts for an "NGT" goal sends one token to
// that goal's item, while the level still owes tokens. The box that sends the last one takes ten more
// off the goal at once and closes; 1.5 s later every collector box leaves the board.
#include "play/BoardHud.h"
#include "play/pieces/PieceKind.h"
#include "play/pieces/TokenBox.h"

namespace game {

class obj_GT : public TokenBox {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/Obj_GT";
    static constexpr int kLastCuts = 10;  // the goal cut at once when the last token goes
    static void BuildTemplate(engine::GameObject& g);

    // One credit toward the goal item.
    void open(Obj* obj, const BoardHud::Target& _TargetTItem);
    engine::Routine IEClose();
    void CloseAll();
};

} // namespace game
