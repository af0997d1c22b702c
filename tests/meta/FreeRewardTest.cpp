// The free rewards: the current offer, the three-minute wait after a reward and its count-down on the
// local clock, the turn going back to the first offer, and the stored time in its one form.
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "meta/FreeRewardPanel.h"
#include "platform/core/Clock.h"
#include "shell/MyUiManager.h"
#include "support/MapHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::FreeRewardPanel;
using game::UserData;
using testsupport::MapHarness;

// Counts by part of the name, so "button" also counts every "sweetpopbutton". The test of a tap
// during the count-down relies on this.
int SoundsOf(MapHarness& map, const std::string& clip) {
    int n = 0;
    for (const std::string& s : map.board().AllSounds()) n += s.find(clip) != std::string::npos;
    return n;
}

// The current offer's button, or -1 when none or several show.
int Offer(const FreeRewardPanel& p) {
    // The first active button gives its index, a second one turns the result to -2, and it stays
    // there for further ones because -2 is not -1. With buttons 1 and 3 active the value goes -1,
    // 1, -2, and the caller gets -1.
    int shown = -1;
    for (size_t i = 0; i < p.bts.size(); ++i)
        if (p.bts[i]->activeSelf()) shown = shown == -1 ? int(i) : -2;
    return shown < 0 ? -1 : shown;
}

// "free" when the current offer can be taken, else its count-down text.
std::string State(const FreeRewardPanel& p) {
    const int i = Offer(p);
    if (i < 0) return "?";
    // Both halves are needed: the free label shows and the count-down is hidden. With both visible
    // the count-down's text is returned, and a comparison with "free" fails.
    if (p.freeText[size_t(i)]->activeSelf() && !p.freeTimeText[size_t(i)]->gameObject().activeSelf()) return "free";
    return p.freeTimeText[size_t(i)]->text();
}

struct Free {
    MapHarness map;
    // The caller's store function runs after DB_InitInGame(false), so what it sets has the last
    // word. It is captured by value, and an empty one is skipped.
    explicit Free(std::function<void()> store = {}) : map({.store = [store] {
                                                            UserData::DB_InitInGame(false);
                                                            if (store) store();
                                                        }}) {
        // Time for the map to settle before a panel is opened.
        map.RunFor(1.1f);
    }
    FreeRewardPanel& Open() {
        auto* panel = game::MyUiManager::OpenUI<FreeRewardPanel>();
        map.RunFor(0.5f);
        return *panel;
    }
    bool Tap(int i) { return map.ClickUi("bt" + std::to_string(i)); }
    // Sets the local clock `ms` after the stored time, then lets the panel tick.
    void At(int64_t ms) {
        int64_t stored = 0;
        ASSERT_TRUE(FreeRewardPanel::ParseTime(UserData::DB_BraskFreeRewardTime(), stored));
        // The stored time is on the local clock but the virtual clock is set in UTC, so the
        // difference between the two is taken out again.
        const int64_t offset = engine::Clock::LocalNowMs() - engine::Clock::UtcNowMs();
        // Set 120 ms early, because the 0.12 s run below moves the clock on by that much while the
        // panel ticks. For ms = 900 the local clock is put at the stored time + 780 and ends at +
        // 900.
        engine::Clock::SetVirtualUtcMs(stored + ms - offset - 120);
        map.RunFor(0.12f);
    }
};

TEST(FreeRewards, TheStoredTimeHasOneFormAndAnythingElseReadsAsNoTime) {
    int64_t ms = 0;
    ASSERT_TRUE(FreeRewardPanel::ParseTime("2026-12-31 23:59:58", ms));
    EXPECT_EQ(FreeRewardPanel::TimeText(ms), "2026-12-31 23:59:58");
    // 2.5 s after 23:59:58 is half a second into the new year: the date rolls over and the
    // fraction is dropped.
    EXPECT_EQ(FreeRewardPanel::TimeText(ms + 2500), "2027-01-01 00:00:00");
    for (const char* bad : {"12/31/2026 11:59:58 PM", "31.12.2026 23:59:58", "2026-13-01 00:00:00", "", "2026-12-31"})
        EXPECT_FALSE(FreeRewardPanel::ParseTime(bad, ms)) << bad;
}

TEST(FreeRewards, TheFirstOfferIsFreeAtOnceAndATapGrantsItWithTheDisplayOnADesktop) {
    Free f;
    FreeRewardPanel& panel = f.Open();
    EXPECT_EQ(Offer(panel), 0);
    EXPECT_EQ(State(panel), "free");
    ASSERT_TRUE(f.Tap(0));
    // 2000 + 50, stored by the tap itself; without a phone no video stands in between. The coins
    // on display arrive later, hence the 3 s run at the end.
    EXPECT_EQ(UserData::DB_Coin(), 2050);
    EXPECT_EQ(UserData::DB_BraskFreeRewardIndex(), 1);
    f.map.RunFor(0.05f);
    EXPECT_EQ(Offer(panel), 1);
    // The panel has already moved on to the second offer, which starts with the full three
    // minutes.
    EXPECT_EQ(State(panel), "180s");
    f.map.RunFor(3);
    EXPECT_EQ(f.map.Text("coinText"), "2050");  // the display's coins counted up
}

