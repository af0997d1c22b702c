#include "play/board/DropManager.h"

#include <string>
#include <vector>

#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/LevelSession.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("DropManager", [] { DropManager::instance.Reset(); });

constexpr double kChainBlockPauseMs = 500;  // after a chain block went, passes wait this long


bool ChainBlockJustWent() { return engine::Clock::GameMs() - LevelSession::Current().nttime < kChainBlockPauseMs; }
} // namespace

void DropManager::StartDetectDrop(bool isPdBz) {
    ++requests;
    dropCount = 2;
    if (!Running()) Launch(isPdBz);
}

void DropManager::Launch(bool isPdBz) {
    // The routine may end inside its own start (a plane in flight): then no routine runs.
    engine::RoutineHandle handle = StartRoutine(DetectDrop(isPdBz));
    if (handle.Running()) dropCor = handle;
    else dropCor.Reset();
}

engine::Routine DropManager::DetectDrop(bool isPdBz) {
    const bool bonusBeingSent = LevelSession::Current().bwinsendskill;
    if (bonusBeingSent) {
        co_await engine::WaitSeconds(0.2f);
    }
    const bool collectorFilling = LevelSession::Current().wjjing;
    if (collectorFilling) {
        co_await engine::WaitSeconds(1.5f);
        LevelSession::Current().wjjing = false;
    }
    while (ChainBlockJustWent()) {
        co_await engine::WaitSeconds(0.2f);
    }
    if (SkillManager::PlaneInFlight()) {
        dropCor.Reset();
        co_return;
    }
    dropCount -= 1;

    // Every piece plans its whole fall before any piece moves. The pass walks the live grid: a piece
    // that slid into a column further right is asked again there.
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (grid) {
        const int H = grid->objArray.rows(), W = grid->objArray.cols();
        std::vector<engine::Ref<Obj>> moving;
        for (int col = 0; col < W; ++col)
            for (int row = 0; row < H; ++row)
                if (Obj* piece = grid->PieceAt(row, col); piece && piece->FindAllDropPath()) moving.emplace_back(piece);
        for (const engine::Ref<Obj>& piece : moving)
            if (Obj* p = piece.TryGet()) p->DropPath(false);
    }
    co_await engine::WaitForEndOfFrame();
    NewNewAddNewObjByCol();
    co_await engine::WaitForEndOfFrame();

    if (dropCount >= 1) {
        Launch(false);
        if (isPdBz)
            if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->StartWait(true);
    } else {
        dropCor.Reset();
    }
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->GuideWarn();
}

void DropManager::NewNewAddNewObjByCol() {
    const GridvelmoraGeneration* floor = engine::Expect(GridvelmoraGeneration::instance, __func__);
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!floor || !level || !grid) return;
    const int H = level->GribVisibleSize.height, W = level->GribVisibleSize.width;
    std::vector<std::string> list;

    // Below a feeding hole: its empty run, fed from the hole (one hole per column and pass).
    if (level->IsDownFloorHasD)
        for (int col = 0; col < W; ++col)
            for (int row = H - 1; row >= 0; --row)
                if (floor->checkDiaoluoD(row, col)) {
                    floor->addDownList(row - 1, col, list, 1);
                    break;
                }

    // From the top of each column: the first floored cell and the empty run below it.
    for (int col = 0; col < W; ++col)
        for (int row = H - 1; row >= 0; --row) {
            if (grid->PieceAt(row, col) || floor->checkD(row, col)) break;
            if (floor->CheckFloorNull(row, col)) {
                if (floor->CheckFloorIs_MoveDown(row, col)) continue;
                break;
            }
            // A free receiving end is fed through its portal.
            if (!(levelmanagersCandy::_portal && floor->PD_portal_A(row, col))) floor->addDownList(row, col, list, 0);
            break;
        }

    if (!list.empty()) grid->BuildObj(list);
}

} // namespace game
