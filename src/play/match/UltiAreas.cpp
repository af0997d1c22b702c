// The areas of the specials and boosters: which cells a row, column, 5x5 or 9x9 clear reaches, in the
// order its routine hits them, which pieces of a list take a skill hit now, and the cell tests for a
// piece, a tile or a cover.
#include <algorithm>

#include "play/board/DownGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/Ulti.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"

namespace game {

namespace {

using Cells = std::vector<engine::Vec2>;

// The board's layers as the areas read them; every one may be missing (no board scene).
struct Layers {
    int height = 0, width = 0;
    const ObjGevelmoraneration* pieces = nullptr;
    const TopvelmoraGeneration* covers = nullptr;
    const DownGeneration* downs = nullptr;

    static Layers Now() {
        Layers l;
        if (const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__)) {
            l.height = level->GribVisibleSize.height;
            l.width = level->GribVisibleSize.width;
        }
        l.pieces = engine::Expect(ObjGevelmoraneration::instance, __func__);
        l.covers = engine::Expect(TopvelmoraGeneration::instance, __func__);
        l.downs = engine::Expect(DownGeneration::instance, __func__);
        return l;
    }
    bool OnGrid(int x, int y) const { return x >= 0 && x < height && y >= 0 && y < width; }
    Obj* Piece(int x, int y) const { return pieces ? pieces->PieceAt(x, y) : nullptr; }
    const TopObj* Cover(int x, int y) const { return covers ? covers->TopObjAt(x, y) : nullptr; }
    bool Tile(int x, int y) const { return downs && downs->downArray.Get(x, y, {}).TryGet() != nullptr; }
};

// The eight neighbours of a cell as (row, column) offsets, in the order the 3x3 ring of a blast and
// every growth step of the 9x9 area take them.
constexpr int kRing[8][2] = {{-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}};
// The outer ring of the 5x5 square.
constexpr int kOuterRing[16][2] = {{-2, 2}, {-1, 2}, {0, 2},  {1, 2},   {2, 2},   {-2, 1},  {2, 1},  {-2, 0},
                                   {2, 0},  {-2, -1}, {2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}};

engine::Vec2 CellAt(int x, int y) { return {float(x), float(y)}; }

bool Listed(const Cells& cells, int x, int y) {
    const engine::Vec2 cell = CellAt(x, y);
    return std::any_of(cells.begin(), cells.end(), [&](const engine::Vec2& c) { return c.x == cell.x && c.y == cell.y; });
}

} // namespace

// ---- what a skill hit reaches

bool Ulti::CheckGroudHVT_Skill(int x, int y, bool) {
    const Layers l = Layers::Now();
    if (!l.OnGrid(x, y)) return false;
    const Obj* piece = l.Piece(x, y);
    if (!piece && !l.Tile(x, y)) return false;
    const TopObj* cover = l.Cover(x, y);
    if (cover && cover->b_RemoveBySkill) return true;
    if (!piece) return true;  // a tile, under no cover or under one that skills cannot reach
    return piece->data.b_RemoveBySkill;
}

bool Ulti::CheckObjNull_Skill(int x, int y, bool) {
    const Layers l = Layers::Now();
    return l.OnGrid(x, y) && l.Piece(x, y);
}

bool Ulti::CheckObjNull_Down(int x, int y, bool) {
    const Layers l = Layers::Now();
    return l.OnGrid(x, y) && l.Tile(x, y);
}

bool Ulti::CheckObjNull_Top(int x, int y, bool) {
    const Layers l = Layers::Now();
    return l.OnGrid(x, y) && l.Cover(x, y);
}

// ---- lines and squares

Cells Ulti::GetObjLittleH_Skill_Pos(int x, int y) {
    Cells cells{CellAt(x, y)};
    const int width = Layers::Now().width;
    for (int k = 1; k <= width; ++k) {
        if (y - k >= 0 && CheckGroudHVT_Skill(x, y - k, false)) cells.push_back(CellAt(x, y - k));
        if (y + k < width && CheckGroudHVT_Skill(x, y + k, false)) cells.push_back(CellAt(x, y + k));
    }
    return cells;
}

// A launcher's line from its anchor (x, y): the cells holding a piece now, nearest first. Directions
// 2 and 4 start on the launcher's own second cell.
Cells Ulti::getwjj(int x, int y, int dir) {
    const Layers l = Layers::Now();
    Cells cells;
    const auto take = [&](int r, int c) {
        if (l.OnGrid(r, c) && l.Piece(r, c)) cells.push_back(CellAt(r, c));
    };
    switch (dir) {
    case 1: for (int r = x + 1; r < l.height; ++r) take(r, y); break;
    case 2: for (int r = x - 1; r >= 0; --r) take(r, y); break;
    case 3: for (int c = y - 1; c >= 0; --c) take(x, c); break;
    case 4: for (int c = y + 1; c < l.width; ++c) take(x, c); break;
    default: break;
    }
    return cells;
}

