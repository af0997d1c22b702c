#include "play/board/DownGeneration.h"

#include "play/board/levelmanagersCandy.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("DownGeneration", [] { DownGeneration::instance.Reset(); });
}

void DownGeneration::Init() {
    const Size size = levelmanagersCandy::instance->GribVisibleSize;
    downArray = BoardGrid<engine::Ref<DownObj>>(size.height, size.width);
}

} // namespace game

namespace game {

DownObj* DownGeneration::DownAt(int row, int col) const {
    return downArray.Has(row, col) ? downArray.at(row, col).TryGet() : nullptr;
}

} // namespace game
