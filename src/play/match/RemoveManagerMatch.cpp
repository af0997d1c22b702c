// The match test of one piece: its lines and 2x2 squares, the special its colour group makes and on
// which piece, the marks on the pieces that leave and the slide of the others into the special.
#include <algorithm>
#include <array>

#include "play/board/DownGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataGameDown.h"
#include "data/DataGameObj.h"
#include "data/Ulti.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
using engine::Vec2;

// Decides whether a piece matches and what the match makes. CheckObj guards the test, NewCheckObj
// gathers the lines and calls GetSkill, which floods the colour group and scores its members with
// CheckSearchSkill; the 2x2 tests serve both. The outcome is written into the pieces' objState,
// and the removal pass requested by CheckObj acts on those marks. A piece already marked is kept
// out of later groups, so the order in which pieces are tested matters.
bool Listed(const ObjList& list, const Obj* o) {
    return std::any_of(list.begin(), list.end(), [o](const engine::Ref<Obj>& m) { return m.TryGet() == o; });
}
void AddOnce(ObjList& list, Obj* o) {
    if (!Listed(list, o)) list.push_back(o);
}
bool IsSpecial(const Obj& o) { return o.data.skillType != SkilltarvinType::None; }

// The four 2x2 squares a cell is a corner of, in the order they are tried: the three other cells, the
// last of them the diagonal one.
constexpr int kSquares[4][3][2] = {
    {{0, -1}, {1, 0}, {1, -1}},
    {{0, 1}, {1, 0}, {1, 1}},
    {{0, -1}, {-1, 0}, {-1, -1}},
    {{0, 1}, {-1, 0}, {-1, 1}},
};
} // namespace

// ---- the test of one piece

bool RemoveManager::CheckObj(Obj* piece) {
    if (!piece) return false;
    const SkillManager* skills = engine::Expect(SkillManager::insance, __func__);
    // A piece already marked for removal is left alone; otherwise the reset below would wipe its
    // mark.
    if ((skills && skills->isCCSillIng) || piece->data.objState() == ObjState::ReMoveIng) return false;
    piece->data.objState(ObjState::None);
    const bool result = NewCheckObj(piece);
    // Requested even without a match. The result is taken beforehand, because the pass may start
    // at once and change the board.
    AddRemobeDes();
    return result;
}

