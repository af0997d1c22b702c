// The piece's same-colour run scans: which pieces would line up with one of a type on a cell.
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataGameTop.h"
#include "data/Ulti.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
// A cover whose kind does not let the piece under it line up.
bool CoverKeepsOut(int row, int col) {
    // Without a cover the answer is false. With one, any b_DownMatch value other than "1" blocks
    // the cell, an empty value included.
    const TopObj* cover = TopvelmoraGeneration::CoverOn(row, col);
    return cover && DataGameTop::Instance().GetKeyAndType(cover->top.Key, DataGameTopType::b_DownMatch) != "1";
}
} // namespace

// Collects the unbroken run that starts next to Pos and goes one way, nearest piece first. The
// first cell that does not fit ends it, so pieces beyond a gap are not counted.
ObjList Obj::Walk(engine::Vec2 Pos, int type, int typeY, int dRow, int dCol) const {
    ObjList run;
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const ObjGevelmoraneration* pieces = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const GridvelmoraGeneration* floor = engine::Expect(GridvelmoraGeneration::instance, __func__);
    if (!level || !pieces || !floor) return run;
    const int row0 = int(Pos.x), col0 = int(Pos.y);
    // A blocked start cell gives an empty run whichever way the walk would go.
    if (CoverKeepsOut(row0, col0)) return run;
    const int H = level->GribVisibleSize.height, W = level->GribVisibleSize.width;
    const int ownRow = int(data.pos.x), ownCol = int(data.pos.y);
    for (int row = row0 + dRow, col = col0 + dCol;; row += dRow, col += dCol) {
        if (row < 0 || row >= H || col < 0 || col >= W) break;
        // The asking piece would leave its present cell, so the walk must not count it. With the
        // piece on row 4, column 3 and Pos at row 4, column 4, GetLeft reaches column 3 first and
        // returns nothing.
        if (dCol != 0 ? col == ownCol : row == ownRow) break;  // the caller's own line
        Obj* piece = pieces->PieceAt(row, col);
        // With typeY 1 a piece must also be at rest (None). Other values accept it in whatever
        // state it is.
        if (!piece || piece->data.type != type || floor->CheckFloorNull(row, col) ||
            piece->data.skillType != SkilltarvinType::None || (typeY == 1 && piece->data.objState() != ObjState::None) ||
            CoverKeepsOut(row, col))
            break;
        run.push_back(piece);
    }
    return run;
}

ObjList Obj::GetLeft(engine::Vec2 Pos, int type, int typeY) const { return Walk(Pos, type, typeY, 0, -1); }
ObjList Obj::GetRight(engine::Vec2 Pos, int type, int typeY) const { return Walk(Pos, type, typeY, 0, 1); }
// Rows count upwards, so the top is row + 1 and the bottom row - 1.
ObjList Obj::GetTop(engine::Vec2 Pos, int type, int typeY) const { return Walk(Pos, type, typeY, 1, 0); }
ObjList Obj::GetBot(engine::Vec2 Pos, int type, int typeY) const { return Walk(Pos, type, typeY, -1, 0); }

ObjList Obj::GetRow(engine::Vec2 Pos, int type, Obj* bonus, int typeY) const {
    const ObjList left = GetLeft(Pos, type, typeY), right = GetRight(Pos, type, typeY);
    // The bonus piece alone never makes a run. Length is not tested here: one neighbour on either
    // side is enough to get past this line, so callers must not take a non-empty list for a match.
    if (left.empty() && right.empty()) return {};
    return Ulti::ListPlus(left, right, bonus);
}

ObjList Obj::GetCol(engine::Vec2 Pos, int type, Obj* bonus, int typeY) const {
    const ObjList top = GetTop(Pos, type, typeY), bottom = GetBot(Pos, type, typeY);
    if (top.empty() && bottom.empty()) return {};
    return Ulti::ListPlus(top, bottom, bonus);
}

ObjList Obj::GetRowTip(engine::Vec2 Pos, int type, Obj* bonus, int typeY) const { return GetRow(Pos, type, bonus, typeY); }
ObjList Obj::GetColTip(engine::Vec2 Pos, int type, Obj* bonus, int typeY) const { return GetCol(Pos, type, bonus, typeY); }

} // namespace game