Cells Ulti::GetObjLittleV_Skill_Pos(int x, int y) {
    Cells cells{CellAt(x, y)};
    const int height = Layers::Now().height;
    for (int k = 1; k <= height; ++k) {
        if (x - k >= 0 && CheckGroudHVT_Skill(x - k, y, false)) cells.push_back(CellAt(x - k, y));
        if (x + k < height && CheckGroudHVT_Skill(x + k, y, false)) cells.push_back(CellAt(x + k, y));
    }
    return cells;
}

Cells Ulti::GetObjGround_L_Skill_Pos(int x, int y) {
    Cells cells;
    for (const auto& d : kRing)
        if (CheckGroudHVT_Skill(x + d[0], y + d[1], false)) cells.push_back(CellAt(x + d[0], y + d[1]));
    for (const auto& d : kOuterRing)
        if (CheckGroudHVT_Skill(x + d[0], y + d[1], false)) cells.push_back(CellAt(x + d[0], y + d[1]));
    return cells;
}

// ---- the 9x9 area

Cells Ulti::FindeGroudT9_9(Cells& objListAll, int x, int y) {
    Cells step;
    for (const auto& d : kRing) {
        const int nx = x + d[0], ny = y + d[1];
        if (Listed(objListAll, nx, ny) || !CheckGroudHVT_Skill(nx, ny, false)) continue;
        objListAll.push_back(CellAt(nx, ny));
        step.push_back(CellAt(nx, ny));
    }
    return step;
}

Cells Ulti::GetObjBigGround_Tian9_9(const Obj* obj) {
    if (!obj) return {};
    return GetObjBigGround_Tian9_9(int(obj->data.pos.x), int(obj->data.pos.y));
}

Cells Ulti::GetObjBigGround_Tian9_9(int x, int y) {
    // The centre and its whole first ring, hittable or not: the growth starts from every ring cell.
    Cells all{CellAt(x, y)};
    for (const auto& d : kRing) all.push_back(CellAt(x + d[0], y + d[1]));
    Cells frontier(all.begin() + 1, all.end());
    for (int growth = 0; growth < 3; ++growth) {
        Cells next;
        for (const engine::Vec2& cell : frontier) {
            const Cells step = FindeGroudT9_9(all, int(cell.x), int(cell.y));
            next.insert(next.end(), step.begin(), step.end());
        }
        frontier = std::move(next);
    }
    Cells area;
    for (const engine::Vec2& cell : all)
        if (CheckGroudHVT_Skill(int(cell.x), int(cell.y), false)) area.push_back(cell);
    return area;
}

// ---- pieces of an area

ObjList Ulti::getObjforList(const Cells& objs1) {
    const Layers l = Layers::Now();
    ObjList pieces;
    for (const engine::Vec2& cell : objs1)
        if (Obj* piece = l.Piece(int(cell.x), int(cell.y))) pieces.push_back(piece);
    return pieces;
}

ObjList Ulti::GetObjLittleH_PropsSkill(const Obj* obj) {
    ObjList pieces;
    if (!obj) return pieces;
    const Layers l = Layers::Now();
    const int x = int(obj->data.pos.x);
    for (int y = 0; y < l.width; ++y)
        if (Obj* piece = l.Piece(x, y)) pieces.push_back(piece);
    return pieces;
}

ObjList Ulti::GetObjLittleV_PropsSkill(const Obj* obj) {
    ObjList pieces;
    if (!obj) return pieces;
    const Layers l = Layers::Now();
    const int y = int(obj->data.pos.y);
    for (int x = l.height - 1; x >= 0; --x)
        if (Obj* piece = l.Piece(x, y)) pieces.push_back(piece);
    return pieces;
}

ObjList Ulti::RemoveState(const ObjList& objList) {
    ObjList hit;
    for (const engine::Ref<Obj>& ref : objList) {
        Obj* piece = ref.TryGet();
        if (!piece) continue;  // gone since it was listed
        Obj::Data& d = piece->data;
        const ObjState state = d.objState();
        const bool busy = state == ObjState::WaitRemove || state == ObjState::ReMoveIng ||
                          state == ObjState::WaitSkillTwoRemove;
        if ((!busy && d.b_RemoveBySkill) || d.type >= 7) {
            d.objState(ObjState::WaitRemove);
            hit.push_back(ref);
        }
    }
    return hit;
}

} // namespace game
