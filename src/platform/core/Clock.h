#pragma once
// The one clock service: the frame clock (delta, game time, real time, frames, game milliseconds) and
// the wall clock (UTC milliseconds, local date and time). Rule timers read the game milliseconds; only
// calendar rules read the wall clock. Headless, the wall clock is virtual: it starts at a chosen
// instant and advances exactly with the frames.
#include <cstdint>
#include <string>

namespace engine {

// A calendar date and time of day (proleptic Gregorian, no time zone of its own).
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    // Milliseconds since 1970-01-01 00:00:00 of the same calendar (negative before it).
    int64_t ToMs() const;
    static DateTime FromMs(int64_t ms);
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    // "yyyyMMdd".
    std::string DayKey() const;
    bool operator==(const DateTime&) const = default;
};

// Days from 1970-01-01 to the given date (negative before it).
int64_t DaysFromCivil(int year, int month, int day);

class Clock {
public:
    // Frame clock, in seconds.
    static float DeltaTime();          // game delta of this frame (scaled)
    static float UnscaledDeltaTime();  // real delta of this frame
    static double Time();              // game time since start
    static double RealTimeSinceStartup();
    static int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // The game clock in whole milliseconds: it advances by each frame's game step, exactly as the
    // routines' waits count, and never goes back, whatever the system clock does. Rule timers (guards,
    // the age of a special, pauses) and ids made from a time read it.
    static int64_t GameMs();
    // A game-clock stamp of something that never happened: further back than any rule's limit.
    static constexpr double kNeverMs = -1e12;

    // Wall clock.
    static int64_t UtcNowMs();
    static int64_t LocalNowMs();       // local date-time taken as a plain date-time, in ms since 1970
    static DateTime LocalNow();
    static DateTime UtcNow();

    // Backends: a virtual wall clock (headless, tests) or the operating system's.
    static void UseVirtualWallClock(int64_t utcStartMs, int localOffsetMinutes);
    static void UseSystemWallClock();
    static void SetVirtualUtcMs(int64_t utcMs);            // jump the virtual wall clock
    static void SetLocalOffsetMinutes(int minutes);

    // Called by the frame loop at the start of each frame with the real seconds since the last one.
    static void BeginFrame(float realDelta);
    // Back to time zero (tests).
    static void Reset();
};

} // namespace engine
