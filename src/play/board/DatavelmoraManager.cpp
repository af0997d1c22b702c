/*
 * Turns cells into board positions and resets the level's counters. Positions depend on the board
 * size, which is read from the level manager on each call, so the level must be loaded before they
 * are asked for.
 */
#include "play/board/DatavelmoraManager.h"

#include "play/board/levelmanagersCandy.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("DatavelmoraManager", [] {
    DatavelmoraManager::moveStep(0);
    DatavelmoraManager::gameTime = 0;
    DatavelmoraManager::alreadyMoveStep = DatavelmoraManager::score = DatavelmoraManager::star = 0;
    DatavelmoraManager::playUsePvelmoraropsList.clear();
    DatavelmoraManager::adPlay = false;
    DatavelmoraManager::gridGap = 0.76f;
    DatavelmoraManager::gridTotalHeight = 0;
});

Size BoardSize() {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    return level ? level->GribVisibleSize : Size{};
}
} // namespace

engine::Vec3 DatavelmoraManager::GetPositionByRowCol(int row, int col) {
    const Size size = BoardSize();
    const float gs = gridSize;
    // On a board 9 wide with gridSize 0.76, column 0 lands at 0.76 - 3.42 - 0.38 = -3.04 and
    // column 4 at 0.
    const float x = (gs * float(col + 1) - (float(size.width) * 0.5f) * gs) - gs * 0.5f;
    const float y = (gs * float(row) - ydis * float(size.height)) - hight;
    return {x, y, 0};
}

void DatavelmoraManager::SetGridTotalHeight(int h) {
    // The same formula as y above for row h - 1: with h = 9 it gives 6.08 - 2.34 - 1.32 = 2.42. A
    // change to one must be made in the other.
    gridTotalHeight = gridSize * float(h - 1) - ydis * float(h) - hight;
    gridGap = engine::Vec3::Distance(GetPositionByRowCol(0, 0), GetPositionByRowCol(0, 1));
}

void DatavelmoraManager::GameDataInit() {
    alreadyMoveStep = 0;
    moveStep(levelmanagersCandy::instance->moveStep);
    score = 0;
    star = 0;
}

} // namespace game
