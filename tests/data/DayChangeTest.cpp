// The day change at the first use of the stored values in a process run.
#include <algorithm>
#include <set>
#include <string>

#include "UserDataFixture.h"

using game::Ulti;
using game::UserData;

namespace datatest {
namespace {

void ExpectFiveDistinctTasks(const std::vector<std::string>& ids) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(ids.size(), 5u);
    std::set<std::string> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), 5u);
    for (const auto& id : ids) {
        int n = std::stoi(id);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 10);
        // stoi would also take "07" or "7x" as 7; turning the number back into text refuses such
        // ids.
        EXPECT_EQ(std::to_string(n), id);
    }
}

TEST_F(UserDataTest, FirstRunOnAFreshStoreRunsTheDayChange) {
    // This first call runs the day change before it answers, which takes the count from 0 to 1.
    EXPECT_EQ(UserData::DB_GameDayCount(), 1);
    EXPECT_EQ(engine::Prefs::GetInt(std::string("Velmoratdingame") + kToday), 1);
    EXPECT_FALSE(UserData::DB_Hot_TodayOpenState());  // progress level 1 starts no offer
    EXPECT_EQ(engine::Prefs::GetString("Velmorahottime"), "0");
    const auto tasks = UserData::DB_ToDayCatTask();
    ExpectFiveDistinctTasks(tasks);
    EXPECT_NE(engine::Prefs::GetString("Velmoratdcat"), "1,2,3,4,5,");
}

TEST_F(UserDataTest, TheDayChangeDrawsTheTasksFromTheEngineGenerator) {
    // Engine range draws over [1, 11), a repeat drawn again, in drawing order.
    std::vector<std::string> expected;
    while (expected.size() < 5) {
        const std::string id = std::to_string(engine::Random::Range(1, 11));
        // A repeat is dropped but has used up a draw: 4, 9, 4, 2 keeps 4, 9, 2. The day change
        // must spend its draws the same way for the lists to match.
        if (std::find(expected.begin(), expected.end(), id) == expected.end()) expected.push_back(id);
    }
    // The loop above has moved the generator on; without a new seed the day change would draw the
    // numbers that follow.
    engine::Random::InitState(1);  // the fixture's seed again
    UserData::DB_PassLevel();  // first use
    const auto first = UserData::DB_ToDayCatTask();
    EXPECT_EQ(first, expected);
    // The same seed on a fresh store draws the same tasks, in the same order.
    testsupport::ResetEngineServices(testsupport::kDefaultUtcMs, kOffsetMinutes, 1);
    EXPECT_EQ(UserData::DB_ToDayCatTask(), first);

    std::set<std::vector<std::string>> lists;
    for (uint32_t seed = 2; seed < 12; ++seed) {
        testsupport::ResetEngineServices(testsupport::kDefaultUtcMs, kOffsetMinutes, seed);
        auto ids = UserData::DB_ToDayCatTask();
        ExpectFiveDistinctTasks(ids);
        lists.insert(ids);
    }
    // Ten seeds must give at least six different lists. That shows the seed matters, yet leaves
    // room for a few seeds to agree.
    EXPECT_GT(lists.size(), 5u);
}

TEST_F(UserDataTest, ASecondRunOnTheSameDayChangesNothing) {
    // The day change runs inside this call, before 30 is stored, so it still sees level 1 and
    // starts no offer. That is why the test starts offer 1 itself.
    UserData::DB_PassLevel(30);
    const auto tasks = UserData::DB_ToDayCatTask();
    UserData::StartHot1();
    const int64_t end = UserData::DB_HotPackLastTime();

    NewProcessRun();
    // Under another seed a second draw would most likely give other tasks, so an equal list shows
    // that nothing was drawn again.
    engine::Random::InitState(77);
    EXPECT_EQ(UserData::DB_GameDayCount(), 1);
    EXPECT_EQ(UserData::DB_ToDayCatTask(), tasks);
    EXPECT_TRUE(UserData::DB_Hot1_OpenState());
    EXPECT_EQ(UserData::DB_HotPackLastTime(), end);
}

TEST_F(UserDataTest, TheDayChangeRunsOncePerProcessNotAtMidnight) {
    UserData::DB_PassLevel(30);
    AdvanceSeconds(24 * 3600);
    // The clock is a day further, but this process has had its day change, so the count stays
    // until the next run.
    EXPECT_EQ(UserData::DB_GameDayCount(), 1);
    NewProcessRun();
    EXPECT_EQ(UserData::DB_GameDayCount(), 2);
    // The level is now stored as 30, past the 12 an offer needs, so this second day change starts
    // one.
    EXPECT_TRUE(UserData::DB_Hot_TodayOpenState());
}

