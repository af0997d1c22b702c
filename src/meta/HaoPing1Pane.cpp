/*
 * Asks for a rating and then leads on to the level start. Both the rate button and the close
 * button end in Des, so the start panel follows either way. Two saved flags record how far the
 * rating requests have gone.
 */
#include "meta/HaoPing1Pane.h"

#include "board_ui/PlayPanel.h"
#include "bridge/velmorasdk.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "platform/io/Prefs.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/UiBuild.h"

namespace game {

void HaoPing1Pane::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    velmorasdk::readPay();
    // Written as soon as the panel shows, under a key that ends in the current day, so the mark
    // does not depend on what the player taps.
    engine::Prefs::SetInt(kTodayKey + Ulti::GetNowTime_Day(), 1);
}

void HaoPing1Pane::Click() {
    AudioManage::Bt();
    // The first tap finds the flag unset, sets it and calls haoping1. Every later tap finds it
    // set, so it sets the second flag and calls haoping2.
    if (UserData::DB_braskHaoPing1Pane()) {
        UserData::DB_braskHaoPing1Pane2(true);
        velmorasdk::haoping2();
    } else {
        UserData::DB_braskHaoPing1Pane(true);
        velmorasdk::haoping1();
    }
    Des();
}

void HaoPing1Pane::Des() {
    MyUIBase::Des();
    MyUiManager::OpenUI<PlayPanel>();
}

void HaoPing1Pane::BuildTemplate(engine::GameObject& root) {
    constexpr engine::Vec2 kSize{600, 600};
    const auto [panel, content] = ui::MakeDialogPanel<HaoPing1Pane>(root, kSize);
    const engine::Ref<HaoPing1Pane> ref = panel;
    engine::Text* title = ui::MakeRibbonTitle(content, kSize, "Do you like the game?");
    ui::MakeImage(content, "Stars", "rate_stars", {420, 150}, {0, 120})->SetRaycastTarget(false);
    engine::Text* about = ui::MakeText(content, "About", "Tell us with a rating: it helps us make the game better!",
                                       {500, 130}, {0, -40}, 30, ui::kPanelInk);
    about->SetWrap(true);
    engine::Button* rate = ui::MakeButton(content, "RateBt", "Rate us", {280, 100}, {0, -190}, "button_orange");
    rate->AddListener([ref] {
        if (ref) ref->Click();
    });
    ui::MakeCloseButton(content, kSize, [ref] {
        if (!ref) return;
        AudioManage::Bt();
        ref->Des();
    });
    ui::Translate(root, {title, about, ui::LabelOf(rate)});
}

} // namespace game
