// Write bounds of progress, coins and booster stocks, and the fixed unlock levels.
#include <string>

#include "UserDataFixture.h"

using game::PlayPropsSkvelmoraillType;
using game::PropsSkillType;
using game::UserData;

namespace datatest {
namespace {

// A setter, a written value, and what the getter answers afterwards.
struct BoundCase {
    const char* name;
    std::function<void(int)> write;
    std::function<int()> read;
    int written;
    // What the getter must answer after the write, which differs from written when a bound
    // applies.
    int stored;
};
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class WriteBounds : public UserDataTest, public ::testing::WithParamInterface<BoundCase> {};

// A value outside a limit the setter does not have must come back unchanged, e.g. -5 for the coin
// jar, which is limited only from above.
TEST_P(WriteBounds, ApplyOnlyTheirOwnBound) {
    const auto& c = GetParam();
    c.write(c.written);
    EXPECT_EQ(c.read(), c.stored);
}

// Expands to two initialisers, the write and read fields of BoundCase. This works because setter
// and getter are overloads of one name, told apart by the int argument.
#define PROPERTY(name) [](int v) { UserData::name(v); }, [] { return UserData::name(); }
// The level box is held at the goal stored at that moment, which is 10 in a fresh store, so 12
// becomes 10. The free reward index does not stop at its limit but starts over: 4 stays 4 and 5
// becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteBounds,
    ::testing::Values(BoundCase{"CoinJarAtMost6000", PROPERTY(DB_JingZhuCoinCount), 7000, 6000},
                      BoundCase{"CoinJarNoLowerBound", PROPERTY(DB_JingZhuCoinCount), -5, -5},
                      BoundCase{"CoinJarAt6000", PROPERTY(DB_JingZhuCoinCount), 6000, 6000},
                      BoundCase{"CoinsUnbounded", PROPERTY(DB_Coin), -50, -50},
                      BoundCase{"CoinsLarge", PROPERTY(DB_Coin), 2000000000, 2000000000},
                      BoundCase{"LevelBoxAtMostGoal", PROPERTY(DB_BraskLevelBoxNumber), 12, 10},
                      BoundCase{"LevelBoxBelowGoal", PROPERTY(DB_BraskLevelBoxNumber), 9, 9},
                      BoundCase{"LevelBoxGoalAtMost10000", PROPERTY(DB_BraskLevelBoxPassNumber), 10010, 10000},
                      BoundCase{"LevelBoxGoalRaised", PROPERTY(DB_BraskLevelBoxPassNumber), 20, 20},
                      BoundCase{"FreeRewardFifthRestarts", PROPERTY(DB_BraskFreeRewardIndex), 5, 0},
                      BoundCase{"FreeRewardFourthKept", PROPERTY(DB_BraskFreeRewardIndex), 4, 4},
                      BoundCase{"PassLevelUnbounded", PROPERTY(DB_PassLevel), 12000, 12000}),
    [](const auto& info) { return std::string(info.param.name); });
#undef PROPERTY

// The goal has to be written first. Against the default goal of 10, the 25 would be cut to 10.
TEST_F(UserDataTest, LevelBoxBoundFollowsTheStoredGoal) {
    UserData::DB_BraskLevelBoxPassNumber(30);
    UserData::DB_BraskLevelBoxNumber(25);
    EXPECT_EQ(UserData::DB_BraskLevelBoxNumber(), 25);
    UserData::DB_BraskLevelBoxNumber(31);
    EXPECT_EQ(UserData::DB_BraskLevelBoxNumber(), 30);
}

// The third argument is a change, not a new stock, and the call returns the stock after it: 5,
// then 5 - 1 = 4.
TEST_F(UserDataTest, BoosterStockAddsAndNeverFallsBelowZero) {
    const auto t = PropsSkillType::PropsSkill_3;
    EXPECT_EQ(UserData::DB_PropsSkill(t, true, 5), 5);
    EXPECT_EQ(UserData::DB_PropsSkill(t, true, -1), 4);
    EXPECT_EQ(UserData::DB_PropsSkill(t, false, 7), 4);  // without the flag only reads
    UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0, true, 3);
    // 3 - 10 stops at 0, and the raw read below shows that 0 is also what was stored.
    EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0, true, -10), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Velmorask1230", -1), 0);

    const auto p = PlayPropsSkvelmoraillType::PlayPropsSkill_1;
    EXPECT_EQ(UserData::DB_PlayPropsSkill(p, true, 2), 2);
    EXPECT_EQ(UserData::DB_PlayPropsSkill(p, true, -3), 0);
    EXPECT_EQ(UserData::DB_PlayPropsSkill(p, false, 9), 0);
}

// 2147483600 + 100 does not fit an int, so the stock stops at 2147483647 instead of wrapping to a
// negative number. From -40, adding 1 gives -39, which is raised to 0.
TEST_F(UserDataTest, StockFromAnEditedStoreStaysInRange) {
    engine::Prefs::SetInt("Velmorask1231", 2147483600);
    EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_1, true, 100), 2147483647);
    engine::Prefs::SetInt("Velmorask1231", -40);
    EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_1, true, 1), 0);
}

// In these calls the save flag comes before the value: (t, false, true) only reads, while (t,
// true, false) stores false.
TEST_F(UserDataTest, FlagsAndStarsWriteOnlyWithTheSaveFlag) {
    const auto t = PropsSkillType::PropsSkill_2;
    EXPECT_FALSE(UserData::DB_PropsSkill_OpenState(t, false, true));
    EXPECT_TRUE(UserData::DB_PropsSkill_OpenState(t, true, true));
    // Still false after the line above, since the UI flag is kept apart from the open state.
    EXPECT_FALSE(UserData::DB_PropsSkill_OpenState_UI(t, false, true));
    EXPECT_TRUE(UserData::DB_PropsSkill_OpenState_UI(t, true, true));
    EXPECT_FALSE(UserData::DB_PropsSkill_OpenState_UI(t, true, false));

    UserData::DB_LevelStar(12, true, 2);
    // Without the save flag the 3 is ignored and the stored 2 is returned.
    EXPECT_EQ(UserData::DB_LevelStar(12, false, 3), 2);
    EXPECT_EQ(UserData::DB_LevelStar(12, true, 3), 3);
    EXPECT_EQ(UserData::DB_LevelStar(13, false, 0), 0);
}

// The levels do not rise with the booster number: PropsSkill_2 opens at 14, before PropsSkill_1 at
// 17. The value cast from 5 gets 14 too.
TEST_F(UserDataTest, UnlockLevels) {
    EXPECT_EQ(UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_0), 8);
    EXPECT_EQ(UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_1), 17);
    EXPECT_EQ(UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_2), 14);
    EXPECT_EQ(UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_3), 19);
    EXPECT_EQ(UserData::GetPropsOpenLevel(PropsSkillType(5)), 14);
    EXPECT_EQ(UserData::GetPlayPropsOpenLevel(), 11);
    EXPECT_EQ(UserData::JingZhuOpenLevel(), 35);
    EXPECT_EQ(UserData::CatOpenLevel(), 21);
}

} // namespace
} // namespace datatest
