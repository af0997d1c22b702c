#pragma once
// Plays clips by name from a clip-set description, one at a time (the simple animation component):
// each clip loops or not as described, and its events call the method of the event's name on the
// object's components. With playAutomatically the default clip starts whenever the component is enabled.
#include <cstdint>
#include <string>

#include "platform/anim/Animated.h"
#include "platform/anim/AnimationDescriptions.h"
#include "platform/anim/ClipPlayhead.h"
#include "platform/core/Component.h"

namespace engine {

class LegacyAnimation : public Component, public Animated {
public:
    LegacyAnimation();

    void SetClips(const std::string& assetName);
    const std::string& clipsName() const { return clipsName_; }
    const std::string& defaultClip() const { return defaultClip_; }
    void SetDefaultClip(const std::string& clip) { defaultClip_ = clip; }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }

    // Starts the clip from its beginning (stopping any other); false without a clip name.
    bool Play();
    bool Play(const std::string& clip);
    void Stop();
    void Stop(const std::string& clip);

    bool isPlaying() const { return playing_; }
    bool IsPlaying(const std::string& clip) const { return playing_ && current_ == clip; }
    const std::string& currentClip() const { return current_; }
    double time() const { return playhead_.clipTime(); }

    void AdvanceFrame(float deltaSeconds) override;

protected:
    void OnEnable() override;

private:
    AnimationDescriptions::Ptr clips_;
    std::string clipsName_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    std::string current_;
    bool playing_ = false;
    ClipPlayhead playhead_;
    int64_t startedFrame_ = -1;
    uint64_t generation_ = 0;
};

} // namespace engine