TEST_F(UserDataTest, TheDayChangeComesBeforeTheFirstMembersOwnWork) {
    // A stale offer flag from an earlier day: the first reading already sees it cleared.
    engine::Prefs::SetInt("Velmorahoat1", 1);
    // The end lies 1000 seconds ahead, so the offer cannot simply have run out; only the day
    // change can have cleared it.
    engine::Prefs::SetString("Velmorahottime", std::to_string(Ulti::GetCurrentSecond() + 1000));
    EXPECT_FALSE(UserData::DB_Hot1_OpenState());
    EXPECT_EQ(engine::Prefs::GetString("Velmorahottime"), "0");
}

TEST_F(UserDataTest, TheDayChangeResetsTheLifeStatics) {
    // Called only to get the first day change over with. Values set before it would be reset at
    // once, and the check after the new run would prove nothing.
    UserData::DB_Coin();
    UserData::iLoveMaxAll = 7;
    UserData::ResLoveTime = 60;
    NewProcessRun();
    UserData::DB_Coin();
    EXPECT_EQ(UserData::iLoveMaxAll, 5);
    EXPECT_EQ(UserData::ResLoveTime, 1800);
}

// Which offer a new day starts: by the day count's parity, from progress level 12, once a day.
struct OfferCase {
    const char* name;
    int passLevel;
    // The parity is taken after one is added: 2 stored becomes day 3, which is odd and starts
    // offer 2.
    int dayCountBefore;
    bool startedToday;  // an offer already started earlier today
    bool offer1, offer2;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of OfferCase.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class DayChangeOffer : public UserDataTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(DayChangeOffer, StartsByTheDayCountParity) {
    const auto& c = GetParam();
    // What yesterday's run left behind: a running offer 1, the progress level and the day count.
    engine::Prefs::SetInt("Velmorapass1", c.passLevel);
    engine::Prefs::SetInt("Velmoragamedayc", c.dayCountBefore);
    engine::Prefs::SetInt("Velmorahoat1", 1);
    // Offer 1 would run for another 1800 seconds, so where it is expected closed, the day change
    // must have closed it.
    engine::Prefs::SetString("Velmorahottime", std::to_string(Ulti::GetCurrentSecond() + 1800));
    if (c.startedToday) engine::Prefs::SetInt(std::string("Velmorahotdaytime") + kToday, 1);

    EXPECT_EQ(UserData::DB_GameDayCount(), c.dayCountBefore + 1);
    EXPECT_EQ(UserData::DB_Hot1_OpenState(), c.offer1);
    EXPECT_EQ(UserData::DB_Hot2_OpenState(), c.offer2);
    const bool any = c.offer1 || c.offer2;
    // A new offer gets a full 3600 seconds instead of the 1800 left over; with no offer the end
    // time is 0.
    EXPECT_EQ(UserData::DB_HotPackLastTime(), any ? Ulti::GetCurrentSecond() + 3600 : 0);
    // An offer started earlier today still counts as today's, even though none is running after
    // the day change.
    EXPECT_EQ(UserData::DB_Hot_TodayOpenState(), any || c.startedToday);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayChangeOffer,
                         ::testing::Values(OfferCase{"OddDayStartsOffer2", 12, 2, false, false, true},
                                           OfferCase{"EvenDayStartsOffer1", 12, 3, false, true, false},
                                           OfferCase{"FirstDayIsOdd", 40, 0, false, false, true},
                                           OfferCase{"Level11StartsNone", 11, 2, false, false, false},
                                           OfferCase{"AlreadyStartedTodayStartsNone", 12, 2, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataTest, ConsecutiveDaysAlternateTheOffers) {
    // Written straight to the store: setting it through UserData would run the day change first,
    // still at level 1, and day 1 would have no offer.
    engine::Prefs::SetInt("Velmorapass1", 20);
    for (int day = 1; day <= 4; ++day) {
        EXPECT_EQ(UserData::DB_GameDayCount(), day);
        EXPECT_EQ(UserData::DB_Hot2_OpenState(), day % 2 == 1) << day;
        EXPECT_EQ(UserData::DB_Hot1_OpenState(), day % 2 == 0) << day;
        ExpectFiveDistinctTasks(UserData::DB_ToDayCatTask());
        // Both steps are needed: a later clock alone does not run the day change, and a new run on
        // the same day changes nothing.
        AdvanceSeconds(24 * 3600);
        NewProcessRun();
    }
}

} // namespace
} // namespace datatest
