// The game's entry point: the game in a window (or offscreen, for screenshots and benchmarks).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

#ifdef GAME_HAS_SDL
#include "platform/sdl/DemoScene.h"
#include "platform/sdl/SdlApp.h"
#endif
#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "shell/GameBoot.h"

namespace {
const char* kUsage =
    "usage: candy [--demo] [--offscreen] [--frames N] [--screenshot out.png] [--size WxH] [--no-audio]\n"
    "             [--frame-times] [--tap X,Y@F] [--key NAME@F]\n"
    "  --demo          the backend's demo scene instead of the game\n"
    "  --offscreen     draw with the software renderer into memory (no display needed)\n"
    "  --frames N      stop after N frames\n"
    "  --screenshot F  write the last frame to the PNG file F\n"
    "  --size WxH      window size in pixels (default 540x960)\n"
    "  --frame-times   print the mean paint time of a frame at the end\n"
    "  --tap X,Y@F     tap the window pixel X,Y just before frame F (scripted runs, screenshots)\n"
    "  --key NAME@F    press a key (\"escape\", \"a\", ...) just before frame F\n";

// Input scripted on the command line, fed to the engine just before its frame.
struct ScriptedInput {
    long frame = 0;
    bool tap = false;
    float x = 0, y = 0;
    std::string key;
};
std::vector<ScriptedInput> script;

bool ParseTap(const char* s, ScriptedInput& in) {
    in.tap = true;
    return std::sscanf(s, "%f,%f@%ld", &in.x, &in.y, &in.frame) == 3 && in.frame > 0;
}
bool ParseKey(const char* s, ScriptedInput& in) {
    const char* at = std::strrchr(s, '@');
    if (!at || at == s) return false;
    in.key.assign(s, size_t(at - s));
    in.frame = std::atol(at + 1);
    return in.frame > 0;
}
void FeedScript() {
    const long next = long(engine::Clock::FrameCount()) + 1;
    for (const auto& in : script) {
        if (in.frame != next) continue;
        if (in.tap) {
            engine::Input::QueuePointerDown({in.x, in.y});
            engine::Input::QueuePointerUp({in.x, in.y});
        } else {
            engine::Input::QueueKey(in.key);
        }
    }
}

bool ParseSize(const char* s, int& w, int& h) { return std::sscanf(s, "%dx%d", &w, &h) == 2 && w > 0 && h > 0; }
} // namespace

int main(int argc, char** argv) {
#ifndef GAME_HAS_SDL
    std::fprintf(stderr, "candy: built without SDL2 (install libsdl2-dev and its image, ttf, mixer parts)\n");
    return 2;
#else
    engine::sdl::AppOptions options;
    bool demo = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--demo") demo = true;
        else if (a == "--offscreen") options.offscreen = true;
        else if (a == "--no-audio") options.audio = false;
        else if (a == "--frame-times") options.reportFrameTimes = true;
        else if (a == "--frames" && hasValue) options.frames = std::atoi(argv[++i]);
        else if (a == "--screenshot" && hasValue) options.screenshot = argv[++i];
        else if (a == "--size" && hasValue && ParseSize(argv[i + 1], options.width, options.height)) ++i;
        else if ((a == "--tap" || a == "--key") && hasValue) {
            ScriptedInput in;
            if (!(a == "--tap" ? ParseTap(argv[++i], in) : ParseKey(argv[++i], in))) {
                std::fprintf(stderr, "%s", kUsage);
                return 2;
            }
            script.push_back(in);
        }
        else {
            std::fprintf(stderr, "%s", kUsage);
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }
    engine::sdl::SdlApp app(options);
    if (!app.Open()) {
        std::fprintf(stderr, "candy: %s\n", app.error().c_str());
        return 3;
    }
    // The game's start scene once the game registers it; the backend's demo until then (or on request).
    const char* start = "velmoralogin";
    if (!demo) game::GameBoot::RegisterAll();
    if (!script.empty()) engine::Engine::SetPhaseHook(engine::FramePhase::BetweenFrames, "scripted-input", FeedScript);
    if (demo || !engine::SceneManager::Has(start)) {
        engine::sdl::DemoScene::Register();
        start = engine::sdl::DemoScene::kName;
    }
    engine::SceneManager::LoadSceneNow(start);
    return app.Run();
#endif
}
