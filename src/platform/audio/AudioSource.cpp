/*
 * Drives a single device voice and keeps its own clock readings, from which time() works out the
 * position in the clip. Play records the start, Pause the moment of holding, and UnPause adds the
 * held span to a total that is later subtracted. A voice of 0 means nothing was started or it was
 * stopped.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Clock.h"

namespace engine {

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) AudioDevice::Current().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    Stop();
    voice_ = AudioDevice::Current().Play(*clip_, loop_, volume_);
    // Remembers the mode this voice started with, so a later SetLoop does not change how time()
    // wraps.
    playingLoop_ = loop_;
    paused_ = false;
    startedAt_ = Clock::RealTimeSinceStartup();
    pausedTotal_ = 0;
}

void AudioSource::Pause() {
    // A voice that has already ended cannot be paused, so isPaused stays false for it.
    if (!voice_ || paused_ || !isPlaying()) return;
    AudioDevice::Current().Pause(voice_);
    paused_ = true;
    pausedAt_ = Clock::RealTimeSinceStartup();
}

void AudioSource::UnPause() {
    if (!voice_ || !paused_) return;
    AudioDevice::Current().Resume(voice_);
    paused_ = false;
    pausedTotal_ += Clock::RealTimeSinceStartup() - pausedAt_;
}

void AudioSource::Stop() {
    if (voice_) AudioDevice::Current().Stop(voice_);
    voice_ = 0;
    paused_ = false;
}

bool AudioSource::isPlaying() const { return voice_ && !paused_ && AudioDevice::Current().IsPlaying(voice_); }

float AudioSource::time() const {
    if (!clip_ || !voice_ || (!paused_ && !isPlaying())) return 0;
    const double now = paused_ ? pausedAt_ : Clock::RealTimeSinceStartup();
    // Started at 10, held from 12 to 15 and read at 16, this gives 3; a looping 2 s clip then
    // reports 1.
    const double played = std::max(0.0, now - startedAt_ - pausedTotal_);
    const double length = clip_->lengthSeconds;
    if (length <= 0) return 0;
    return float(playingLoop_ ? std::fmod(played, length) : std::min(played, length));
}

} // namespace engine
