/*
 * Ends a won level: it shows the result, pays the coins and picks the next screen. Show resets the
 * choice flags; then clickcontinue pays the plain reward, or clickreward asks for an advert and
 * Reward pays double. Both ways end in FlyCoin, which books the coins, sends copies of the model
 * coin to the counter and starts the timer that leads to myclose. The flags clickcontine,
 * waitingAd_ and adOverdue_ keep the two ways from both paying.
 */
#include "board_ui/WinPanel.h"

#include <algorithm>
#include <charconv>

#include "board_ui/GameUI.h"
#include "board_ui/PlayPanel.h"
#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/LevelResult.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "play/board/levelmanagersCandy.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Statics.h"
#include "platform/io/Prefs.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("WinPanel", [] { WinPanel::action.Reset(); });

using ui::kPanelInk;
const engine::Color kStarOff(0.35f, 0.3f, 0.4f, 1);

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Read afresh at each call, so after Reward has doubled the stored amount this gives the doubled
// one.
int Coins() { return LevelResult::gameEndData.coin; }

// The number a counter text shows.
int Shown(const engine::Text& text) {
    // Text that does not start with a number, such as an empty one, leaves the value at 0.
    int value = 0;
    const std::string& s = text.text();
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

// The first booster the player has reached but not been introduced to, in the order of introduction.
bool BoosterToIntroduce(int pass, PropsSkillType& out) {
    const std::pair<PropsSkillType, bool> order[] = {
        {PropsSkillType::PropsSkill_0, pass >= 8},
        {PropsSkillType::PropsSkill_2, pass >= 14},
        {PropsSkillType::PropsSkill_1, pass > 16},
        {PropsSkillType::PropsSkill_3, pass >= 19},
    };
    // The list order decides, not the level numbers alone: at 19 passed levels all four are
    // reached, and the first one not yet introduced is taken. One call yields one booster, and out
    // is written only when the result is true.
    for (const auto& [type, reached] : order)
        if (reached && !UserData::DB_PropsSkill_OpenState_UI(type, false, true)) {
            out = type;
            return true;
        }
    return false;
}

bool RatingDue(int pass) {
    // Levels 20, 58, 100, 200 and so on ask regardless of the checks below. Other levels above 30
    // ask only while today's counter is 0 and the stored rating flag is unset. This function just
    // reads these values; it does not mark the day as used.
    if (pass == 20 || pass == 58 || (pass > 90 && pass % 100 == 0)) return true;
    return engine::Prefs::GetInt("VelmoratodayHaoping" + Ulti::GetNowTime_Day(), 0) == 0 &&
           !UserData::DB_braskHaoPing1Pane() && pass > 30;
}
} // namespace

void WinPanel::Show(const UIArgs& objs) {
    // The box gains 3 with every call, so Show must run once per win.
    UserData::DB_BraskStarBoxCount(UserData::DB_BraskStarBoxCount() + 3);
    if (auto* ani = GetComponent<engine::Animator>()) ani->Play("winpanelui");
    MyUIBase::Show(objs);
    action = this;
    if (overtext) overtext->SetText("");
    AudioManage::Play3DME("quoltcheer");
    if (GameUI* ui = GameUI::instance.TryGet())
        if (auto* own = ui->GetComponent<engine::LegacyAnimation>()) own->Play("GavelmorameUIWin");
    const int coin = Coins();
    // The coins are not booked until FlyCoin, so the counter still shows the balance before the
    // reward.
    if (coinText) coinText->SetText(std::to_string(UserData::DB_Coin()));
    if (reward1text) reward1text->SetText("+" + std::to_string(coin));
    // Has to match the doubling in Reward: 30 coins show as "+30" and "+60".
    if (reward2text) reward2text->SetText("+" + std::to_string(2 * coin));
    for (size_t i = 0; i < stars.size(); ++i)
        if (auto* img = stars[i] ? stars[i]->GetComponent<engine::Image>() : nullptr)
            img->SetColor(int(i) < LevelResult::gameEndData.star ? engine::Color::White() : kStarOff);
    const int pass = UserData::DB_PassLevel();
    SetActive(btAdObj, pass > kAdLevel && velmorapaymanagers::PD_CanShowVideoAd());
    clickcontine = false;
    // Cleared on each showing, so a choice or an advert wait from an earlier one cannot block the
    // buttons.
    waitingAd_ = adOverdue_ = false;
    SetActive(continuebtn, true);
    if (pass <= 5 || pass == 10 || pass == 20 || pass == 50) velmorasdk::googleeventone("prynd" + std::to_string(pass));
}

