// The move finder of the candy grid: whether moving one piece into its neighbour's cell would be a
// move, which special's shape it would make, and which pieces would line up. The hint search and the
// dead-board test ask it; it only reads the board.
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"

namespace game {

namespace {

bool Covered(const Obj& piece) { return TopvelmoraGeneration::CoverOn(piece.data.pos) != nullptr; }

bool Special(const Obj& piece) { return piece.data.skillType != SkilltarvinType::None; }

// Every run starts right beside obj2's cell: without a piece of obj1's type there (obj1's own cell
// aside), both runs are empty and no walk is needed. Most pairs of a board end here.
bool RunPossible(const ObjGevelmoraneration& grid, const Obj& obj1, const Obj& obj2) {
    const int r = int(obj2.data.pos.x), c = int(obj2.data.pos.y);
    const int ownRow = int(obj1.data.pos.x), ownCol = int(obj1.data.pos.y);
    const int beside[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& cell : beside) {
        if (cell[0] == ownRow && cell[1] == ownCol) continue;
        const Obj* piece = grid.PieceAt(cell[0], cell[1]);
        if (piece && piece->data.type == obj1.data.type) return true;
    }
    return false;
}

// The runs obj1 would have in obj2's cell, counting idle pieces only.
struct Runs {
    ObjList row, col;
    static Runs Of(const ObjGevelmoraneration& grid, const Obj& obj1, const Obj& obj2) {
        if (!RunPossible(grid, obj1, obj2)) return {};
        return {obj1.GetRow(obj2.data.pos, obj1.data.type, nullptr, 1), obj1.GetCol(obj2.data.pos, obj1.data.type, nullptr, 1)};
    }
    static Runs TipOf(const ObjGevelmoraneration& grid, const Obj& obj1, const Obj& obj2) {
        if (!RunPossible(grid, obj1, obj2)) return {};
        return {obj1.GetRowTip(obj2.data.pos, obj1.data.type, nullptr, 1),
                obj1.GetColTip(obj2.data.pos, obj1.data.type, nullptr, 1)};
    }
    int rows() const { return int(row.size()); }
    int cols() const { return int(col.size()); }
    ObjList Highlight() const {
        ObjList out = row;
        out.insert(out.end(), col.begin(), col.end());
        return out;
    }
};

// (row, col) is a corner of a 2x2 square of `type`, the cell (yRow, yCol) taking the piece now at (row, col).
bool SquareAt(int row, int col, int type, int yRow, int yCol) {
    const RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
    return removal && removal->Pd_XSkill(row, col, type, yRow, yCol);
}

// The plain tests every finder makes: obj1 is a candy or the colour bomb and both pieces may move.
bool Swappable(const Obj& obj1, const Obj& obj2) {
    return obj1.data.type <= 6 && obj1.data.b_Change && obj2.data.b_Change;
}

} // namespace

bool ObjGevelmoraneration::PD_CanRemoveAndSkill(const Obj* obj1, const Obj* obj2, ObjList& warnObjs, int count) const {
    if (!obj1 || !obj2 || Covered(*obj1) || Covered(*obj2)) return false;
    if (Special(*obj1)) return true;  // a special fires with any neighbour
    if (!Swappable(*obj1, *obj2)) return false;
    const Runs runs = Runs::Of(*this, *obj1, *obj2);
    if (runs.cols() < count && runs.rows() < count) return false;
    warnObjs = runs.Highlight();
    return true;
}

bool ObjGevelmoraneration::PD_CanRemoveSkill(const Obj* obj1, const Obj* obj2, ObjList& warnObjs,
                                             SkilltarvinType Skill) const {
    if (!obj1 || !obj2 || Special(*obj1) || !Swappable(*obj1, *obj2) || Covered(*obj1) || Covered(*obj2)) return false;
    const Runs runs = Runs::Of(*this, *obj1, *obj2);
    const int a = Skill == SkilltarvinType::C_SKILL ? 4 : 2;
    const int row1 = int(obj1->data.pos.x), col1 = int(obj1->data.pos.y);
    const int row2 = int(obj2->data.pos.x), col2 = int(obj2->data.pos.y);
    if (runs.cols() < a && runs.rows() < a) {
        // No line: only a square can make a plane, either piece closing it.
        if (Skill != SkilltarvinType::X_SKILL) return false;
        if (!SquareAt(row1, col1, obj2->data.type, row2, col2) && !SquareAt(row2, col2, obj1->data.type, row1, col1))
            return false;
    } else {
        switch (Skill) {
        case SkilltarvinType::C_SKILL: return true;  // five in a line; the lines are not shown
        case SkilltarvinType::T_SKILL:
            if (runs.cols() < 2 || runs.rows() < 2) return false;
            break;
        case SkilltarvinType::H_SKILL:
            if (runs.cols() < 3 && runs.rows() < 3) return false;
            break;
        default: return false;
        }
    }
    warnObjs = runs.Highlight();
    return true;
}

bool ObjGevelmoraneration::MayLineUp(const Obj* obj1, const Obj* obj2) const {
    return obj1 && obj2 && RunPossible(*this, *obj1, *obj2);
}

bool ObjGevelmoraneration::GetTipList(const Obj* obj1, const Obj* obj2, ObjList& warnObjs, int count) const {
    if (!obj1 || !obj2 || !Swappable(*obj1, *obj2) || Covered(*obj1) || Covered(*obj2)) return false;
    const Runs runs = Runs::TipOf(*this, *obj1, *obj2);
    if (runs.cols() < count && runs.rows() < count && !(Special(*obj1) && Special(*obj2))) return false;
    warnObjs = runs.Highlight();
    return true;
}

} // namespace game
