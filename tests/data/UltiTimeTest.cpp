// The game's clocks on the virtual wall clock: local plain date-time, rounding, day and time texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "data/Ulti.h"
#include "WallClock.h"
#include "support/TestEnvironment.h"

using game::Ulti;

namespace {

// Sets the virtual UTC clock and a zone offset, then checks what Ulti's time functions return for
// that instant. The functions differ in scale: GetTimeStamp and GetNowTime round local seconds
// since 1970, GetCurrentSecond cuts local seconds since year one, and gethaomiao ignores the
// offset. Their values must therefore not be mixed. There is no shared fixture, so each test
// resets the services itself before reading a clock.
struct StampCase {
    const char* name;
    int64_t utcMs;
    int offsetMinutes;
    int64_t expected;  // local seconds since 1970
};
// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes.
void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }

class UltiTimeStamp : public ::testing::TestWithParam<StampCase> {};

TEST_P(UltiTimeStamp, RoundsLocalSecondsHalfToEven) {
    const auto& c = GetParam();
    testsupport::ResetEngineServices(c.utcMs, c.offsetMinutes);
    EXPECT_EQ(Ulti::GetTimeStamp(), std::to_string(c.expected));
    // The text keeps the full 64-bit value, while the int is clamped: 2147483648 becomes
    // 2147483647.
    EXPECT_EQ(Ulti::GetNowTime(), int(std::clamp<int64_t>(c.expected, INT_MIN, INT_MAX)));
}

constexpr int64_t kEven = 1773576000;  // 2026-03-15 12:00:00 UTC
INSTANTIATE_TEST_SUITE_P(
    Cases, UltiTimeStamp,
    ::testing::Values(StampCase{"EvenHalfStays", kEven * 1000 + 500, 0, kEven},
                      StampCase{"OddHalfGoesUp", (kEven + 1) * 1000 + 500, 0, kEven + 2},
                      StampCase{"BelowHalfDown", (kEven + 1) * 1000 + 499, 0, kEven + 1},
                      StampCase{"AboveHalfUp", kEven * 1000 + 501, 0, kEven + 1},
                      StampCase{"ZoneOffsetKept", kEven * 1000, 120, kEven + 7200},
                      StampCase{"WestOfUtc", kEven * 1000 + 500, -330, kEven - 19800},
                      StampCase{"SecondOfJanuary1970IsOneDay", 0, 24 * 60, 86400},
                      StampCase{"LocalBefore1970", 0, -60, -3600},
                      StampCase{"Past2038NowTimeSaturates", 2147483648LL * 1000, 0, 2147483648LL}),
    [](const auto& info) { return std::string(info.param.name); });

class UltiLocalClock : public ::testing::TestWithParam<int> {};

// At local 23:59:59.999 the day and time texts show today; one millisecond later, tomorrow.
TEST_P(UltiLocalClock, DayTextSwitchesAtLocalMidnight) {
    const int offset = GetParam();
    // The instant is built from local parts, so every offset starts at the same local time.
    testsupport::ResetEngineServices(datatest::UtcForLocal(2026, 3, 15, 23, 59, 59, 999, offset), offset);
    EXPECT_EQ(Ulti::GetNowTime_Day(), "20260315");
    EXPECT_EQ(Ulti::GetNowTime_Hours(), "23_59_59");
    const int64_t secondBefore = Ulti::GetCurrentSecond();

    engine::Clock::SetVirtualUtcMs(engine::Clock::UtcNowMs() + 1);
    EXPECT_EQ(Ulti::GetNowTime_Day(), "20260316");
    EXPECT_EQ(Ulti::GetNowTime_Hours(), "00_00_00");
    // Going from .999 to .000 crosses one whole second, so the count rises by exactly one.
    EXPECT_EQ(Ulti::GetCurrentSecond(), secondBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Offsets, UltiLocalClock, ::testing::Values(0, 120, -300, 345, -720, 840));

TEST(UltiClock, CurrentSecondCountsLocalSecondsFromYearOneDroppingFractions) {
    // 62135596800 s lie between 0001-01-01 and 1970-01-01.
    testsupport::ResetEngineServices(kEven * 1000 + 999, 60);
    // The 999 ms are dropped, where GetTimeStamp would round up; the 60-minute offset adds 3600.
    EXPECT_EQ(Ulti::GetCurrentSecond(), 62135596800LL + kEven + 3600);
    testsupport::ResetEngineServices(0, 0);
    EXPECT_EQ(Ulti::GetCurrentSecond(), 62135596800LL);
}

TEST(UltiClock, MillisecondsAreUtcWholeNumbers) {
    testsupport::ResetEngineServices(0, 180);
    engine::Clock::BeginFrame(1.2345f);
    // The frame adds about 1234.5 ms and the fraction is cut. The offset of 180 minutes leaves no
    // trace.
    EXPECT_EQ(Ulti::gethaomiao(), 1234.0);

    testsupport::ResetEngineServices(kEven * 1000 + 7, -480);
    EXPECT_EQ(Ulti::gethaomiao(), double(kEven * 1000 + 7));
}

} // namespace
