/*
 * Offers extra moves for coins or for watching an advert when the player runs out. Show sets the
 * price and picks one of two button layouts, and a paid purchase ends in Reward, which adds the
 * moves and resumes the level. ClickClose is the other way out: it marks the level lost and leads
 * to a gift offer or the lose screen. showCount outlives a single opening and makes each further
 * offer dearer until the static reset.
 */
#include "board_ui/LoseBuyStepPanel.h"

#include "board_ui/GameUI.h"
#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/LevelResult.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "play/LevelControl.h"
#include "play/board/DatavelmoraManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Statics.h"
#include "platform/io/Prefs.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("LoseBuyStepPanel", [] { LoseBuyStepPanel::showCount = 0; });

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

constexpr engine::Vec2 kSize{600, 660};
constexpr int kBoosterHoard = 10;  // players holding more boosters than this...
constexpr int kAdverts = 9;        // ...who asked for more adverts than this in the scene get none
} // namespace

// k is the number of the offer, counted from 1, and adds 100 each time; the passed level sets the
// base. The first offer at level 40 costs 200, the third at level 60 costs 500, and the first at
// level 101 costs 400. Levels 50 and 100 still belong to the cheaper tier.
int LoseBuyStepPanel::Price(int k, int passLevel) {
    if (passLevel > 100) return 100 * k + 300;
    if (passLevel > 50) return 100 * k + 200;
    return 100 * k + 100;
}

int LoseBuyStepPanel::getskillingame() {
    int sum = 0;
    for (const PropsSkillType t : {PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1, PropsSkillType::PropsSkill_2})
        sum += UserData::DB_PropsSkill(t, false, 0);
    return sum;
}

void LoseBuyStepPanel::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    AudioManage::Play3DME("quoltnomove");
    // Raised before the price is worked out, so the first offer uses k = 1.
    showCount += 1;
    // Kept until the next Show, so the amount charged is the amount on the labels.
    coin = Price(showCount, UserData::DB_PassLevel());
    if (velmorapaymanagers::PD_CanShowVideoAd()) {
        SetActive(bt1, true);
        SetActive(bt2, false);
    } else {
        hidead();
    }
    // Comes after the layout choice so that it can overrule it. Both limits are strict: 11
    // boosters with 10 adverts hides the advert, 11 with 9 does not.
    if (getskillingame() > kBoosterHoard && GameUI::lookads > kAdverts) hidead();
    if (MycoinTexts) MycoinTexts->SetText(std::to_string(UserData::DB_Coin()));
    for (const engine::Ref<engine::Text>& label : coinTexts)
        if (label) label->SetText(std::to_string(coin));
}

void LoseBuyStepPanel::hidead() {
    SetActive(bt1, false);
    SetActive(bt2, true);
}

void LoseBuyStepPanel::ClickBuyStep() {
    // Holding exactly the price is enough. When coins are short this panel is not closed, and
    // nothing is charged.
    if (UserData::DB_Coin() < coin) {
        MyUiManager::OpenUI("BuyGoldPanel");
        return;
    }
    UserData::DB_Coin(UserData::DB_Coin() - coin);
    Reward();
}

void LoseBuyStepPanel::ClickBuyStep2() { ClickBuyStep(); }

void LoseBuyStepPanel::ClickLookStepAds() {
    // Counted on the press, before the advert is requested, so one that is broken off counts as
    // well. No moves are granted in this method.
    GameUI::lookads += 1;
    // The day is part of the key, so each day starts its own count from 0.
    const std::string day = "VelmoratodayBuyMoveADs" + Ulti::GetNowTime_Day();
    engine::Prefs::SetInt(day, engine::Prefs::GetInt(day, 0) + 1);
    velmorapaymanagers::ShowVideoAd("velmoraLoseBuyStep");
}

void LoseBuyStepPanel::Reward() {
    // The moves are added before RefreshMoveStep runs, so the display is refreshed from the new
    // number.
    DatavelmoraManager::moveStep(DatavelmoraManager::moveStep() + kMoves);
    Close();
    LevelControl::Unpause();
    if (GameUI* ui = GameUI::instance.TryGet()) ui->RefreshMoveStep();
    LevelControl::RangeChangeSkill(SkilltarvinType::X_SKILL);
    // The hint starts again as after a move: a board left without moves gets its shuffle.
    LevelControl::ClearWarn();
}

