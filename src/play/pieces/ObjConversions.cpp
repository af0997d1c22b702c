// The piece changing what it is in place: the slide of a match's pieces into its new special, the
// conversions of a candy into other pieces, the frog's jump, and the collection tests of the goal
// pieces that leave at the bottom.
#include "play/board/DatavelmoraManager.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/ObjAnimManager.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr float kCollectDelay = 0.3f;
constexpr float kFrogLook = 0.2f;  // between looks at a busy cell above
constexpr int kFrogLooks = 19;     // waits before the frog gives up
} // namespace

void Obj::Awake() {
    DefineMethod("TriggerH", [this] { TriggerH(); });
    DefineMethod("TriggerXN", [this] { TriggerXN(); });
}

// ---- sliding into a new special

void Obj::ChangeSkillMove(float x, float y, int index) {
    data.changeSkillMove = true;
    if (animManager) animManager->ChangeSkillMove(x, y, index);
}

void Obj::ChangeSkillMoveEnd(int index) {
    data.objState(ObjState::ReMoveIng);
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__))
        removal->Remove(this, true, SkilltarvinType::None, false, "", -1, -1, -1);
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
}

// ---- a candy becomes another piece

void Obj::changeZ() {
    data.key = "E";
    data.clearkey = "E";
    data.type = 4;
    ShowPicture(4);
}

void Obj::changeNG() { BecomeTablePiece("NNG2", 136); }

void Obj::changeNTGH() { BecomeTablePiece("TGH1", 139); }

void Obj::BecomeTablePiece(const std::string& key, int type) {
    data.key = key;
    data.type = type;
    ShowPicture(type);
    TakeTableRow(key);
}

void Obj::changeXN() {
    data.key = "NXN";
    data.clearkey = "NXN";
    data.type = 49;
    ShowPicture(49);
    TriggerXNIe();
}

// ---- the frog's jump

void Obj::QWTiao() { StartRoutine(IETiao()); }

engine::Routine Obj::IETiao() {
    data.qwTiao = false;
    if (int(data.pos.x) >= BoardHeight() - 1) co_return;
    if (const Obj* up = PieceAbove(); up && !up->data.drop) co_return;  // a piece that cannot fall stays
    for (int waits = 0;;) {
        Obj* up = PieceAbove();
        if (up && up->data.objState() == ObjState::None) {
            const engine::Vec3 frogAt = transform().position(), upAt = up->transform().position();
            MoveToQW(upAt);
            up->MoveToqw2(frogAt);
            if (ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__)) grid->SwapCandyPosition(this, up);
            co_return;
        }
        co_await engine::WaitSeconds(kFrogLook);
        if (++waits > kFrogLooks || int(data.pos.x) >= BoardHeight() - 1) co_return;
    }
}

int Obj::BoardHeight() {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    return level ? level->GribVisibleSize.height : 0;
}

Obj* Obj::PieceAbove() const {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    return grid ? grid->PieceAt(int(data.pos.x) + 1, int(data.pos.y)) : nullptr;
}

void Obj::MoveToQW(engine::Vec3 position) {
    if (animManager) animManager->MoveToQw(position);
    data.portalEnds = {};
}

void Obj::MoveToqw2(engine::Vec3 position) {
    if (animManager) animManager->MoveToqw2(position);
    data.portalEnds = {};
}

// ---- collection at the bottom

void Obj::TriggerH() {
    if (levelmanagersCandy::levelsType != LevelsType::_4 || data.key != "H" || data.pos.x > 1) return;
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->DesHObj(int(data.pos.x), int(data.pos.y));
}

void Obj::TriggerXN() {
    const int row = int(data.pos.x), col = int(data.pos.y);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return;
    // A "D" cell of the floor layer is a feeding hole: a token that reaches it leaves there.
    bool bottom = row == 0 || levelmanagersCandy::GetfloorKey_0(row - 1, col) == "D";
    if (!bottom) {
        bottom = true;
        for (int r = 0; r < row && bottom; ++r) bottom = grid->PieceAt(r, col) == nullptr;
    }
    if (!bottom) return;
    ObjGevelmoraneration::instance->FxRemoveObjEspecially(data.key, DatavelmoraManager::GetPositionByRowCol(row, col).xy());
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->DesXNObj(row, col, data.key);
}

void Obj::TriggerHIe() { Invoke("TriggerH", kCollectDelay); }
void Obj::TriggerXNIe() { Invoke("TriggerXN", kCollectDelay); }

} // namespace game
