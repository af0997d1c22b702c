// The clock service and the seeded generators.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "support/GameHarness.h"

using namespace engine;

// Checks calendar conversion, the virtual clocks and the random generators that the rest of the
// engine draws on. Clock, Engine and Random are reached through static calls, so the clock tests
// set them up through a harness and the generator tests seed them by hand. The clock tests move
// frames and wall time separately to show which value follows which. The random tests go from
// ranges, through whole seeded games, to exact first outputs.
TEST(DateTimeTest, CalendarRoundTrips) {
    struct Case {
        DateTime t;
        int64_t ms;
        // Days count from Sunday as 0, so Thursday, 1 January 1970, is 4.
        int dow;
    };
    // The cases take in the epoch itself, a leap day with milliseconds, and the last millisecond
    // before the epoch. That one is -1 and must give 23:59:59.999 of the day before, so the
    // division has to round down, not toward zero.
    for (Case c : {Case{{1970, 1, 1, 0, 0, 0, 0}, 0, 4}, Case{{2000, 2, 29, 12, 30, 15, 250}, 951827415250, 2},
                   Case{{1969, 12, 31, 23, 59, 59, 999}, -1, 3}, Case{{2026, 12, 31, 0, 0, 0, 0}, 1798675200000, 4}}) {
        EXPECT_EQ(c.t.ToMs(), c.ms);
        EXPECT_EQ(DateTime::FromMs(c.ms), c.t);
        EXPECT_EQ(c.t.DayOfWeek(), c.dow);
    }
    DateTime d{2026, 3, 5};
    // Month and day are padded to two digits, which keeps the key at eight characters.
    EXPECT_EQ(d.DayKey(), "20260305");
}

TEST(ClockTest, VirtualWallClockAdvancesWithFramesAndHonoursTheOffset) {
    DateTime start{2026, 5, 1, 23, 59, 0, 0}, end{2026, 5, 2, 0, 0, 0, 0};
    // The offset is in minutes: 23:59 UTC plus 120 is 01:59 on the next day, so the local day key
    // is already 2 May while UTC is still on 1 May.
    testsupport::GameHarness game(start.ToMs(), 120);
    EXPECT_EQ(Clock::LocalNow().DayKey(), "20260502");
    EXPECT_EQ(Clock::LocalNow().hour, 1);
    // 3600 frames of 1/60 s make the one minute left to midnight UTC.
    game.RunFrames(60 * 60);
    EXPECT_EQ(Clock::UtcNowMs(), end.ToMs());
    EXPECT_EQ(Clock::FrameCount(), 3600);
    EXPECT_NEAR(Clock::Time(), 60.0, 1e-3);
}

// The game milliseconds follow the frames' game steps, as routine waits do, whatever the wall clock does.
TEST(ClockTest, GameMillisecondsCountTheGameStepsAndIgnoreWallClockJumps) {
    testsupport::GameHarness game;
    EXPECT_EQ(Clock::GameMs(), 0);
    game.RunFrames(60);
    // Fractions must be carried from step to step: cutting each 16.67 ms step to 16 would give
    // 960, and rounding each to 17 would give 1020.
    EXPECT_EQ(Clock::GameMs(), 1000);  // sixty steps of 1/60 s add up to the whole second
    // Sets the wall clock back ten minutes; the next 30 frames must still add exactly 500 ms.
    Clock::SetVirtualUtcMs(Clock::UtcNowMs() - 10 * 60 * 1000);
    game.RunFrames(30);
    EXPECT_EQ(Clock::GameMs(), 1500);
    Clock::SetVirtualUtcMs(Clock::UtcNowMs() + 24LL * 3600 * 1000);
    Engine::Step(0.25f);  // a hitch: one long step
    EXPECT_EQ(Clock::GameMs(), 1750);
    EXPECT_NEAR(Clock::Time() * 1000, double(Clock::GameMs()), 1.0);
    Clock::SetTimeScale(0);  // paused game time: the game clock stands too
    game.RunFrames(10);
    EXPECT_EQ(Clock::GameMs(), 1750);
    Clock::SetTimeScale(1);
}

// Integer ranges leave out their upper end, while the float check lets the upper end through. An
// empty or reversed range returns its first argument, so Range(5, 2) gives 5.
TEST(RandomTest, RangesStayInBoundsAndDegenerateRangesGiveTheMinimum) {
    Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        float f = Random::Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    SystemRandom r(12345);
    for (int i = 0; i < 2000; ++i) {
        int v = r.Next(1, 11);
        EXPECT_GE(v, 1);
        EXPECT_LT(v, 11);
        double d = r.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(3, 3), 3);
}

