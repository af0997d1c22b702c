// A colour bomb's candidates: which pieces of the board its colour reaches.
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/Ulti.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
// Only types 0 to 5 are colours; the same six values index the count array further down, so this
// range and that array must stay in step.
bool IsColour(int type) { return type >= 0 && type <= 5; }
bool Idle(const Obj& o) { return o.data.objState() != ObjState::WaitRemove && o.data.objState() != ObjState::ReMoveIng; }
} // namespace

// Takes three kinds of c: -1 picks the colour from the board, 0 to 5 names it, and 6 or more asks
// for the commonest colour. In a level of type _11 the colour no longer matters once the scan
// start is known.
ObjList Ulti::GetObj_C_Skill(int c) {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!level || !grid) return {};
    // The cover layer is optional here: without it every cell counts as uncovered, whereas a
    // missing level or piece grid gives an empty list.
    const TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__);
    // The uncovered pieces without a special, in scan order.
    ObjList scan;
    for (int row = 0; row < level->GribVisibleSize.height; ++row)
        for (int col = 0; col < level->GribVisibleSize.width; ++col) {
            Obj* piece = grid->PieceAt(row, col);
            if (piece && !(covers && covers->TopObjAt(row, col)) && piece->data.skillType == SkilltarvinType::None)
                scan.push_back(piece);
        }
    size_t from = 0;
    if (c == -1) {
        // The first idle candy fixes the colour; the pieces before it are passed over.
        while (from < scan.size() && !(Idle(*scan[from]) && IsColour(scan[from]->data.type))) ++from;
        if (from == scan.size()) return {};
        c = scan[from]->data.type;
    }
    ObjList out;
    if (levelmanagersCandy::levelsType == LevelsType::_11) {
        for (size_t i = from; i < scan.size(); ++i)
            if (scan[i]->data.key != "NBP") out.push_back(scan[i]);
        UpsetArr(out);
        // Integer division rounds down, so 11 pieces leave 2 and fewer than four leave none.
        out.resize(out.size() / 4);
        return out;
    }
    if (c >= 6) {
        int count[6] = {0, 0, 0, 0, 0, 0};
        for (size_t i = from; i < scan.size(); ++i)
            if (IsColour(scan[i]->data.type)) ++count[scan[i]->data.type];
        int best = -1;
        // The >= lets the higher colour win a tie: counts 4, 7, 7, 0, 0, 0 choose colour 2, not 1.
        for (int colour = 0; colour < 6; ++colour)
            if (count[colour] > 0 && (best < 0 || count[colour] >= count[best])) best = colour;
        if (best < 0) return {};
        c = best;
    }
    // Idleness is not asked for here, so a piece of this colour that is already being removed is
    // listed too if it stands at or after the start.
    for (size_t i = from; i < scan.size(); ++i)
        if (scan[i]->data.type == c) out.push_back(scan[i]);
    return out;
}

} // namespace game
