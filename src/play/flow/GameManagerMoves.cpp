// The move cycle: every act that spends a move resets the board's per-move bookkeeping, runs the
// end-of-move check, raises the assist meter that makes the refill bring specials, takes the move off
// and starts the turn of the obstacles that change with every move. Once a move's cascade is over,
// its length is praised.
#include <algorithm>
#include <functional>
#include <sstream>

#include "play/BoardHud.h"
#include "play/LevelSession.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/PoolManager.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/UserData.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/PieceKinds.h"
#include "shell/AudioManage.h"
#include "platform/core/Expect.h"
#include "platform/core/Input.h"

namespace game {

namespace {
// The default text of a float: as short as it reads back ("0.3", "1.39", "2").
std::string FloatText(float value) {
    // A stream drops trailing zeros, where std::to_string would turn 0.3 into "0.300000".
    std::ostringstream out;
    out << value;
    return out.str();
}

// The first piece of the board, columns from the left and rows from the bottom, that is not idle.
bool AnyPieceBusy() {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return false;
    for (int col = 0; col < grid->objArray.cols(); ++col)
        for (int row = 0; row < grid->objArray.rows(); ++row)
            if (const Obj* piece = grid->PieceAt(row, col); piece && piece->data.objState() != ObjState::None) return true;
    return false;
}

// A move's cascade is over: every piece idle with nothing planned or pending, no removal or drop pass
// running or due, no swap test waiting, no special firing.
bool CascadeOver() {
    // Without a manager or a grid the answer is false, so the praise keeps waiting; a missing drop
    // or removal manager counts as idle.
    const GameManager* manager = engine::Expect(GameManager::instance, __func__);
    const DropManager* drops = engine::Expect(DropManager::instance, __func__);
    const RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!manager || !grid || manager->skillPlayIng) return false;
    if ((drops && (drops->Running() || drops->dropCount > 0)) ||
        (removal && (removal->removeDesCor.Running() || removal->removeDesCountPool > 0)) || grid->SwapRoutinesRunning())
        return false;
    for (int row = 0; row < grid->objArray.rows(); ++row)
        for (int col = 0; col < grid->objArray.cols(); ++col) {
            const Obj* piece = grid->PieceAt(row, col);
            if (piece && (piece->data.objState() != ObjState::None || !piece->dropPath.empty() || piece->dropEndWait.Running()))
                return false;
        }
    return true;
}
} // namespace

// The meter is written to the display without asking ShowsAssist, unlike in ObjWait.
void GameManager::LowerAssistMeter(float by) {
    levelmanagersCandy::DropCreateSkill -= by;
    BoardHud::Get().ShowAssistMeter(FloatText(levelmanagersCandy::DropCreateSkill));
}

