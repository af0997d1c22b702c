/*
 * Lives are sold here for coins or for an advert, and the panel keeps itself current while it is
 * open. The panel handles showing, closing and the top bar; its content component handles buying
 * and runs a routine that once a second copies the top bar's count-down and switches the buttons
 * when the lives reach or leave the maximum. The two hold references to each other, set in
 * BuildTemplate.
 */
#include "meta/BuyLovePanelUI.h"

#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/DataMathLangauge.h"
#include "data/UserData.h"
#include "meta/TopUIPanel.h"
#include "platform/core/Statics.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("BuyLovePanelUI", [] { BuyLovePanelUI::instance.Reset(); });

// Looks at the count of lives alone; infinite lives play no part, so they do not switch the
// buttons off.
bool BelowFull() { return UserData::GetUserLoveCount() < UserData::iLoveMaxAll; }
} // namespace

// Content

void BuyLovePanel::ClickBuyLive1() {
    AudioManage::Bt();
    // Exactly 900 coins are enough and leave 0. With fewer, the coin shop opens and nothing is
    // deducted; this panel is not closed.
    if (UserData::DB_Coin() < kPrice) {
        MyUiManager::OpenUI("BuyGoldPanel");
        return;
    }
    UserData::DB_Coin(UserData::DB_Coin() - kPrice);
    UserData::AddLoveCount(kLives);
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->RefreshAnim(1);
    if (panelUI) panelUI->Close();
}

void BuyLovePanel::ClickBuyLive3() {
    AudioManage::Bt();
    // Only starts the advert; no lives are added here.
    velmorapaymanagers::ShowVideoAd(kVideoKey);
}

void BuyLovePanel::SetButtons(bool on) {
    // Remembered so that the routine touches the buttons only when the state changes.
    o = on;
    for (auto& b : bts)
        if (b) b->SetInteractable(on);
}

void BuyLovePanel::RefreshStart() {
    SetButtons(BelowFull());
    // Both Start and Show come through here; stopping the earlier routine first keeps a single
    // loop running.
    cor_.Stop();
    cor_ = StartRoutine(enumerator());
}

engine::Routine BuyLovePanel::enumerator() {
    // The buttons were already set by RefreshStart, but the time text is first written after this
    // second.
    co_await engine::WaitSeconds(1);
    while (true) {
        const bool below = BelowFull();
        if (timeText) {
            const TopUIPanel* top = TopUIPanel::instance.TryGet();
            // With 3 lives and no infinite time the count-down shows; with 5 lives, or 3 during
            // infinite time, it reads "Full". It also reads "Full" when there is no top bar to
            // copy from.
            const bool counting = below && UserData::GetLoveInfinite() <= 0;
            timeText->SetText(counting && top && top->LiveTime ? top->LiveTime->text()
                                                               : DataMathLangauge::Instance().GetKeyAndType("Full"));
        }
        if (below != o) SetButtons(below);
        co_await engine::WaitSeconds(1);
    }
}

// Panel

void BuyLovePanelUI::Show(const UIArgs& objs) {
    instance = this;
    MyUIBase::Show(objs);
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->HideTop();
    // Without an advert to show, the whole video button disappears instead of being greyed out.
    if (adsbtb) adsbtb->SetActive(velmorasdk::checkad());
    if (BuyLovePanelsss) BuyLovePanelsss->RefreshStart();
}

void BuyLovePanelUI::Close() {
    instance.Reset();
    MyUIBase::Close();
    if (Transition::currentSceneType == SceneType::velmoragamein) return;
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->ShowTop();
}

void BuyLovePanelUI::BuildTemplate(engine::GameObject& root) {
    constexpr engine::Vec2 kSize{620, 760};
    const auto [panel, content] = ui::MakeDialogPanel<BuyLovePanelUI>(root, kSize);
    const engine::Ref<BuyLovePanelUI> ref = panel;
    engine::Text* title = ui::MakeRibbonTitle(content, kSize, "Lives");
    auto* shop = content->AddComponent<BuyLovePanel>();
    shop->panelUI = panel;
    panel->BuyLovePanelsss = shop;
    const engine::Ref<BuyLovePanel> shopRef = shop;
    ui::MakeImage(content, "Heart", "reward_life", {200, 180}, {0, 190})->SetRaycastTarget(false);
    ui::MakeImage(content, "TimeBack", "hot_time", {300, 60}, {0, 60})->SetRaycastTarget(false);
    shop->timeText = ui::MakeText(content, "timeText", "", {280, 52}, {0, 60}, 36);
    // The 5 is typed out in the text, so a change of kLives does not reach it.
    engine::Text* more = ui::MakeText(content, "More", "Get 5 more lives", {500, 56}, {0, -30}, 32, ui::kPanelInk);
    more->SetBestFit(true);

    engine::Button* buy = ui::MakeButton(content, "BuyLive1", "", {300, 100}, {0, -130}, "button_orange");
    buy->AddListener([shopRef] {
        if (shopRef) shopRef->ClickBuyLive1();
    });
    ui::MakeImage(&buy->gameObject(), "Coin", "reward_coin", {60, 60}, {-80, 0})->SetRaycastTarget(false);
    ui::MakeText(&buy->gameObject(), "Price", std::to_string(BuyLovePanel::kPrice), {150, 56}, {30, 0}, 38);
    engine::Button* video = ui::MakeButton(content, "BuyLive3", "", {300, 100}, {0, -250});
    video->AddListener([shopRef] {
        if (shopRef) shopRef->ClickBuyLive3();
    });
    ui::MakeImage(&video->gameObject(), "Video", "icon_video", {64, 64}, {-80, 0})->SetRaycastTarget(false);
    engine::Text* full = ui::MakeText(&video->gameObject(), "Label", "Refill", {160, 56}, {30, 0}, 34);
    panel->adsbtb = &video->gameObject();
    shop->bts = {buy, video};
    ui::MakePanelCloseButton(content, kSize, *panel);
    ui::Translate(root, {title, more, full});
}

} // namespace game
