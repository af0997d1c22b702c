#include "match/RemoveManager.h"

#include "board/ObjGevelmoraneration.h"
#include "pieces/Obj.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("RemoveManager", [] { RemoveManager::instance.Reset(); });

std::string Cell(int row, int col) { return std::to_string(row) + "," + std::to_string(col); }
} // namespace

bool RemoveManager::CheckObj(Obj* piece) {
    calls.push_back("CheckObj " + (piece ? Cell(int(piece->data.pos.x), int(piece->data.pos.y)) : "none"));
    // The match test sets the piece idle first; so far only a piece out of a portal, still in state
    // Drop, needs it.
    if (piece && piece->data.objState() == ObjState::Drop) piece->data.objState(ObjState::None);
    return false;
}

void RemoveManager::DesJObj(int row, int col) { calls.push_back("DesJObj " + Cell(row, col)); }

void RemoveManager::KillObj(Obj* piece) {
    if (!piece) return;
    const int row = int(piece->data.pos.x), col = int(piece->data.pos.y);
    calls.push_back("KillObj " + Cell(row, col));
    if (ObjGevelmoraneration* grid = ObjGevelmoraneration::instance.TryGet())
        if (grid->PieceAt(row, col) == piece) grid->objArray.at(row, col).Reset();
    engine::GameObject::Destroy(&piece->gameObject());
}

} // namespace game
