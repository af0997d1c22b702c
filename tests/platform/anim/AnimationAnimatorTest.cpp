// Animator state machines: states, parameters, transitions and clip events on the frame clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/anim/AnimationDescriptions.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
// One controller serves several tests. "up" plays "shake" and then goes to "idle" through "next",
// while "pulse" and "idle" are not listed under "states" and are reached by their animation names.
// A transition without "from" applies in whatever state the animator is in. Transitions answer a
// parameter change, not its standing value: "U" starts out false, yet the false-to-idle transition
// does not pull a piece out of "up" or "pulse".
const char* kPieceController = R"({
  "animations": [
    { "name": "idle", "length": 1, "loop": true },
    { "name": "shake", "length": 0.5, "events": [ { "name": "AudioShake", "time": 0 },
                                                   { "name": "AudioShake", "time": 0.25, "argument": "mid" } ] },
    { "name": "pulse", "length": 0.5, "loop": true, "events": [ { "name": "Beat", "time": 0.25 } ] },
    { "name": "clear", "length": 0.2 }
  ],
  "defaultState": "idle",
  "parameters": { "U": false, "Clear": "trigger", "hits": 0 },
  "states": [ { "name": "up", "animation": "shake", "next": "idle" },
              { "name": "gone", "animation": "clear" } ],
  "transitions": [ { "from": "idle", "parameter": "U", "equals": true, "to": "up" },
                   { "parameter": "U", "equals": false, "to": "idle" },
                   { "from": "idle", "parameter": "Clear", "to": "gone" },
                   { "parameter": "hits", "greater": 2, "to": "pulse" } ]
})";

// Receives animation events and notes the frame of each.
class EventProbe : public Component {
public:
    // Both lists grow together in the event callback, so entry i of one belongs to entry i of the
    // other.
    std::vector<std::string> got;
    std::vector<int64_t> frames;

protected:
    void Awake() override {
        // These names must match the event names in the controller above, since a clip event finds
        // its method by name.
        for (const char* name : {"AudioShake", "Beat"})
            DefineMethod(name, [this, n = std::string(name)](const std::string& arg) {
                // An event with an argument is noted as "AudioShake:mid", one without as the bare
                // name.
                got.push_back(arg.empty() ? n : n + ":" + arg);
                frames.push_back(Clock::FrameCount());
            });
    }
};

struct Piece {
    Animator* animator = nullptr;
    EventProbe* probe = nullptr;
};

// Expects the test's GameHarness to exist already. The description is registered under the same
// name that SetController asks for, and the returned pointers are only borrowed from the game
// object.
Piece MakePiece() {
    AnimationDescriptions::Register("piece", kPieceController);
    auto* go = GameObject::Create("piece");
    Piece p{go->AddComponent<Animator>(), go->AddComponent<EventProbe>()};
    p.animator->SetController("piece");
    return p;
}
} // namespace

// Frames advance 1/60 s each, so an event at time t is due on frame t * 60. The one at time 0
// waits for frame 1 and does not fire inside Play.
TEST(AnimationAnimatorTest, ClipEventsCallMethodsOnTheFrameTheyAreReached) {
    testsupport::GameHarness game;
    Piece p = MakePiece();
    p.animator->Play("up");  // asked for before frame 1: plays from frame 1 on
    game.RunFrames(1);
    EXPECT_EQ(p.probe->got, std::vector<std::string>{"AudioShake"});  // the event at time 0
    EXPECT_EQ(p.probe->frames, std::vector<int64_t>{1});
    game.RunFrames(20);
    EXPECT_EQ(p.probe->got, (std::vector<std::string>{"AudioShake", "AudioShake:mid"}));
    EXPECT_EQ(p.probe->frames, (std::vector<int64_t>{1, 15}));  // 0.25 s = 15 frames of 1/60 s
    // 1 + 20 + 8 = 29 frames have run, the last one on which the half-second clip is still going.
    game.RunFrames(8);
    EXPECT_EQ(p.animator->currentState(), "up");
    game.RunFrames(1);  // frame 30: the 0.5 s shake ends and hands over to idle
    EXPECT_EQ(p.animator->currentState(), "idle");
}

TEST(AnimationAnimatorTest, LoopingStateFiresItsEventsEveryCycle) {
    testsupport::GameHarness game;
    Piece p = MakePiece();
    // 3 is greater than 2, so the animator leaves "idle" for "pulse" on the first frame. No time
    // is lost on the way: the beat at 0.25 s falls on frame 15 and then every 30 frames, and the
    // next one, on frame 105, lies beyond the 100 run here.
    p.animator->SetInteger("hits", 3);
    game.RunFrames(100);
    EXPECT_EQ(p.animator->currentState(), "pulse");
    EXPECT_EQ(p.probe->frames, (std::vector<int64_t>{15, 45, 75}));
}

