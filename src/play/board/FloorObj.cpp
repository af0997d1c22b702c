/*
 * Makes one floor tile and, in InitFloorObj, names it, records its key and cell, places it and
 * fits its picture through Img().
 */
#include "play/board/FloorObj.h"

#include "play/board/CellSprite.h"
#include "play/board/DatavelmoraManager.h"
#include "shell/MyResources.h"

namespace game {

void FloorObj::BuildTemplate(engine::GameObject& g) {
    g.AddComponent<FloorObj>();
    engine::GameObject::Create("Img", &g)->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kOrder);
}

// Looks the child up on each call; null when the child or its renderer is missing, which both
// callers skip.
engine::SpriteRenderer* FloorObj::Img() const {
    engine::GameObject* img = gameObject().FindChild("Img");
    return img ? img->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void FloorObj::InitFloorObj(int row, int col, const std::string& key) {
    gameObject().SetName(key + "_" + std::to_string(row) + "_" + std::to_string(col));
    floor = {key, {float(row), float(col)}};
    transform().SetLocalPosition(DatavelmoraManager::GetPositionByRowCol(row, col));
    if (engine::SpriteRenderer* img = Img()) {
        // Cells (0,0) and (1,1) give picture 0 and (0,1) gives 1, so cells sharing a side differ.
        img->SetSprite(MyResources::instance->GetFloorImg((row + col) % 2));
        FitSpriteToCell(*img);
    }
}

void FloorObj::SetOrerinLayer(int order) {
    if (engine::SpriteRenderer* img = Img()) img->SetSortingOrder(order);
}

} // namespace game
