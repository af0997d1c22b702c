/*
 * Builds the floor layer from the level's keys and answers questions about its cells. Init sizes
 * the grids, makes the tiles and buried collectables, registers the portal ends, then adds the
 * border and the wave; it has to run before the queries, which read those grids. A hole is simply
 * a cell without a tile reference. Queries that ask about pieces read the live piece grid, so
 * their answers change as pieces move. Portal ends are tied by number: a sending cell's number
 * leads to the list of receiving cells, of which the first free one is taken.
 */
#include "play/board/GridvelmoraGeneration.h"

#include <algorithm>

#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataGameFloor.h"
#include "play/flow/FxGeneration.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {
engine::StaticReset reset_("GridvelmoraGeneration", [] { GridvelmoraGeneration::instance.Reset(); });

constexpr int kPortalOrder = -8;  // the rims show over the pieces
// Over the floor (-15) and the border (-14), under the under-tiles (-10).
constexpr int kWaveOrder = -13;

void MarkerTemplate(GameObject& g, const char* sprite) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::Resources::LoadSprite(sprite));
    r->SetSortingOrder(kPortalOrder);
}

// Exactly "Y" counts as yes; whatever else the table returns is a no.
bool IsYes(const std::string& key, DataGameFloorType column) {
    return DataGameFloor::Instance().GetKeyAndType(key, column) == "Y";
}

// Adds a cell to the list of its portal number, once.
void AddPortalEnd(std::map<int, std::vector<Vec2>>& ends, int n, Vec2 cell) {
    // The first cell of a number creates its list. Cells keep the order in which Init meets them,
    // row 0 first, and Get_PortalPosA relies on that order when several ends are free.
    std::vector<Vec2>& list = ends[n];
    if (std::find(list.begin(), list.end(), cell) == list.end()) list.push_back(cell);
}

// Drops the depth, as the portal effect takes flat positions.
Vec2 Flat(engine::Vec3 p) { return {p.x, p.y}; }
} // namespace

// ---- templates

void GridvelmoraGeneration::BuildPortalATemplate(GameObject& g) { MarkerTemplate(g, "portal_exit"); }
void GridvelmoraGeneration::BuildPortalBTemplate(GameObject& g) { MarkerTemplate(g, "portal_entry"); }

void GridvelmoraGeneration::BuildWaveTemplate(GameObject& g) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::Resources::LoadSprite("board_wave"));
    r->SetSortingOrder(kWaveOrder);
}

// ---- building

void GridvelmoraGeneration::Init() {
    levelmanagersCandy& level = *levelmanagersCandy::instance;
    const int H = level.GribVisibleSize.height, W = level.GribVisibleSize.width;
    floorObjArray = BoardGrid<engine::Ref<FloorObj>>(H, W);
    collectArray = BoardGrid<engine::Ref<CollectObj>>(H, W);
    portal_Data_A = BoardGrid<bool>(H, W, false);
    portal_Data_B = BoardGrid<int>(H, W, 0);

    for (int row = 0; row < H; ++row)
        for (int col = 0; col < W; ++col) {
            const std::string key = levelmanagersCandy::GetfloorKey_0(row, col);
            // One such cell is enough to make DropManager look for feeding holes in its refill.
            if (key == "D") level.IsDownFloorHasD = true;
            floorInstantiate(row, col, key);
        }

    for (int row = 0; row < H; ++row)
        for (int col = 0; col < W; ++col) {
            const std::string& text = level.chuansong.at(row, col);
            const Vec2 cell{float(row), float(col)};
            const engine::Vec3 pos = DatavelmoraManager::GetPositionByRowCol(row, col);
            // A receiving end also needs the floor key "W", while a sending end below is taken on
            // any key. The two tests are independent, so a text with both letters registers the
            // cell in both roles.
            if (text.find('A') != std::string::npos && levelmanagersCandy::GetfloorKey_0(row, col) == "W") {
                const int n = level.PortalNumber(row, col);
                portal_Data_A.at(row, col) = true;
                AddPortalEnd(portal_Dic_A, n, cell);
                if (portalATemplate) portalATemplate->Instantiate(chuansongParent.TryGet())->transform().SetLocalPosition(pos);
            }
            if (text.find('B') != std::string::npos) {
                const int n = level.PortalNumber(row, col);
                // Holds the portal number itself; 0 marks a cell that doesn't send, which is why
                // the queries reject n <= 0.
                portal_Data_B.at(row, col) = n;
                AddPortalEnd(portal_Dic_B, n, cell);
                if (portalBTemplate) portalBTemplate->Instantiate(chuansongParent.TryGet())->transform().SetLocalPosition(pos);
            }
        }

    // Must follow the floor loop: the border of a cell depends on all eight neighbours, so every
    // tile has to be in place.
    EdgeInit();
    Build_H();
}

