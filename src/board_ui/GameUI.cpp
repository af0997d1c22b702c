#include "board_ui/GameUI.h"

#include "play/board/DatavelmoraManager.h"
#include "play/board/LevelDataError.h"
#include "board_ui/GameStarTop.h"
#include "board_ui/GuideUI.h"
#include "board_ui/LosePanel.h"
#include "board_ui/TargetItem.h"
#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/MyvelmoraData.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/io/Prefs.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"

namespace game {

namespace {
engine::StaticReset reset_("GameUI", [] {
    GameUI::instance.Reset();
    GameUI::lookads = 0;
    GameUI::level_LoseCount.clear();
    GameUI::level_Lose5Count.clear();
});
// The tutorial's step belongs to the level it runs in.
engine::StaticReset level_("GuideUI", engine::StaticScope::Level, [] {
    GuideUI::isGuideIng = false;
    GuideUI::stepNumber = 0;
    GuideUI::GuideType = "";
    GuideUI::GuideObj = {};
});

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// A loss counter keeps its entry of the selected level; any other level's entries go.
void KeepLevel(std::map<int, int>& counts, int level) {
    if (counts.count(level)) return;
    counts.clear();
    counts[level] = 0;
}
} // namespace

// ---- creation and first frame

void GameUI::Awake() {
    instance = this;
    SetActive(debug1, false);
    SetActive(debug2, false);
    debugstate = velmorasdk::getDebug() == 1;
    DefineMethod("VNewObj", [this] { VNewObj(); });
    // The board marks itself as the current scene (the start scene may jump here directly).
    Transition::currentSceneType = SceneType::velmoragamein;
}

void GameUI::Start() {
    if (!shown_) {
        engine::Log::Warning("the board's display shows no level: its first frame does nothing");
        return;
    }
    lookads = 0;
    SetActive(NewTargetWin, false);
    nowplaylevel = levelmanagersCandy::level();
    sendSelectInskill();
    StartRoutine(checkwin());
    GuideIE();
    if (engine::Prefs::GetInt("VelmoraNewMapID", 0) <= 2) shipei();
}

// ---- level start

// STAND-IN until the start specials: the start panel's hand-over (the advert start and the chosen
// boosters) is taken here, as the start specials take it, so that it never reaches a later level; no
// special is placed yet.
void GameUI::sendSelectInskill() {
    DatavelmoraManager::adPlay = false;
    DatavelmoraManager::playUsePvelmoraropsList.clear();
}

void GameUI::Init() {
    levelmanagersCandy& level = *levelmanagersCandy::instance;
    const std::string file = std::string(MyvelmoraData::kLevelFolder) + "/" +
                             MyvelmoraData::LevelFileName(levelmanagersCandy::LayoutLevel(levelmanagersCandy::level()));
    if (levelmanagersCandy::checkNew() && level.NewTarget.size() > newtargetObjList.size())
        throw LevelDataError(file, "settings.target",
                             "has " + std::to_string(level.NewTarget.size()) + " targets, the board shows " +
                                 std::to_string(newtargetObjList.size()));
    if (!levelmanagersCandy::checkNew() && !level.ObjTarget_Queue)
        throw LevelDataError(file, "settings.target", "has no target");

    if (animaiconAnim) {
        animaiconAnim->SetAnimation(0, "dogstart", false);
        animaiconAnim->AddAnimation(0, "loopdog", true, 0);
    }
    if (levelText) levelText->SetText("Lv." + std::to_string(UserData::DB_SelectLevel() + UserData::PassLevelOld1()));
    if (GameManager::gameEndState == GameEndState::Win) GameManager::gameEndState = GameEndState::No;
    GameEndData& end = GameManager::gameEndData;
    end.coin = end.star = end.key = end.jingzhuCoin = 0;
    KeepLevel(level_LoseCount, UserData::DB_SelectLevel());
    KeepLevel(level_Lose5Count, UserData::DB_SelectLevel());
    velmorapaymanagers::EnterGame();
    Transition::currentSceneType = SceneType::velmoragamein;
    const bool timed = levelmanagersCandy::levelsType == LevelsType::_10;
    SetActive(bosstimeobj, timed);
    SetActive(BaseMoveObj, !timed);
    InitTargets();
    RefreshMoveStep();
    if (gameStarTop) gameStarTop->Init();
    RefreshScore();
    SetActive(pausedSRed, !AudioManage::orMusicEffect());
    SetActive(pausedERed, !AudioManage::orMusic());
    shown_ = true;
    AnimaiconHappy();
}

void GameUI::InitTargets() {
    if (levelmanagersCandy::checkNew()) {
        targetItemTemplate->gameObject().SetActive(false);
        SetActive(NewTargetListObj, true);
        InitTargetList();
        CalcDown();
        return;
    }
    SetActive(NewTargetListObj, false);
    targetItemTemplate->gameObject().SetActive(true);
    const LevelObject& target = *currentTarget();
    const int type = int(levelmanagersCandy::levelsType);
    targetItemTemplate->Init(type, target.value, MyResources::instance->GetTargetSprite(type - 1));
}

LevelObject* GameUI::currentTarget() const {
    levelmanagersCandy* level = levelmanagersCandy::instance.TryGet();
    if (!level || levelmanagersCandy::checkNew() || !level->ObjTarget_Queue) return nullptr;
    return &*level->ObjTarget_Queue;
}

void GameUI::RefreshMoveStep() {
    if (levelmanagersCandy::levelsType == LevelsType::_10) {
        if (!showtime) return;
        showtime = false;
        if (timetext) timetext->SetText("00:" + std::to_string(levelmanagersCandy::instance->bosstime));
        return;
    }
    if (stepText) stepText->SetText(std::to_string(DatavelmoraManager::moveStep()));
}

// ---- loss, pause and exit

void GameUI::LoseData() {
    // A lost level stays lost: pieces still landing on the targets (a timed level's clock ran out
    // under a cascade) no longer win it.
    bwins = false;
    GameManager::isLose = true;
    GameManager::isLoseCount += 1;
    UserData::DB_BraskCrownNumber(0);
    UserData::DB_BraskLastCrownNumber(0);
}

void GameUI::Lose() {
    LoseData();
    AudioManage::PlayME("quoltui_lose");
    MyUiManager::OpenUI<LosePanel>();
    velmorapaymanagers::GameLose();
}

void GameUI::ReStart() {
    LoseData();
    MyUiManager::OpenUI<LosePanel>();
}

void GameUI::Exit() {
    LoseData();
    Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
}

void GameUI::ClickPaused() {
    const GameManager* manager = GameManager::instance.TryGet();
    if (isWin || (manager && (manager->gamePaused || manager->wait)) || GuideUI::isGuideIng) return;
    AudioManage::Bt();
    isPaused = !isPaused;
    if (pausedAnim) {
        pausedAnim->SetBool("ShowHide", isPaused);
        pausedAnim->gameObject().SetActive(isPaused);
    }
    if (debugstate) {
        SetActive(debug1, isPaused);
        SetActive(debug2, isPaused);
    }
}

void GameUI::ClickE() {
    AudioManage::Bt();
    AudioManage::orMusic(!AudioManage::orMusic());
    if (AudioManage::orMusic()) AudioManage::PlayCurrentMg();
    else AudioManage::StopAllMg();
    SetActive(pausedERed, !AudioManage::orMusic());
}

void GameUI::ClickS() {
    AudioManage::orMusicEffect(!AudioManage::orMusicEffect());
    AudioManage::Bt();
    SetActive(pausedSRed, !AudioManage::orMusicEffect());
}

void GameUI::clickdebugshow1() {
    engine::Prefs::SetString("Velmoragmdbg", "1");
    engine::SceneManager::LoadScene(SceneName(SceneType::velmoragamein));
}

void GameUI::clikdebugide1() {
    engine::Prefs::SetString("Velmoragmdbg", "0");
    engine::SceneManager::LoadScene(SceneName(SceneType::velmoragamein));
}

void GameUI::ClickBack() {
    AudioManage::Bt();
    ReStart();
    ClickPaused();
}

// ---- mascot and praise

int GameUI::RandomHappy() const { return engine::Random::Range(1, 4); }

void GameUI::AnimaiconHappy() {
    if (aniwin || is5 || !animaiconAnim) return;
    animaiconAnim->SetAnimation(0, "doghappy" + std::to_string(RandomHappy()), false);
    animaiconAnim->AddAnimation(0, "loopdog", true, 0);
    if (DatavelmoraManager::moveStep() < 6) AnimaiconBu();
}

void GameUI::AnimaiconBu() {
    if (aniwin || is5 || !animaiconAnim) return;
    is5 = true;
    animaiconAnim->SetAnimation(0, "loopmove5", true);
}

void GameUI::AnimaiconLose() {
    if (animaiconAnim) animaiconAnim->AddAnimation(0, "loopover", true, 0);
}

void GameUI::Animawin() {
    if (aniwin || !animaiconAnim) return;
    aniwin = true;
    animaiconAnim->SetAnimation(0, "doghappy" + std::to_string(RandomHappy()), false);
    animaiconAnim->AddAnimation(0, "doghappy" + std::to_string(RandomHappy()), true, 0);
}

void GameUI::PlayGoods(const std::string& str) {
    AnimaiconHappy();
    if (animation_Good) animation_Good->Play(str);
}

} // namespace game