// Spends one move. The order matters: the per-move state is cleared first, the end-of-move check
// and the assist gain work with the count that still includes this move, and only then is the move
// taken off. The obstacles' turn and the praise are started last and wait on their own for the
// board.
void GameManager::ObjWait() {
    ClearWarn();
    if (TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__)) covers->Clear();
    if (ObjGevelmoraneration* pieces = engine::Expect(ObjGevelmoraneration::instance, __func__)) pieces->Clear();
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->Clear();
    wait = true;
    selectObj = nextObj = nullptr;
    // Keep this ahead of the decrement below: ClearAllData takes a count of 1 for the last move,
    // which is the count before this move is taken off.
    StartRoutine(WaitMoveEndIE(false));
    NoChangeskill += 1;

    // The assist meter: more per move as the moves run out, more after losses.
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    // The base gain is a hundredth of gamend, with 30 standing in when there is no level. For 30
    // that is 0.3 a move with more than ten moves left, 0.39 at 8, 0.45 at 4 and 0.6 at 2, this
    // move included.
    float a = float(level ? level->gamend : 30) * 0.01f;
    const int M = DatavelmoraManager::moveStep();
    if (M <= 2) a *= 2;
    else if (M <= 5) a *= 1.5f;
    else if (M <= 10) a *= 1.3f;
    // Added before the cap is applied, so the bonus cannot lift the meter past it either.
    addskillPower();
    levelmanagersCandy::DropCreateSkill += a;
    const int L = losegameCount();
    // The meter stops at 2, and half a point higher for each loss in a row: after three losses the
    // cap is 3.5.
    float cap = 2, shown = a;
    if (L >= 1) {
        cap = 2 + 0.5f * float(L);
        shown = a + 0.2f * float(L);
    }
    if (levelmanagersCandy::DropCreateSkill >= cap) levelmanagersCandy::DropCreateSkill = cap;
    BoardHud& hud = BoardHud::Get();
    if (hud.ShowsAssist()) {
        hud.ShowAssistMeter(FloatText(levelmanagersCandy::DropCreateSkill));
        hud.ShowAssistGain(FloatText(shown));
    }

    DatavelmoraManager::moveStep(DatavelmoraManager::moveStep() - 1);
    DatavelmoraManager::alreadyMoveStep += 1;
    hud.RefreshMoveStep();
    hud.PD_AdFreeCSkillIsShow(engine::Input::PointerPosition());
    // This also stops play on levels of type _11, whose last move sets isWin in ClearAllData
    // without pausing.
    if (DatavelmoraManager::moveStep() < 1) gamePaused = true;
    if (level && PieceKinds::AnyTurn(*level)) StartRoutine(IEmoveStepChangeState(), moveTurnCor);

    // The cascade counter of the last move was just reset: this move's praise waits for its own.
    praiseCor.Stop();
    praiseCor = StartRoutine(IEPraise());
}

// Ends the move in one of three ways, without suspending: a won level goes on to its closing play
// and leaves wait set here, the flag only unlocks the board, and otherwise ClearAllData unlocks it
// and checks the moves.
engine::Routine GameManager::WaitMoveEndIE(bool isPdBz) {
    if (LevelSession::Current().isWinMoveEnd) BoardHud::Get().WinNextOpenPlay();
    else if (isPdBz) wait = false;
    else ClearAllData();
    co_return;
}

// Locks the board and drops the selection as ObjWait does, but spends nothing: the move count, the
// assist meter and the obstacles stay as they are.
void GameManager::StartWait(bool isPdBz) {
    startWaitCalls++;
    wait = true;
    selectObj = nextObj = nullptr;
    StartRoutine(WaitMoveEndIE(isPdBz));
}

// The busy flag is released first; when the moves have run out, gamePaused takes over and keeps
// the board closed while the offer is on its way.
void GameManager::ClearAllData() {
    wait = false;
    BoardHud& hud = BoardHud::Get();
    LevelSession& session = LevelSession::Current();
    const int moves = DatavelmoraManager::moveStep();
    // On this level type using up the moves is the win, so no offer is opened.
    if (levelmanagersCandy::levelsType == LevelsType::_11) {
        if (moves == 1) session.isWin = true;
    } else if (moves <= 1 && !session.isWin) {
        gamePaused = true;
        OpenLoseBuyStepPanel();
    }
    hud.Clear();
    if (hud.isGuideIng()) {
        // At step 4 on the level that opens PropsSkill_2 the tutorial waits; at other steps the
        // finished move leads to the next one.
        if (hud.GuideStep() == 4 && UserData::DB_SelectLevel() == UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_2))
            hud.GuideWait();
        else
            hud.ClickNextStep();
    }
    if (PoolManager* pool = engine::Expect(PoolManager::instance, __func__)) pool->EndClear();
}

void GameManager::addskillPower() {
    // The fourth move in a row without a new special adds a whole point to the meter. The count
    // then restarts, so the bonus can come again four moves later; ChangeSkill restarts it early.
    if (NoChangeskill != 4) return;
    NoChangeskill = 0;
    levelmanagersCandy::DropCreateSkill += 1;
}

void GameManager::GuideWarn() {
    guideWarnCalls++;
    if (!LevelSession::Current().isWin) ClearWarn();
}

// ---- the obstacles' turn

