/*
 * Plays clips on SDL2_mixer channels and hands out voice numbers for them. Play loads the clip
 * through Chunk, starts it on a channel and records the pairing in two maps, voice to channel and
 * channel to voice. The other calls go through ChannelOf, which answers -1 once the channel
 * belongs to a later voice, so an old number cannot disturb a new sound. On a silent device no
 * voice is ever recorded, and so none of these calls reaches the mixer functions.
 */
#include "platform/sdl/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/sdl/SdlLibraries.h"

namespace engine::sdl {

namespace {
constexpr int kChannels = 32;
// MIX_MAX_VOLUME is 128, so 0.5 becomes 64; values outside 0 to 1 are clamped.
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// SDL2_mixer, loaded when a device is first opened: with its decoders it brings some thirty more
// libraries, which a run without sound (offscreen, --no-audio) would load for nothing at start-up.
struct Mixer {
    // decltype takes just the type from the SDL_mixer header; the function is not referenced, so
    // the program does not have to link with the library.
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;

    // The last argument is the time limit in milliseconds; -1 means none.
    int PlayChannel(int channel, Mix_Chunk* chunk, int loops) const { return PlayChannelTimed(channel, chunk, loops, -1); }
};

// The mixer's functions, loaded once and kept for the process; null when the library is missing.
const Mixer* LoadMixer() {
    // The initialiser of a static runs once, so a failed load is remembered as null and not tried
    // again.
    static const Mixer* loaded = [] () -> const Mixer* {
        std::string error;  // SDL_GetError still tells the device why
        void* lib = OpenLibrary({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"}, error);
        if (!lib) return nullptr;
        static Mixer m;
        bool ok = Bind(lib, "Mix_Init", m.Init) && Bind(lib, "Mix_Quit", m.Quit) && Bind(lib, "Mix_OpenAudio", m.OpenAudio) &&
                  Bind(lib, "Mix_CloseAudio", m.CloseAudio) && Bind(lib, "Mix_AllocateChannels", m.AllocateChannels) &&
                  Bind(lib, "Mix_LoadWAV_RW", m.LoadWAV_RW) && Bind(lib, "Mix_FreeChunk", m.FreeChunk) &&
                  Bind(lib, "Mix_PlayChannelTimed", m.PlayChannelTimed) && Bind(lib, "Mix_HaltChannel", m.HaltChannel) &&
                  Bind(lib, "Mix_Pause", m.Pause) && Bind(lib, "Mix_Resume", m.Resume) && Bind(lib, "Mix_Volume", m.Volume) &&
                  Bind(lib, "Mix_Playing", m.Playing);
        // One missing function makes the whole library unusable, so callers need to test the table
        // alone and not its single pointers.
        return ok ? &m : nullptr;
    }();
    return loaded;
}
} // namespace

MixerAudioDevice::MixerAudioDevice(bool openDevice) {
    if (!openDevice) return;
    const Mixer* mix = LoadMixer();
    if (!mix) {
        Log::Info(std::string("audio: SDL2_mixer not found, playing silently (") + SDL_GetError() + ")");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no audio system, playing silently (") + SDL_GetError() + ")");
        return;
    }
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("audio: no audio device, playing silently (") + SDL_GetError() + ")");
        // Undoes the steps above in reverse. open_ stays false, so the destructor does not undo
        // them a second time.
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    mix->AllocateChannels(kChannels);
    // 0 marks a channel without a voice; real voices count from 1.
    channelVoice_.assign(kChannels, 0);
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!open_) return;
    const Mixer* mix = LoadMixer();
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open. LoadMixer cannot be null here, as open_ was set only after it succeeded.
    mix->HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) mix->FreeChunk(chunk);
    mix->CloseAudio();
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::Chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    // The 1 makes the mixer close the file stream itself, whether or not loading succeeds.
    Mix_Chunk* chunk = LoadMixer()->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) Log::Warning("audio: clip not readable, silent: " + file + " (" + SDL_GetError() + ")");
    // A null is stored too, so an unreadable file is tried and warned about once.
    chunks_[file] = chunk;
    return chunk;
}

// A voice that ended by itself still has its channel here until another voice takes it; IsPlaying
// therefore asks the mixer as well.
int MixerAudioDevice::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    int ch = it->second;
    return ch >= 0 && ch < int(channelVoice_.size()) && channelVoice_[ch] == voice ? ch : -1;
}

int MixerAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    if (!open_ || clip.file.empty()) return 0;
    const Mixer* mix = LoadMixer();
    Mix_Chunk* chunk = Chunk(clip.file);
    if (!chunk) return 0;
    int ch = mix->PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) {  // every channel busy: take the oldest voice's channel
        // Voice numbers only grow, so the smallest is the oldest: with 7, 3, 9 on the channels,
        // channel 1 is taken.
        auto oldest = std::min_element(channelVoice_.begin(), channelVoice_.end());
        ch = int(oldest - channelVoice_.begin());
        mix->HaltChannel(ch);
        ch = mix->PlayChannel(ch, chunk, loop ? -1 : 0);
        if (ch < 0) return 0;
    }
    // A channel keeps the volume of its previous voice, so it is set on each start.
    mix->Volume(ch, MixVolume(volume));
    int voice = nextVoice_++;
    // Voices that ended on this channel are forgotten here, along with their paused marks;
    // otherwise both collections would grow with every sound.
    std::erase_if(voiceChannel_, [&](const auto& kv) {
        if (kv.second == ch) paused_.erase(kv.first);
        return kv.second == ch;
    });
    channelVoice_[ch] = voice;
    voiceChannel_[voice] = ch;
    return voice;
}

void MixerAudioDevice::Stop(int voice) {
    // The channel is looked up before the voice is erased, as ChannelOf needs the entry.
    int ch = ChannelOf(voice);
    if (ch >= 0) LoadMixer()->HaltChannel(ch);
    voiceChannel_.erase(voice);
    paused_.erase(voice);
}

void MixerAudioDevice::Pause(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) {
        LoadMixer()->Pause(ch);
        paused_.insert(voice);
    }
}

void MixerAudioDevice::Resume(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) LoadMixer()->Resume(ch);
    paused_.erase(voice);
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) LoadMixer()->Volume(ch, MixVolume(volume));
}

bool MixerAudioDevice::IsPlaying(int voice) const {
    int ch = ChannelOf(voice);
    // The mixer reports a paused channel as playing, hence the separate set.
    return ch >= 0 && LoadMixer()->Playing(ch) && !paused_.count(voice);  // a paused voice is not playing
}

} // namespace engine::sdl
