/*
 * Sizes the piece grid from the level's visible size and answers bounds-checked lookups, so Init
 * needs the level instance first.
 */
#include "board/ObjGevelmoraneration.h"

#include "board/levelmanagersCandy.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("ObjGevelmoraneration", [] { ObjGevelmoraneration::instance.Reset(); });
}

void ObjGevelmoraneration::Init() {
    const Size size = levelmanagersCandy::instance->GribVisibleSize;
    // Rows come from height, columns from width; calling again discards the old grid.
    objArray = BoardGrid<engine::Ref<Obj>>(size.height, size.width);
}

Obj* ObjGevelmoraneration::PieceAt(int row, int col) const {
    return objArray.Has(row, col) ? objArray.at(row, col).TryGet() : nullptr;
}

} // namespace game