void GridvelmoraGeneration::floorInstantiate(int row, int col, const std::string& key) {
    // A key marked as null leaves the reference empty, and that empty reference is what
    // CheckFloorNull reports as a hole.
    if (!IsYes(key, DataGameFloorType::isnull) && floorTemplate) {
        GameObject* g = floorTemplate->Instantiate(floorParent.TryGet());
        FloorObj* floor = g->GetComponent<FloorObj>();
        floorObjArray.at(row, col) = floor;
        floor->InitFloorObj(row, col, key);
    }
    // A collectable is buried under holes too.
    const levelmanagersCandy& level = *levelmanagersCandy::instance;
    const std::string collectKey = level.CellField(LevelLayer::collect, row, col, 0);
    // Needs a first field other than "N" and a second field of "0"; other cells keep an empty
    // reference.
    if (collectKey != "N" && level.CellField(LevelLayer::collect, row, col, 1) == "0" && collectTemplate) {
        CollectObj* collect = collectTemplate->Instantiate(collectParent.TryGet())->GetComponent<CollectObj>();
        collectArray.at(row, col) = collect;
        collect->InitCollectCream(row, col, collectKey);
    }
}

void GridvelmoraGeneration::Build_H() {
    if (levelmanagersCandy::levelsType != LevelsType::_4) return;
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    if (!res || !res->h_Wave) return;
    GameObject* wave = res->h_Wave->Instantiate(floorParent.TryGet());
    const engine::Vec3 own = wave->transform().localPosition();
    // Centred at x 0 on the height of row 0, with 0.1 taken off the depth the template gave it.
    wave->transform().SetLocalPosition({0, DatavelmoraManager::GetPositionByRowCol(0, 0).y, own.z - 0.1f});
}

// ---- queries

Obj* GridvelmoraGeneration::PieceAt(int row, int col) const {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    return grid ? grid->PieceAt(row, col) : nullptr;
}

bool GridvelmoraGeneration::HasCover(int row, int col) const {
    return TopvelmoraGeneration::CoverOn(row, col) != nullptr;
}

// Judges by the key alone, whether or not a tile exists. The callers check the bounds first, and
// CheckFloorIs_MoveDown also demands that the cell has no tile.
bool GridvelmoraGeneration::FallsThrough(int row, int col) const {
    return IsYes(levelmanagersCandy::GetfloorKey_0(row, col), DataGameFloorType::ismovedown);
}

// The bounds test comes first so that `at` is reached for cells on the board only.
bool GridvelmoraGeneration::CheckFloorNull(int row, int col) const {
    return !floorObjArray.Has(row, col) || !floorObjArray.at(row, col);
}

bool GridvelmoraGeneration::CheckFloorIs_MoveDown(int row, int col) const {
    return floorObjArray.Has(row, col) && CheckFloorNull(row, col) && FallsThrough(row, col);
}

bool GridvelmoraGeneration::CheckFloorIs_MoveDown_(int row, int col) const {
    return floorObjArray.Has(row, col) && FallsThrough(row, col);
}

bool GridvelmoraGeneration::checkD(int row, int col) const {
    return floorObjArray.Has(row, col) && CheckFloorNull(row, col) && levelmanagersCandy::GetfloorKey_0(row, col) == "D";
}

