#pragma once
// The audio device of the window app: clips play on SDL2_mixer channels, each file decoded once and
// kept. A clip whose file is missing or unreadable is silent; without a sound card, everything is.
// The mixer library is loaded when a device is first opened, not at start-up.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine::sdl {

class MixerAudioDevice : public AudioDevice {
public:
    // Opens the mixer; when no device can be opened (or openDevice is false) the device stays
    // silent: Play answers 0.
    explicit MixerAudioDevice(bool openDevice = true);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    bool open() const { return open_; }

    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    Mix_Chunk* Chunk(const std::string& file);
    // The channel that still plays this voice, or -1.
    int ChannelOf(int voice) const;

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: the file could not be read
    std::map<int, int> voiceChannel_;           // voice -> channel it was started on
    std::vector<int> channelVoice_;             // channel -> the voice it plays now
    std::set<int> paused_;
    int nextVoice_ = 1;
};

} // namespace engine::sdl
