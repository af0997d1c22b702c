#pragma once
// Where audio sources send their sound: the window backend plays it through the mixer; headless, the
// recording device keeps every play with its frame, for tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a clip on a voice; returns a voice id (> 0), or 0 when nothing plays.
    virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;

    static AudioDevice& Current();
    static void Install(std::unique_ptr<AudioDevice> device);
};

// Headless device: records every play and treats a voice as playing for the clip's length.
class RecordingAudioDevice : public AudioDevice {
public:
    struct PlayRecord {
        std::string clip;
        int64_t frame = 0;
        bool loop = false;
        float volume = 1;
    };
    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    const std::vector<PlayRecord>& plays() const { return plays_; }
    float VolumeOf(int voice) const;

private:
    struct Voice {
        std::string clip;
        double endsAt = 0;  // real time; loops never end
        bool loop = false, paused = false, stopped = false;
        float volume = 1;
        double pausedLeft = 0;
    };
    std::vector<PlayRecord> plays_;
    std::vector<Voice> voices_;  // voice id = index + 1
};

} // namespace engine
