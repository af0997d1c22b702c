// The seven-day sign-in on the map: which days show claimed, the claim buttons, the plain and the
// advert claims, the new cycle after the seventh day, and the day turning at local midnight.
#include <gtest/gtest.h>

#include "bridge/velmorapaymanagers.h"
#include "data/UserData.h"
#include "meta/DayObjInit_Mul.h"
#include "meta/LevelSceneUI.h"
#include "meta/SignDayPanel.h"
#include "platform/core/Clock.h"
#include "support/MapHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::SignDayPanel;
using game::UserData;
using testsupport::MapHarness;

struct Stored {
    int claimed = 0;         // slots claimed in the cycle
    bool today = false;      // today's slot is claimed
};

// The map with a phone whose videos are ready or not, and the sign-in stored as given.
struct SignIn {
    testsupport::PhoneSide phone;
    MapHarness map;
    explicit SignIn(Stored s, bool video = false)
        : map({.store = [this, s, video] {
              phone.Videos(video);
              phone.Install();
              UserData::DB_InitInGame(false);
              UserData::DB_BraskSignNumber(s.claimed);
              UserData::DB_SignOk(s.today);
          }}) {
        map.RunFor(1.1f);
    }
    SignDayPanel* Open() {
        EXPECT_TRUE(map.ClickUi("SignBt"));
        map.RunFor(0.6f);
        EXPECT_EQ(map.OpenPanel(), "SignDayPanel");
        return SignDayPanel::Showing();
    }
    std::string Claimed(SignDayPanel& panel) const {  // "x" for a claimed day, "." for an open one
        std::string out;
        for (auto& slot : panel.SignList) out += slot->GetComponent<game::DayObjInit>()->OKobj->activeSelf() ? 'x' : '.';
        return out;
    }
    static bool Shows(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
    int Flights() const {  // reward icons flown to the level button
        int n = 0;
        for (engine::GameObject* c : game::LevelSceneUI::instance->gameObject().children())
            n += c->name().find("propObj") != std::string::npos && c->activeSelf();
        return n;
    }
};

TEST(SignIn, WhichDaysShowClaimedAndWhichButtonsShow) {
    struct Case {
        const char* what;
        Stored stored;
        bool video;
        std::string days;
        bool plain, advert;
    };
    const Case cases[] = {
        {"first opening", {0, false}, false, ".......", true, false},
        {"first opening with a video", {0, false}, true, ".......", true, true},
        {"after today's claim", {3, true}, false, "xxx....", false, false},
        {"after today's claim with a video", {3, true}, true, "xxx....", false, true},
        {"a new cycle on a new day", {7, false}, false, ".......", true, false},
        {"the day of the seventh claim", {7, true}, false, "xxxxxxx", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignIn s(c.stored, c.video);
        if (c.stored.claimed == 7)
            for (int i = 0; i < 6; ++i) UserData::DB_BraskSignLastGetCount(i, 50, true);
        SignDayPanel* panel = s.Open();
        ASSERT_TRUE(panel);
        EXPECT_EQ(s.Claimed(*panel), c.days);
        EXPECT_EQ(SignIn::Shows(panel->SignButton), c.plain);
        EXPECT_EQ(SignIn::Shows(panel->SignButtonPanelAds), c.advert);
        if (c.stored.claimed == 7 && !c.stored.today)
            EXPECT_EQ(UserData::DB_BraskSignLastGetCount(0, 0, false), 0);  // the new cycle starts at 0
    }
}

TEST(SignIn, TheDaysReadTheirAmountsAndTimes) {
    SignIn s({});
    SignDayPanel* panel = s.Open();
    ASSERT_TRUE(panel);
    auto day = [&](int i) { return panel->SignList[size_t(i)]->GetComponent<game::DayObjInit>(); };
    EXPECT_EQ(day(0)->DayNumText->text(), "1 Day");
    EXPECT_EQ(day(0)->IconCountText->text(), "x100");
    EXPECT_TRUE(day(3)->TimeObj->activeSelf());  // a timed booster shows its minutes
    EXPECT_FALSE(day(3)->IconCountText->gameObject().activeSelf());
    EXPECT_EQ(day(3)->TimeText->text(), "15m");
    auto* seventh = dynamic_cast<game::DayObjInit_Mul*>(day(6));
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->DayNumText->text(), "Day7");
    EXPECT_EQ(seventh->iconCountText[0]->text(), "x500");
    EXPECT_EQ(seventh->iconCountText[2]->text(), "x1");
    // A several-reward day reads an amount between 21 and 199 as minutes.
    EXPECT_EQ(game::DayObjInit_Mul::AmountText(30), "30m");
    EXPECT_EQ(game::DayObjInit_Mul::AmountText(200), "x200");
    EXPECT_EQ(game::DayObjInit_Mul::AmountText(20), "x20");
}

TEST(SignIn, TheFirstClaimAdds100CoinsFliesOneIconAndClearsTheRedDot) {
    SignIn s({});
    ASSERT_TRUE(game::LevelSceneUI::instance->redPoint_SignObj->activeSelf());
    s.Open();
    ASSERT_TRUE(s.map.ClickUi("SignButton"));
    EXPECT_EQ(UserData::DB_Coin(), 2100);
    EXPECT_EQ(UserData::DB_BraskSignNumber(), 1);
    EXPECT_TRUE(UserData::DB_SignOk());
    EXPECT_EQ(UserData::DB_BraskSignLastGetCount(0, 0, false), 100);
    EXPECT_FALSE(game::LevelSceneUI::instance->redPoint_SignObj->activeSelf());
    s.map.RunFor(0.1f);
    EXPECT_EQ(s.Flights(), 1);
    s.map.RunFor(2);
    EXPECT_EQ(s.map.OpenPanel(), "");
    EXPECT_EQ(s.map.Text("coinText"), "2100");
    EXPECT_EQ(s.map.OpenPanel(), "");  // no rating after the first day
}

TEST(SignIn, TheSecondDaysClaimFliesItsHammerAndTheRatingFollows1Point7SecondsLater) {
    for (const bool rated : {false, true}) {
        SCOPED_TRACE(rated);
        SignIn s({1, false});
        UserData::DB_braskHaoPing1Pane2(rated);
        s.Open();
        ASSERT_TRUE(s.map.ClickUi("SignButton"));
        EXPECT_EQ(UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_0, false, 0) > 0, true);
        s.map.RunFor(1.6f);
        EXPECT_EQ(s.map.OpenPanel(), "");
        s.map.RunFor(0.2f);
        EXPECT_EQ(s.map.OpenPanel(), rated ? "" : "HaoPing1Pane");
    }
}

