/*
 * Starts a level and keeps the bookkeeping of moves and losses. Start launches InitAllData, which
 * builds the board through InitBoard and, when that succeeds, waits and lets DropManager make the
 * first passes. A failed build ends the start routine and leaves its exception in startError.
 * StartGame and ObjWait reach the board's parts through their shared instances and skip one that
 * is absent.
 */
#include "flow/GameManager.h"

#include "board/DatavelmoraManager.h"
#include "board/DropManager.h"
#include "board/DownGeneration.h"
#include "board/GridvelmoraGeneration.h"
#include "board/ObjGevelmoraneration.h"
#include "board/TopvelmoraGeneration.h"
#include "board/levelmanagersCandy.h"
#include "board_ui/GameUI.h"
#include "match/RemoveManager.h"
#include "match/SkillManager.h"
#include "data/UserData.h"
#include "platform/core/Log.h"
#include "platform/io/Prefs.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
// These members are static and outlive the component, so they get their first values back here; a
// new static member needs a line of its own.
engine::StaticReset reset_("GameManager", [] {
    GameManager::instance.Reset();
    GameManager::gameEndState = GameEndState::No;
    GameManager::gameEndData = {};
    GameManager::playCrown = false;
    GameManager::isLose = false;
    GameManager::isLoseCount = 0;
});
} // namespace

void GameManager::Start() { startRoutine = StartRoutine(InitAllData()); }

engine::Routine GameManager::InitAllData() {
    if (!InitBoard()) co_return;
    co_await engine::WaitSeconds(0.3f);
    co_await engine::WaitSeconds(0.1f);
    StartGame();
}

void GameManager::StartGame() {
    if (DropManager* drops = DropManager::instance.TryGet()) drops->StartDetectDrop(true);
}

void GameManager::StartWait(bool isPdBz) {
    ++startWaitCalls;
    engine::Log::Info(std::string("StartWait(") + (isPdBz ? "true" : "false") + ")");
}

void GameManager::GuideWarn() {
    ++guideWarnCalls;
    engine::Log::Info("GuideWarn");
}

bool GameManager::InitBoard() {
    try {
        levelmanagersCandy::instance->Init();
        DatavelmoraManager::GameDataInit();
        GridvelmoraGeneration::instance->Init();
        TopvelmoraGeneration::instance->Init();
        DownGeneration::instance->Init();
        ObjGevelmoraneration::instance->Init();
        // The skill manager and the display may be absent; the builders above are used without
        // such a test.
        if (SkillManager* skills = SkillManager::insance.TryGet()) skills->InitArrays();
        if (GameUI* ui = GameUI::instance.TryGet()) ui->Init();
        return true;
    } catch (const std::exception& e) {
        // Keeps the exception itself, not just the logged text, so the cause can be examined or
        // rethrown later.
        startError = std::current_exception();
        engine::Log::Error(std::string("the level does not start: ") + e.what());
        return false;
    }
}

void GameManager::ObjWait() {
    if (TopvelmoraGeneration* covers = TopvelmoraGeneration::instance.TryGet()) covers->Clear();
    if (ObjGevelmoraneration* pieces = ObjGevelmoraneration::instance.TryGet()) pieces->Clear();
    if (RemoveManager* removal = RemoveManager::instance.TryGet()) removal->Clear();
    DatavelmoraManager::moveStep(DatavelmoraManager::moveStep() - 1);
    DatavelmoraManager::alreadyMoveStep += 1;
    // Comes after both counters have changed, so that the display shows the new number of moves.
    if (GameUI* ui = GameUI::instance.TryGet()) ui->RefreshMoveStep();
}

void GameManager::LoseGame() {
    UserData::DB_BraskCrownNumber(0);
    playCrown = false;
    // The count lives in Prefs, apart from isLoseCount, which is not touched here: 2 stored
    // becomes 3.
    engine::Prefs::SetInt(kLoseGameKey, engine::Prefs::GetInt(kLoseGameKey, 0) + 1);
}

} // namespace game