bool RemoveManager::NewCheckObj(Obj* piece) {
    const int row = int(piece->data.pos.x), col = int(piece->data.pos.y);
    const int type = piece->data.type;
    if (TopvelmoraGeneration::CoverOn(row, col) || piece->data.buildNotDrop || type > 6 ||
        DataGameObj::Instance().GetKeyAndType(piece->data.key, DataGameObjType::b_Change) != "1")
        return false;
    ObjGevelmoraneration& grid = *ObjGevelmoraneration::instance;

    Vec2 diag{-1, -1};
    // The pair 100, 100 means that no swap is planned: it equals no cell of a board smaller than
    // that.
    const bool fskill = Pd_FSkill(row, col, type, 100, 100, diag);
    // The lists below include the piece itself, so a plain line needs 3. In a square each list may
    // hold just the piece and one neighbour, hence 2; the fourth cell lies on neither line and
    // comes in through diag.
    const size_t least = fskill ? 2 : 3;
    ObjList rowList = piece->GetRow(piece->data.pos, type, nullptr, 1);
    rowList.push_back(piece);
    ObjList colList = piece->GetCol(piece->data.pos, type, nullptr, 1);
    colList.push_back(piece);

    // The pieces that leave with the match, and the uncovered specials on its lines, which stay.
    ObjList line, specials;
    // A C_SKILL piece is left out of both lists. A special under a cover goes into line like a
    // plain piece, so it is marked for the removal pass.
    const auto sort = [&](Obj* member) {
        if (member->data.skillType == SkilltarvinType::C_SKILL) return;
        if (IsSpecial(*member) && !TopvelmoraGeneration::CoverOn(member->data.pos)) AddOnce(specials, member);
        else AddOnce(line, member);
    };
    for (const ObjList* list : {&rowList, &colList})
        if (list->size() >= least)
            for (const engine::Ref<Obj>& member : *list)
                if (Obj* m = member.TryGet()) sort(m);

    SkilltarvinType K = SkilltarvinType::None;
    Obj* S = nullptr;
    // Must follow the gathering of the lines: GetSkill can change the key and type of the chosen
    // piece, which would then no longer fit a search by the old type.
    GetSkill(piece, K, S);
    // A plane takes the square's diagonal piece along.
    if (K == SkilltarvinType::X_SKILL && fskill && diag.x >= 0 && diag.y >= 0)
        if (Obj* d = grid.PieceAt(int(diag.x), int(diag.y)); d && !Listed(line, d)) sort(d);

    // One removal id for the whole match.
    ObjList stamped = line;
    for (const engine::Ref<Obj>& s : specials) AddOnce(stamped, s.Get());
    // Comes before the hits below, which pass on the removeStr of S.
    SetDownAffect(stamped);

    if (S) {
        // S stays on the board and is not marked for the pass, so the hits on its tile, its covers
        // and its neighbours are dealt here.
        const int sr = int(S->data.pos.x), sc = int(S->data.pos.y);
        DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__);
        if (DownObj* tile = downs ? downs->DownAt(sr, sc) : nullptr) {
            const DataGameDown& table = DataGameDown::Instance();
            if (levelmanagersCandy::_affect && table.GetKeyAndType(tile->down.Key, DataGameDownType::b_AffectByObj) == "1") {
                downs->Affect(sr, sc, "NDD1", false);
                DesDownAndCollect(sr, sc);
            }
            if (levelmanagersCandy::_iceDown && table.GetKeyAndType(tile->down.Key, DataGameDownType::b_RemoveByObj) == "1")
                DesDownAndCollect(sr, sc);
        }
        if (TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__)) {
            const std::vector<engine::Ref<TopObj>> around = covers->IsTopGround(sr, sc);
            if (!around.empty()) covers->DesTopObj(around, S->data.removeStr, false);
        }
        if (!S->data.b_ByGroundRemove) {
            const ObjList around = grid.IsObjGround(sr, sc, S->data.key, SkilltarvinType::None, "");
            if (!around.empty()) grid.DesGroundObjObj(S->data.key, around, S->data.removeStr, SkilltarvinType::None, "");
        }
        // Set before Change, which passes None on and so relies on the type already stored in the
        // piece.
        S->data.skillType = K;
        // The count is taken before S is struck from the list: a line of four that contains S
        // credits 4, and the other 3 then leave.
        Change(S, int(line.size()));
        std::erase_if(line, [S](const engine::Ref<Obj>& m) { return m.TryGet() == S; });
        const engine::Vec3 at = S->transform().localPosition();
        for (size_t i = 0; i < line.size(); ++i) {
            Obj* m = line[i].TryGet();
            if (!m) continue;
            if (!IsSpecial(*m) && !TopvelmoraGeneration::CoverOn(m->data.pos)) {
                // Plain uncovered pieces slide to S and wait, each with its place in the list;
                // covered pieces and specials are marked for the pass where they stand.
                m->data.objState(ObjState::WaitRemove);
                m->ChangeSkillMove(at.x, at.y, int(i));
            } else {
                m->data.objState(ObjState::ReMoveIng);
            }
        }
        return true;
    }
    for (const engine::Ref<Obj>& m : line)
        if (m) m->data.objState(ObjState::ReMoveIng);
    // True only when the tested piece itself leaves. An uncovered special sits in specials, so
    // testing one gives false even if the plain pieces on its lines were marked.
    return Listed(line, piece);
}

// ---- the special of a colour group

void RemoveManager::GetSkill(Obj* piece, SkilltarvinType& K, Obj*& S) {
    K = SkilltarvinType::None;
    S = nullptr;
    ObjList group{piece};
    // Walked by index because the group grows during the loop, which could invalidate iterators.
    // Each newcomer is visited in turn, until no neighbour qualifies.
    for (size_t i = 0; i < group.size(); ++i) {
        Obj* member = group[i].TryGet();
        if (!member) continue;
        for (const engine::Ref<Obj>& ref : Ulti::GetObjGround(*member)) {
            Obj* n = ref.TryGet();
            if (!n || FindObjByList(group, n) || n->data.objState() != ObjState::None || IsSpecial(*n)) continue;
            const TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__);
            const TopObj* cover = covers ? covers->TopObjAt(int(n->data.pos.x), int(n->data.pos.y)) : nullptr;
            // A cover with the key B does not keep a piece out of the group; any other cover does.
            if (cover && cover->top.Key != "B") continue;
            group.push_back(n);
        }
    }
    if (group.size() < 3) return;
    for (const engine::Ref<Obj>& ref : group) {
        Obj* member = ref.TryGet();
        if (!member || IsSpecial(*member)) continue;
        const SkilltarvinType score = CheckSearchSkill(member);
        // Specials are ranked by their enum values, so reordering SkilltarvinType would change
        // which one wins. K starts at None, so a member that scores None is never chosen.
        if (int(score) <= int(K)) continue;  // ties keep the earlier member
        K = score;
        S = member;
        member->SkillTime = engine::Clock::GameMs();
        if (score == SkilltarvinType::C_SKILL) {
            member->data.key = "G";
            member->data.type = 6;
        }
    }
}

