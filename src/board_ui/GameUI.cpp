/*
 * Runs the board screen's display around a level: its start, targets, clock, pause menu, loss and
 * mascot. Init checks the level's targets and fills the display; only then does the first frame
 * start the routines and place the start specials. Losses share one bookkeeping step, with a flag
 * that keeps Lose from running twice. Other screens reach this object through its static instance,
 * set when it awakes.
 */
#include "board_ui/GameUI.h"

#include <algorithm>

#include "board_ui/GameStarTop.h"
#include "board_ui/GuideUI.h"
#include "board_ui/ExitPanel.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "board_ui/LosePanel.h"
#include "board_ui/TargetItem.h"
#include "bridge/velmorasdk.h"
#include "data/LevelResult.h"
#include "data/MyvelmoraData.h"
#include "data/UserData.h"
#include "play/LevelControl.h"
#include "play/PlayEvents.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/LevelDataError.h"
#include "play/pieces/Obj.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"
#include "platform/io/Prefs.h"
#include "platform/ui/RectTransform.h"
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

// Tests the Ref first, so a scene object that isn't set is passed over.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// A loss counter keeps its entry of the selected level; any other level's entries go.
void KeepLevel(std::map<int, int>& counts, int level) {
    // With level 7 selected, {5: 2} becomes {7: 0}, while {7: 2} stays as it is. Since adding a
    // level clears the rest, the map holds one entry afterwards.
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
    // Only the value 1 turns this on; ClickPaused then shows debug1 and debug2 along with the
    // pause menu.
    debugstate = velmorasdk::getDebug() == 1;
    DefineMethod("VNewObj", [this] { VNewObj(); });
    // The board marks itself as the current scene (the start scene may jump here directly).
    Transition::currentSceneType = SceneType::velmoragamein;
}

void GameUI::Start() {
    // Init sets shown_ near its end. If it threw on a bad level, no routine may start and no
    // special may be placed on a board that was never set up.
    if (!shown_) {
        engine::Log::Warning("the board's display shows no level: its first frame does nothing");
        return;
    }
    lookads = 0;
    SetActive(NewTargetWin, false);
    nowplaylevel = levelmanagersCandy::level();
    bgimage = engine::World::Find("bgimage");
    sendSelectInskill();
    StartRoutine(checkwin());
    StartRoutine(GuideIE());
    if (engine::Prefs::GetInt("VelmoraNewMapID", 0) <= 2) shipei();
}

// ---- level start

void GameUI::Init() {
    // The level manager must already exist, as it is dereferenced at once.
    levelmanagersCandy& level = *levelmanagersCandy::instance;
    const std::string file = std::string(MyvelmoraData::kLevelFolder) + "/" +
                             MyvelmoraData::LevelFileName(levelmanagersCandy::LayoutLevel(levelmanagersCandy::level()));
    // Both target checks come before any change to the display, so a refused level leaves shown_
    // unset. The file name built above serves only their error messages.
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
    // The shown number adds an offset to the selected level: level 12 with an offset of 100 reads
    // "Lv.112".
    if (levelText) levelText->SetText("Lv." + std::to_string(UserData::DB_SelectLevel() + UserData::PassLevelOld1()));
    // Only a win is reset here; another end state carries over into this level.
    if (LevelResult::gameEndState == GameEndState::Win) LevelResult::gameEndState = GameEndState::No;
    GameEndData& end = LevelResult::gameEndData;
    end.coin = end.star = end.key = end.jingzhuCoin = 0;
    KeepLevel(level_LoseCount, UserData::DB_SelectLevel());
    KeepLevel(level_Lose5Count, UserData::DB_SelectLevel());
    PlayEvents::LevelStarted();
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
    // The two target displays exclude each other: a new-style level fills the list, any other uses
    // the single template item. Each branch hides the other's display.
    if (levelmanagersCandy::checkNew()) {
        targetItemTemplate->gameObject().SetActive(false);
        SetActive(NewTargetListObj, true);
        InitTargetList();
        CalcDown();
        return;
    }
    SetActive(NewTargetListObj, false);
    targetItemTemplate->gameObject().SetActive(true);
    // Init has already refused an old-style level without a target queue, which is why the pointer
    // is used directly.
    const LevelObject& target = *currentTarget();
    const int type = int(levelmanagersCandy::levelsType);
    // Target sprites count from 0 and level types from 1, so type 3 takes sprite 2.
    targetItemTemplate->Init(type, target.value, MyResources::instance->GetTargetSprite(type - 1));
}

