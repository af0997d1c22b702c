/*
 * Runs the map scene's interface: Start fills the header and brings up the top bar, and most
 * button handlers open a panel by name or turn the pager. Reward icons go through a routine that
 * calls FlyProp once per flight, and FlyProp tweens a copy of the icon to the level button.
 * isMaskIng and isAnimIng are shared gates: a handler that tests them still plays its click, then
 * does nothing while one is set. OpenMask raises the mask flag and hides the top bar, so a
 * CloseMask has to follow before the gated buttons work again.
 */
#include "meta/LevelSceneUI.h"

#include "bridge/velmorapaymanagers.h"
#include "data/DataMathLangauge.h"
#include "data/LevelResult.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "meta/LevelScrollView.h"
#include "meta/TopUIPanel.h"
#include "platform/core/Statics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "play/board/levelmanagersCandy.h"
#include "shell/AudioManage.h"
#include "shell/LoadingObj.h"
#include "shell/MyResources.h"
#include "shell/MyUiManager.h"

namespace game {

namespace {
engine::StaticReset reset_("LevelSceneUI", [] {
    LevelSceneUI::instance.Reset();
    LevelSceneUI::isLoadInThis = false;
    LevelSceneUI::isOpenPlayUI = false;
});

constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightGap = 0.6f;
constexpr float kRatingDelay = 1.7f;
constexpr int64_t kKeyEventSeconds = 259200;  // three days
} // namespace

void LevelSceneUI::Start() {
    if (!velmorapaymanagers::PD_CanShowVideoAd() && freeObj) freeObj->SetActive(false);
    // The number shown is the sum of two saved counts, so 12 and 30 read as 42. The layout check
    // in ClcikOpenPlayUI uses DB_PassLevel alone.
    if (levelText)
        levelText->SetText(DataMathLangauge::Instance().GetKeyAndType("Level") +
                           std::to_string(UserData::DB_PassLevel() + UserData::PassLevelOld1()));
    LevelResult::gameEndState = GameEndState::No;
    AudioManage::BG_PlayLevel();
    if (!TopUIPanel::instance) MyUiManager::OpenUI<TopUIPanel>();
    // The instance is looked up again after the open, so a bar created a moment ago is refreshed
    // as well.
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) {
        top->ShowTop();
        top->iniImage();
    }
    if (rect) {
        engine::RectTransform& own = engine::RectTransform::Ensure(gameObject());
        // The layout is brought up to date before the width is read; a stale width would size the
        // pager's content wrongly.
        own.UpdateLayoutChain();
        const float width = own.rect().size.x;
        // Each page gets the view's width plus 100, so a width of 720 makes the content 2460 wide.
        // The height is kept.
        rect->SetSizeDelta({(width + 100) * 3, rect->sizeDelta().y});
    }
    RefreshSignRedPoint();
    RefreshBox();
}

// ---- called by other parts

void LevelSceneUI::RefreshSignRedPoint() {
    if (redPoint_SignObj) redPoint_SignObj->SetActive(!UserData::DB_SignOk());
}

void LevelSceneUI::RefreshBox() { (void)UserData::DB_BraskKeyWinCount(); }

void LevelSceneUI::FlySkillReward(int _rewardType, int count) { StartRoutine(IEFlySkillReward(_rewardType, count)); }

engine::Routine LevelSceneUI::IEFlySkillReward(int _rewardType, int count) {
    // Boosters and lives fly one icon each; any other kind one icon for the whole grant.
    const int flights = _rewardType >= 1 && _rewardType <= 9 ? count : 1;
    // Type 3 with a count of 4 makes four flights, while type 12 with a count of 500 makes one. A
    // count of 0 for types 1 to 9 flies nothing.
    for (int i = 0; i < flights; ++i) {
        if (i > 0) co_await engine::WaitSeconds(kFlightGap);
        AudioManage::Play2DME("velmoraui_sign7");
        RewardControl one;
        one.Add(_rewardType, 1);
        FlyProp(one);
    }
}

