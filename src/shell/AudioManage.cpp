/*
 * Plays music and effects by sound name: the sound table gives the file, the clip is loaded and
 * cached on first use, and a source on the audio object or on a child of it plays it. Music has
 * one looping source that is faded in; effects use either a kept source per clip or a child object
 * that lives as long as its clip. The paths that play call Init when musicGame is empty, and must
 * do so before they touch a source.
 */
#include "shell/AudioManage.h"

#include <exception>
#include <string_view>

#include "data/DataGameAudio.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "platform/core/Log.h"
#include "platform/io/Prefs.h"
#include "platform/io/Resources.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
// Clears only what is held in memory; the two switches are in Prefs and stay as they were.
engine::StaticReset reset_("AudioManage", [] {
    AudioManage::musicGame.Reset();
    AudioManage::musicGameObj.Reset();
    AudioManage::audioBgAS.Reset();
    AudioManage::currentMg.clear();
    AudioManage::audioClip.clear();
    AudioManage::catAudioSourceMEP.clear();
    AudioManage::_3dTimeME_Dic.clear();
});

constexpr std::string_view kEffectTag = "quolt";
constexpr const char* kClipFolder = "velmorasd/";

// text with every occurrence of what removed.
std::string RemoveAll(const std::string& text, std::string_view what) {
    // One pass from left to right: "quoltobj_berrybox" becomes "obj_berrybox". Text that joins up
    // around a removed piece is not searched again. what must not be empty, or pos would never
    // move on.
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = text.find(what, pos)) != std::string::npos; pos = hit + what.size())
        out.append(text, pos, hit - pos);
    out.append(text, pos, std::string::npos);
    return out;
}

engine::AudioSource* AddSource(engine::GameObject& host) {
    auto* source = host.AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);  // every source here starts only when asked
    return source;
}
} // namespace

// ---- switches

bool AudioManage::orMusic() { return engine::Prefs::GetInt(kMusicKey, 1) == 1; }
void AudioManage::orMusic(bool on) { engine::Prefs::SetInt(kMusicKey, on ? 1 : 0); }
bool AudioManage::orMusicEffect() { return engine::Prefs::GetInt(kEffectKey, 1) == 1; }
void AudioManage::orMusicEffect(bool on) { engine::Prefs::SetInt(kEffectKey, on ? 1 : 0); }

// ---- the audio object and the clips

void AudioManage::Init() {
    auto* obj = engine::GameObject::Create("AudioManageObj");
    musicGame = obj;
    musicGameObj = obj->AddComponent<AudioManageObj>();
    obj->DontDestroyOnLoad();
    // The kept effect sources sat on the previous audio object, so each clip needs a new one on
    // this object.
    catAudioSourceMEP.clear();
    if (!audioBgAS) audioBgAS = AddSource(*obj);
}

std::string AudioManage::SoundFile(const std::string& key) {
    return DataGameAudio::Instance().GetKeyAndType(key, DataGameAudioType::name);
}

std::string AudioManage::ClipName(const std::string& soundName) {
    return std::string(DataGameAudio::kSoundPrefix) + SoundFile(soundName);
}

bool AudioManage::IsHaveAC(const std::string& clipName) {
    // Only found clips are cached, so a missing one is looked for again at every request.
    if (audioClip.count(clipName)) return true;
    return LoadAudio(clipName);
}

bool AudioManage::LoadAudio(const std::string& clipName) {
    try {
        engine::AudioClipRef clip = engine::Resources::LoadAudioClip(kClipFolder + clipName);
        if (!clip) return false;
        audioClip[clipName] = std::move(clip);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Info("UI LoadAudio error :" + clipName + e.what());
        return false;
    }
}

// ---- music

void AudioManage::PlayM(const std::string& name, bool isStopLastBGM) {
    // Stored before the switch is read, so PlayCurrentMg can start this track when music is turned
    // on later.
    currentMg = name;
    const std::string file = SoundFile(name);
    if (isStopLastBGM) StopAllM();
    if (orMusic()) Play2DM(file);
}

