#pragma once
// Music and sound effects by sound name. A name goes through the sound table to a clip file name; the
// clip is loaded once from "velmorasd/velmorasound<file>" and kept. Every source lives on one audio
// object that is made on first use and survives scene loads. Two stored switches turn music and
// effects on and off.
//
// Effects come in two kinds: Play2DME/PlayME/Bt use one reusable source per clip (a new play restarts
// it), Play3DME makes a short-lived source per play, at most 8 starts per clip within one second.
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "shell/AudioManageObj.h"

namespace game {

// Static music and effect player; never instantiated.
class AudioManage {
public:
    AudioManage() = delete;

    // Switches, stored as 1 (on) or 0 (off); on only when the stored value is 1. Writing only stores:
    // callers of the music switch follow it with PlayCurrentMg or StopAllMg.
    static bool orMusic();
    static void orMusic(bool on);
    static bool orMusicEffect();
    static void orMusicEffect(bool on);

    // Music
    // Remembers name as the current music (whatever the switch), pauses the music when asked, and
    // with music on plays the named track, fading it in.
    static void PlayM(const std::string& name, bool isStopLastBGM);
    static void BG_PlayLevel();  // the map's music
    static void BG_PlayGame();   // the board's music: one track for even levels, one for odd
    static void StopAllMg();     // pauses the music
    static void PlayCurrentMg(); // plays the remembered music again, if any

    // Effects; "quolt" is removed from every effect name.
    static void PlayME(const std::string& name);
    static void Play2DME(const std::string& name);
    // A one-shot effect on its own source; none when effects are off, the clip is missing or it already
    // started 8 times this second.
    static engine::AudioSource* Play3DME(const std::string& name);
    static void Bt();  // the button sound

    // The clip name ("velmorasound" + the sound table's file name) of a sound name.
    static std::string ClipName(const std::string& soundName);

    // State, none until the first play.
    static inline engine::Ref<engine::GameObject> musicGame;   // the persistent "AudioManageObj"
    static inline engine::Ref<AudioManageObj> musicGameObj;    // runs the fades
    static inline engine::Ref<engine::AudioSource> audioBgAS;  // the music source
    static inline std::string currentMg;                       // last name given to PlayM
    static inline std::map<std::string, engine::AudioClipRef> audioClip;                  // clips found
    static inline std::map<std::string, engine::Ref<engine::AudioSource>> catAudioSourceMEP;  // per clip
    static inline std::map<std::string, std::deque<int64_t>> _3dTimeME_Dic;  // recent one-shot starts (s)

    // Stored keys of the switches, and the most one-shot starts of a clip within one second.
    static constexpr const char* kMusicKey = "VelmoraMusic";
    static constexpr const char* kEffectKey = "VelmoraMusicEffect";
    static constexpr size_t kMaxStartsPerSecond = 8;

private:
    static void Init();
    static void Play2DM(const std::string& file);
    static void StopAllM();
    // The cached clip, or a fresh load of it (cached when found); false when there is none.
    static bool IsHaveAC(const std::string& clipName);
    static bool LoadAudio(const std::string& clipName);
    // The music source already carries this clip.
    static bool IsHaveAS(const engine::AudioClipRef& clip);
    static void Fade();
    static std::string SoundFile(const std::string& key);
};

} // namespace game
