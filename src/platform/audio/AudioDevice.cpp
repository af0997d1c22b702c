/*
 * Holds the one current audio device and implements the recording device, which plays no sound but
 * answers as if it did. Each Play adds both a permanent record and a voice, and the voice's end
 * time on the real-time clock decides whether it still counts as playing. Calls with an unknown
 * voice id are ignored or answered with false or 0.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/core/Clock.h"
#include "platform/core/Statics.h"

namespace engine {

namespace {
std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}
// Each test starts with a fresh recording device.
StaticReset reset_("AudioDevice", [] { Installed() = std::make_unique<RecordingAudioDevice>(); });
} // namespace

// ---- current device

AudioDevice& AudioDevice::Current() {
    auto& d = Installed();
    // Created on first use, so callers get a device even before any Install.
    if (!d) d = std::make_unique<RecordingAudioDevice>();
    return *d;
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    // Replacing the device destroys the old one, so a reference obtained from Current must not be
    // kept across this call.
    Installed() = device ? std::move(device) : std::make_unique<RecordingAudioDevice>();
}

// ---- recording device

int RecordingAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    plays_.push_back({clip.name, Clock::FrameCount(), loop, volume});
    Voice v;
    v.clip = clip.name;
    v.loop = loop;
    v.volume = volume;
    v.endsAt = Clock::RealTimeSinceStartup() + double(clip.lengthSeconds);
    voices_.push_back(v);
    // Voices are never removed, so the new size is a unique id and leaves 0 free to mean none.
    return int(voices_.size());
}

void RecordingAudioDevice::Stop(int voice) {
    if (voice > 0 && size_t(voice) <= voices_.size()) voices_[size_t(voice) - 1].stopped = true;
}

void RecordingAudioDevice::Pause(int voice) {
    if (voice <= 0 || size_t(voice) > voices_.size()) return;
    Voice& v = voices_[size_t(voice) - 1];
    if (v.stopped || v.paused) return;
    v.paused = true;
    // Keeps the remaining time: a 3 s clip started at 0 and paused at 1 stores 2, and resuming at
    // 10 moves its end to 12.
    v.pausedLeft = v.endsAt - Clock::RealTimeSinceStartup();
}

void RecordingAudioDevice::Resume(int voice) {
    if (voice <= 0 || size_t(voice) > voices_.size()) return;
    Voice& v = voices_[size_t(voice) - 1];
    if (!v.paused) return;
    v.paused = false;
    v.endsAt = Clock::RealTimeSinceStartup() + v.pausedLeft;
}

void RecordingAudioDevice::SetVolume(int voice, float volume) {
    if (voice > 0 && size_t(voice) <= voices_.size()) voices_[size_t(voice) - 1].volume = volume;
}

bool RecordingAudioDevice::IsPlaying(int voice) const {
    if (voice <= 0 || size_t(voice) > voices_.size()) return false;
    const Voice& v = voices_[size_t(voice) - 1];
    if (v.stopped || v.paused) return false;
    return v.loop || Clock::RealTimeSinceStartup() < v.endsAt - 1e-6;
}

float RecordingAudioDevice::VolumeOf(int voice) const {
    if (voice <= 0 || size_t(voice) > voices_.size()) return 0;
    return voices_[size_t(voice) - 1].volume;
}

} // namespace engine
