// The settings, rating and unlock panels of the map: the music and effect switches, the support mail
// link, the hidden controls of the debug mode across openings, the two rating requests, and the
// booster introduction's gift and close.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Ulti.h"
#include "data/UserData.h"
#include "meta/HaoPing1Pane.h"
#include "meta/SettingPanel.h"
#include "meta/UnlockPanel.h"
#include "platform/core/SceneManager.h"
#include "platform/host/Application.h"
#include "platform/io/Prefs.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"
#include "support/MapHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::MyUiManager;
using game::SettingPanel;
using game::UserData;
using testsupport::MapHarness;

// The number grows over the whole run, so tests compare it with an earlier reading and never with
// a fixed value.
int Clicks(MapHarness& map) {
    const auto sounds = map.board().AllSounds();
    return int(std::count_if(sounds.begin(), sounds.end(), [](const std::string& s) { return s.find("button") != std::string::npos; }));
}

// The half second lets the panel settle before a test taps it. The reference stays good across
// closings, since reopening hands back the same object.
SettingPanel& OpenSettings(MapHarness& map) {
    auto* panel = MyUiManager::OpenUI<SettingPanel>();
    map.RunFor(0.5f);
    return *panel;
}

void CloseSettings(MapHarness& map) {
    EXPECT_TRUE(map.ClickUi("Close"));
    map.RunFor(0.5f);
}

// One digit for each of the two debug flags, with a missing key read as "0". Joining them lets one
// comparison show that both move together: "01" or "10" would mean that only one was switched.
std::string Debug() { return engine::Prefs::GetString("Caegmopen1", "0") + engine::Prefs::GetString("Velmoragmdbg", "0"); }

TEST(Settings, EffectsOnPlayTheClickOffIsSilentAndMusicBackOnResumesTheTrack) {
    MapHarness map;
    map.RunFor(0.5f);
    SettingPanel& panel = OpenSettings(map);
    // The red marks stand for "off": pausedSRed belongs to the effects and pausedERed to the
    // music.
    EXPECT_FALSE(panel.pausedSRed->activeSelf());
    int clicks = Clicks(map);
    ASSERT_TRUE(map.ClickUi("SoundBt"));  // off: silent
    EXPECT_FALSE(game::AudioManage::orMusicEffect());
    EXPECT_TRUE(panel.pausedSRed->activeSelf());
    // The new setting has to apply before the click is played: the tap that turns effects off is
    // already silent, and the one that turns them on is already heard.
    EXPECT_EQ(Clicks(map), clicks);
    ASSERT_TRUE(map.ClickUi("SoundBt"));  // on: the click
    EXPECT_EQ(Clicks(map), clicks + 1);
    EXPECT_FALSE(panel.pausedSRed->activeSelf());

    // The track name must outlast the switch-off, because switching on again takes up the same
    // track. The check for an empty name keeps the later comparison from passing on two empty
    // strings.
    const std::string track = game::AudioManage::currentMg;
    ASSERT_FALSE(track.empty());
    ASSERT_TRUE(map.ClickUi("MusicBt"));
    EXPECT_FALSE(game::AudioManage::orMusic());
    EXPECT_TRUE(panel.pausedERed->activeSelf());
    EXPECT_FALSE(game::AudioManage::audioBgAS->isPlaying());
    ASSERT_TRUE(map.ClickUi("MusicBt"));
    EXPECT_TRUE(game::AudioManage::audioBgAS->isPlaying());
    EXPECT_EQ(game::AudioManage::currentMg, track);
    EXPECT_FALSE(panel.pausedERed->activeSelf());
}

TEST(Settings, TheSupportButtonOpensTheMailLinkExactly) {
    MapHarness map;
    map.RunFor(0.5f);
    OpenSettings(map);
    ASSERT_TRUE(map.ClickUi("UsBt"));
    // An ASSERT, because calling back() on an empty list is undefined.
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    // The subject is present but empty, and the body ends in an escaped space, two dashes and an
    // escaped line break. The text is compared whole, so a change in the escaping shows up.
    EXPECT_EQ(engine::Application::openedUrls().back(),
              "mailto:support@example.com?subject=&body=------------------------------%20--%0D%0A");
    // A space becomes %20 and not a plus sign, while a real plus and an ampersand are escaped, so
    // text put into a link cannot start a new parameter.
    EXPECT_EQ(SettingPanel::MyEscapeURL("a b+c&d"), "a%20b%2Bc%26d");
}

