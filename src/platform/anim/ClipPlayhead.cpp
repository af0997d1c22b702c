/*
 * Moves a clip's time forward and calls back for each event and clip end inside the step. Time and
 * counters are updated before the callbacks run, and a callback returning false ends the advance
 * without another look at the members, so it may replace the playhead it was called from.
 */
#include "platform/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kEps = 1e-5;   // frame steps add up with rounding; a time this close counts as reached
constexpr int kMaxCycles = 10000;
} // namespace

double ClipPlayhead::clipTime() const {
    const double length = clip_.length;
    if (!loop_) return std::min(time_, length);
    const double t = std::fmod(time_, length);
    return t < 0 ? t + length : t;
}

double ClipPlayhead::normalizedTime() const { return clip_.length > 0 ? clipTime() / clip_.length : 1.0; }

bool ClipPlayhead::Advance(double seconds, const EventFn& onEvent, const CompleteFn& onComplete) {
    const double start = time_, end = time_ + std::max(seconds, 0.0);
    const bool first = !begun_;
    begun_ = true;
    time_ = end;
    // The step covers times after start up to and including end, both shifted by kEps, so a time
    // on the border of two steps is reported once, by the earlier.
    auto passed = [&](double t) { return (first ? t >= -kEps : t > start + kEps) && t <= end + kEps; };
    const double length = clip_.length;

    if (!loop_) {
        for (const auto& ev : clip_.events)
            if (passed(ev.time) && onEvent && !onEvent(ev)) return false;
        if (completions_ == 0 && end + kEps >= length) {
            completions_ = 1;
            if (onComplete && !onComplete()) return false;
        }
        return true;
    }
    const long firstCycle = std::max(0L, long(std::floor(start / length)) - 1);
    // With length 1, going from 0.9 to 2.1 visits cycles 0 to 2 and reports ends at 1 and 2. Past
    // the kMaxCycles cap time_ still moves the whole way, but later cycles go unreported.
    const long lastCycle = std::min(firstCycle + kMaxCycles, long(std::floor((end + kEps) / length)));
    for (long c = firstCycle; c <= lastCycle; ++c) {
        const double base = double(c) * length;
        for (const auto& ev : clip_.events)
            if (passed(base + ev.time) && onEvent && !onEvent(ev)) return false;
        if (passed(base + length)) {
            completions_++;
            if (onComplete && !onComplete()) return false;
        }
    }
    return true;
}

} // namespace engine
