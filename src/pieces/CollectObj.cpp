/*
 * Adds the component to a template object, then gives it a key, an anchor cell and the position of
 * that cell.
 */
#include "pieces/CollectObj.h"

#include "board/DatavelmoraManager.h"

namespace game {

void CollectObj::BuildTemplate(engine::GameObject& g) { g.AddComponent<CollectObj>(); }

void CollectObj::InitCollectCream(int row, int col, std::string key_) {
    key = std::move(key_);
    anchor = {float(row), float(col)};
    transform().SetLocalPosition(DatavelmoraManager::GetPositionByRowCol(row, col));
}

} // namespace game