void LoseBuyStepPanel::ClickClose() {
    LevelResult::gameEndState = GameEndState::Lose;
    Close();
    const int level = UserData::DB_SelectLevel();
    // Only a level already in the map is counted, and the lookup adds no entry. A stored 2 becomes
    // 3 and is logged as loseclose_3; a level without an entry is logged as loseclose_0.
    if (auto it = GameUI::level_Lose5Count.find(level); it != GameUI::level_Lose5Count.end()) it->second += 1;
    const int n = GameUI::level_Lose5Count.count(level) ? GameUI::level_Lose5Count.at(level) : 0;
    velmorasdk::clog("loseclose_" + std::to_string(n), std::to_string(level));
    GameUI* ui = GameUI::instance.TryGet();
    if (ui) ui->AnimaiconLose();
    // The first gift wins if both are open, and either one takes the place of the direct call to
    // Lose. loseshowbuy is set before the panel opens, marking that it came from a loss.
    if (level > kGiftLevel && UserData::DB_Hot1_OpenState()) {
        if (ui) ui->loseshowbuy = true;
        MyUiManager::OpenUI("HotGift1Pane");
    } else if (level > kGiftLevel && UserData::DB_Hot2_OpenState()) {
        if (ui) ui->loseshowbuy = true;
        MyUiManager::OpenUI("HotGift2Pane");
    } else if (ui) {
        ui->Lose();
    }
}

// ---- the template

namespace {
// A coin button: the coin and the price.
engine::Button* CoinButton(engine::GameObject* parent, engine::Vec2 size, engine::Vec2 at, LoseBuyStepPanel& panel) {
    engine::Button* buy = ui::MakeButton(parent, "BuyStep", "", size, at);
    // Measured from the left edge, so the coin sits 52 units in at any width: x is -73 on the 250
    // wide button and -108 on the 320 wide one.
    ui::MakeImage(&buy->gameObject(), "coinIcon", "reward_coin", {56, 56}, {-size.x / 2 + 52, 3})->SetRaycastTarget(false);
    // Registered with the panel so that Show can write the price on both coin buttons; the text is
    // empty until then.
    panel.coinTexts.push_back(ui::MakeText(&buy->gameObject(), "coinText", "", {size.x - 90, 64}, {30, 2}, 42,
                                           engine::Color::White()));
    return buy;
}
} // namespace

void LoseBuyStepPanel::BuildTemplate(engine::GameObject& root) {
    const auto [panel, content] = ui::MakeDialogPanel<LoseBuyStepPanel>(root, kSize);
    panel->canEesClose = false;  // the back key does not give up for the player
    const engine::Color white = engine::Color::White();
    ui::MakeImage(content, "ribbon", "panel_ribbon", {520, 130}, {0, 324})->SetRaycastTarget(false);
    engine::Text* title = ui::MakeText(content, "Title", "Out of moves!", {400, 80}, {0, 334}, 44, white);
    title->SetBestFit(true);
    ui::MakeImage(content, "coinIcon", "reward_coin", {52, 52}, {-70, 222})->SetRaycastTarget(false);
    panel->MycoinTexts = ui::MakeText(content, "MycoinTexts", "", {200, 56}, {40, 222}, 38, ui::kPanelInk);
    // What the offer gives: five moves and a plane.
    ui::MakeText(content, "moves", "+" + std::to_string(kMoves), {160, 110}, {-120, 96}, 96, ui::kPanelInk);
    engine::Text* moves = ui::MakeText(content, "movesLabel", "moves", {200, 50}, {-120, 22}, 32, ui::kPanelInk);
    ui::MakeText(content, "plus", "+", {60, 80}, {0, 96}, 64, ui::kPanelInk);
    ui::MakeImage(content, "planeBase", "candy_red", {116, 116}, {120, 96})->SetRaycastTarget(false);
    ui::MakeImage(content, "plane", "special_plane", {116, 116}, {120, 96})->SetRaycastTarget(false);

    const engine::Ref<LoseBuyStepPanel> ref = panel;
    // Both choices, or the coins alone.
    engine::GameObject* both = ui::MakeRect(content, "bt1", {560, 120}, {0, -90});
    CoinButton(both, {250, 110}, {-134, 0}, *panel)->AddListener([ref] {
        if (ref) ref->ClickBuyStep();
    });
    engine::Button* ad = ui::MakeButton(both, "LookStepAds", "", {250, 110}, {134, 0}, "button_orange");
    ui::MakeImage(&ad->gameObject(), "video", "icon_video", {70, 56}, {-70, 4})->SetRaycastTarget(false);
    engine::Text* free = ui::MakeText(&ad->gameObject(), "Label", "Free", {140, 64}, {36, 2}, 40, white);
    free->SetBestFit(true);
    ad->AddListener([ref] {
        if (ref) ref->ClickLookStepAds();
    });
    panel->bt1 = both;
    engine::GameObject* coins = ui::MakeRect(content, "bt2", {560, 120}, {0, -90});
    CoinButton(coins, {320, 116}, {0, 0}, *panel)->AddListener([ref] {
        if (ref) ref->ClickBuyStep2();
    });
    panel->bt2 = coins;
    engine::Button* giveUp = ui::MakeButton(content, "GiveUp", "Give up", {260, 90}, {0, -238}, "button_red");
    giveUp->AddListener([ref] {
        if (ref) ref->ClickClose();
    });
    // Only the wording is translated; the move count, the plus sign and the coin numbers are left
    // as they are.
    ui::Translate(root, {title, moves, free, ui::LabelOf(giveUp)});
}

} // namespace game
