// Random draws, shuffles and booster/reward conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/Ulti.h"
#include "support/TestEnvironment.h"

using game::PlayPropsSkvelmoraillType;
using game::PropsSkillType;
using game::RewardType;
using game::Ulti;

namespace {

// Checks Ulti's draws and shuffles against results replayed by hand from the engine's generators.
// Those generators are global state, so the fixture resets the engine services before each test,
// and a test that compares two sequences calls InitState with the same seed before each of them.
// The usual path is to seed, compute the expected order, seed again, call Ulti and compare. The
// enum conversions at the end use no random state and therefore run without the fixture.
class UltiRandom : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetEngineServices(testsupport::kDefaultUtcMs, 0, 7); }
};

TEST_F(UltiRandom, RandomIntStaysInRangeAndReachesEveryValue) {
    // The upper bound is exclusive, so the range 3 to 4 holds the single value 3.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Ulti::RandomInt(3, 4), 3);
    std::set<int> seen;
    // The range holds seven values, 2 to 8. With 2000 draws, missing one of them by chance is
    // practically impossible, so a set of size 7 shows that both ends can be reached.
    for (int i = 0; i < 2000; ++i) {
        int v = Ulti::RandomInt(2, 9);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 9);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(UltiRandom, RandomIntUsesSixEngineDraws) {
    // Five draws fill the array and a sixth picks one of them.
    engine::Random::InitState(99);
    // The order of draws matters: all five values come first, then the index 0 to 4 that selects
    // one. Drawing the index earlier would give different numbers from the same seed.
    int draws[5];
    for (int& d : draws) d = engine::Random::Range(0, 1000);
    const int expected = draws[engine::Random::Range(0, 5)];
    // The raw value after the sixth draw marks the position in the stream. If RandomInt used one
    // draw more or fewer, the comparison at the end would see a different number, even if the
    // returned value happened to match.
    const uint32_t after = engine::Random::NextUInt();

    engine::Random::InitState(99);
    EXPECT_EQ(Ulti::RandomInt(0, 1000), expected);
    EXPECT_EQ(engine::Random::NextUInt(), after);
}

// Compares contents regardless of order. The parameters are copies, so sorting leaves the caller's
// lists alone, and duplicates count: {1, 1, 2} differs from {1, 2, 2}.
template <class T>
bool SameItems(std::vector<T> a, std::vector<T> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

TEST_F(UltiRandom, ListShufflesArePermutationsReproducibleBySeed) {
    const std::vector<int> pieces{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<engine::Vec2> cells;
    // Each x is unique, so sorting by x alone restores the original order. The y values repeat 0,
    // 1, 2, and comparing whole cells afterwards shows that x and y moved together.
    for (int i = 0; i < 8; ++i) cells.emplace_back(float(i), float(i % 3));
    auto byRow = [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; };

    // Seeds once and then runs three shuffles on one stream, so their order is part of the result.
    // The address checks require each call to shuffle in place and return its own argument, not a
    // copy.
    auto run = [&](uint32_t seed) {
        engine::Random::InitState(seed);
        auto p = pieces;
        auto c1 = cells, c2 = cells;
        EXPECT_EQ(&Ulti::UpsetArr(p), &p);
        EXPECT_EQ(&Ulti::RObjV(c1), &c1);
        EXPECT_EQ(&Ulti::UpsetArr(c2), &c2);
        return std::make_tuple(p, c1, c2);
    };
    auto [p, c1, c2] = run(5);
    EXPECT_TRUE(SameItems(p, pieces));
    for (auto* c : {&c1, &c2}) {
        auto sorted = *c;
        std::sort(sorted.begin(), sorted.end(), byRow);
        EXPECT_EQ(sorted, cells);
    }
    // A function that did nothing would pass the permutation checks; this rules that out for seed
    // 5.
    EXPECT_NE(p, pieces);
    EXPECT_EQ(run(5), std::make_tuple(p, c1, c2));
}

// Each shuffle draws its swap partners from its own generator: RandomInt for pieces and RObjV's
// cells, a fresh general-purpose generator per step for UpsetArr's cells, and the engine's range for
// Shuffle (which walks backwards).
TEST_F(UltiRandom, EachShuffleDrawsFromItsOwnGenerator) {
    const std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8};
    const int n = int(items.size());
    // Replays the forward walk: slot i swaps with a partner from i to n - 1, possibly itself. With
    // {0, 1, 2} and partners 2, 1, 2 the first step gives {2, 1, 0} and the other two change
    // nothing. The last slot still costs a draw.
    auto forward = [&](auto draw) {
        auto v = items;
        for (int i = 0; i < n; ++i) std::swap(v[i], v[draw(i)]);
        return v;
    };
    // Puts the number in x and a constant in y, so a cell list can be compared directly with an
    // order of integers.
    auto asCells = [](const std::vector<int>& v) {
        std::vector<engine::Vec2> cells;
        for (int x : v) cells.emplace_back(float(x), 0.0f);
        return cells;
    };

    for (uint32_t seed : {3u, 11u, 29u}) {
        engine::Random::InitState(seed);
        const auto byRandomInt = forward([&](int i) { return Ulti::RandomInt(i, n); });
        engine::Random::InitState(seed);
        // A new generator is built at every step, inside the lambda. The comparison relies on
        // InitState making these generators repeatable too.
        const auto byFresh = forward([&](int i) { return engine::SystemRandom().Next(i, n); });
        engine::Random::InitState(seed);
        auto backward = items;
        // Picks from the first length items and moves the pick to the end of that part. Nine items
        // take eight draws, since a part of length 1 needs none.
        for (int length = n; length > 1; --length)
            std::swap(backward[engine::Random::Range(0, length)], backward[length - 1]);

        auto pieces = items;
        auto rowCells = asCells(items), freshCells = asCells(items);
        auto shuffled = items;
        // Each shuffle needs its own reseed; without it, it would start where the previous one
        // left the stream and could not match its replay.
        engine::Random::InitState(seed);
        Ulti::UpsetArr(pieces);
        engine::Random::InitState(seed);
        Ulti::RObjV(rowCells);
        engine::Random::InitState(seed);
        Ulti::UpsetArr(freshCells);
        engine::Random::InitState(seed);
        // A length of -1 means the whole list, as the replay over all n items confirms.
        Ulti::Shuffle(shuffled, -1);

        EXPECT_EQ(pieces, byRandomInt) << seed;
        EXPECT_EQ(rowCells, asCells(byRandomInt)) << seed;
        EXPECT_EQ(freshCells, asCells(byFresh)) << seed;
        EXPECT_EQ(shuffled, backward) << seed;
        EXPECT_NE(byRandomInt, byFresh) << seed;  // the cases above tell the generators apart
        EXPECT_NE(byRandomInt, backward) << seed;
    }
}

TEST_F(UltiRandom, EmptyAndSingleListsShuffleToThemselves) {
    std::vector<int> none, one{42};
    std::vector<engine::Vec2> noCells, oneCell{{1, 2}};
    EXPECT_TRUE(Ulti::UpsetArr(none).empty());
    EXPECT_EQ(Ulti::UpsetArr(one), std::vector<int>{42});
    EXPECT_TRUE(Ulti::RObjV(noCells).empty());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Ulti::UpsetArr(oneCell), (std::vector<engine::Vec2>{{1, 2}}));
}

TEST_F(UltiRandom, ShuffleLengthZeroOrOneChangesNothing) {
    const std::vector<std::string> items{"a", "b", "c", "d"};
    // Zero is a real length here, unlike -1, and a length of 1 leaves only slot 0 to swap with
    // itself.
    for (int length : {0, 1}) {
        auto copy = items;
        Ulti::Shuffle(copy, length);
        EXPECT_EQ(copy, items) << length;
    }
}

TEST_F(UltiRandom, ShuffleWholeArrayCanMoveEveryItem) {
    const std::vector<std::string> items{"a", "b", "c", "d"};
    bool movedAll = false;
    // With four distinct items, 9 of the 24 orders leave none in place, so 200 seeds are ample for
    // an even shuffle. A shuffle that skipped a slot would never succeed. The loop stops at the
    // first hit.
    for (uint32_t seed = 1; seed <= 200 && !movedAll; ++seed) {
        engine::Random::InitState(seed);
        auto copy = items;
        Ulti::Shuffle(copy, -1);
        EXPECT_TRUE(SameItems(copy, items));
        movedAll = copy[0] != "a" && copy[1] != "b" && copy[2] != "c" && copy[3] != "d";
    }
    EXPECT_TRUE(movedAll);
}

TEST_F(UltiRandom, ShuffleLeavesItemsFromLengthOnInPlace) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        std::array<int, 5> a{1, 2, 3, 4, 5};
        // Length 3 limits the swaps to indexes 0 to 2, so the values 4 and 5 must stay put for
        // every seed.
        Ulti::Shuffle(std::span<int>(a), 3);
        EXPECT_EQ(a[3], 4);
        EXPECT_EQ(a[4], 5);
    }
}

