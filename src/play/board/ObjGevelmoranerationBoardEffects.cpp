// The effects of obstacles and emitters that reach over the whole board: the candy box's burst, the
// hats' close-down once the "E" target is met, and the feed of colour launchers.
#include "play/board/ObjGevelmoraneration.h"

#include "data/Ulti.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/GameManager.h"
#include "play/flow/ProjectileFlight.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj_WJJ.h"
#include "play/pieces/obj_maozi.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
constexpr int kCandyBoxTokens = 4;
constexpr int kMostOrder = 5;

// The "E" candies of the board go, rows from the bottom, silently.
void KillBlueCandies(ObjGevelmoraneration& grid) {
    RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
    if (!removal) return;
    for (int row = 0; row < grid.objArray.rows(); ++row)
        for (int col = 0; col < grid.objArray.cols(); ++col)
            if (Obj* piece = grid.PieceAt(row, col); piece && piece->data.key == "E") removal->KillObj(piece);
}
} // namespace

// ---- the candy box

void ObjGevelmoraneration::tghfly(engine::Vec3 pos) {
    const ProjectileFlight::Volley candyBox{kCandyBoxTokens, [](Obj& piece) { piece.changeNTGH(); }};
    StartRoutine(ProjectileFlight::MaoziSKill(this, candyBox, Ulti::GetMaoziObj(kCandyBoxTokens), pos));
}

// ---- hats

void ObjGevelmoraneration::closeMaoziAll() {
    if (AllMaozi)
        for (const engine::Ref<obj_maozi>& hat : *AllMaozi)
            if (obj_maozi* h = hat.TryGet()) h->closemz();
    StartRoutine(removeAllz(), removeAllzCor);
}

engine::Routine ObjGevelmoraneration::removeAllz() {
    co_await engine::WaitSeconds(1);
    KillBlueCandies(*this);
    co_await engine::WaitSeconds(2);
    KillBlueCandies(*this);
    co_await engine::WaitSeconds(2);
}

// ---- launchers

Obj_WJJ* ObjGevelmoraneration::clearWJJ(const std::string& key) {
    const GameManager* manager = engine::Expect(GameManager::instance, __func__);
    if (!manager) return nullptr;
    for (int order = 1; order <= kMostOrder; ++order)
        for (const engine::Ref<Obj_WJJ>& ref : manager->allwjj)
            if (Obj_WJJ* launcher = ref.TryGet(); launcher && launcher->order == order && launcher->mykey == key && launcher->max > 0) {
                launcher->ReadRemove();
                return launcher;
            }
    return nullptr;
}

bool ObjGevelmoraneration::WJJfly(const std::string& key, int row, int col) {
    Obj_WJJ* launcher = clearWJJ(key);
    if (!launcher) return false;
    // The reservation stands even when no candy can fly.
    if (const Obj* piece = PieceAt(row, col))
        if (FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__))
            fly->wjjfly(piece->GetImgPostion().xy(), key, launcher);
    return true;
}

} // namespace game
