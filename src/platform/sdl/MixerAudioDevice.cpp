#include "platform/sdl/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine::sdl {

namespace {
constexpr int kChannels = 32;
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
} // namespace

MixerAudioDevice::MixerAudioDevice(bool openDevice) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no audio system, playing silently (") + SDL_GetError() + ")");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("audio: no audio device, playing silently (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::Chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Warning("audio: clip not readable, silent: " + file + " (" + Mix_GetError() + ")");
    chunks_[file] = chunk;
    return chunk;
}

int MixerAudioDevice::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    int ch = it->second;
    return ch >= 0 && ch < int(channelVoice_.size()) && channelVoice_[ch] == voice ? ch : -1;
}

int MixerAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    if (!open_ || clip.file.empty()) return 0;
    Mix_Chunk* chunk = Chunk(clip.file);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) {  // every channel busy: take the oldest voice's channel
        auto oldest = std::min_element(channelVoice_.begin(), channelVoice_.end());
        ch = int(oldest - channelVoice_.begin());
        Mix_HaltChannel(ch);
        ch = Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
        if (ch < 0) return 0;
    }
    Mix_Volume(ch, MixVolume(volume));
    int voice = nextVoice_++;
    std::erase_if(voiceChannel_, [&](const auto& kv) {
        if (kv.second == ch) paused_.erase(kv.first);
        return kv.second == ch;
    });
    channelVoice_[ch] = voice;
    voiceChannel_[voice] = ch;
    return voice;
}

void MixerAudioDevice::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
    voiceChannel_.erase(voice);
    paused_.erase(voice);
}

void MixerAudioDevice::Pause(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) {
        Mix_Pause(ch);
        paused_.insert(voice);
    }
}

void MixerAudioDevice::Resume(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
    paused_.erase(voice);
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool MixerAudioDevice::IsPlaying(int voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) && !paused_.count(voice);  // a paused voice is not playing
}

} // namespace engine::sdl