TEST_F(UltiRandom, ShuffleLengthBeyondTheArrayThrows) {
    std::vector<int> a{1, 2, 3};
    EXPECT_THROW(Ulti::Shuffle(a, 4), std::out_of_range);
    // The list is unchanged after the exception, so the length has to be checked before the first
    // swap.
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
}

TEST(UltiConvert, BoosterAndRewardTypesMapByNumber) {
    EXPECT_EQ(Ulti::PropsToRewardType(PropsSkillType::PropsSkill_0), RewardType::Reward01);
    EXPECT_EQ(Ulti::PropsToRewardType(PropsSkillType::PropsSkill_2), RewardType::Reward03);
    // Reward044 pairs with PropsSkill_3, while the similarly named Reward04 pairs with
    // PlayPropsSkill_0. The enum type of the argument selects the overload; the way back needs two
    // function names because both start from RewardType.
    EXPECT_EQ(Ulti::PropsToRewardType(PropsSkillType::PropsSkill_3), RewardType::Reward044);
    EXPECT_EQ(Ulti::PropsToRewardType(PlayPropsSkvelmoraillType::PlayPropsSkill_0), RewardType::Reward04);
    EXPECT_EQ(Ulti::PropsToRewardType(PlayPropsSkvelmoraillType::PlayPropsSkill_2), RewardType::Reward06);
    EXPECT_EQ(Ulti::RewardTypeToProps(RewardType::Reward044), PropsSkillType::PropsSkill_3);
    EXPECT_EQ(Ulti::RewardTypeToProps(RewardType::Reward02), PropsSkillType::PropsSkill_1);
    EXPECT_EQ(Ulti::RewardTypeToPlayProps(RewardType::Reward05), PlayPropsSkvelmoraillType::PlayPropsSkill_1);
}

} // namespace
