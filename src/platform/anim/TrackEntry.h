#pragma once
// One animation playing (or queued) on a skeleton track, with its own completion and event callbacks.
// A looping entry completes at the end of every cycle, a non-looping one once, then holds its end.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/ClipPlayhead.h"

namespace engine {

class TrackEntry;
using TrackEntryRef = std::shared_ptr<TrackEntry>;

class TrackEntry {
public:
    using CompleteFn = std::function<void(TrackEntry&)>;
    using EventFn = std::function<void(TrackEntry&, const AnimationEventInfo&)>;

    TrackEntry(int track, AnimationClipInfo clip, bool loop) : track_(track), playhead_(std::move(clip), loop) {}

    const std::string& animationName() const { return playhead_.clip().name; }
    int trackIndex() const { return track_; }
    bool loop() const { return playhead_.loop(); }
    float animationEnd() const { return playhead_.clip().length; }
    // Queued: seconds of the previous entry's play after which it starts. First on an empty track:
    // seconds it waits before starting.
    float delay() const { return delay_; }
    bool started() const { return started_; }
    // Seconds played (delay excluded), and the position inside the animation.
    double trackTime() const { return playhead_.time(); }
    double animationTime() const { return playhead_.clipTime(); }
    int completions() const { return playhead_.completions(); }
    bool IsComplete() const { return playhead_.completions() > 0; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Called for this entry only, before the skeleton's own callbacks.
    CompleteFn onComplete;
    EventFn onEvent;

private:
    friend class SkeletonBase;
    int track_ = 0;
    ClipPlayhead playhead_;
    float delay_ = 0;
    double waited_ = 0;
    bool started_ = true;
    int64_t setFrame_ = -1;
    float timeScale_ = 1;
};

} // namespace engine