void WinPanel::clickcontinue() {
    // Once a choice is made only an advert that keeps the player waiting gives continue back.
    if (clickcontine && !adOverdue_) return;
    if (waitingAd_) {
        // Ending the wait makes Reward ignore an advert that finishes late, so the player gets the
        // plain amount and not both.
        waitingAd_ = adOverdue_ = false;
        velmorapaymanagers::CancelVideoAd("velmoraWinAd");
    }
    clickcontine = true;
    if (overtext) overtext->SetText("+" + std::to_string(Coins()));
    SetActive(btAdObj, false);
    SetActive(continuebtn, false);
    FlyCoin(Coins());
}

void WinPanel::clickreward() {
    SetActive(btAdObj, false);
    SetActive(continuebtn, false);
    if (clickcontine) return;
    clickcontine = true;
    AudioManage::Bt();
    // The wait flag and the patience timer are in place before the advert is requested, so a
    // Reward that comes during the request is accepted and finds a timer to stop.
    waitingAd_ = true;
    adOverdue_ = false;
    patience_ = StartRoutine(AdvertPatience());
    velmorapaymanagers::ShowVideoAd("velmoraWinAd");
}

engine::Routine WinPanel::AdvertPatience() {
    co_await engine::WaitSeconds(kAdPatience);
    // The wait may have ended in the meantime, and then continue must stay hidden.
    if (!waitingAd_) co_return;
    adOverdue_ = true;
    // The advert is still awaited at this point; whichever comes first, Reward or a tap on
    // continue, clears waitingAd_ and pays.
    SetActive(continuebtn, true);
}

void WinPanel::Reward() {
    // Pays once per wait: a repeated call, or one after the player continued, stops here.
    if (!waitingAd_) return;
    waitingAd_ = adOverdue_ = false;
    if (patience_) patience_.Stop();
    SetActive(continuebtn, false);
    // Doubled in the stored result itself, so Coins below gives the new amount for both the text
    // and the payment.
    LevelResult::gameEndData.coin *= 2;
    if (overtext) overtext->SetText("+" + std::to_string(Coins()));
    FlyCoin(Coins());
}

void WinPanel::FlyCoin(int coin) {
    // The balance is booked before anything moves, so the payment does not depend on the animation
    // finishing.
    UserData::DB_Coin(UserData::DB_Coin() + coin);
    // The number of flying coins is for show: 39 gives 3, 40 gives 4 and 125 gives 12.
    const int n = coin < 40 ? 3 : coin / 10;
    for (int i = 0; i < n; ++i) StartRoutine(FlyCoinIE(i));
    StartRoutine(IEClose());
}

engine::Routine WinPanel::FlyCoinIE(int i) {
    // The coins leave one after another, at 0.5, 0.7, 0.9 s and so on; from the fourth on they
    // share the last sound.
    co_await engine::WaitSeconds(0.5f + 0.2f * float(i));
    AudioManage::Play3DME("quoltui_star_fly" + std::to_string(std::min(i, 3)));
    engine::GameObject* model = coinTemplate.TryGet();
    if (!model || !coinTargetObj) co_return;
    // A copy of the model coin, where it lies.
    const auto& at = engine::RectTransform::Ensure(*model);
    // The copy gets the model's parent, so the model's anchored position puts it on the same spot.
    engine::Image* copy = ui::MakeImage(model->parent(), model->name() + "(Clone)", "reward_coin", at.sizeDelta(),
                                        at.anchoredPosition());
    copy->SetRaycastTarget(false);
    engine::GameObject* coin = &copy->gameObject();
    // It starts flat, with no height, and the first tween opens it up.
    coin->transform().SetLocalScale({1, 0, 1});
    // The panel or the coin can be gone before a tween ends, so the steps hold Refs and check them
    // again.
    const engine::Ref<WinPanel> self = this;
    const engine::Ref<engine::GameObject> flying = coin;
    engine::Tweens::Scale(coin, engine::Vec3{1.8f, 2.0f, 1.0f}, 0.2f).OnComplete([self, flying] {
        if (!flying) return;
        engine::Tweens::Scale(flying.Get(), 1.7f, 0.2f).OnComplete([self, flying] {
            if (!flying || !self || !self->coinTargetObj) return;
            const engine::Vec3 to = self->coinTargetObj->transform().position();
            engine::Tweens::Move(flying.Get(), {to.x, to.y, 0}, 0.5f).OnComplete([self, flying] {
                if (!flying) return;
                // Landed: it shrinks away and the counter counts to the balance.
                engine::Tweens::Scale(flying.Get(), 0.0f, 0.2f).OnComplete([flying] {
                    if (flying) engine::GameObject::Destroy(flying.Get());
                });
                if (!self || !self->coinText) return;
                const engine::Ref<engine::Text> counter = self->coinText;
                // Counts from the number on display to the full balance, not by one coin's share,
                // so the first landing already heads for the total.
                engine::Tweens::Int(self.Get(), Shown(*counter), UserData::DB_Coin(), 0.5f, [counter](int v) {
                    if (counter) counter->SetText(std::to_string(v));
                });
                AudioManage::Play3DME("quoltui_coin_reward");
            });
        });
    });
}

