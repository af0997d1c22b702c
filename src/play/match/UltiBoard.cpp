// The board queries of the game-wide helpers: the match engine's questions about lines of pieces.
#include "data/Ulti.h"
#include "play/pieces/Obj.h"

namespace game {

ObjList Ulti::ListPlus(const ObjList& l1, const ObjList& l2, Obj* bonus) {
    ObjList out;
    out.reserve(l1.size() + l2.size() + 1);
    out.insert(out.end(), l1.rbegin(), l1.rend());
    if (bonus) out.push_back(bonus);
    out.insert(out.end(), l2.begin(), l2.end());
    return out;
}

} // namespace game