void AudioManage::BG_PlayLevel() { PlayM("velmorasoundbg_music_level", true); }

void AudioManage::BG_PlayGame() {
    // Level 7 gives 7 % 2 = 1 and the name ending in "game1"; level 12 gives "game0".
    PlayM("velmorasoundbg_music_game" + std::to_string(UserData::DB_SelectLevel() % 2), true);
}

void AudioManage::StopAllMg() { StopAllM(); }

void AudioManage::StopAllM() {
    if (audioBgAS) audioBgAS->Pause();
}

void AudioManage::PlayCurrentMg() {
    // PlayM gets a reference to currentMg itself here; its assignment then changes nothing.
    if (!currentMg.empty()) PlayM(currentMg, true);
}

// Reads audioBgAS without a check, so Init must have run; Play2DM sees to that.
bool AudioManage::IsHaveAS(const engine::AudioClipRef& clip) { return audioBgAS->clip() == clip; }

void AudioManage::Fade() { musicGameObj->StartRoutine(musicGameObj->BG(audioBgAS)); }

void AudioManage::Play2DM(const std::string& file) {
    const std::string clipName = DataGameAudio::kSoundPrefix + file;
    if (!musicGame) Init();
    if (!IsHaveAC(clipName)) return;  // the music stays paused
    // A reference into the map stays valid while other clips are added, as std::map does not move
    // its entries.
    const engine::AudioClipRef& clip = audioClip[clipName];
    if (!IsHaveAS(clip)) {
        audioBgAS->SetClip(clip);
        audioBgAS->SetLoop(true);
        Fade();
    }
    Fade();
    audioBgAS->Play();
}

// ---- effects

void AudioManage::PlayME(const std::string& name) {
    const std::string key = RemoveAll(name, kEffectTag);
    if (orMusicEffect()) Play2DME(key);
}

void AudioManage::Bt() { Play2DME("quoltbutton"); }

void AudioManage::Play2DME(const std::string& name) {
    const std::string key = RemoveAll(name, kEffectTag);
    if (!orMusicEffect()) return;
    const std::string clipName = ClipName(key);
    if (!musicGame) Init();
    if (!IsHaveAC(clipName)) return;
    // The first play of a clip inserts an empty entry here, which the block below fills through
    // the reference.
    engine::Ref<engine::AudioSource>& source = catAudioSourceMEP[clipName];
    if (!source) {
        source = AddSource(*musicGame);
        source->SetClip(audioClip[clipName]);
    }
    source->Play();
}

engine::AudioSource* AudioManage::Play3DME(const std::string& name) {
    const std::string key = RemoveAll(name, kEffectTag);
    if (!orMusicEffect()) return nullptr;
    const std::string clipName = ClipName(key);
    // Starts are counted by the clock's second, not over a sliding window: eight starts in second
    // 100 block a ninth until the clock reads 101, when all eight are dropped.
    const int64_t now = Ulti::GetCurrentSecond();
    if (_3dTimeME_Dic.count(clipName)) {
        // Forget the starts of earlier seconds, in every clip's queue.
        for (auto& [clip, starts] : _3dTimeME_Dic)
            while (!starts.empty() && starts.front() < now) starts.pop_front();
        if (_3dTimeME_Dic[clipName].size() >= kMaxStartsPerSecond) return nullptr;
    }
    if (!musicGame) Init();
    if (!IsHaveAC(clipName)) return nullptr;
    const engine::AudioClipRef& clip = audioClip[clipName];
    auto* child = engine::GameObject::Create(clipName, musicGame.Get());
    engine::AudioSource* source = AddSource(*child);
    source->SetClip(clip);
    source->Play();
    // Recorded only once the clip plays, so refused plays and missing clips do not use up the
    // limit.
    _3dTimeME_Dic[clipName].push_back(now);
    // The child and its source go after the clip's length, so a caller must not hold the returned
    // pointer beyond that.
    engine::GameObject::Destroy(child, clip->lengthSeconds);
    return source;
}

} // namespace game
