/*
 * Plays one clip at a time: Play builds a fresh playhead, and AdvanceFrame moves it and sends its
 * events to the object's components. Play and Stop bump generation_, which tells an advance in
 * progress that a handler changed what plays.
 */
#include "platform/anim/LegacyAnimation.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

LegacyAnimation::LegacyAnimation() : Animated(this), clips_(std::make_shared<AnimationDescription>()) {}

void LegacyAnimation::SetClips(const std::string& assetName) {
    clipsName_ = assetName;
    // A clip already playing goes on unchanged, since the playhead holds its own copy. For
    // automatic play, set the clips before the component is enabled.
    clips_ = AnimationDescriptions::Get(assetName);
}

void LegacyAnimation::OnEnable() {
    if (playAutomatically_ && !defaultClip_.empty()) Play(defaultClip_);
}

bool LegacyAnimation::Play() { return Play(defaultClip_); }

bool LegacyAnimation::Play(const std::string& clip) {
    if (clip.empty()) return false;
    AnimationClipInfo info = clips_->Clip(clip);
    const bool loop = info.loop;
    playhead_ = ClipPlayhead(std::move(info), loop);
    current_ = clip;
    playing_ = true;
    startedFrame_ = Clock::FrameCount();
    generation_++;
    return true;
}

void LegacyAnimation::Stop() {
    // The playhead is kept, so time() still gives the place where the clip stopped; Play starts
    // over from 0.
    playing_ = false;
    generation_++;
}

void LegacyAnimation::Stop(const std::string& clip) {
    if (current_ == clip) Stop();
}

void LegacyAnimation::AdvanceFrame(float deltaSeconds) {
    if (!playing_) return;
    const uint64_t generation = generation_;
    Ref<Component> self(this);
    // In its starting frame a clip advances by 0, which still sends its events at time 0.
    const double dt = startedFrame_ == Clock::FrameCount() ? 0.0 : deltaSeconds;
    playhead_.Advance(
        dt,
        [&](const AnimationEventInfo& ev) {
            if (!gameObject().SendMessage(ev.name, ev.argument))
                Log::Warning("animation event \"" + ev.name + "\" of \"" + current_ + "\" has no receiver on \"" +
                             gameObject().name() + "\"");
            return self && generation == generation_;
        },
        [&] {
            if (playhead_.loop()) return true;
            // The playhead stays at the end, so time() then gives the clip's length.
            playing_ = false;
            return false;
        });
}

} // namespace engine
