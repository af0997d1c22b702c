#pragma once
// Plays one described clip on the frame clock: keeps its time, and reports the events it passes and
// each end of the clip (every cycle when looping, once otherwise), in time order. The first advance
// after a start also reports the events at time 0, even when it advances by nothing.
#include <functional>

#include "platform/anim/AnimationDescription.h"

namespace engine {

class ClipPlayhead {
public:
    // Each returns false to stop the advance at once (its owner changed what plays).
    using EventFn = std::function<bool(const AnimationEventInfo&)>;
    using CompleteFn = std::function<bool()>;

    ClipPlayhead() = default;
    ClipPlayhead(AnimationClipInfo clip, bool loop) : clip_(std::move(clip)), loop_(loop) {}

    const AnimationClipInfo& clip() const { return clip_; }
    bool loop() const { return loop_; }
    // Seconds played since the start.
    double time() const { return time_; }
    // Position inside the clip: wraps when looping, holds at the end otherwise.
    double clipTime() const;
    // Played fraction of the current cycle (1 once a non-looping clip has ended).
    double normalizedTime() const;
    int completions() const { return completions_; }
    bool finished() const { return !loop_ && completions_ > 0; }

    // False when a callback stopped it.
    bool Advance(double seconds, const EventFn& onEvent, const CompleteFn& onComplete);

private:
    AnimationClipInfo clip_;
    bool loop_ = false;
    double time_ = 0;
    bool begun_ = false;
    int completions_ = 0;
};

} // namespace engine