bool GridvelmoraGeneration::checkDiaoluoD(int row, int col) const {
    return checkD(row, col) && row >= 1 && !CheckFloorNull(row - 1, col) && !PieceAt(row - 1, col);
}

// Stops at the first hole or piece. Inserting at the front reverses the walk: from row 5 of column
// 2 with rows 5 to 3 empty and istate 0, the list begins "3,2,0", "4,2,0", "5,2,0", ahead of
// whatever earlier columns added.
void GridvelmoraGeneration::addDownList(int row, int col, std::vector<std::string>& list, int istate) const {
    if (!floorObjArray.Has(row, col)) return;
    for (; row >= 0 && !CheckFloorNull(row, col) && !PieceAt(row, col); --row)
        list.insert(list.begin(), std::to_string(row) + "," + std::to_string(col) + "," + std::to_string(istate));
}

bool GridvelmoraGeneration::PD_portal_A(int row, int col) const {
    return portal_Data_A.Get(row, col, false) && !PieceAt(row, col);
}

// Takes the number less one: for portal 3 the callers pass 2, and the lookup adds the 1 back.
// Callers recognise failure by a negative x.
Vec2 GridvelmoraGeneration::Get_PortalPosA(int index) const {
    auto it = portal_Dic_A.find(index + 1);
    if (it != portal_Dic_A.end())
        for (const Vec2& end : it->second)
            if (PD_portal_A(int(end.x), int(end.y))) return end;
    return {-1, -1};
}

// Asked about the cell under a sending end, hence row + 1. Both cells must be on the board.
bool GridvelmoraGeneration::PD_portal_B(int row, int col) const {
    if (!portal_Data_B.Has(row, col) || !portal_Data_B.Has(row + 1, col)) return false;
    const int n = portal_Data_B.at(row + 1, col);
    return n > 0 && Get_PortalPosA(n - 1).x >= 0;
}

// Not a plain query: each success starts the portal effect, so call it when a piece is really sent
// and use Get_PortalPosA to probe. `cell` is left untouched on failure, and a missing effect
// manager doesn't change the result.
bool GridvelmoraGeneration::PD_IsPortal(int row, int col, Vec2& cell) const {
    const int n = portal_Data_B.Get(row, col, 0);
    if (n <= 0) return false;
    const Vec2 p = Get_PortalPosA(n - 1);
    if (p.x < 0) return false;
    if (PieceAt(int(p.x), int(p.y))) return false;
    cell = p;
    if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__))
        fx->Fx_ChuangsongUp(Flat(DatavelmoraManager::GetPositionByRowCol(row, col)),
                            Flat(DatavelmoraManager::GetPositionByRowCol(int(p.x), int(p.y))));
    return true;
}

// Goes from this receiving end to its number, to the sending cells of that number, then up each of
// their columns, looking for a piece whose planned portal ends include this cell.
bool GridvelmoraGeneration::PD_portal_B_UpObjCanDrop(int row, int col) const {
    if (!portal_Data_A.Has(row, col)) return false;
    const levelmanagersCandy& level = *levelmanagersCandy::instance;
    // The number of this end; a cell without one sends nothing here.
    int n = 0;
    try {
        n = level.PortalNumber(row, col);
    } catch (const std::exception&) {
        // A cell whose number can't be read counts as having no senders instead of breaking off
        // the fall.
        return false;
    }
    auto it = portal_Dic_B.find(n);
    if (it == portal_Dic_B.end()) return false;
    const Vec2 self{float(row), float(col)};
    for (const Vec2& end : it->second) {
        if (end.x < 0) continue;
        // Starts at the sending cell itself and runs to the top row. Empty cells and covered
        // pieces are passed over, not treated as the end of the column.
        for (int r = int(end.x); r < portal_Data_A.rows(); ++r) {
            const Obj* piece = PieceAt(r, int(end.y));
            if (!piece || HasCover(r, int(end.y))) continue;
            const auto& ends = piece->data.portalEnds;
            // Exact comparison of floats works here for ends built, like `self`, from whole row
            // and column numbers.
            if (std::find(ends.begin(), ends.end(), self) != ends.end()) return true;
        }
    }
    return false;
}

} // namespace game
