// The board's questions about a piece's neighbours and the junctions the shuffle can plant: a cell one
// swap away from a line of three.
#include <algorithm>

#include "play/board/ObjGevelmoraneration.h"
#include "play/board/ShuffleData.h"
#include "data/Ulti.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"

namespace game {

namespace {

bool Free(const std::vector<engine::Vec2>& free, float row, float col) {
    return std::any_of(free.begin(), free.end(), [&](const engine::Vec2& c) { return c.x == row && c.y == col; });
}

// The junctions around a cell, tried in order, as (row, column) offsets: first the cell whose piece the
// cell's own piece swaps with, then the two cells that line up with it after the swap. Bars of three
// beside the cell with the swap in their middle (below, above, left, right), then with it at an end,
// then lines straight on (down, up, left, right).
constexpr int kJunctions[16][3][2] = {
    {{-1, 0}, {-1, -1}, {-1, 1}}, {{1, 0}, {1, -1}, {1, 1}},   {{0, -1}, {-1, -1}, {1, -1}}, {{0, 1}, {-1, 1}, {1, 1}},
    {{-1, 0}, {-1, 1}, {-1, 2}},  {{-1, 0}, {-1, -1}, {-1, -2}}, {{1, 0}, {1, 1}, {1, 2}},    {{1, 0}, {1, -1}, {1, -2}},
    {{0, -1}, {-1, -1}, {-2, -1}}, {{0, -1}, {1, -1}, {2, -1}}, {{0, 1}, {-1, 1}, {-2, 1}},  {{0, 1}, {1, 1}, {2, 1}},
    {{-1, 0}, {-2, 0}, {-3, 0}},  {{1, 0}, {2, 0}, {3, 0}},     {{0, -1}, {0, -2}, {0, -3}}, {{0, 1}, {0, 2}, {0, 3}},
};

} // namespace

// ---- neighbours

std::optional<ObjList> Ulti::GetObjGround_NoTypeXIAOYU5(const Obj* obj) {
    if (!obj || obj->data.type > 5) return std::nullopt;
    return GetObjGround_NoType(*obj);
}

ObjList Ulti::GetObjGround_SKill(const Obj* obj) {
    ObjList specials;
    if (!obj) return specials;
    for (const engine::Ref<Obj>& piece : GetObjGround_NoType(*obj))
        if (piece->data.skillType != SkilltarvinType::None) specials.push_back(piece);
    return specials;
}

// ---- junctions for the shuffle

bool Ulti::PD_IsShuffleEndDropPos_X(const std::vector<engine::Vec2>& tPos, const std::vector<engine::Vec2>& pos_List) {
    return std::all_of(tPos.begin(), tPos.end(), [&](const engine::Vec2& c) { return Free(pos_List, c.x, c.y); });
}

std::optional<ShuffleData> Ulti::GetConnectionPos(float row, float col, const std::vector<engine::Vec2>& pos_List) {
    const int r = int(row), c = int(col);
    for (const auto& junction : kJunctions) {
        std::vector<engine::Vec2> cells;
        for (const auto& d : junction) cells.push_back({float(r + d[0]), float(c + d[1])});
        if (!PD_IsShuffleEndDropPos_X(cells, pos_List)) continue;
        ShuffleData data;
        data.changePos = cells[0];
        cells[0] = {row, col};
        data.targetPos = std::move(cells);
        return data;
    }
    return std::nullopt;
}

bool Ulti::checktopXN(int col) {
    const ObjGevelmoraneration* pieces = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!pieces) return false;
    for (int row = 0; row < pieces->objArray.rows(); ++row)
        if (const Obj* piece = pieces->PieceAt(row, col); piece && piece->data.key == "NXN") return true;
    return false;
}

} // namespace game