namespace {
struct Owner : Component {};
// Draws once a frame, starting on the frame after it is launched, and stops at the first six. Both
// targets are written through pointers and must outlive the routine.
engine::Routine RollUntilSix(int* frames, std::vector<int>* draws) {
    for (;;) {
        co_await NextFrame();
        // The upper end is left out, so this gives 1 to 6.
        int v = Random::Range(1, 7);
        draws->push_back(v);
        if (v == 6) {
            *frames = int(Clock::FrameCount());
            co_return;
        }
    }
}
struct DiceRun {
    // Also serves as the finished flag: the routine writes it on frame 1 at the earliest, so 0
    // means still rolling.
    int frames = 0;
    std::vector<int> draws;
    std::vector<int> systemDraws;
};
// Each run gets its own harness and seed. The dice stop when the six comes or after 100 s, and a
// separate generator is sampled afterwards.
DiceRun PlayOnce(uint32_t seed) {
    testsupport::GameHarness game(testsupport::kDefaultUtcMs, 0, seed);
    DiceRun run;
    auto* o = GameObject::Create("dice")->AddComponent<Owner>();
    o->StartRoutine(RollUntilSix(&run.frames, &run.draws));
    game.RunUntil([&] { return run.frames != 0; }, 100.0f);
    SystemRandom fresh;  // seeded from the engine's stream
    for (int i = 0; i < 5; ++i) run.systemDraws.push_back(fresh.Next(100));
    return run;
}
} // namespace

TEST(RandomTest, SameSeedSameGame) {
    DiceRun a = PlayOnce(99), b = PlayOnce(99), c = PlayOnce(100);
    EXPECT_EQ(a.draws, b.draws);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.systemDraws, b.systemDraws);
    // Either list may differ: two seeds can roll the same short dice list by chance, for example a
    // six on the first throw.
    EXPECT_TRUE(a.draws != c.draws || a.systemDraws != c.systemDraws);
}

TEST(RandomTest, FreshGeneratorsLeaveTheSharedDrawsAlone) {
    auto draws = [](bool makeGenerators) {
        Random::InitState(5);
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) {
            // Making a generator takes a seed. If that came from the stream behind Range, each one
            // made would shift every later draw.
            if (makeGenerators) SystemRandom().Next();
            out.push_back(Random::Range(0, 1000));
        }
        return out;
    };
    EXPECT_EQ(draws(false), draws(true));
}

// Golden first outputs: a change to either generator or to the range mapping shows here first.
TEST(RandomTest, AFixedSeedGivesAFixedFirstSequence) {
    Random::InitState(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{83, 62, 95, 47, 94, 32, 35, 16}));
    std::vector<float> floats;
    for (int i = 0; i < 6; ++i) floats.push_back(Random::Range(-1.0f, 1.0f));
    EXPECT_EQ(floats, (std::vector<float>{-0.915163517f, 0.247695565f, 0.869853735f, 0.816740036f, 0.5770576f,
                                          -0.267999113f}));
    // Seeding again rewinds the stream to show the raw values behind the first integers:
    // 4076870683 leaves 83 when divided by 100, the first value expected above.
    Random::InitState(42);
    std::vector<uint32_t> raw;
    for (int i = 0; i < 4; ++i) raw.push_back(Random::NextUInt());
    EXPECT_EQ(raw, (std::vector<uint32_t>{4076870683u, 2922739962u, 1700172395u, 2620808347u}));

    SystemRandom r(42);
    std::vector<int> next;
    for (int i = 0; i < 4; ++i) next.push_back(r.Next());
    EXPECT_EQ(next, (std::vector<int>{1434747710, 302596119, 269548474, 1122627734}));
    std::vector<int> below;
    for (int i = 0; i < 6; ++i) below.push_back(r.Next(100));
    EXPECT_EQ(below, (std::vector<int>{16, 26, 72, 51, 17, 76}));
    // Compared exactly, with no tolerance, so a change in the last bits of the conversion shows
    // too.
    EXPECT_EQ(r.NextDouble(), 0.23458845831201805);
    EXPECT_EQ(r.NextDouble(), 0.25732139789374608);

    Random::InitState(42);
    SystemRandom fresh;  // seeded from the engine's seed stream
    std::vector<int> freshDraws;
    for (int i = 0; i < 6; ++i) freshDraws.push_back(fresh.Next(100));
    EXPECT_EQ(freshDraws, (std::vector<int>{23, 75, 73, 59, 35, 47}));
}
