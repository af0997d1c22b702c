// The routines that watch the board over time: the out-of-moves offer once the last move's board has
// settled, the clock of a timed level, and the idle snap that puts resting candies back on their
// cells' centres.
#include <functional>
#include <string>

#include "play/BoardHud.h"
#include "play/LevelSession.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "platform/core/Expect.h"

namespace game {

namespace {

bool PlainCandy(const Obj& piece) { return piece.data.type <= 5 && piece.data.skillType == SkilltarvinType::None; }

// Some plain candy of the board is not at rest (columns from the left, rows from the bottom).
bool PlainCandyMoving() {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return false;
    for (int col = 0; col < grid->objArray.cols(); ++col)
        for (int row = 0; row < grid->objArray.rows(); ++row)
            if (const Obj* piece = grid->PieceAt(row, col); piece && PlainCandy(*piece) && piece->data.objState() != ObjState::None)
                return true;
    return false;
}

} // namespace

// ---- out of moves

void GameManager::OpenLoseBuyStepPanel() {
    if (LevelSession::Current().isWin) return;
    StartRoutine(IEOpenLoseBuyStepPanel());
}

engine::Routine GameManager::IEOpenLoseBuyStepPanel() {
    co_await engine::WaitSeconds(1.5f);
    co_await engine::WaitSeconds(0.2f);
    if (LevelSession::Current().bwinsendskill) co_await engine::WaitSeconds(0.2f);
    if (FxGeneration::Playing()) co_await engine::WaitSeconds(0.5f);  // once
    const SkillManager* skills = engine::Expect(SkillManager::insance, __func__);
    while (skills && skills->skillXFlying) co_await engine::WaitSeconds(0.1f);
    while (skills && skills->isCCSillIng) co_await engine::WaitSeconds(0.3f);
    while (skills && skills->loseCSkill) co_await engine::WaitSeconds(0.3f);
    // Only plain candies are waited for: a blocker or a special still moving does not hold the offer.
    while (PlainCandyMoving()) co_await engine::WaitSeconds(0.5f);
    // The win check has seen no win meanwhile: the offer.
    if (const LevelSession& session = LevelSession::Current(); session.bwins && !session.isWin)
        BoardHud::Get().OpenOutOfMovesOffer();
}

// ---- the clock

engine::Routine GameManager::IETIME() {
    co_await engine::WaitSeconds(1);
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    int t = level ? level->bosstime : 60;
    for (;;) {
        BoardHud& hud = BoardHud::Get();
        const LevelSession& session = LevelSession::Current();
        if (!hud.Present() || session.isWin || session.isLost) co_return;
        if (t <= 0) {
            hud.Lose();
            co_return;
        }
        t -= 1;
        hud.ShowClock(t);
        co_await engine::WaitSeconds(1);
    }
}

// ---- the idle snap

engine::Routine GameManager::IECenter() {
    co_await engine::WaitSeconds(1);
    for (;;) {
        const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
        if (grid && !PlainCandyMoving())
            for (int col = 0; col < grid->objArray.cols(); ++col)
                for (int row = 0; row < grid->objArray.rows(); ++row)
                    if (Obj* piece = grid->PieceAt(row, col); piece && PlainCandy(*piece)) piece->Center();
        co_await engine::WaitSeconds(2);
    }
}

} // namespace game
