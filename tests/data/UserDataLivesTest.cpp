// Lives, infinite lives, the refill over time and timed boosters, on the virtual wall clock.
#include <optional>
#include <string>

#include "UserDataFixture.h"

using game::UserData;

namespace datatest {
namespace {

// Seconds for one life to come back. The expected full times below are built from it, e.g. 5 *
// 1800 = 9000 for five missing lives.
constexpr int kLife = 1800;

// A life state, with times given relative to now (nullopt = stored 0).
struct LifeState {
    // Not limited to 0..5: the cases below use -1 after an overspend and 7 above a full stock.
    int count = 0;
    // Seconds from now to the moment the lives are full, negative when that moment has passed. A 0
    // here means "full right now" and is stored as the current time, unlike nullopt.
    std::optional<int> full;
    std::optional<int> infinite;
};

// Writes the raw keys and bypasses UserData, so a case can start from states such as a stale full
// time or a negative count.
void Store(const LifeState& s) {
    const int now = game::Ulti::GetNowTime();
    engine::Prefs::SetInt("Velmorafunlovetc", s.count);
    engine::Prefs::SetInt("Velmorafunlovet", s.full ? now + *s.full : 0);
    engine::Prefs::SetInt("Velmoralovepower", s.infinite ? now + *s.infinite : 0);
}

// Reads the raw keys as well, because GetUserLoveCount would store a negative count back as 0 and
// hide what the call under test had left. The offsets match Store only while the virtual clock
// stands still between the two.
LifeState Stored() {
    const int now = game::Ulti::GetNowTime();
    LifeState s;
    s.count = engine::Prefs::GetInt("Velmorafunlovetc");
    // A stored 0 stays nullopt; without this test it would turn into the offset -now.
    if (int f = engine::Prefs::GetInt("Velmorafunlovet")) s.full = f - now;
    if (int e = engine::Prefs::GetInt("Velmoralovepower")) s.infinite = e - now;
    return s;
}

struct LifeCase {
    const char* name;
    LifeState before;
    std::function<void()> act;
    LifeState after;
    // Expected value of the fixture's refreshes counter. It is 0 in the cases that leave the state
    // as it was and 1 in those that change it.
    int refreshes;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of LifeCase; failures
// then show the case name instead of raw bytes.
void PrintTo(const LifeCase& c, std::ostream* os) { *os << c.name; }

class LivesOperations : public UserDataTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(LivesOperations, ChangeTheStoredLifeState) {
    const auto& c = GetParam();
    Store(c.before);
    c.act();
    const LifeState s = Stored();
    EXPECT_EQ(s.count, c.after.count);
    EXPECT_EQ(s.full, c.after.full);
    EXPECT_EQ(s.infinite, c.after.infinite);
    EXPECT_EQ(refreshes, c.refreshes);
}

// A spent life adds 1800 s to a running full time (1000 becomes 2800) and a returned one takes
// 1800 off. A full time already past is replaced: the count starts again from now. Only lives
// missing below five cost time, so 6 - 2 = 4 gives 1800, not 3600. During infinite lives a spend
// changes nothing, while an add first lifts the count to five, hence 2 becomes 6, with the full
// time of 5000 left alone. The name lambda needs unique names made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LivesOperations,
    ::testing::Values(
        LifeCase{"SpendFromFull", {5, {}, {}}, [] { UserData::DelLoveCount(1); }, {4, kLife, {}}, 1},
        LifeCase{"SpendWhileRefilling", {4, 1000, {}}, [] { UserData::DelLoveCount(1); }, {3, 2800, {}}, 1},
        LifeCase{"GiveBackWhileRefilling", {3, 2800, {}}, [] { UserData::AddLoveCount(1); }, {4, 1000, {}}, 1},
        LifeCase{"SpendWithStaleFullTime", {3, -500, {}}, [] { UserData::DelLoveCount(1); }, {2, kLife, {}}, 1},
        LifeCase{"AddAboveFull", {5, {}, {}}, [] { UserData::AddLoveCount(2); }, {7, {}, {}}, 1},
        LifeCase{"AddNothing", {3, 2800, {}}, [] { UserData::AddLoveCount(0); }, {3, 2800, {}}, 0},
        LifeCase{"SpendWithNoLives", {0, 9000, {}}, [] { UserData::DelLoveCount(1); }, {0, 9000, {}}, 0},
        LifeCase{"SpendWhileInfinite", {2, 5000, 600}, [] { UserData::DelLoveCount(1); }, {2, 5000, 600}, 0},
        LifeCase{"AddWhileInfinite", {2, 5000, 600}, [] { UserData::AddLoveCount(1); }, {6, 5000, 600}, 1},
        LifeCase{"OverspendStoresBelowZero", {1, 7200, {}}, [] { UserData::DelLoveCount(2); }, {-1, 10800, {}}, 1},
        LifeCase{"OnlyLivesBelowFullRefill", {6, {}, {}}, [] { UserData::DelLoveCount(2); }, {4, kLife, {}}, 1},
        LifeCase{"FillUp", {3, 2800, {}}, [] { UserData::AddLoveFull(); }, {5, {}, {}}, 1},
        LifeCase{"FillUpAboveFullDoesNothing", {6, {}, {}}, [] { UserData::AddLoveFull(); }, {6, {}, {}}, 0},
        LifeCase{"InfiniteFillsTheLives", {2, 5000, {}}, [] { UserData::AddLoveInfinite(1800); }, {5, {}, 1800}, 1},
        LifeCase{"InfiniteExtendsTheTimeLeft", {5, {}, 1000}, [] { UserData::AddLoveInfinite(1800); }, {5, {}, 2800}, 1},
        LifeCase{"InfiniteKeepsAboveFull", {7, {}, {}}, [] { UserData::AddLoveInfinite(60); }, {7, {}, 60}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The getter also repairs: it answers 0 for -1 and writes that 0 back, which the raw read
// confirms.
TEST_F(UserDataTest, OverspentLivesReadZeroAndStoreZero) {
    Store({-1, 10800, {}});
    EXPECT_EQ(UserData::GetUserLoveCount(), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Velmorafunlovetc"), 0);
}

// With no hook set the spend must still be carried out, from 5 to 4.
TEST_F(UserDataTest, AnEmptyTopBarHookIsSafe) {
    UserData::RefreshLiveHook = nullptr;
    Store({5, {}, {}});
    UserData::DelLoveCount(1);
    EXPECT_EQ(UserData::GetUserLoveCount(), 4);
}

struct RefillCase {
    const char* name;
    LifeState before;
    int elapsed;
    // Stored count after the refill, which can stay negative.
    int count;
    std::optional<int> full;  // relative to the new now
    // What RefillLoveCount returns: the seconds until the next life, or 0 when there is none to
    // wait for.
    int nextLife;
};
void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }

class LivesRefill : public UserDataTest, public ::testing::WithParamInterface<RefillCase> {};

// RefillLoveCount has to run before the raw read, since it is the call that writes the new count
// and clears a passed full time.
TEST_P(LivesRefill, GivesBackOneLifePerPeriod) {
    const auto& c = GetParam();
    Store(c.before);
    AdvanceSeconds(c.elapsed);
    EXPECT_EQ(UserData::RefillLoveCount(), c.nextLife);
    const LifeState s = Stored();
    EXPECT_EQ(s.count, c.count);
    EXPECT_EQ(s.full, c.full);
    // Kept last because this getter overwrites a negative stored count with 0.
    EXPECT_EQ(UserData::GetUserLoveCount(), std::max(c.count, 0));
}

// Five lives spent at once: full again 9000 s later.
constexpr LifeState kEmpty{0, 5 * kLife, {}};
// The count follows from the time left: 9000 - 1801 = 7199 s still covers four missing lives, so
// one is back and the next is due in 7199 - 3 * 1800 = 1799 s. Exactly on a period, 7200 s left,
// the wait is a whole 1800 and not 0. At the full time itself the count is still 4 with a wait of
// 0; one second later it is 5 and the full time is cleared. With no full time stored, the lives
// fill to five at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, LivesRefill,
    ::testing::Values(RefillCase{"NoTimePassed", kEmpty, 0, 0, 5 * kLife, kLife},
                      RefillCase{"OnePeriod", kEmpty, kLife, 1, 4 * kLife, kLife},
                      RefillCase{"OnePeriodAndASecond", kEmpty, kLife + 1, 1, 4 * kLife - 1, kLife - 1},
                      RefillCase{"TwoPeriods", kEmpty, 2 * kLife, 2, 3 * kLife, kLife},
                      RefillCase{"FivePeriodsFullTimeIsNow", kEmpty, 5 * kLife, 4, 0, 0},
                      RefillCase{"FivePeriodsAndASecond", kEmpty, 5 * kLife + 1, 5, {}, 0},
                      RefillCase{"LongAfter", kEmpty, 100000, 5, {}, 0},
                      RefillCase{"FreshStore", {0, {}, {}}, 0, 5, {}, 0},
                      RefillCase{"AboveFullClearsFullTime", {7, 100, {}}, 0, 7, {}, 0},
                      RefillCase{"OverspentCountsEveryMissingLife", {-1, 6 * kLife, {}}, 0, -1, 6 * kLife, kLife}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataTest, SpentLivesComeBackOverTime) {
    UserData::AddLoveFull();
    for (int i = 0; i < 5; ++i) UserData::DelLoveCount(1);
    EXPECT_EQ(UserData::GetUserLoveCount(), 0);
    const int expected[] = {1, 2, 3, 4, 4, 5};  // the fifth life shows one second after the full time
    for (int step = 0; step < 6; ++step) {
        // Five whole periods land exactly on the full time, 5 * 1800 = 9000 s after the spending;
        // the sixth step goes one second past it.
        AdvanceSeconds(step < 5 ? kLife : 1);
        UserData::RefillLoveCount();
        EXPECT_EQ(UserData::GetUserLoveCount(), expected[step]) << "step " << step;
    }
    EXPECT_EQ(UserData::BraskFullLoveTime(), 0);
}

// Infinite time fills the lives and drops the old full time of 5000, so the normal refill can
// start only with the first spend after the end.
TEST_F(UserDataTest, InfiniteLivesEnd) {
    Store({2, 5000, {}});
    UserData::AddLoveInfinite(1800);
    AdvanceSeconds(1799);
    EXPECT_EQ(UserData::GetLoveInfinite(), 1);
    EXPECT_EQ(UserData::GetUserLoveCount(), 5);
    // One second is left, so this spend must not lower the count.
    UserData::DelLoveCount(1);
    EXPECT_EQ(UserData::BraskLoveCount(), 5);

    // The end moment itself already counts as over: 1800 s after the start the answer is 0.
    AdvanceSeconds(1);
    EXPECT_EQ(UserData::GetLoveInfinite(), 0);
    // The -1 default tells a key that holds 0 from a key that is missing.
    EXPECT_EQ(engine::Prefs::GetInt("Velmoralovepower", -1), 0);  // the passed end is cleared
    EXPECT_EQ(UserData::GetUserLoveCount(), 5);
    UserData::DelLoveCount(1);
    EXPECT_EQ(UserData::GetUserLoveCount(), 4);
    EXPECT_EQ(UserData::BraskFullLoveTime(), Now() + kLife);
}

class TimedBoosters : public UserDataTest, public ::testing::WithParamInterface<int> {};

// The store holds the end time, not the time left, so 100 s left plus 30 minutes is written as now
// + 1900, and 1899 s later one second remains.
TEST_P(TimedBoosters, RunForTheirMinutesAndEnd) {
    const int id = GetParam();
    const std::string key = "Velmorasktimef" + std::to_string(id);
    UserData::addTimeSkill(id, 30);
    EXPECT_EQ(UserData::GetSkillTime(id), 1800);
    AdvanceSeconds(1700);
    UserData::addTimeSkill(id, 30);  // 100 s left: the minutes add to them
    EXPECT_EQ(engine::Prefs::GetInt(key), Now() + 1900);

    AdvanceSeconds(1899);
    EXPECT_EQ(UserData::GetSkillTime(id), 1);
    AdvanceSeconds(1);
    EXPECT_EQ(UserData::GetSkillTime(id), 0);
    EXPECT_EQ(engine::Prefs::GetInt(key, -1), 0);

    AdvanceSeconds(500);
    UserData::addTimeSkill(id, 1);  // after the end, the minutes start now
    EXPECT_EQ(UserData::GetSkillTime(id), 60);
    // Each id has its own key, so running one booster must leave the other two at 0.
    for (int other : {10, 11, 12}) {
        if (other != id) {
            EXPECT_EQ(UserData::GetSkillTime(other), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, TimedBoosters, ::testing::Values(10, 11, 12));

// Reading is what mends the store: both getters answer 0 and write 0 over the -5.
TEST_F(UserDataTest, DamagedNegativeEndsReadAsNone) {
    engine::Prefs::SetInt("Velmorasktimef10", -5);
    engine::Prefs::SetInt("Velmoralovepower", -5);
    EXPECT_EQ(UserData::GetSkillTime(10), 0);
    EXPECT_EQ(UserData::GetLoveInfinite(), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Velmorasktimef10", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Velmoralovepower", -1), 0);
}

} // namespace
} // namespace datatest