TEST(Settings, TenHiddenTapsAcrossOpeningsSwitchDebugOnAndOneBackAtOneSwitchesItOff) {
    MapHarness map;
    map.RunFor(0.5f);
    SettingPanel& panel = OpenSettings(map);
    EXPECT_FALSE(panel.Obj1->activeSelf());  // the debug tools' switches hide while the switch is off
    EXPECT_FALSE(panel.Obj2->activeSelf());
    // Six taps here and three after reopening make nine, one short of the switch: closing must not
    // reset the count, and the ninth tap must neither set a flag nor start a load.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(map.ClickUi("clickgm10"));
    CloseSettings(map);
    OpenSettings(map);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(map.ClickUi("clickgm10"));
    EXPECT_EQ(Debug(), "00");
    EXPECT_FALSE(engine::SceneManager::LoadRequested() || game::Transition::canvasObject);
    ASSERT_TRUE(map.ClickUi("clickgm10"));
    EXPECT_EQ(Debug(), "11");
    EXPECT_TRUE(game::Transition::canvasObject);  // the map loads again
    // The transition's canvas covers the screen while the map loads, so the next opening waits
    // until it is gone, for 5 seconds at most.
    ASSERT_TRUE(map.game().RunUntil([] { return !game::Transition::canvasObject; }, 5));
    map.RunFor(0.5f);

    SettingPanel& again = OpenSettings(map);
    EXPECT_EQ(&again, &panel);  // the same panel object keeps its count
    EXPECT_TRUE(again.Obj1->activeSelf());
    EXPECT_TRUE(again.Obj2->activeSelf());
    // The count is set straight to 2 to save eight taps on the way back. Each tap on the closing
    // control takes one off, and the flags drop only when it reaches 0.
    again.iiiiii = 2;
    ASSERT_TRUE(map.ClickUi("clickgm100close"));  // to 1: still on
    EXPECT_EQ(Debug(), "11");
    ASSERT_TRUE(map.ClickUi("clickgm100close"));  // to 0: off
    EXPECT_EQ(Debug(), "00");
}

TEST(Rating, TheFirstTapSendsTheFirstRequestEveryLaterOneTheSecond) {
    testsupport::PhoneSide phone;
    MapHarness map({.store = [&phone] { phone.Install(); }});
    map.RunFor(0.5f);
    // Round 0 sends velmorahp1 and sets the first flag. Rounds 1 and 2 leave that request at one
    // call and bring velmorahaoping2 to 1 and then 2, so its count equals the round number.
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        MyUiManager::OpenUI<game::HaoPing1Pane>();
        map.RunFor(0.5f);
        EXPECT_EQ(phone.Calls("candyreads"), showing + 1);  // the store is read at every showing
        ASSERT_TRUE(map.ClickUi("RateBt"));
        map.RunFor(0.5f);
        EXPECT_EQ(phone.Calls("velmorahp1"), 1);
        EXPECT_EQ(phone.Calls("velmorahaoping2"), showing);
        EXPECT_TRUE(UserData::DB_braskHaoPing1Pane());
        EXPECT_EQ(UserData::DB_braskHaoPing1Pane2(), showing > 0);
        EXPECT_EQ(map.OpenPanel(), "PlayPanel");
        // Rating leads to the start panel, which is closed by hand so that the next round begins
        // on the bare map.
        MyUiManager::CloseUI("PlayPanel");
        map.RunFor(0.5f);
    }
}

TEST(Rating, ClosingWithoutRatingKeepsTheFlagsCountsAsShownTodayAndOpensTheStartPanel) {
    testsupport::PhoneSide phone;
    MapHarness map({.store = [&phone] { phone.Install(); }});
    map.RunFor(0.5f);
    MyUiManager::OpenUI<game::HaoPing1Pane>();
    map.RunFor(0.5f);
    ASSERT_TRUE(map.ClickUi("Close"));
    map.RunFor(0.5f);
    // Neither count can be negative, so a sum of 0 rules out both requests at once.
    EXPECT_EQ(phone.Calls("velmorahp1") + phone.Calls("velmorahaoping2"), 0);
    EXPECT_FALSE(UserData::DB_braskHaoPing1Pane());
    EXPECT_FALSE(UserData::DB_braskHaoPing1Pane2());
    // The key carries the day, so the mark holds for that day alone. It is set although nothing
    // was rated, unlike the two flags above.
    EXPECT_EQ(engine::Prefs::GetInt("VelmoratodayHaoping" + game::Ulti::GetNowTime_Day(), 0), 1);
    EXPECT_EQ(map.OpenPanel(), "PlayPanel");
}

TEST(Unlock, EveryShowingGivesFiveAndClosingOnTheMapOpensNothing) {
    MapHarness map;
    map.RunFor(0.5f);
    for (int showing = 1; showing <= 2; ++showing) {
        MyUiManager::OpenUI<game::UnlockPanel>({game::PropsSkillType::PropsSkill_2});
        map.RunFor(0.5f);
        // The count starts at 0 and the gift is not limited to the first showing: 5 after one, 10
        // after two.
        EXPECT_EQ(UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_2, false, 0), 5 * showing);
        EXPECT_EQ(map.Text("titletext"), "Row Clear");
        ASSERT_TRUE(map.ClickUi("OK"));
        map.RunFor(0.5f);
        EXPECT_EQ(map.OpenPanel(), "");
    }
    EXPECT_TRUE(UserData::DB_PropsSkill_OpenState(game::PropsSkillType::PropsSkill_2, false, false));
    EXPECT_TRUE(UserData::DB_PropsSkill_OpenState_UI(game::PropsSkillType::PropsSkill_2, false, false));
    // The error is announced before the opening that raises it. Without a booster in its arguments
    // the panel does not stay open and gives nothing, so the count below is still 10.
    map.board().ExpectError("the booster to introduce is missing");
    MyUiManager::OpenUI<game::UnlockPanel>();
    map.RunFor(0.5f);
    EXPECT_EQ(map.OpenPanel(), "");
    EXPECT_EQ(UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_2, false, 0), 10);
}

} // namespace
