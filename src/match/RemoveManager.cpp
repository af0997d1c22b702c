#include "match/RemoveManager.h"

#include "pieces/Obj.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("RemoveManager", [] { RemoveManager::instance.Reset(); });

std::string Cell(int row, int col) { return std::to_string(row) + "," + std::to_string(col); }
} // namespace

bool RemoveManager::CheckObj(Obj* piece) {
    calls.push_back("CheckObj " + (piece ? Cell(int(piece->data.pos.x), int(piece->data.pos.y)) : "none"));
    return false;
}

void RemoveManager::DesJObj(int row, int col) { calls.push_back("DesJObj " + Cell(row, col)); }

} // namespace game
