#pragma once
// Plays one clip on the current audio device: Play starts it from the beginning (cutting itself off),
// Pause/UnPause hold and resume it, and it plays once or loops. Sound runs on the real-time clock.
// With playOnAwake and a clip it starts whenever it is enabled; disabling or destroying it stops it.
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace engine {

class AudioSource : public Component {
public:
    const AudioClipRef& clip() const { return clip_; }
    // A different clip stops what plays.
    void SetClip(AudioClipRef clip);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Control; all do nothing without a clip.
    void Play();
    void Pause();
    void UnPause();
    void Stop();

    // Sounding now (not paused, not ended, not stopped).
    bool isPlaying() const;
    bool isPaused() const { return voice_ != 0 && paused_; }
    // Seconds into the clip (wrapping when looping); 0 when nothing plays or holds.
    float time() const;
    float clipLength() const { return clip_ ? clip_->lengthSeconds : 0.0f; }
    // The device voice, 0 when none.
    int voice() const { return voice_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioClipRef clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool playOnAwake_ = true;
    int voice_ = 0;
    bool paused_ = false;
    bool playingLoop_ = false;
    double startedAt_ = 0;
    double pausedAt_ = 0;
    double pausedTotal_ = 0;
};

} // namespace engine
