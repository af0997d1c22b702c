/*
 * Builds a PlayLog by listening to the engine instead of driving it. Begin captures the start and
 * installs an input watch and two phase hooks; these append input, size changes and checks to the
 * timeline and count the frame steps. Finish adds the end check, removes the listeners and hands
 * the log over. All of it works on one shared state, so a new Begin discards a recording still
 * under way.
 */
#include "platform/host/PlayRecorder.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"
#include "platform/host/Application.h"
#include "platform/io/Prefs.h"

namespace engine {

namespace {

constexpr const char* kHook = "play recorder";

struct RecorderState {
    bool on = false;
    PlayLog log;
    PlayRecorder::Checks checks;
    int width = 0, height = 0;  // the screen as last recorded
    int64_t base = 0;           // the engine's frame count when recording began: frames count from 1 after it
};
RecorderState& S() {
    static RecorderState s;
    return s;
}

// Input and size changes belong to the frame that comes next; frames count from the recording's start.
int64_t NextFrame() { return Clock::FrameCount() + 1 - S().base; }

void Add(PlayLog::Entry e) { S().log.timeline.push_back(std::move(e)); }

void Check(PlayLog::Entry::Kind kind, int64_t frame) {
    PlayLog::Entry e;
    e.kind = kind;
    e.frame = frame;
    if (S().checks) e.values = S().checks();
    // The stored values are hashed only at the end, so a difference in them shows up in the last
    // check and not at a move.
    if (kind == PlayLog::Entry::Kind::End) e.values.push_back({"stored", PlayRecorder::StoredHash()});
    Add(std::move(e));
}

void OnInput(const InputEvent& in) {
    const int64_t frame = NextFrame();
    // Before a press, what the player saw: the state the last frame left.
    if (in.kind == InputEvent::Kind::PointerDown) {
        const auto& t = S().log.timeline;
        const bool checked = !t.empty() && t.back().kind == PlayLog::Entry::Kind::Check && t.back().frame == frame;
        if (!checked) Check(PlayLog::Entry::Kind::Check, frame);
    }
    PlayLog::Entry e;
    e.frame = frame;
    e.input = in;
    Add(std::move(e));
}

// Before each frame: a new screen size; after the clocks advanced: the frame's step.
void BeforeFrame() {
    auto& s = S();
    if (Screen::width() == s.width && Screen::height() == s.height) return;
    s.width = Screen::width(), s.height = Screen::height();
    PlayLog::Entry e;
    e.kind = PlayLog::Entry::Kind::Size;
    e.frame = NextFrame();
    e.width = s.width, e.height = s.height;
    Add(std::move(e));
}

// Equal steps in a row share one entry: three frames of 1/60 and one of 1/30 give two entries,
// with counts 3 and 1. The comparison is exact because a replay has to run with the very same
// step.
void CountStep() {
    auto& steps = S().log.steps;
    const float step = Clock::UnscaledDeltaTime();
    if (!steps.empty() && steps.back().seconds == step) steps.back().frames++;
    else steps.push_back({step, 1});
}

// Leaves the log in place, as Finish takes it only after stopping. Calling it when nothing is
// recorded does nothing.
void Stop() {
    if (!S().on) return;
    Input::SetQueueWatch({});
    Engine::RemovePhaseHook(FramePhase::BetweenFrames, kHook);
    Engine::RemovePhaseHook(FramePhase::UiEvents, kHook);
    S().on = false;
}

StaticReset reset_("PlayRecorder", [] {
    // Stop has to come first: once the state is replaced, "on" is false and the watch and hooks
    // would stay installed.
    Stop();
    S() = RecorderState{};
});

} // namespace

void PlayRecorder::Begin(const std::string& scene, uint32_t seed, Checks checks) {
    Stop();
    auto& s = S();
    s = RecorderState{};
    PlayLog::Start& start = s.log.start;
    start.scene = scene;
    start.seed = seed;
    start.width = s.width = Screen::width();
    start.height = s.height = Screen::height();
    start.utcMs = Clock::UtcNowMs();
    // The two clock readings may lie some milliseconds apart, so the offset is rounded: 7200003 ms
    // still gives 120 minutes.
    start.localOffsetMinutes = int(std::lround(double(Clock::LocalNowMs() - start.utcMs) / 60000.0));
    start.platform = Application::platform();
    start.language = Application::systemLanguageCode();
    start.stored = Prefs::All();
    s.checks = std::move(checks);
    // Set before the listeners go in, because each frame number they write is counted from it.
    s.base = Clock::FrameCount();
    Random::InitState(seed);
    Input::SetQueueWatch(OnInput);
    Engine::SetPhaseHook(FramePhase::BetweenFrames, kHook, BeforeFrame);
    Engine::SetPhaseHook(FramePhase::UiEvents, kHook, CountStep);
    s.on = true;
}

bool PlayRecorder::Recording() { return S().on; }

PlayLog PlayRecorder::Finish() {
    // No + 1 here, unlike NextFrame: the end check belongs to the last frame that ran.
    if (S().on) Check(PlayLog::Entry::Kind::End, Clock::FrameCount() - S().base);
    Stop();
    PlayLog log = std::move(S().log);
    S() = RecorderState{};
    return log;
}

std::string PlayRecorder::StoredHash() {
    uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](const std::string& text) {
        // The separator marks where each text ends, so "ab" then "c" doesn't hash like "a" then
        // "bc". Each byte is folded into the running value, so the order of the stored values
        // matters too.
        for (unsigned char c : text + '\x1f') h = (h ^ c) * 1099511628211ull;
    };
    for (const StoredValue& v : Prefs::All()) {
        mix(v.key);
        // The leading letter keeps kinds apart: the integer 1 is mixed in as "i1" and the text "1"
        // as "s1".
        mix(v.kind == StoredValue::Kind::Int ? "i" + std::to_string(v.i)
            : v.kind == StoredValue::Kind::Float ? "f" + std::to_string(v.f)
                                                 : "s" + v.s);
    }
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

} // namespace engine