TEST(SignIn, AWatchedAdvertClaimsTheNextDayWithItsAdvertAmountsOncePerRequestAndOnlyWithThePanelOpen) {
    // Today is claimed up to day 6; the advert claims day 7: coins, row boosters 2 -> 4, shuffles 1 -> 2.
    SignIn s({6, true}, true);
    const int rows = UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_2, false, 0);
    const int shuffles = UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_3, false, 0);
    SignDayPanel* panel = s.Open();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(s.map.ClickUi("SignButtonPanelAds"));
    EXPECT_EQ(s.phone.Calls("ShowAdVideo"), 1);
    EXPECT_EQ(UserData::DB_Coin(), 2000);  // nothing before the video is watched
    s.phone.Watched();
    s.phone.Watched();  // a repeated callback grants nothing more
    EXPECT_EQ(UserData::DB_Coin(), 3000);
    EXPECT_EQ(UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_2, false, 0), rows + 4);
    EXPECT_EQ(UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_3, false, 0), shuffles + 2);
    EXPECT_EQ(UserData::DB_BraskSignNumber(), 7);
    EXPECT_EQ(UserData::DB_BraskSignLastGetCount_7(6, 1, 0, false), 4);
    s.map.RunFor(0.1f);
    EXPECT_EQ(s.Flights(), 1 + 1 + 1);  // the first icon of each: coins once, the boosters one by one
    s.map.RunFor(3);
    EXPECT_EQ(s.Flights(), 1 + 4 + 1);  // the four row boosters one by one; coins and shuffles once
    EXPECT_EQ(s.map.OpenPanel(), "");

    // The panel closed before the advert ends: nothing is granted.
    s.Open();
    ASSERT_TRUE(s.map.ClickUi("SignButtonPanelAds"));
    SignDayPanel::Showing()->Close();
    s.map.RunFor(0.6f);
    s.phone.Watched();
    EXPECT_EQ(UserData::DB_Coin(), 3000);
    EXPECT_EQ(UserData::DB_BraskSignNumber(), 7);
}

TEST(SignIn, TheNextDayBeginsAtLocalMidnight) {
    SignIn s({2, false});
    const int64_t offset = engine::Clock::LocalNowMs() - engine::Clock::UtcNowMs();
    const int64_t midnight = (engine::Clock::LocalNowMs() / 86400000 + 1) * 86400000 - offset;
    engine::Clock::SetVirtualUtcMs(midnight - 60000);
    s.Open();
    ASSERT_TRUE(s.map.ClickUi("SignButton"));
    s.map.RunFor(2.5f);
    EXPECT_FALSE(SignIn::Shows(s.Open()->SignButton));
    s.Open()->Close();
    s.map.RunFor(0.6f);
    engine::Clock::SetVirtualUtcMs(midnight + 1000);
    SignDayPanel* panel = s.Open();
    EXPECT_TRUE(SignIn::Shows(panel->SignButton));
    EXPECT_EQ(s.Claimed(*panel), "xxx....");
    ASSERT_TRUE(s.map.ClickUi("SignButton"));
    EXPECT_EQ(UserData::DB_BraskSignNumber(), 4);
}

} // namespace