TEST(AnimationAnimatorTest, ParameterChangesMoveBetweenStates) {
    testsupport::GameHarness game;
    Piece p = MakePiece();
    // Update(0) applies pending plays and parameter changes without moving the clock, which lets
    // each step below be checked alone. This first one enters the default state.
    p.animator->Update(0);
    EXPECT_EQ(p.animator->currentState(), "idle");

    p.animator->SetBool("U", true);
    EXPECT_TRUE(p.animator->GetBool("U"));
    EXPECT_EQ(p.animator->currentState(), "idle");  // applied at the animator's next update
    game.RunFrames(1);
    EXPECT_EQ(p.animator->currentState(), "up");
    p.animator->SetBool("U", true);  // no change, no transition
    // Back in "idle" with "U" still true: had the repeated SetBool counted as a change, the next
    // update would move to "up" again.
    p.animator->Play("idle");
    p.animator->Update(0);
    EXPECT_EQ(p.animator->currentState(), "idle");
    p.animator->SetBool("U", false);
    p.animator->Update(0);
    EXPECT_EQ(p.animator->currentState(), "idle");

    // A trigger is used by a transition, or forgotten at the next update.
    p.animator->Play("up");
    p.animator->SetTrigger("Clear");
    p.animator->Update(0);
    EXPECT_EQ(p.animator->currentState(), "up");  // no Clear transition from "up"
    // "idle" does have a Clear transition, so a trigger left over from "up" would show here as
    // "gone".
    p.animator->Play("idle");
    p.animator->Update(0);
    EXPECT_EQ(p.animator->currentState(), "idle");  // the old trigger did not linger
    p.animator->SetTrigger("Clear");
    p.animator->Update(0);
    EXPECT_EQ(p.animator->currentState(), "gone");

    // "greater" is strict: 2 does not pass the limit of 2, 5 does. The move out of "gone" works
    // because this transition names no "from".
    p.animator->SetInteger("hits", 2);
    p.animator->Update(0);
    EXPECT_EQ(p.animator->currentState(), "gone");
    p.animator->SetInteger("hits", 5);
    p.animator->Update(0);
    EXPECT_EQ(p.animator->currentState(), "pulse");
    EXPECT_EQ(p.animator->GetInteger("hits"), 5);
    // Reading a parameter nobody has set gives false.
    EXPECT_FALSE(p.animator->GetBool("never set"));
}

// No controller is set here, so Play has only the state's name to go by, and the state gets the
// default length of one second.
TEST(AnimationAnimatorTest, UndescribedStatesLastOneSecondAndADisabledAnimatorHolds) {
    testsupport::GameHarness game;
    auto* go = GameObject::Create("feeder");
    auto* anim = go->AddComponent<Animator>();
    anim->Play("catfood2");
    game.RunFrames(30);
    EXPECT_EQ(anim->currentState(), "catfood2");
    EXPECT_NEAR(anim->stateTime(), 0.5, 1e-4);
    anim->SetEnabled(false);
    // Were time still running, these 60 frames would carry the state past its end.
    game.RunFrames(60);
    EXPECT_NEAR(anim->stateTime(), 0.5, 1e-4);
    EXPECT_FALSE(anim->stateFinished());
    anim->SetEnabled(true);
    // 30 frames before the pause and 30 after it make the full second.
    game.RunFrames(30);
    EXPECT_TRUE(anim->stateFinished());
}

// A name maps to a file below the assets root: "ui/bubble" is read from anim/ui/bubble.json.
TEST(AnimationAnimatorTest, DescriptionsAreReadFromTheAssetsAnimationFolder) {
    testsupport::GameHarness game;
    game.ExpectError("animation description \"broken\"");
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("anim-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "anim" / "ui");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before Get reads it.
    std::ofstream(dir / "anim" / "ui" / "bubble.json") << R"({"animations": [{"name": "open", "length": 0.25}]})";
    std::ofstream(dir / "anim" / "broken.json") << R"({"animations": [{"name": "open", "length": "long"}]})";
    Resources::SetAssetsRoot(dir.string());

    EXPECT_FLOAT_EQ(AnimationDescriptions::Get("ui/bubble")->Clip("open").length, 0.25f);
    EXPECT_TRUE(AnimationDescriptions::Get("ui/bubble")->found);
    // A missing description is still an object that can be used: "found" is false and any clip
    // asked for lasts one second.
    const auto missing = AnimationDescriptions::Get("nothing");
    EXPECT_FALSE(missing->found);
    EXPECT_FLOAT_EQ(missing->Clip("any").length, 1.0f);
    // Emptied so that the last log entry checked below comes from loading "broken".
    Log::ClearRecent();
    EXPECT_FALSE(AnimationDescriptions::Get("broken")->found);
    ASSERT_FALSE(Log::Recent().empty());
    EXPECT_NE(Log::Recent().back().find("broken"), std::string::npos);
    EXPECT_FALSE(AnimationDescriptions::Get("../etc/passwd")->found);
    // Register throws on a bad description, whereas Get logs a bad file and returns one that is
    // not found.
    EXPECT_THROW(AnimationDescriptions::Register("bad", R"({"parameters": {"x": [1]}})"), JsonError);
    std::filesystem::remove_all(dir);
}