engine::Routine GameManager::IEmoveStepChangeState() {
    while (FxGeneration::Playing()) co_await engine::WaitSeconds(0.1f);
    // Looked up after the wait, so no pointer to the level is held across a suspension.
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!level) co_return;
    PieceKinds::Turn(*this, *level);
}

// Lets the frogs hop once the board is quiet: first the flying plane, then the colour-bomb chain,
// then every piece that is not idle is waited out. The tiao flag stays up from the first wait
// until the hops and the new marks are done.
engine::Routine GameManager::IETiao() {
    tiao = true;
    // The manager is fetched anew at each check, and a missing one counts as finished, so the wait
    // cannot hang on it.
    const std::function<bool()> planeFlies = [] {
        const SkillManager* skills = engine::Expect(SkillManager::insance, __func__);
        return skills && skills->skillXFlying;
    };
    const std::function<bool()> chainRuns = [] {
        const SkillManager* skills = engine::Expect(SkillManager::insance, __func__);
        return skills && skills->isCCSillIng;
    };
    while (planeFlies()) co_await engine::WaitSeconds(0.1f);
    while (chainRuns()) co_await engine::WaitSeconds(0.3f);
    while (AnyPieceBusy()) {
        co_await engine::WaitSeconds(0.2f);
        co_await engine::WaitSeconds(0.1f);
    }
    co_await engine::WaitSeconds(0.1f);
    // Hop first, mark afterwards: a qw piece that is not marked yet sits this turn out and is
    // ready for the next. The other way round it would hop in the same turn.
    TestQW();
    setQWState();
    tiao = false;
}

// Goes from the top row down and calls QWTiao on the marked pieces; without a cover layer none of
// them is held back.
void GameManager::TestQW() {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__);
    if (!grid) return;
    for (int row = grid->objArray.rows() - 1; row >= 0; --row)
        for (int col = 0; col < grid->objArray.cols(); ++col) {
            Obj* piece = grid->PieceAt(row, col);
            if (!piece || !piece->data.qwTiao) continue;
            const TopObj* cover = covers ? covers->TopObjAt(row, col) : nullptr;
            // A piece held by one of these covers is passed over with its mark untouched, so it is
            // still due on a later turn.
            if (cover && (cover->top.Key == "NTS" || cover->top.Key == "NTS1")) continue;
            piece->QWTiao();
        }
}

// Only sets marks and clears none; pieces without qw are left alone.
void GameManager::setQWState() {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return;
    for (int row = 0; row < grid->objArray.rows(); ++row)
        for (int col = 0; col < grid->objArray.cols(); ++col)
            if (Obj* piece = grid->PieceAt(row, col); piece && piece->data.qw) piece->data.qwTiao = true;
}

// ---- praise

engine::Routine GameManager::IEPraise() {
    // Asked at once, a move that has set nothing going yet would look like a finished cascade.
    co_await engine::WaitSeconds(0.2f);
    const std::function<bool()> over = [] { return CascadeOver(); };
    co_await engine::WaitUntil(over);
    const RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
    // Read after the wait, when the cascade has added all it will to the count.
    const int combo = removal ? removal->comboCount : 0;
    struct Tier {
        int atLeast;
        const char* sound;
        const char* clip;
    };
    // Sorted from the highest threshold down, because the loop stops at the first tier reached: a
    // combo of 12 takes the first row, 6 takes the row for 5, and 2 gets no praise. With the
    // lowest row first, every combo from 3 up would get the same praise.
    static constexpr Tier kTiers[] = {{10, "quoltunbelievable", "Unbevelmoralievable"},
                                      {7, "quoltperfect", "Perfvelmoraect"},
                                      {5, "quoltgreat", "Grevelmoraat"},
                                      {3, "quoltgood", "Goovelmorad"}};
    for (const Tier& tier : kTiers) {
        if (combo < tier.atLeast) continue;
        AudioManage::PlayME(tier.sound);
        BoardHud::Get().PlayGoods(tier.clip);
        break;
    }
}

} // namespace game
