// The game's entry point: the game in a window (or offscreen, for screenshots and benchmarks).
#include <charconv>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

#ifdef GAME_HAS_SDL
#include "platform/sdl/DemoScene.h"
#include "platform/sdl/SdlApp.h"
#endif
#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/host/PlayRecorder.h"
#include "play/flow/PlayChecks.h"
#include "shell/GameBoot.h"

namespace {
const char* kUsage =
    "usage: candy [--demo] [--offscreen] [--frames N] [--screenshot out.png] [--size WxH] [--no-audio]\n"
    "             [--frame-times] [--full-repaint] [--tap X,Y@F] [--drag X,Y:X2,Y2@F] [--key NAME@F]\n"
    "             [--record F]\n"
    "  --demo          the backend's demo scene instead of the game\n"
    "  --offscreen     draw with the software renderer into memory (no display needed)\n"
    "  --frames N      stop after N frames (1 or more)\n"
    "  --screenshot F  write the last frame to the PNG file F\n"
    "  --size WxH      window size in pixels, 64 to 8192 a side (default 540x960)\n"
    "  --frame-times   print the mean paint time of a frame at the end\n"
    "  --full-repaint  paint every frame whole, not only what changed\n"
    "  --tap X,Y@F     tap the window pixel X,Y just before frame F (scripted runs, screenshots)\n"
    "  --drag X,Y:X2,Y2@F  press at X,Y just before frame F, move to X2,Y2 over the next 4 frames and\n"
    "                  release there in the frame after\n"
    "  --key NAME@F    press a key (\"escape\", \"a\", ...) just before frame F\n"
    "  --record F      record the play to the file F as the game closes: its start, every frame's\n"
    "                  step and input, and the board before each press; the tests replay it\n"
    "                  headless (tests/replays/README.md)\n";

// Input scripted on the command line, fed to the engine just before its frame.
struct ScriptedInput {
    long frame = 0;
    bool tap = false, drag = false;
    float x = 0, y = 0, x2 = 0, y2 = 0;
    std::string key;
};
constexpr long kDragSteps = 4;
std::vector<ScriptedInput> script;

constexpr long kMaxFrame = std::numeric_limits<int>::max();
constexpr int kMinSide = 64, kMaxSide = 8192;  // window sides the renderer is asked for

// A whole decimal number in [lo, hi]: no sign but a leading '-', no spaces, nothing after it.
bool ParseLong(std::string_view s, long lo, long hi, long& out) {
    long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// A window pixel coordinate: a plain decimal number (a fraction allowed) inside the largest window.
bool ParseCoordinate(std::string_view s, float& out) {
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || end != s.data() + s.size() || !(v >= 0 && v <= float(kMaxSide))) return false;
    out = v;
    return true;
}

// "X,Y@F"
bool ParseTap(std::string_view s, ScriptedInput& in) {
    in.tap = true;
    const size_t at = s.rfind('@'), comma = s.find(',');
    return at != std::string_view::npos && comma < at && ParseCoordinate(s.substr(0, comma), in.x) &&
           ParseCoordinate(s.substr(comma + 1, at - comma - 1), in.y) && ParseLong(s.substr(at + 1), 1, kMaxFrame, in.frame);
}

// "X,Y:X2,Y2@F"
bool ParseDrag(std::string_view s, ScriptedInput& in) {
    in.drag = true;
    const size_t colon = s.find(':'), at = s.rfind('@');
    if (colon == std::string_view::npos || at == std::string_view::npos || colon > at) return false;
    ScriptedInput from, to;
    const std::string first = std::string(s.substr(0, colon)) + "@1", second = std::string(s.substr(colon + 1));
    if (!ParseTap(first, from) || !ParseTap(second, to)) return false;
    in.x = from.x, in.y = from.y, in.x2 = to.x, in.y2 = to.y, in.frame = to.frame;
    return in.frame <= kMaxFrame - kDragSteps - 1;
}

// "NAME@F"
bool ParseKey(std::string_view s, ScriptedInput& in) {
    const size_t at = s.rfind('@');
    if (at == std::string_view::npos || at == 0) return false;
    in.key.assign(s.substr(0, at));
    return ParseLong(s.substr(at + 1), 1, kMaxFrame, in.frame);
}

// "WxH"
bool ParseSize(std::string_view s, int& w, int& h) {
    const size_t x = s.find('x');
    long lw = 0, lh = 0;
    if (x == std::string_view::npos || !ParseLong(s.substr(0, x), kMinSide, kMaxSide, lw) ||
        !ParseLong(s.substr(x + 1), kMinSide, kMaxSide, lh))
        return false;
    w = int(lw), h = int(lh);
    return true;
}

void FeedScript() {
    const long next = long(engine::Clock::FrameCount()) + 1;
    for (const auto& in : script) {
        if (in.drag) {
            const long step = next - in.frame;
            if (step == 0) engine::Input::QueuePointerDown({in.x, in.y});
            const float t = float(step) / float(kDragSteps);
            if (step >= 1 && step <= kDragSteps)
                engine::Input::QueuePointerMove({in.x + (in.x2 - in.x) * t, in.y + (in.y2 - in.y) * t});
            if (step == kDragSteps + 1) engine::Input::QueuePointerUp({in.x2, in.y2});
            continue;
        }
        if (in.frame != next) continue;
        if (in.tap) {
            engine::Input::QueuePointerDown({in.x, in.y});
            engine::Input::QueuePointerUp({in.x, in.y});
        } else {
            engine::Input::QueueKey(in.key);
        }
    }
}

int Usage(int code) {
    std::fprintf(stderr, "%s", kUsage);
    return code;
}
} // namespace

int main(int argc, char** argv) {
#ifndef GAME_HAS_SDL
    std::fprintf(stderr, "candy: built without SDL2 (install libsdl2-dev and its image, ttf, mixer parts)\n");
    return 2;
#else
    engine::sdl::AppOptions options;
    bool demo = false;
    std::string record;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--demo") demo = true;
        else if (a == "--offscreen") options.offscreen = true;
        else if (a == "--no-audio") options.audio = false;
        else if (a == "--frame-times") options.reportFrameTimes = true;
        else if (a == "--full-repaint") options.fullRepaint = true;
        else if (a == "--help" || a == "-h") return Usage(0);
        else if (i + 1 >= argc) return Usage(2);  // every other option takes a value
        else if (a == "--screenshot") options.screenshot = argv[++i];
        else if (a == "--record") record = argv[++i];
        else if (a == "--frames") {
            long frames = 0;
            if (!ParseLong(argv[++i], 1, kMaxFrame, frames)) return Usage(2);
            options.frames = int(frames);
        } else if (a == "--size") {
            if (!ParseSize(argv[++i], options.width, options.height)) return Usage(2);
        } else if (a == "--tap" || a == "--key" || a == "--drag") {
            ScriptedInput in;
            const bool ok = a == "--tap" ? ParseTap(argv[++i], in) : a == "--drag" ? ParseDrag(argv[i + 1], in) : ParseKey(argv[++i], in);
            if (a == "--drag") ++i;
            if (!ok) return Usage(2);
            script.push_back(in);
        } else {
            return Usage(2);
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
    if (!record.empty()) {
        engine::PlayRecorder::Begin(start, 1, game::PlayChecks::Now);  // the game's own seed
        app.SetBeforeClose([record] {
            try {
                engine::PlayRecorder::Finish().WriteFile(record);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "candy: the play was not recorded: %s\n", e.what());
            }
        });
    }
    engine::SceneManager::LoadSceneNow(start);
    return app.Run();
#endif
}
