// The game's entry point: the game in a window (or offscreen, for screenshots and benchmarks).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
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
#include "platform/core/Random.h"
#include "platform/host/PlayRecorder.h"
#include "play/flow/PlayChecks.h"
#include "shell/GameBoot.h"

#ifdef GAME_HAS_SDL
namespace {
const char* kUsage =
    "usage: candy [--demo] [--offscreen] [--frames N] [--screenshot out.png] [--size WxH] [--no-audio]\n"
    "             [--frame-times] [--full-repaint] [--tap X,Y@F] [--drag X,Y:X2,Y2@F] [--key NAME@F]\n"
    "             [--record F] [--seed N]\n"
    "  --demo          the backend's demo scene instead of the game\n"
    "  --offscreen     draw with the software renderer into memory (no display needed); needs --frames\n"
    "  --frames N      stop after N frames (1 or more; 60 frames are a second of game time)\n"
    "  --screenshot F  write the last frame to the PNG file F\n"
    "  --size WxH      window size in pixels, 64 to 8192 a side (default 540x960)\n"
    "  --frame-times   print the mean paint time of a frame at the end\n"
    "  --full-repaint  paint every frame whole, not only what changed\n"
    "  --tap X,Y@F     tap the window pixel X,Y just before frame F (scripted runs, screenshots)\n"
    "  --drag X,Y:X2,Y2@F  press at X,Y just before frame F, move to X2,Y2 over the next 4 frames and\n"
    "                  release there in the frame after\n"
    "  --key NAME@F    press a key just before frame F: escape (the back key), space, return, backspace,\n"
    "                  a to z or 0 to 9\n"
    "  --record F      record the play to the file F as the game closes: its start, every frame's\n"
    "                  step and input, and the board before each press; the tests replay it\n"
    "                  headless (tests/replays/README.md)\n"
    "  --seed N        deal the boards from the seed N (0 to 4294967295): one seed deals the same\n"
    "                  boards every run. A window run takes a fresh seed each launch; an offscreen\n"
    "                  run takes seed 1, so that its screenshots repeat\n";

// Input scripted on the command line, fed to the window's input just before its frame.
struct ScriptedInput {
    // Counted from 1: the parsers refuse a frame of 0, so the default never comes due.
    long frame = 0;
    // With neither flag set the entry is a key press, and `key` holds its name.
    bool tap = false, drag = false;
    float x = 0, y = 0, x2 = 0, y2 = 0;
    std::string key;
};
// A drag takes six frames: the press at F, moves at F+1 to F+4 and the release at F+5.
constexpr long kDragSteps = 4;
// Filled in command-line order by main, then scanned whole by FeedScript between frames. Entries
// are never removed; their frame number alone decides when they act.
std::vector<ScriptedInput> script;

// Frame numbers are parsed as long, but --frames is narrowed to an int, so the limit is int's and
// the cast cannot overflow.
constexpr long kMaxFrame = std::numeric_limits<int>::max();
constexpr int kMinSide = 64, kMaxSide = 8192;  // window sides the renderer is asked for

// A whole decimal number in [lo, hi]: no sign but a leading '-', no spaces, nothing after it.
bool ParseLong(std::string_view s, long lo, long hi, long& out) {
    long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars reports empty text and overflow through `ec` but stops quietly at the first
    // character it cannot use, so "12x" is caught only by the comparison of `end`. `out` is
    // written on success alone.
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// A window pixel coordinate: a plain decimal number (a fraction allowed) inside the largest window.
bool ParseCoordinate(std::string_view s, float& out) {
    float v = 0;
    // The fixed format leaves an exponent unread, so "1e3" stops at the 'e' and fails the end
    // check below.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    // The range test is written as a negated "inside" because from_chars also reads "nan", for
    // which every comparison is false: this form refuses it, while `v < 0 || v > max` would let it
    // through.
    if (ec != std::errc() || end != s.data() + s.size() || !(v >= 0 && v <= float(kMaxSide))) return false;
    out = v;
    return true;
}

// What each value must look like, said when one is refused.
const std::string kFrameRule = "the frame must be a whole number from 1 to " + std::to_string(kMaxFrame);
const std::string kPointRule = "must be X,Y@F with X and Y window pixels from 0 to " + std::to_string(kMaxSide) +
                               " and " + kFrameRule;

// Each parser answers "" for a value it takes, else why it refuses it.

// "X,Y@F"
std::string ParseTap(std::string_view s, ScriptedInput& in) {
    in.tap = true;
    // A missing comma gives npos, the largest size_t, so `comma < at` refuses it as well as a
    // comma after the '@'. For "120,300@5" the comma is at 3 and the '@' at 7, so Y is the three
    // characters from 4, "300".
    const size_t at = s.rfind('@'), comma = s.find(',');
    const bool ok = at != std::string_view::npos && comma < at && ParseCoordinate(s.substr(0, comma), in.x) &&
                    ParseCoordinate(s.substr(comma + 1, at - comma - 1), in.y) &&
                    ParseLong(s.substr(at + 1), 1, kMaxFrame, in.frame);
    return ok ? "" : kPointRule;
}

// "X,Y:X2,Y2@F"
std::string ParseDrag(std::string_view s, ScriptedInput& in) {
    in.drag = true;
    // The last frame allowed is five below kMaxFrame, so that the release at F+5 still has a valid
    // frame number.
    const std::string rule = "must be X,Y:X2,Y2@F with window pixels from 0 to " + std::to_string(kMaxSide) +
                             " and the frame a whole number from 1 to " + std::to_string(kMaxFrame - kDragSteps - 1);
    const size_t colon = s.find(':'), at = s.rfind('@');
    if (colon == std::string_view::npos || at == std::string_view::npos || colon > at) return rule;
    ScriptedInput from, to;
    // Both ends are read by ParseTap, so the first is given a dummy frame: "10,20:30,40@7" becomes
    // "10,20@1" and "30,40@7". The real frame comes from the second half.
    const std::string first = std::string(s.substr(0, colon)) + "@1", second = std::string(s.substr(colon + 1));
    if (!ParseTap(first, from).empty() || !ParseTap(second, to).empty()) return rule;
    // Only the coordinates and the frame are copied, as ParseTap has set the tap flag on both
    // scratch entries.
    in.x = from.x, in.y = from.y, in.x2 = to.x, in.y2 = to.y, in.frame = to.frame;
    return in.frame <= kMaxFrame - kDragSteps - 1 ? "" : rule;
}

// "NAME@F"
std::string ParseKey(std::string_view s, ScriptedInput& in) {
    const std::string rule = "must be NAME@F with NAME escape, space, return, backspace, a to z or 0 to 9 and " + kFrameRule;
    const size_t at = s.rfind('@');
    // An '@' at position 0 means an empty name.
    if (at == std::string_view::npos || at == 0) return rule;
    in.key.assign(s.substr(0, at));
    if (!engine::sdl::SdlInput::IsKeyName(in.key)) return "\"" + in.key + "\" is no key the game reads; it " + rule;
    return ParseLong(s.substr(at + 1), 1, kMaxFrame, in.frame) ? "" : rule;
}

// "WxH"
std::string ParseSize(std::string_view s, int& w, int& h) {
    const size_t x = s.find('x');
    // Both sides are parsed into locals first, so a refused size leaves `w` and `h` as they were.
    long lw = 0, lh = 0;
    if (x == std::string_view::npos || !ParseLong(s.substr(0, x), kMinSide, kMaxSide, lw) ||
        !ParseLong(s.substr(x + 1), kMinSide, kMaxSide, lh))
        return "must be WxH with each side a whole number of pixels from " + std::to_string(kMinSide) + " to " +
               std::to_string(kMaxSide);
    w = int(lw), h = int(lh);
    return "";
}

// Runs in the BetweenFrames phase and sends whatever is due for the coming frame. Entries due at
// the same frame are fed in the order they were given on the command line.
void FeedScript(engine::sdl::SdlInput& input) {
    const long next = long(engine::Clock::FrameCount()) + 1;
    for (const auto& in : script) {
        if (in.drag) {
            // The step is negative before the drag starts and above 5 once it is over, and then
            // none of the branches below act. For a drag from x 100 to 300 at frame 10, frame 11
            // is step 1 (t 0.25, x 150), frame 14 reaches 300 and frame 15 releases.
            const long step = next - in.frame;
            if (step == 0) input.Press({in.x, in.y});
            const float t = float(step) / float(kDragSteps);
            if (step >= 1 && step <= kDragSteps) input.Move({in.x + (in.x2 - in.x) * t, in.y + (in.y2 - in.y) * t});
            if (step == kDragSteps + 1) input.Release({in.x2, in.y2});
            continue;
        }
        if (in.frame != next) continue;
        if (in.tap) {
            // Press and release both go in ahead of the same frame, so a tap, unlike a drag, has
            // no later step to wait for.
            input.Press({in.x, in.y});
            input.Release({in.x, in.y});
        } else {
            engine::Input::QueueKey(in.key);
        }
    }
}

int Usage(int code) {
    // Help that was asked for goes to stdout; after an error the text goes to stderr, which keeps
    // it out of piped output. The code is handed back so that callers can return it directly.
    std::fprintf(code == 0 ? stdout : stderr, "%s", kUsage);
    return code;
}

// A command line the game refuses: what was wrong, then the usage.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "candy: %s\n", message.c_str());
    return Usage(2);
}
} // namespace
#endif