engine::Routine WinPanel::IEClose() {
    co_await engine::WaitSeconds(3);
    myclose();
}

void WinPanel::myclose() {
    Close();
    // The level just played comes from GameUI, or from the saved selection without one: 12 leads
    // to 13.
    const int next = (GameUI::instance ? GameUI::instance->nowplaylevel : UserData::DB_SelectLevel()) + 1;
    levelmanagersCandy::level(next);
    const int pass = UserData::DB_PassLevel();
    // Just one of these follows a win. A booster introduction goes before a rating request, which
    // then waits for a later win, and both go before the next level.
    if (PropsSkillType booster{}; BoosterToIntroduce(pass, booster)) {
        AudioManage::Play3DME("quoltui_sign7");
        MyUiManager::OpenUI("UnlockPanel", {booster});
    } else if (RatingDue(pass)) {
        MyUiManager::OpenUI("HaoPing1Pane");
    } else if (UserData::DB_SelectLevel() <= kDirectLevel) {
        // Up to kDirectLevel the next level loads directly, without PlayPanel in between.
        levelmanagersCandy::level(UserData::DB_SelectLevel());
        Transition::LoadLevel(SceneType::velmoragamein, 1, nullptr, true);
    } else {
        MyUiManager::OpenUI<PlayPanel>();
    }
}

void WinPanel::BuildTemplate(engine::GameObject& root) {
    const auto [panel, content] = ui::MakeDialogPanel<WinPanel>(root, {600, 600});
    panel->canEesClose = false;  // a won level goes on through its panel only
    const engine::Color white = engine::Color::White();
    ui::MakeImage(content, "ribbon", "panel_ribbon", {540, 136}, {0, 294})->SetRaycastTarget(false);
    engine::Text* title = ui::MakeText(content, "Title", "Level complete!", {400, 80}, {0, 304}, 42, white);
    title->SetBestFit(true);
    for (int i = 0; i < 3; ++i) {
        engine::Image* star = ui::MakeImage(content, "star" + std::to_string(i + 1), "hud_star", {110, 110},
                                            {-130.0f + 130.0f * float(i), i == 1 ? 170.0f : 150.0f});
        star->SetRaycastTarget(false);
        // Pushed from left to right, because Show lights them by index.
        panel->stars.push_back(&star->gameObject());
    }
    // The counter the coins fly to.
    engine::Image* target = ui::MakeImage(content, "coinTargetObj", "reward_coin", {60, 60}, {-90, 50});
    target->SetRaycastTarget(false);
    panel->coinTargetObj = &target->gameObject();
    panel->coinText = ui::MakeText(content, "coinText", "", {200, 60}, {30, 50}, 42, kPanelInk);
    panel->overtext = ui::MakeText(content, "overtext", "", {140, 50}, {200, 50}, 34, engine::Color(0.2f, 0.6f, 0.15f, 1));
    // The level's coins, and the model of a flying one over them.
    ui::MakeImage(content, "rewardCoin", "reward_coin", {70, 70}, {-60, -50})->SetRaycastTarget(false);
    panel->reward1text = ui::MakeText(content, "reward1text", "", {160, 64}, {50, -50}, 46, kPanelInk);
    engine::Image* flying = ui::MakeImage(content, "flyCoin", "reward_coin", {44, 44}, {-60, -50});
    flying->SetRaycastTarget(false);
    panel->coinTemplate = &flying->gameObject();
    // The model stays hidden; FlyCoinIE reads its parent, name, size and position for the copies.
    flying->gameObject().SetActive(false);

    const engine::Ref<WinPanel> ref = panel;
    // The advert button has an icon and an amount instead of a label, so it is left out of the
    // Translate call below.
    engine::Button* ad = ui::MakeButton(content, "btAdObj", "", {250, 110}, {-134, -200}, "button_orange");
    ui::MakeImage(&ad->gameObject(), "video", "icon_video", {64, 52}, {-74, 4})->SetRaycastTarget(false);
    panel->reward2text = ui::MakeText(&ad->gameObject(), "reward2text", "", {150, 60}, {34, 2}, 40, white);
    ad->AddListener([ref] {
        if (ref) ref->clickreward();
    });
    panel->btAdObj = &ad->gameObject();
    engine::Button* cont = ui::MakeButton(content, "continuebtn", "Continue", {250, 110}, {134, -200});
    cont->AddListener([ref] {
        if (ref) ref->clickcontinue();
    });
    panel->continuebtn = &cont->gameObject();
    ui::Translate(root, {title, ui::LabelOf(cont)});
}

} // namespace game
