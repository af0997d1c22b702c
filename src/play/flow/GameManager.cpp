#include "play/flow/GameManager.h"

#include "play/BoardHud.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DownGeneration.h"
#include "play/board/DropManager.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "data/UserData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Expect.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/io/Prefs.h"
#include "shell/AnimSkeleton.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"
#include "shell/MyUiManager.h"
#include "shell/TopBar.h"
#include "shell/Transition.h"

namespace game {

namespace {
engine::StaticReset reset_("GameManager", [] {
    GameManager::instance.Reset();
    GameManager::playCrown = false;
});
} // namespace

// ---- the level start

void GameManager::Start() {
    AudioManage::BG_PlayGame();
    // The top bar is made once, on the map or here, and stays hidden on the board.
    if (!TopBar::Current()) MyUiManager::OpenUI(TopBar::kUIName);
    if (TopBar* top = TopBar::Current()) top->HideTop();
    startRoutine = StartRoutine(InitAllData());
    StartRoutine(IECenter());
}

engine::Routine GameManager::InitAllData() {
    gamePaused = true;
    // What the last level left in the statics of a level goes: each level, retry or not, starts as
    // the first one of a fresh run would.
    engine::Statics::ResetLevel();
    BoardHud::Get().ResetOfferPrice();  // the level's first offer is the cheapest
    if (!InitBoard()) {
        // Nothing of the level can be played: back to the map.
        Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
        co_return;
    }
    co_await engine::WaitSeconds(0.3f);
    AudioManage::Play3DME("quoltfishin");
    if (!levelmanagersCandy::checkNew()) ShowTarget();
    co_await engine::WaitSeconds(0.1f);
    StartGame();
}

bool GameManager::InitBoard() {
    try {
        levelmanagersCandy::instance->Init();
        DatavelmoraManager::GameDataInit();
        GridvelmoraGeneration::instance->Init();
        TopvelmoraGeneration::instance->Init();
        DownGeneration::instance->Init();
        ObjGevelmoraneration::instance->Init();
        RemoveManager::instance->Init();
        if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__)) skills->InitArrays();
        BoardHud::Get().Init();
        ClipPiecesToBoard();
        return true;
    } catch (const std::exception& e) {
        startError = std::current_exception();
        engine::Log::Error(std::string("the level does not start: ") + e.what());
        return false;
    }
}

// New pieces come in from above the top row: they show only once they are over the board.
void GameManager::ClipPiecesToBoard() {
    engine::ClipRect2D* clip = piecesClip.TryGet();
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!clip || !level) return;
    const float top = DatavelmoraManager::GetPositionByRowCol(level->GribVisibleSize.height - 1, 0).y +
                      DatavelmoraManager::gridSize * 0.5f;
    constexpr float kFar = 1000;  // sideways and below, nothing is cut
    clip->SetWorldRect({-kFar, -kFar}, {kFar, top});
}

// The single target's icon and count. Our icon lives on the display's canvas, so the skeletal icon of
// types 2 and 4 is the UI skeleton its holder carries.
void GameManager::ShowTarget() {
    const LevelObject* target = levelmanagersCandy::currentTarget();
    if (targetCountText && target) targetCountText->SetText(std::to_string(target->value));
    const LevelsType type = levelmanagersCandy::levelsType;
    if (type == LevelsType::_2 || type == LevelsType::_4) {
        if (targetCountSpr) targetCountSpr->gameObject().SetActive(false);
        if (!inskeleton) return;
        const std::string name = type == LevelsType::_2 ? "heiqie" : "diaoluoyu";
        auto* skeleton = inskeleton->GetComponent<engine::SkeletonGraphic>();
        if (!skeleton) skeleton = AnimSkeleton::AddToObject_UI(*inskeleton, name);
        skeleton->SetAnimation(0, "fish1", true);
        if (type == LevelsType::_4) skeleton->SetAnimation(1, "fish2", true);
        return;
    }
    if (targetCountSpr && MyResources::instance) targetCountSpr->SetSprite(MyResources::instance->GetTargetSprite(int(type) - 1));
}

void GameManager::StartGame() {
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(true);
    gamePaused = false;
    warnCor = StartRoutine(tiptishiie());
    bosstime();
}

void GameManager::bosstime() {
    if (levelmanagersCandy::levelsType == LevelsType::_10) StartRoutine(IETIME());
}

// ---- the end record

void GameManager::LoseGame() {
    UserData::DB_BraskCrownNumber(0);
    playCrown = false;
    engine::Prefs::SetInt(kLoseGameKey, engine::Prefs::GetInt(kLoseGameKey, 0) + 1);
}

void GameManager::winclearLose() { engine::Prefs::SetInt(kLoseGameKey, 0); }

int GameManager::losegameCount() { return engine::Prefs::GetInt(kLoseGameKey, 0); }

void GameManager::ShakeCamera() {
    if (cameraAnim) cameraAnim->SetTrigger("Shake");
}

} // namespace game
