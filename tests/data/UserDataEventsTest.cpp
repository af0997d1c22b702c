// Crown streak, key event, hot offers and the sign-in values.
#include <string>

#include "UserDataFixture.h"

using game::Ulti;
using game::UserData;

namespace datatest {
namespace {

// Writes player values through UserData and reads back the state of timed events as levels, end
// times and the clock change. A setter and its getter often share a name: with an argument the
// call stores, without one it reads. Results depend on both the preference store and the virtual
// clock, which the fixture renews before each test. Some reads also write, as an expired offer
// clears its flag, so the order of calls within a test matters.
TEST_F(UserDataTest, CrownStreakThresholds) {
    struct Case {
        int pass;
        bool counts, opensItself;
    };
    // The levels sit on both sides of each change: 20 and 21 for counting, 48 to 50 for opening.
    // Level 50 shows that opening by itself is not simply a minimum level, since it is false again
    // there.
    for (auto c : {Case{20, false, false}, Case{21, true, false}, Case{48, true, false}, Case{49, true, true},
                   Case{50, true, false}}) {
        UserData::DB_PassLevel(c.pass);
        EXPECT_EQ(UserData::BraskIsInCrownActiveIng(), c.counts) << c.pass;
        EXPECT_EQ(UserData::BraskIsCanOpenCrownState(), c.opensItself) << c.pass;
    }
}

// endFromNow is in seconds relative to the current clock, so the rows hold whatever date the
// fixture sets.
struct KeyCase {
    const char* name;
    int pass;
    int64_t endFromNow;
    int keys;
    bool active, canOpen;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from UserDataTest.
class KeyEvent : public UserDataTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyEvent, RunsWhileItsEndIsAheadAboveLevel24) {
    const auto& c = GetParam();
    UserData::DB_PassLevel(c.pass);
    // The end time uses the scale of GetCurrentSecond, seconds since year one, not that of
    // GetNowTime.
    UserData::DB_BraskKeyBoxLastTime(Ulti::GetCurrentSecond() + c.endFromNow);
    UserData::DB_BraskKeyBoxCount(c.keys);
    EXPECT_EQ(UserData::BraskIsInKeyBoxActiveIng(), c.active);
    EXPECT_EQ(UserData::BraskIsCanOpenKeyState(), c.canOpen);
}

// The end is exclusive: zero seconds left is already over, one second left still runs. Opening
// needs a running event and ten keys, so nine keys leave it active but closed, and ten keys after
// the end do nothing.
INSTANTIATE_TEST_SUITE_P(Cases, KeyEvent,
                         ::testing::Values(KeyCase{"EndsExactlyNow", 30, 0, 10, false, false},
                                           KeyCase{"OneSecondLeft", 30, 1, 10, true, true},
                                           KeyCase{"Level24", 24, 259200, 10, false, false},
                                           KeyCase{"Level25", 25, 259200, 10, true, true},
                                           KeyCase{"NineKeys", 30, 259200, 9, true, false},
                                           KeyCase{"TenKeysAfterTheEnd", 30, -1, 10, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataTest, OfferFlagsReadYesOnlyWhileTheOfferRuns) {
    UserData::StartHot1();
    EXPECT_TRUE(UserData::DB_Hot_TodayOpenState());
    EXPECT_TRUE(UserData::DB_Hot1_OpenState());
    EXPECT_FALSE(UserData::DB_Hot2_OpenState());
    EXPECT_EQ(UserData::DB_HotPackLastTime(), Ulti::GetCurrentSecond() + 3600);

    // After 3599 of the 3600 seconds one is left and the flag still reads true; one more second
    // makes the clock equal to the end, which counts as expired.
    AdvanceSeconds(3599);
    EXPECT_TRUE(UserData::DB_Hot1_OpenState());
    AdvanceSeconds(1);
    EXPECT_FALSE(UserData::DB_Hot1_OpenState());
    // The default of -1 separates a stored 0 from a missing key. The getter has to run first,
    // because reading the expired flag is what writes the 0.
    EXPECT_EQ(engine::Prefs::GetInt("Velmorahoat1", -1), 0);  // the stale flag clears itself

    UserData::DB_Hot2_OpenState(true);
    UserData::DB_HotPackLastTime(Ulti::GetCurrentSecond() - 1);
    EXPECT_FALSE(UserData::DB_Hot2_OpenState());
    EXPECT_EQ(engine::Prefs::GetInt("Velmorahot3", -1), 0);
}

TEST_F(UserDataTest, StartingOneOfferLeavesTheOtherFlagAndClearEndsBoth) {
    UserData::DB_Hot1_OpenState(true);
    // Both flags are checked against one shared end time. Offer 1 had only its flag set, so it
    // reads true here because starting offer 2 supplied that time.
    UserData::StartHot2();
    EXPECT_TRUE(UserData::DB_Hot1_OpenState());
    EXPECT_TRUE(UserData::DB_Hot2_OpenState());
    UserData::ClearHot();
    EXPECT_FALSE(UserData::DB_Hot1_OpenState());
    EXPECT_FALSE(UserData::DB_Hot2_OpenState());
    EXPECT_EQ(UserData::DB_HotPackLastTime(), 0);
    // The end time is stored as text, so clearing leaves the string "0" and not an integer.
    EXPECT_EQ(engine::Prefs::GetString("Velmorahottime"), "0");
}

TEST_F(UserDataTest, AWonLevelStartsAtMostOneOfferADay) {
    UserData::DB_PassLevel(12);  // first use: the day change ran at level 1 and started nothing
    EXPECT_FALSE(UserData::DB_Hot_TodayOpenState());
    UserData::TryStartTodayHot();  // day count 1: offer 2
    EXPECT_TRUE(UserData::DB_Hot2_OpenState());
    // Clearing ends the offer but not the record that today's was used, so the second try starts
    // nothing.
    UserData::ClearHot();
    UserData::TryStartTodayHot();
    EXPECT_FALSE(UserData::DB_Hot1_OpenState());
    EXPECT_FALSE(UserData::DB_Hot2_OpenState());
}

TEST_F(UserDataTest, PerDayValuesReadTheirDefaultsFromLocalMidnight) {
    // 23:59:59 local, 22:59:59 UTC.
    engine::Clock::SetVirtualUtcMs(UtcForLocal(2026, 3, 15, 23, 59, 59, 0, kOffsetMinutes));
    UserData::DB_SignOk(true);
    UserData::DB_InitInGame(true);
    UserData::DB_Hot_TodayOpenState(true);
    UserData::DB_CatTaskValue("4", 3, false, true);
    UserData::DB_CatTaskGet("4", true, true);
    UserData::DB_BraskSignNumber(3);
    UserData::DB_ToDayCatTask({"4", "8", "1", "9", "2"});

    // One second later it is the 16th locally but only 23:00 UTC on the 15th. Values keyed to the
    // UTC day would still read as set.
    AdvanceSeconds(1);
    EXPECT_EQ(Ulti::GetNowTime_Day(), "20260316");
    EXPECT_FALSE(UserData::DB_SignOk());
    EXPECT_FALSE(UserData::DB_InitInGame());
    EXPECT_FALSE(UserData::DB_Hot_TodayOpenState());
    EXPECT_EQ(UserData::DB_CatTaskValue("4", 0, false, false), 0);
    EXPECT_FALSE(UserData::DB_CatTaskGet("4", false, false));
    // Values that are not per day, and the task list until the next process run, stay.
    EXPECT_EQ(UserData::DB_BraskSignNumber(), 3);
    EXPECT_EQ(UserData::DB_ToDayCatTask(), (std::vector<std::string>{"4", "8", "1", "9", "2"}));
    // Passing midnight while the process runs does not raise the day count.
    EXPECT_EQ(UserData::DB_GameDayCount(), 1);
}

TEST_F(UserDataTest, SignInAmountsByDayAndReward) {
    // With a final argument of false the 50 is not taken over, and day 2 reads 0; with true it is
    // returned.
    EXPECT_EQ(UserData::DB_BraskSignLastGetCount(2, 50, false), 0);
    EXPECT_EQ(UserData::DB_BraskSignLastGetCount(2, 50, true), 50);
    EXPECT_EQ(UserData::DB_BraskSignLastGetCount_7(7, 0, 1, true), 1);
    EXPECT_EQ(UserData::DB_BraskSignLastGetCount_7(7, 1, 2, true), 2);
    // The 9 is ignored because the last argument is false. Getting 1 back also shows that the 2
    // given for reward 1 did not overwrite reward 0 of the same day.
    EXPECT_EQ(UserData::DB_BraskSignLastGetCount_7(7, 0, 9, false), 1);
}

} // namespace
} // namespace datatest