SkilltarvinType RemoveManager::CheckSearchSkill(Obj* piece) {
    const Vec2 pos = piece->data.pos;
    const int type = piece->data.type;
    // Both counts leave out the piece itself: 4 means five in a line, 3 means four.
    const size_t h = piece->GetRow(pos, type, nullptr, 1).size(), v = piece->GetCol(pos, type, nullptr, 1).size();
    if (h >= 4 || v >= 4) return SkilltarvinType::C_SKILL;
    if (h >= 2 && v >= 2) {
        // With two or more on both axes, the piece is either inside a line or at its end. One
        // left, one right and two below give T_SKILL; two right and two below make it a corner, so
        // L_SKILL.
        const bool acrossColumn = !piece->GetTop(pos, type, 1).empty() && !piece->GetBot(pos, type, 1).empty();
        const bool acrossRow = !piece->GetLeft(pos, type, 1).empty() && !piece->GetRight(pos, type, 1).empty();
        return acrossColumn || acrossRow ? SkilltarvinType::T_SKILL : SkilltarvinType::L_SKILL;
    }
    // Reached only when the other axis has fewer than 2. A square is tried last, so four in a row
    // that also touch a square still give V_SKILL.
    if (h >= 3) return SkilltarvinType::V_SKILL;
    if (v >= 3) return SkilltarvinType::H_SKILL;
    Vec2 unused{-1, -1};
    if (Pd_FSkill(int(pos.x), int(pos.y), type, 100, 100, unused)) return SkilltarvinType::X_SKILL;
    return SkilltarvinType::None;
}

// ---- 2x2 squares

bool RemoveManager::Pd_FSkill(int row, int col, int type, int y_row, int y_col, Vec2& pos) const {
    // The piece on (row, col) is not checked here; the caller vouches for its type. The first
    // complete square wins, and pos stays untouched when there is none, which is why callers
    // preset it to -1.
    if (type > 6) return false;
    for (const auto& square : kSquares) {
        std::array<Vec2, 3> cells;  // on the stack: the hint search asks this for every pair of the board
        // For (4, 4) the first square tries (4, 3), (5, 4) and (5, 3), and the last of these is
        // what pos receives.
        for (size_t i = 0; i < cells.size(); ++i) cells[i] = {float(row + square[i][0]), float(col + square[i][1])};
        if (IsFSkill(cells, type, row, col, y_row, y_col)) {
            pos = cells.back();
            return true;
        }
    }
    return false;
}

bool RemoveManager::Pd_XSkill(int row, int col, int type, int y_row, int y_col) const {
    Vec2 unused{-1, -1};
    return Pd_FSkill(row, col, type, y_row, y_col, unused);
}

bool RemoveManager::IsFSkill(std::span<const Vec2> cells, int type, int n_row, int n_col, int y_row, int y_col) const {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__);
    if (!grid) return false;
    for (const Vec2& cell : cells) {
        const int r = int(cell.x), c = int(cell.y);
        // A square that reaches over the edge of the board fails here, before its cell is read.
        if (!grid->objArray.Has(r, c)) return false;
        // The cell a planned swap's piece leaves: the piece that would come there must be of the type too.
        if (r == y_row && c == y_col) {
            const Obj* coming = grid->PieceAt(n_row, n_col);
            if (y_row < 0 || !coming || coming->data.type != type) return false;
        }
        const Obj* piece = grid->PieceAt(r, c);
        if (!piece || IsSpecial(*piece) || piece->data.type != type) return false;
        const TopObj* cover = covers ? covers->TopObjAt(r, c) : nullptr;
        if (cover && cover->top.Key != "B") return false;
    }
    return true;
}

bool RemoveManager::FindObjByList(const ObjList& list, const Obj* obj) {
    // Compares cells and not pointers, unlike Listed, so obj must not be null.
    return std::any_of(list.begin(), list.end(), [obj](const engine::Ref<Obj>& m) {
        const Obj* o = m.TryGet();
        return o && o->data.pos.x == obj->data.pos.x && o->data.pos.y == obj->data.pos.y;
    });
}

bool RemoveManager::Change(Obj* obj, int icount) {
    if (!obj) return false;
    obj->ChangevelmoraToSkill(SkilltarvinType::None, true, icount, false, true);
    return true;
}

bool RemoveManager::RefreshRemoveObj() {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return false;
    bool any = false;
    for (int row = 0; row < grid->objArray.rows(); ++row)
        for (int col = 0; col < grid->objArray.cols(); ++col)
            if (Obj* piece = grid->PieceAt(row, col)) any = CheckObj(piece) || any;
    return any;
}

} // namespace game