LevelObject* GameUI::currentTarget() const { return levelmanagersCandy::currentTarget(); }

void GameUI::RefreshMoveStep() {
    if (levelmanagersCandy::levelsType == LevelsType::_10) {
        // showtime lets a single call write the starting time. Later refreshes return here, so
        // they don't set the running clock back to bosstime.
        if (!showtime) return;
        showtime = false;
        ShowClock(levelmanagersCandy::instance->bosstime);
        return;
    }
    if (stepText) stepText->SetText(std::to_string(DatavelmoraManager::moveStep()));
}

std::string GameUI::ClockText(int seconds) {
    // Negative time reads "00:00". 125 seconds give "02:05", and 6000 give "100:00", since minutes
    // have no upper limit.
    seconds = std::max(seconds, 0);
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void GameUI::ShowClock(int seconds) {
    engine::Text* text = timetext.TryGet();
    if (!text) return;
    text->SetText(ClockText(seconds));
    // A clock of 100 minutes or more takes a smaller font rather than leave its box.
    text->SetFontSize(kClockFontSize);
    // The width is measured after the font went back to full size; otherwise a clock once shrunk
    // would be judged by its small text. A box of 100 and a text of 125 scale the font by 0.8,
    // rounded down.
    const float box = engine::RectTransform::Ensure(text->gameObject()).sizeDelta().x, width = text->preferredWidth();
    if (width > box && width > 0) text->SetFontSize(int(float(kClockFontSize) * box / width));
}

// ---- loss, pause and exit

void GameUI::LoseData() {
    // A lost level stays lost: pieces still landing on the targets (a timed level's clock ran out
    // under a cascade) no longer win it.
    bwins = false;
    LevelResult::isLose = true;
    // Each call adds one to the count. Lose tests isLost before it gets here, so a loss already
    // recorded isn't counted again.
    LevelResult::isLoseCount += 1;
    UserData::DB_BraskCrownNumber(0);
    UserData::DB_BraskLastCrownNumber(0);
}

void GameUI::Lose() {
    // A level is lost once: a timed level's clock or a dead board after the exit prompt or a loss
    // would open the loss panel again under the open one and count the loss twice.
    if (isLost) return;
    isLost = true;
    // A loss ends the out-of-moves offer too (a timed level's clock may run out under it).
    CloseOffer();
    LoseData();
    AudioManage::PlayME("quoltui_lose");
    MyUiManager::OpenUI<LosePanel>();
    PlayEvents::LevelLost();
}

void GameUI::CloseOffer() {
    // The offer panel may exist but be hidden, so it is closed only while active.
    if (const MyUIBase* offer = MyUiManager::GetUI(LoseBuyStepPanel::kUIName); offer && offer->gameObject().activeInHierarchy())
        MyUiManager::CloseUI(LoseBuyStepPanel::kUIName);
}

void GameUI::ReStart() {
    // Set before the panel opens so that a later Lose, such as a clock running out, returns at
    // once. Unlike Lose, this path plays no sound and doesn't raise LevelLost.
    isLost = true;
    LoseData();
    MyUiManager::OpenUI<LosePanel>();
}

void GameUI::Exit() {
    // Counts the loss, then changes scene directly without showing LosePanel.
    LoseData();
    Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
}

void GameUI::ClickPaused() {
    // The same test guards opening and closing: during a win, a locked board or a guide the pause
    // state stays as it is.
    if (isWin || LevelControl::BoardLocked() || GuideUI::isGuideIng) return;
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
    // Without an argument orMusic reads the setting, with one it writes it. The lines after this
    // read the new value, so the red mark shows when music is off.
    AudioManage::orMusic(!AudioManage::orMusic());
    if (AudioManage::orMusic()) AudioManage::PlayCurrentMg();
    else AudioManage::StopAllMg();
    SetActive(pausedERed, !AudioManage::orMusic());
}

void GameUI::ClickS() {
    // The setting flips before the click sound is asked for, so Bt already runs under the new
    // choice.
    AudioManage::orMusicEffect(!AudioManage::orMusicEffect());
    AudioManage::Bt();
    SetActive(pausedSRed, !AudioManage::orMusicEffect());
}

void GameUI::clickdebugshow1() {
    // GameDebug reads this key only at its first frame, so the scene is reloaded for the bar to
    // appear.
    engine::Prefs::SetString("Velmoragmdbg", "1");
    engine::SceneManager::LoadScene(SceneName(SceneType::velmoragamein));
}

void GameUI::clikdebugide1() {
    // With any value other than "1" the bar removes itself after the reload.
    engine::Prefs::SetString("Velmoragmdbg", "0");
    engine::SceneManager::LoadScene(SceneName(SceneType::velmoragamein));
}

void GameUI::ClickBack() {
    AudioManage::Bt();
    MyUiManager::OpenUI<ExitPanel>();
    // ClickPaused flips the state, so when called from the open pause menu it closes the menu
    // behind the prompt.
    ClickPaused();
}

// ---- start specials

void GameUI::sendSelectInskill() {
    // Draws from 0 to 2 and splits at 1, so row and column specials are about equally likely.
    const auto line = [] { return engine::Random::Range(0.0f, 2.0f) < 1 ? SkilltarvinType::H_SKILL : SkilltarvinType::V_SKILL; };
    if (DatavelmoraManager::adPlay) {
        LevelControl::RangeChangeSkill(SkilltarvinType::C_SKILL);
        // Cleared once used, so the next board doesn't get this special again.
        DatavelmoraManager::adPlay = false;
    }
    // A remaining time of 1 or less gives nothing. These timed specials and the chosen ones below
    // are independent, so one start can place two of the same kind.
    if (UserData::GetSkillTime(10) > 1) LevelControl::RangeChangeSkill(SkilltarvinType::T_SKILL);
    if (UserData::GetSkillTime(11) > 1) LevelControl::RangeChangeSkill(line());
    if (UserData::GetSkillTime(12) > 1) LevelControl::RangeChangeSkill(SkilltarvinType::C_SKILL);
    for (const PlayPropsSkvelmoraillType chosen : DatavelmoraManager::playUsePvelmoraropsList) {
        switch (chosen) {
            case PlayPropsSkvelmoraillType::PlayPropsSkill_0: LevelControl::RangeChangeSkill(SkilltarvinType::T_SKILL); break;
            case PlayPropsSkvelmoraillType::PlayPropsSkill_1: LevelControl::RangeChangeSkill(line()); break;
            case PlayPropsSkvelmoraillType::PlayPropsSkill_2: LevelControl::RangeChangeSkill(SkilltarvinType::C_SKILL); break;
        }
    }
    // The choices count for one start only; left in place they would be granted again on the next
    // board.
    DatavelmoraManager::playUsePvelmoraropsList.clear();
}

// ---- mascot and praise

int GameUI::RandomHappy() const { return engine::Random::Range(1, 4); }

void GameUI::AnimaiconHappy() {
    if (aniwin || is5 || !animaiconAnim) return;
    animaiconAnim->SetAnimation(0, "doghappy" + std::to_string(RandomHappy()), false);
    animaiconAnim->AddAnimation(0, "loopdog", true, 0);
    // At 5 moves or fewer the happy clip just set is replaced at once by the "loopmove5" loop.
    // That also sets is5, which blocks further happy clips.
    if (DatavelmoraManager::moveStep() < 6) AnimaiconBu();
}

void GameUI::AnimaiconBu() {
    if (aniwin || is5 || !animaiconAnim) return;
    is5 = true;
    animaiconAnim->SetAnimation(0, "loopmove5", true);
}

void GameUI::AnimaiconLose() {
    // Queued rather than set, so it follows the current clip instead of cutting it off.
    if (animaiconAnim) animaiconAnim->AddAnimation(0, "loopover", true, 0);
}

void GameUI::Animawin() {
    // aniwin lets this run once and then holds off the happy and low-move clips. is5 isn't tested,
    // so a win still replaces the low-move loop.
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