// Exit codes: 0 for --help, 2 for a refused command line or a build without SDL, 3 when the window
// cannot open or the game's data cannot be read, else whatever Run returns.
int main(int argc, char** argv) {
#ifndef GAME_HAS_SDL
    std::fprintf(stderr, "candy: built without SDL2 (install libsdl2-dev and its image, ttf, mixer parts)\n");
    return 2;
#else
    engine::sdl::AppOptions options;
    bool demo = false;
    std::string record;
    std::optional<uint32_t> seed;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--demo") demo = true;
        else if (a == "--offscreen") options.offscreen = true;
        else if (a == "--no-audio") options.audio = false;
        else if (a == "--frame-times") options.reportFrameTimes = true;
        else if (a == "--full-repaint") options.fullRepaint = true;
        else if (a == "--help" || a == "-h") return Usage(0);
        else if (a != "--screenshot" && a != "--record" && a != "--frames" && a != "--size" && a != "--tap" &&
                 a != "--key" && a != "--drag" && a != "--seed")
            return Refuse("unknown option " + a);
        else if (i + 1 >= argc) return Refuse(a + " needs a value");
        else {
            // The next argument is taken as the value whatever it looks like: "--record --demo"
            // records to a file named "--demo".
            const std::string value = argv[++i];
            std::string why;
            if (a == "--screenshot") {
                options.screenshot = value;
            } else if (a == "--record") {
                record = value;
            } else if (a == "--seed") {
                long n = 0;
                if (!ParseLong(value, 0, long(std::numeric_limits<uint32_t>::max()), n))
                    why = "must be a whole number from 0 to " + std::to_string(std::numeric_limits<uint32_t>::max());
                // A refused value still lands here as 0, but the check of `why` below returns
                // before the seed is used. If the option is repeated the last one counts, while
                // --tap, --drag and --key add up.
                seed = uint32_t(n);
            } else if (a == "--frames") {
                long frames = 0;
                if (!ParseLong(value, 1, kMaxFrame, frames)) why = "must be a whole number from 1 to " + std::to_string(kMaxFrame);
                options.frames = int(frames);
            } else if (a == "--size") {
                why = ParseSize(value, options.width, options.height);
            } else {
                ScriptedInput in;
                // Unknown names were refused above, so only the three scripted options get this
                // far.
                why = a == "--tap" ? ParseTap(value, in) : a == "--drag" ? ParseDrag(value, in) : ParseKey(value, in);
                script.push_back(in);
            }
            if (!why.empty()) return Refuse(a + " \"" + value + "\": " + why);
        }
    }
    // Zero frames can only mean that --frames was not given, since its parser starts at 1.
    if (options.offscreen && options.frames == 0)
        return Refuse("--offscreen needs --frames N: an offscreen run has no window to close, so it would never end");
    options.needsData = !demo;
    engine::sdl::SdlApp app(options);
    if (!app.Open()) {
        std::fprintf(stderr, "candy: %s\n", app.error().c_str());
        return 3;
    }
    // The game's start scene once the game registers it; the backend's demo until then (or on request).
    const char* start = "velmoralogin";
    if (!demo) {
        // Skipped for --demo, which therefore starts even when the game's data cannot be read.
        game::GameBoot::RegisterAll();
        // A table that cannot be read would leave a scene half built (a board with no level, a map
        // with no levels): the game stops at once instead, naming the file.
        if (const std::string fault = game::GameBoot::CheckData(); !fault.empty()) {
            std::fprintf(stderr, "candy: the game's data cannot be read: %s\n"
                                 "candy: rebuild it (scripts/play), or point GAME_DATA at an intact data folder\n",
                         fault.c_str());
            return 3;
        }
    }
    // The hook holds `app` by reference, which works because `app` lives in main until Run has
    // returned.
    if (!script.empty())
        engine::Engine::SetPhaseHook(engine::FramePhase::BetweenFrames, "scripted-input", [&app] { FeedScript(app.input()); });
    // Has must be asked after RegisterAll, or the game's own scene would not be found and the demo
    // would start instead.
    if (demo || !engine::SceneManager::Has(start)) {
        engine::sdl::DemoScene::Register();
        start = engine::sdl::DemoScene::kName;
    }
    // A player in a window meets new boards each launch; offscreen runs (screenshots, benchmarks,
    // window tests) keep the generator's own start unless told otherwise.
    if (!seed && !options.offscreen) seed = std::random_device{}();
    // Seeding has to come before the scene loads, so that its first random draws already follow
    // the seed.
    if (seed) engine::Random::InitState(*seed);
    if (!record.empty()) {
        // An offscreen run without --seed has no value here; it is recorded as seed 1, the one the
        // usage text names for such runs.
        engine::PlayRecorder::Begin(start, seed.value_or(1), game::PlayChecks::Now);
        // The path is captured by copy. A write that throws is reported on stderr and goes no
        // further, so the close carries on.
        app.SetBeforeClose([record] {
            try {
                engine::PlayRecorder::Finish().WriteFile(record);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "candy: the play was not recorded: %s\n", e.what());
            }
        });
    }
    // Loaded last, so that the script hook, the seed and the recorder are in place before the
    // scene's first frame.
    engine::SceneManager::LoadSceneNow(start);
    return app.Run();
#endif
}
