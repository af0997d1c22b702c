// The board's questions about tiles laid during play: the cells grass spreads to around a cell, the cell
// tests a spread takes, and the plain candies that a projectile or a nest's flyer may land on.
#include "play/board/DownGeneration.h"
#include "play/board/FloorObj.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/Ulti.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"

namespace game {

namespace {

using Cells = std::vector<engine::Vec2>;

bool OnBoard(int x, int y) {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    return level && x >= 0 && y >= 0 && x < level->GribVisibleSize.height && y < level->GribVisibleSize.width;
}

const FloorObj* FloorAt(int x, int y) {
    const GridvelmoraGeneration* grid = engine::Expect(GridvelmoraGeneration::instance, __func__);
    return grid && grid->floorObjArray.Has(x, y) ? grid->floorObjArray.at(x, y).TryGet() : nullptr;
}

// The grass block: the cell, the row below, the row above, then the cell's right and left neighbours.
constexpr int kGrassBlock[9][2] = {{0, 0}, {-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}};

// The grass box's own four cells (its anchor (x, y) the top-left one) and the ring of twelve around
// them: the grass block's nine, then the column right of the box, then the row under it.
constexpr int kGrassBoxRing[16][2] = {{0, 0},  {-1, 1}, {-1, 0}, {-1, -1}, {1, 1},  {1, 0},  {1, -1}, {0, 1},
                                      {0, -1}, {1, 2},  {0, 2},  {-1, 2},  {-2, 2}, {-2, -1}, {-2, 0}, {-2, 1}};

} // namespace

// ---- spreads

namespace {
// The cells of a list of offsets from (x, y) that take a spread tile, in list order.
template <size_t N>
Cells SpreadCells(int x, int y, const int (&offsets)[N][2]) {
    Cells cells;
    for (const auto& d : offsets) {
        const int r = x + d[0], c = y + d[1];
        if (Ulti::isDownNull(r, c, false) && !Ulti::isFloorNull(r, c) && Ulti::CheckObjIsNoRemove(r, c))
            cells.push_back({float(r), float(c)});
    }
    return cells;
}
} // namespace

Cells Ulti::CreateZHDown(int x, int y) { return SpreadCells(x, y, kGrassBlock); }

Cells Ulti::CreateCXDown(int x, int y) { return SpreadCells(x, y, kGrassBoxRing); }

bool Ulti::isDownNull(int x, int y, bool) {
    if (!OnBoard(x, y)) return false;
    const DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__);
    return !downs || !downs->DownAt(x, y);
}

bool Ulti::isFloorNull(int x, int y) {
    if (!OnBoard(x, y)) return false;
    const FloorObj* floor = FloorAt(x, y);
    return !floor || floor->floor.Key == "E";
}

bool Ulti::CheckObjIsNoRemove(int x, int y) {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const Obj* piece = grid ? grid->PieceAt(x, y) : nullptr;
    if (!piece) return true;
    const std::string& key = piece->data.key;
    return key != "NE" && key != "NMAOZI" && key != "NNG" && key != "NNG1" && key != "NFEID" && key != "NYC";
}

// ---- landing cells

Cells Ulti::GetMaoziObj(int c) {
    Cells cells;
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__);
    if (!level || !grid) return cells;
    for (int row = 0; row < level->GribVisibleSize.height; ++row)
        for (int col = 0; col < level->GribVisibleSize.width; ++col) {
            const Obj* piece = grid->PieceAt(row, col);
            const FloorObj* floor = FloorAt(row, col);
            if (!piece || !floor || floor->floor.Key != "X" || (downs && downs->DownAt(row, col)) ||
                TopvelmoraGeneration::CoverOn(row, col))
                continue;
            if (piece->data.objState() != ObjState::None || piece->data.type > 3 ||
                piece->data.skillType != SkilltarvinType::None)
                continue;
            cells.push_back({float(row), float(col)});
        }
    // The whole list is shuffled, then the first ones taken.
    RObjV(cells);
    if (c >= 0 && int(cells.size()) > c) cells.resize(size_t(c));
    return cells;
}

std::optional<engine::Vec2> Ulti::GetListTopObj() {
    constexpr size_t kEnough = 7;  // a list this long ends the scan of its row
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    SkillManager* skills = engine::Expect(SkillManager::insance, __func__);
    if (!level || !grid || !skills) return std::nullopt;
    const int height = level->GribVisibleSize.height, width = level->GribVisibleSize.width;
    Cells top, lower;
    // From the top row down, each row from the right.
    for (int row = height - 1; row >= 0; --row)
        for (int col = width - 1; col >= 0; --col) {
            if (skills->XNArray.Has(row, col) && skills->XNArray.at(row, col)) continue;
            const FloorObj* floor = FloorAt(row, col);
            if (!floor || floor->floor.Key != "X") continue;
            const Obj* piece = grid->PieceAt(row, col);
            if (piece && (piece->data.key == "NXN" || piece->data.skillType != SkilltarvinType::None || piece->data.type > 5))
                continue;
            (row == height - 1 ? top : lower).push_back({float(row), float(col)});
            if (top.size() >= kEnough || lower.size() >= kEnough) break;
        }
    Cells& chosen = top.empty() ? lower : top;
    if (chosen.empty()) return std::nullopt;
    UpsetArr(chosen);
    const engine::Vec2 cell = chosen.front();
    if (skills->XNArray.Has(int(cell.x), int(cell.y))) skills->XNArray.at(int(cell.x), int(cell.y)) = true;
    return cell;
}

} // namespace game
