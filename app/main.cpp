// The game's entry point: the game in a window (or offscreen, for screenshots and benchmarks).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Engine.h"
#include "platform/SceneManager.h"

#ifdef GAME_HAS_SDL
#include "platform/sdl/DemoScene.h"
#include "platform/sdl/SdlApp.h"
#endif
#if __has_include("shell/GameBoot.h")
#include "shell/GameBoot.h"
#define GAME_HAS_BOOT 1
#endif

namespace {
const char* kUsage =
    "usage: candy [--demo] [--offscreen] [--frames N] [--screenshot out.png] [--size WxH] [--no-audio]\n"
    "             [--frame-times]\n"
    "  --demo          the backend's demo scene instead of the game\n"
    "  --offscreen     draw with the software renderer into memory (no display needed)\n"
    "  --frames N      stop after N frames\n"
    "  --screenshot F  write the last frame to the PNG file F\n"
    "  --size WxH      window size in pixels (default 540x960)\n"
    "  --frame-times   print the mean paint time of a frame at the end\n";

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
#ifdef GAME_HAS_BOOT
    if (!demo) game::GameBoot::RegisterAll();
#endif
    if (demo || !engine::SceneManager::Has(start)) {
        engine::sdl::DemoScene::Register();
        start = engine::sdl::DemoScene::kName;
    }
    engine::SceneManager::LoadSceneNow(start);
    return app.Run();
#endif
}