void LevelSceneUI::FlyProp(const RewardControl& rewardControl) {
    if (!propObj || !levelBtAnim) return;
    // The copies fly on the controller's own layer, over the pages.
    engine::GameObject* copy = propObj->Instantiate(&gameObject());
    copy->SetActive(true);
    // The target's layout is settled first, because its world position is read once and the flight
    // doesn't follow later moves.
    if (auto* target = levelBtAnim->GetComponent<engine::RectTransform>()) target->UpdateLayoutChain();
    const engine::Vec3 to = levelBtAnim->transform().position();
    // Both tweens last equally long. InExpo leaves most of the shrinking to the end, so the icon
    // stays visible until it is nearly at the button.
    engine::Tweens::Move(copy, to, kFlightSeconds).SetEase(engine::Ease::InBack);
    engine::Tweens::Scale(copy, 0.0f, kFlightSeconds).SetEase(engine::Ease::InExpo);
    const MyResources* res = MyResources::instance.TryGet();
    const auto& children = copy->children();
    // Child i stands for entry i of ltype, and children past the end of the list are hidden.
    // Without MyResources the icons still show, with the sprites the template gave them.
    for (size_t i = 0; i < children.size(); ++i) {
        const bool shown = i < rewardControl.ltype.size();
        children[i]->SetActive(shown);
        if (shown && res)
            if (auto* img = children[i]->GetComponent<engine::Image>()) img->SetSprite(res->GetRewardSprite(rewardControl.ltype[i]));
    }
}

void LevelSceneUI::HaoPing(int SignCount) { StartRoutine(OpenHaoPing(SignCount)); }

engine::Routine LevelSceneUI::OpenHaoPing(int SignCount) {
    // The saved flag is read after the wait, so a change made during the delay still counts.
    co_await engine::WaitSeconds(kRatingDelay);
    if (SignCount == 1 && !UserData::DB_braskHaoPing1Pane2()) MyUiManager::OpenUI("HaoPing1Pane");
}

void LevelSceneUI::ClcikOpenPlayUI() {
    AudioManage::Bt();
    // A level the game ships no layout for stays locked: its start would spend a life for nothing.
    if (!levelmanagersCandy::HasLayout(UserData::DB_PassLevel())) return;
    // The level is stored before the panel opens, so code that runs on opening already finds the
    // right selection.
    UserData::DB_SelectLevel(UserData::DB_PassLevel());
    MyUiManager::OpenUI("PlayPanel");
}

void LevelSceneUI::OpenPlayUI() {
    // The flag is cleared even when a live LoadingObj blocks the panel, so the request is dropped
    // and not kept for later.
    isOpenPlayUI = false;
    if (!LoadingObj::instance) MyUiManager::OpenUI("PlayPanel");
}

// Reverses OpenMask and also hides the finger and the mask object, which OpenMask leaves
// untouched.
void LevelSceneUI::CloseMask() {
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->ShowTop();
    if (fingerObj) fingerObj->SetActive(false);
    isMaskIng = false;
    if (mask) mask->SetActive(false);
}

void LevelSceneUI::SetMapStatic(bool on) {
    if (!mapani) return;
    // The zero-length step runs while the bool still has its old value, and the new value is set
    // after it.
    mapani->Update(0);
    mapani->SetBool("mapstatic", on);
}

void LevelSceneUI::playmapani() { SetMapStatic(false); }
void LevelSceneUI::playmapaniover() { SetMapStatic(true); }

// ---- buttons

void LevelSceneUI::SettingClick() {
    AudioManage::Bt();
    // Only isAnimIng is tested here, so the settings stay reachable while the mask is up.
    if (!isAnimIng) MyUiManager::OpenUI("SettingPanel");
}

void LevelSceneUI::ClickCrownUI() {
    AudioManage::Bt();
    if (!isAnimIng && !isMaskIng) MyUiManager::OpenUI("CrownPanel");
}

void LevelSceneUI::ClickFreeUI() {
    AudioManage::Bt();
    if (!isAnimIng && !isMaskIng) MyUiManager::OpenUI("FreeRewardPanel");
}

void LevelSceneUI::DownBtClick(int i) {
    AudioManage::Bt();
    if (isAnimIng || isMaskIng) return;
    // The last argument makes ChangePage lift a stop first, so a page button works even on a
    // stopped pager.
    if (LevelScrollView* pager = levelScrollView.TryGet()) pager->ChangePage(i, true, true);
}

void LevelSceneUI::ClickCat() {
    AudioManage::Bt();
    if (UserData::DB_PassLevel() < UserData::CatOpenLevel()) MyUiManager::OpenUI("CatWarnPanel");
}

void LevelSceneUI::ClickSignUI() { AudioManage::Bt(); }
void LevelSceneUI::ClickOpenStarMapPanel() { AudioManage::Bt(); }
void LevelSceneUI::clickdownweiyu() { AudioManage::Bt(); }

void LevelSceneUI::OpenMask() {
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->HideTop();
    isMaskIng = true;
}

// Restarts the event on each call: the win count returns to 0, the stored time becomes three days
// from now and the box count becomes 1.
void LevelSceneUI::OpenKeyActive() {
    UserData::DB_BraskKeyWinCount(0);
    UserData::DB_BraskKeyBoxLastTime(Ulti::GetCurrentSecond() + kKeyEventSeconds);
    UserData::DB_BraskKeyBoxCount(1);
}

} // namespace game
