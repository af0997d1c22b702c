/*
 * Places a collectable on the board and tells when it lies free. InitCollectCream reads the key's
 * table row into ice, sets the picture and enters the object in the grid's collectArray for each
 * footprint cell. It gets those cells from GetPosList, which refills the shared member pos;
 * PD_IsClear walks that same list later, so its answer means something only after the set-up.
 * Footprint and GetImgPostion both go by cell count and direction and have to stay in step.
 */
#include "play/pieces/CollectObj.h"

#include <set>
#include <stdexcept>

#include "play/board/CellSprite.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DownGeneration.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataGameCollect.h"
#include "platform/core/Expect.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/MyResources.h"

namespace game {

using engine::Vec2;

namespace {
std::set<int> unpictured;  // picture indices already reported missing (once in the run)
engine::StaticReset reset_("CollectObj", [] { unpictured.clear(); });

// Footprints as (rows down, columns right) from the anchor, in their order.
struct Step {
    int down, right;
};
// Direction matters only for two and six cells. The lists are function statics, so the returned
// reference stays valid.
const std::vector<Step>& Footprint(int i_Num, int direction) {
    static const std::vector<Step> one = {{0, 0}};
    static const std::vector<Step> twoTall = {{0, 0}, {1, 0}}, twoWide = {{0, 0}, {0, 1}};
    static const std::vector<Step> four = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    static const std::vector<Step> sixTall = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    static const std::vector<Step> sixWide = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 2}, {1, 2}};
    static const std::vector<Step> nine = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    switch (i_Num) {
    case 2: return direction == 1 ? twoTall : twoWide;
    case 4: return four;
    case 6: return direction == 1 ? sixTall : sixWide;
    case 9: return nine;
    default: return one;
    }
}

// With no level the answer is false, so a footprint then comes out empty.
bool OnBoard(int row, int col) {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    return level && row >= 0 && col >= 0 && row < level->GribVisibleSize.height && col < level->GribVisibleSize.width;
}
} // namespace

void CollectObj::BuildTemplate(engine::GameObject& g) {
    g.AddComponent<CollectObj>();
    engine::GameObject::Create("Img", &g)->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kOrder);
}

void CollectObj::InitCollectCream(int row, int col, std::string key) {
    const DataGameCollect& table = DataGameCollect::Instance();
    ice.Position = {float(row), float(col)};
    ice.imgIndex = table.GetKeyAndType_Int(key, DataGameCollectType::type);
    ice.i_Num = table.GetKeyAndType_Int(key, DataGameCollectType::i_Num);
    ice.direction = table.GetKeyAndType_Int(key, DataGameCollectType::i_Direction);
    // Moved only after the three lookups have used it; from here on the key is read from ice.Key.
    ice.Key = std::move(key);
    transform().SetLocalPosition(DatavelmoraManager::GetPositionByRowCol(row, col));

    engine::GameObject* picture = gameObject().FindChild("Img");
    if (auto* img = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr) {
        // Stays empty when the registry has no picture at that index; the collectable still takes
        // its cells.
        engine::SpriteRef sprite;
        if (const MyResources* res = engine::Expect(MyResources::instance, __func__)) {
            try {
                sprite = res->GetCollectImg(ice.imgIndex);
            } catch (const std::out_of_range&) {
                if (unpictured.insert(ice.imgIndex).second)
                    engine::Log::Warning("no collectable picture for type " + std::to_string(ice.imgIndex) +
                                         " (key \"" + ice.Key + "\"): it is drawn without one");
            }
        }
        img->SetSprite(sprite);
        // The picture spans the footprint: its longer side is two or three cells.
        const int span = ice.i_Num == 2 || ice.i_Num == 4 ? 2 : ice.i_Num == 6 || ice.i_Num == 9 ? 3 : 1;
        FitSpriteToCell(*img, float(span));
    }
    // GetPosList reads ice.Position, so the position has to be set before this loop. Its cells are
    // already limited to the visible board.
    if (GridvelmoraGeneration* grid = engine::Expect(GridvelmoraGeneration::instance, __func__))
        for (const Vec2& cell : GetPosList(ice.i_Num, ice.direction))
            grid->collectArray.at(int(cell.x), int(cell.y)) = this;
    if (picture) picture->transform().SetLocalPosition(GetImgPostion());
}

// Cells off the board are left out: a footprint may reach past the board's edge.
std::vector<Vec2>& CollectObj::GetPosList(int i_Num, int direction) {
    pos.clear();
    const int r = int(ice.Position.x), c = int(ice.Position.y);
    // Rows are counted upward, so a step down lowers the row. Two cells with direction 1 anchored
    // at (5, 2) give (5, 2) and (4, 2); anchored at (0, 2) they give only (0, 2).
    for (const Step& step : Footprint(i_Num, direction))
        if (OnBoard(r - step.down, c + step.right)) pos.push_back({float(r - step.down), float(c + step.right)});
    return pos;
}

// Half the footprint's extent beyond the anchor, to the right and down. Six tall cells are two
// columns by three rows: (2 - 1) / 2 = 0.5 cell right and (3 - 1) / 2 = 1 cell down.
engine::Vec3 CollectObj::GetImgPostion() const {
    const float g = DatavelmoraManager::gridSize;
    const bool tall = ice.direction == 1;
    switch (ice.i_Num) {
    case 2: return tall ? engine::Vec3{0, -0.5f * g} : engine::Vec3{0.5f * g, 0};
    case 4: return {0.5f * g, -0.5f * g};
    case 6: return tall ? engine::Vec3{0.5f * g, -g} : engine::Vec3{g, -0.5f * g};
    case 9: return {g, -g};
    default: return {};
    }
}

bool CollectObj::PD_IsClear() const {
    const DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__);
    // Without the tile layer nothing can cover the footprint, so it counts as clear. An empty pos
    // gives true as well.
    if (!downs) return true;
    for (const Vec2& cell : pos) {
        const DownObj* tile = downs->downArray.Get(int(cell.x), int(cell.y), {}).TryGet();
        if (tile && tile->down.Key.find("IC") != std::string::npos) return false;
    }
    return true;
}

} // namespace game