TEST(FreeRewards, TheWaitCountsDownToOneSecondForTwoSecondsAndZeroForOneThenTheNextOfferIsFree) {
    Free f;
    FreeRewardPanel& panel = f.Open();
    // Dividing and multiplying by 1000 cuts the milliseconds off, and 500 puts the clock in the
    // middle of a second before the tap.
    engine::Clock::SetVirtualUtcMs(engine::Clock::UtcNowMs() / 1000 * 1000 + 500);
    ASSERT_TRUE(f.Tap(0));
    // The stored time is the end of the wait. The texts fit the whole seconds left, cut toward
    // zero, plus one: 1.3 s left gives 1 + 1 = 2, while 0.9 s before and 0.9 s after both give 0 +
    // 1 = 1. At 1.1 s past it is -1 + 1 = 0, and from 2 s past the result is negative and the
    // offer is free.
    const std::pair<int64_t, std::string> steps[] = {
        {-1300, "2s"}, {-900, "1s"}, {900, "1s"}, {1100, "0s"}, {1900, "0s"}, {2100, "free"}};
    for (const auto& [ms, state] : steps) {
        f.At(ms);
        EXPECT_EQ(State(panel), state) << ms;
    }
    EXPECT_EQ(Offer(panel), 1);
}

TEST(FreeRewards, TheClockMovedOnFreesTheOfferAndMovedBackLengthensTheWait) {
    Free f;
    FreeRewardPanel& panel = f.Open();
    ASSERT_TRUE(f.Tap(0));
    f.map.RunFor(0.2f);
    // 239.5 s before the stored time is the 180 s wait plus a minute, less half a second; 239
    // whole seconds plus one give "240s".
    f.At(-239500);  // back a minute
    EXPECT_EQ(State(panel), "240s");
    f.At(2100);     // three minutes on
    EXPECT_EQ(State(panel), "free");
}

TEST(FreeRewards, ATapDuringTheCountDownIsOnlyTheButtonSound) {
    Free f;
    FreeRewardPanel& panel = f.Open();
    ASSERT_TRUE(f.Tap(0));
    f.map.RunFor(0.5f);
    // Both counts are needed because "button" includes "sweetpopbutton": one more of the first and
    // none of the second means the plain button sound was heard.
    const int buttons = SoundsOf(f.map, "button"), pops = SoundsOf(f.map, "sweetpopbutton");
    ASSERT_TRUE(f.Tap(1));
    EXPECT_EQ(SoundsOf(f.map, "button"), buttons + 1);
    EXPECT_EQ(SoundsOf(f.map, "sweetpopbutton"), pops);
    EXPECT_EQ(UserData::DB_Coin(), 2050);
    EXPECT_EQ(UserData::DB_BraskFreeRewardIndex(), 1);
    // The panel's flag for a free offer: false during the wait, true where an offer can be taken
    // at once.
    EXPECT_FALSE(panel.click);
}

TEST(FreeRewards, TheFifthRewardTurnsBackToTheFirstOffer) {
    Free f([] { UserData::DB_BraskFreeRewardIndex(4); });
    // Read before the tap and again after it. The grant is checked as a difference, so the number
    // a new player starts with does not matter.
    const int shuffles = UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_3, false, 0);
    FreeRewardPanel& panel = f.Open();
    EXPECT_EQ(Offer(panel), 4);
    ASSERT_TRUE(f.Tap(4));
    EXPECT_EQ(UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_3, false, 0), shuffles + 1);
    // From index 4 the turn goes to 0, not to 5, so the index stays within the five offers.
    EXPECT_EQ(UserData::DB_BraskFreeRewardIndex(), 0);
}

TEST(FreeRewards, AStoredTimeInAnotherFormMakesTheOfferFreeAtOnce) {
    Free f([] { UserData::DB_BraskFreeRewardTime("12/31/2026 11:59:58 PM"); });
    FreeRewardPanel& panel = f.Open();
    EXPECT_TRUE(panel.click);
    EXPECT_EQ(Offer(panel), 0);  // the buttons as the template has them
    ASSERT_TRUE(f.Tap(0));
    EXPECT_EQ(UserData::DB_Coin(), 2050);
}

TEST(FreeRewards, OnThePhoneAWatchedAdvertGrantsOncePerRequestAndNothingWithThePanelClosed) {
    testsupport::PhoneSide phone;
    phone.Videos(true);
    MapHarness map({.store = [&phone] {
        phone.Install();
        UserData::DB_InitInGame(false);
    }});
    map.RunFor(1.1f);
    game::MyUiManager::OpenUI<FreeRewardPanel>();
    map.RunFor(0.5f);
    ASSERT_TRUE(map.ClickUi("bt0"));
    // The tap only asks for the video; the coins stay at 2000 until the phone reports it as
    // watched.
    EXPECT_EQ(UserData::DB_Coin(), 2000);
    phone.Watched();
    // A second report for the same request: the coins rise by 50 once, and the turn moves on by
    // one.
    phone.Watched();
    EXPECT_EQ(UserData::DB_Coin(), 2050);
    EXPECT_EQ(UserData::DB_BraskFreeRewardIndex(), 1);
    // The next offer asked for, then the panel closed before the video ends.
    UserData::DB_BraskFreeRewardTime("");
    // With the stored time emptied, the second offer needs no three-minute wait. The count is
    // taken here so that a grant of this offer would show.
    const int hammers = UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_0, false, 0);
    // Closed and opened again, so that the panel starts from the emptied time.
    FreeRewardPanel::Showing()->Close();
    map.RunFor(0.6f);
    game::MyUiManager::OpenUI<FreeRewardPanel>();
    map.RunFor(0.5f);
    ASSERT_TRUE(map.ClickUi("bt1"));
    // The request is still pending when the panel goes. The report that follows finds no panel,
    // and neither the turn nor the hammers change.
    FreeRewardPanel::Showing()->Close();
    map.RunFor(0.6f);
    phone.Watched();
    EXPECT_EQ(UserData::DB_BraskFreeRewardIndex(), 1);
    EXPECT_EQ(UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_0, false, 0), hammers);
}

} // namespace
