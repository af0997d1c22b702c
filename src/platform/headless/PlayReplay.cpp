/*
 * Rebuilds the conditions a recorded play began under, feeds its input back frame by frame, and
 * compares the checks of two logs. Replay drives the engine while PlayRecorder listens, so its
 * result is a log of the same form as the one it was given. FirstDifference then walks the checks
 * of both in step and words the first mismatch for a reader.
 */
#include "platform/headless/PlayReplay.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/host/Application.h"
#include "platform/io/Prefs.h"

namespace engine::headless {

namespace {

// The first entry with the name wins. A missing name and an empty value both give "", so callers
// can't tell the two apart.
std::string ValueOf(const PlayLog::Values& values, const std::string& name) {
    for (const auto& [n, v] : values)
        if (n == name) return v;
    return "";
}

// A check is taken before a press: "after move 7, frame 812", "before the first move, frame 29"; the
// last one "at the end, frame 2400".
std::string Where(const PlayLog::Entry& e) {
    const std::string frame = "frame " + std::to_string(e.frame);
    if (e.kind == PlayLog::Entry::Kind::End) return "at the end, " + frame;
    const std::string move = ValueOf(e.values, "move");
    if (move.empty()) return "at " + frame;
    return (move == "0" ? std::string("before the first move") : "after move " + move) + ", " + frame;
}

} // namespace

PlayLog Replay(const PlayLog& log, const std::function<void()>& boot, const PlayRecorder::Checks& checks) {
    const PlayLog::Start& start = log.start;
    // Clearing comes first, so that no key the play did not start with stays behind.
    Prefs::DeleteAll();
    for (const StoredValue& v : start.stored) Prefs::Set(v);
    Clock::UseVirtualWallClock(start.utcMs, start.localOffsetMinutes);
    Screen::SetSize(start.width, start.height);
    Application::SetPlatform(start.platform);
    Application::SetSystemLanguage(start.language);
    if (boot) boot();
    // Begin must follow boot and precede the load: it seeds the generator the scene may draw from,
    // and it takes the current frame count as zero, so the first step below is frame 1 in the new
    // log.
    PlayRecorder::Begin(start.scene, start.seed, checks);
    SceneManager::LoadSceneNow(start.scene);
    const std::vector<float> steps = log.FrameSteps();
    auto next = log.timeline.begin();
    for (int64_t frame = 1; frame <= int64_t(steps.size()); ++frame) {
        // Entries due by this frame go in before its step runs. Check and End entries are passed
        // over, because the recorder takes fresh ones during this run.
        for (; next != log.timeline.end() && next->frame <= frame; ++next) {
            if (next->kind == PlayLog::Entry::Kind::Input) Input::Queue(next->input);
            else if (next->kind == PlayLog::Entry::Kind::Size) Screen::SetSize(next->width, next->height);
        }
        Engine::Step(steps[size_t(frame - 1)]);
    }
    return PlayRecorder::Finish();
}

std::string FirstDifference(const PlayLog& recorded, const PlayLog& replayed) {
    const std::vector<PlayLog::Entry> a = recorded.Checks(), b = replayed.Checks();
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] == b[i]) continue;
        // Checks taken at different moments have no comparable values, so only the two places are
        // reported.
        if (a[i].kind != b[i].kind || a[i].frame != b[i].frame)
            return "check " + std::to_string(i + 1) + ": the play checked at " + Where(a[i]) + ", the replay at " + Where(b[i]);
        std::string differ;
        // This pass finds values that changed or are new in the replay, such as "score 10 where
        // the play had 12"; the next one finds names that only the play had.
        for (const auto& [name, value] : b[i].values) {
            const std::string was = ValueOf(a[i].values, name);
            if (was != value) differ += (differ.empty() ? "" : ", ") + name + " " + value + " where the play had " + (was.empty() ? "none" : was);
        }
        for (const auto& [name, value] : a[i].values)
            if (ValueOf(b[i].values, name).empty() && !value.empty())
                differ += (differ.empty() ? "" : ", ") + name + " none where the play had " + value;
        return Where(a[i]) + ": " + differ;
    }
    // Reached when all paired checks agree, so one log merely goes on longer than the other.
    if (a.size() != b.size())
        return "the play has " + std::to_string(a.size()) + " checks, the replay " + std::to_string(b.size());
    return "";
}

} // namespace engine::headless
