// The closing sweeps of the token boxes: the board's mailboxes close, its collector and skill token
// boxes leave with a puff, once the level owes no more tokens of their kind.
#include "play/board/DatavelmoraManager.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FxGeneration.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj_EScript.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/TokenBox.h"
#include "platform/core/Templates.h"
#include "platform/core/Expect.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr int kPuff = 52;  // the piece animation of a box that leaves

// Every piece of the key carrying its box, rows from the bottom, columns from the left.
template <class Each>
void EachBox(const std::string& key, Each each) {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!level || !grid) return;
    for (int row = 0; row < level->GribVisibleSize.height; ++row)
        for (int col = 0; col < level->GribVisibleSize.width; ++col)
            if (Obj* piece = grid->PieceAt(row, col); piece && piece->data.key == key) each(*piece, row, col);
}

// The box leaves silently, a puff in its place.
void Leave(Obj& piece, int row, int col) {
    const MyResources* res = MyResources::instance.TryGet();
    const engine::Template* puff = res && kPuff < int(res->obj_Anims.size()) ? res->GetObj_Anim(kPuff) : nullptr;
    obstacle::Effect(puff ? puff : engine::Templates::Find(TokenBox::kPuffPath), DatavelmoraManager::GetPositionByRowCol(row, col), 0.8f);
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->KillObj(&piece);
}
} // namespace

void SkillManager::CloseAllEmail() {
    EachBox("NE", [](Obj& piece, int, int) {
        if (Obj_EScript* box = piece.objscr.TryGet()) box->closestate();
    });
}

void SkillManager::CloseAllGT() {
    EachBox("NGT", [](Obj& piece, int row, int col) {
        if (piece.objGt) Leave(piece, row, col);
    });
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
}

void SkillManager::CloseAllFEID() {
    EachBox("NFEID", [](Obj& piece, int row, int col) {
        if (piece._feidie) Leave(piece, row, col);
    });
}

} // namespace game
