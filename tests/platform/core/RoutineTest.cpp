// Timed routines and delayed calls on the fixed-step frame clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
// Starts routines on a bare component, steps the harness and reads from a shared list when each
// one resumed. Most routines push the current frame number; others push a fixed mark, negative or
// a round hundred, that tells which point was reached. The fixture empties the list and makes a
// new owner for each test, and tests that go through several stages clear it again in between.
// Later tests cover stopping, exceptions, engine resets, delayed calls and handles set before the
// first step.
struct Owner : Component {};

std::vector<int64_t> resumedAt;

// Leaves two marks: one during the StartRoutine call itself, the other when the wait is over. A
// list with a single entry therefore means that it never resumed.
Routine WaitThenMark(float seconds) {
    resumedAt.push_back(Clock::FrameCount());
    co_await WaitSeconds(seconds);
    resumedAt.push_back(Clock::FrameCount());
}

Routine RealThenMark(float seconds) {
    co_await WaitRealSeconds(seconds);
    resumedAt.push_back(Clock::FrameCount());
}

Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
        co_await NextFrame();
        resumedAt.push_back(Clock::FrameCount());
    }
}

// The flag is read through the pointer on each check, so it must outlive the wait.
Routine UntilFlag(bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    resumedAt.push_back(Clock::FrameCount());
}

Routine Throwing() {
    // Waiting first moves the exception into a later frame, out of the StartRoutine call.
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

// Waits on another object through a reference; once that object is gone, the condition throws.
Routine WaitOnTarget(Ref<Owner> target, bool whileForm) {
    // The reference is copied into both conditions, so they do not depend on the caller's
    // variable.
    std::function<bool()> enabled = [target] { return target->enabled(); };
    std::function<bool()> disabled = [target] { return !target->enabled(); };
    if (whileForm) {
        co_await WaitWhile(enabled);
    } else {
        co_await WaitUntil(disabled);
    }
    // Must never be reached: the target is destroyed, not disabled, so the condition has no chance
    // to end the wait normally.
    resumedAt.push_back(-1);
}

// Resets (or shuts down) the engine from inside its second step.
Routine ResetFromAStep(bool shutdown) {
    co_await NextFrame();
    resumedAt.push_back(-2);
    if (shutdown) {
        Engine::Shutdown();
    } else {
        Engine::Reset();
    }
    co_await NextFrame();
    resumedAt.push_back(-3);  // never: the reset stopped this routine too
}

Routine Child() {
    co_await WaitSeconds(0.1f);
    resumedAt.push_back(100);
}

// Waits on the child's handle, so 200 can come only after the child has pushed its 100.
Routine Parent(Owner* owner) {
    RoutineHandle child = owner->StartRoutine(Child());
    co_await child;
    resumedAt.push_back(200);
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        resumedAt.clear();
        owner = GameObject::Create("owner")->AddComponent<Owner>();
    }
    testsupport::GameHarness game;
    Owner* owner = nullptr;
};
} // namespace

// No frame has run yet, so the only mark is the one made at frame 0 before the wait.
TEST_F(RoutineTest, StartRunsToTheFirstWaitAtOnce) {
    owner->StartRoutine(WaitThenMark(1.0f));
    EXPECT_EQ(resumedAt, std::vector<int64_t>{0});
}

struct WaitCase {
    float seconds;
    int64_t frame;  // with a 1/60 s step
};
class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, WaitsResumeOnTheExpectedFrame) {
    owner->StartRoutine(WaitThenMark(GetParam().seconds));
    // Five frames more than needed, so a late resume still leaves its mark and shows as a wrong
    // number, not as a missing one.
    game.RunFrames(int(GetParam().frame) + 5);
    ASSERT_EQ(resumedAt.size(), 2u);
    EXPECT_EQ(resumedAt[1], GetParam().frame);
}
// The frame is the seconds times 60, so 0.3 s gives 18. A wait of zero still costs one frame.
INSTANTIATE_TEST_SUITE_P(Seconds, RoutineWaitTest,
                         ::testing::Values(WaitCase{0.0f, 1}, WaitCase{0.3f, 18}, WaitCase{0.5f, 30},
                                           WaitCase{1.0f, 60}));

TEST_F(RoutineTest, RealSecondsIgnoreTheTimeScale) {
    Clock::SetTimeScale(0);
    owner->StartRoutine(RealThenMark(0.5f));
    owner->StartRoutine(WaitThenMark(0.5f));
    game.RunFrames(40);
    Clock::SetTimeScale(1);
    // The 0 comes from the game-time routine before its wait; with the scale at zero it never
    // resumes. The 30 is the real half second.
    EXPECT_EQ(resumedAt, (std::vector<int64_t>{0, 30}));
}

TEST_F(RoutineTest, NextFrameConditionAndAnotherRoutine) {
    owner->StartRoutine(Frames(3));
    game.RunFrames(5);
    EXPECT_EQ(resumedAt, (std::vector<int64_t>{1, 2, 3}));

    resumedAt.clear();
    bool flag = false;
    owner->StartRoutine(UntilFlag(&flag));
    game.RunFrames(3);
    EXPECT_TRUE(resumedAt.empty());
    flag = true;
    game.RunFrames(1);
    // The condition is checked again each frame, so the routine goes on in the first frame after
    // the flag is set.
    EXPECT_EQ(resumedAt, std::vector<int64_t>{Clock::FrameCount()});

    resumedAt.clear();
    owner->StartRoutine(Parent(owner));
    game.RunFor(0.2f);
    EXPECT_EQ(resumedAt, (std::vector<int64_t>{100, 200}));
}

// An empty handle equals null. Stopping a routine during its wait leaves only the mark from its
// start.
TEST_F(RoutineTest, HandleStopsAndComparesWithNone) {
    RoutineHandle h;
    EXPECT_TRUE(h == nullptr);
    h = owner->StartRoutine(WaitThenMark(0.2f));
    EXPECT_FALSE(h == nullptr);
    EXPECT_TRUE(h.Running());
    h.Stop();
    EXPECT_FALSE(h.Running());
    game.RunFor(0.5f);
    EXPECT_EQ(resumedAt.size(), 1u);
}

// Both ways of losing the owner end the routine for good, and the handles can still be asked
// afterwards.
TEST_F(RoutineTest, OwnerDestroyedOrDeactivatedNeverResumes) {
    RoutineHandle a = owner->StartRoutine(WaitThenMark(0.1f));
    auto* other = GameObject::Create("other")->AddComponent<Owner>();
    RoutineHandle b = other->StartRoutine(WaitThenMark(0.1f));
    GameObject::Destroy(&owner->gameObject());
    other->gameObject().SetActive(false);
    game.RunFor(0.5f);
    // The two zeros are the marks made at the start, one from each routine.
    EXPECT_EQ(resumedAt, (std::vector<int64_t>{0, 0}));
    EXPECT_FALSE(a.Running());
    EXPECT_FALSE(b.Running());
}

// The failing routine is started first, and its neighbour must still take all three of its steps.
TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    game.ExpectError("exception in a routine: routine failed");
    RoutineHandle bad = owner->StartRoutine(Throwing());
    owner->StartRoutine(Frames(3));
    game.RunFrames(4);
    EXPECT_FALSE(bad.Running());
    EXPECT_EQ(resumedAt.size(), 3u);
    bool logged = false;
    for (auto& l : Log::Recent()) logged |= l.find("routine failed") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(RoutineTest, AThrowingWaitConditionEndsOnlyThatRoutineAndIsLogged) {
    game.ExpectError("exception in a routine's wait condition: use of a destroyed object");
    for (bool whileForm : {false, true}) {
        SCOPED_TRACE(whileForm ? "WaitWhile" : "WaitUntil");
        resumedAt.clear();
        // Clears the log for each form, so the line left by the first pass cannot satisfy the
        // check in the second.
        Log::ClearRecent();
        auto* target = GameObject::Create("target")->AddComponent<Owner>();
        RoutineHandle waiting = owner->StartRoutine(WaitOnTarget(target, whileForm));
        RoutineHandle other = owner->StartRoutine(Frames(3));
        // One frame with the target alive: the condition holds the routine back without an error
        // before the target goes.
        game.RunFrames(1);
        GameObject::Destroy(&target->gameObject());
        EXPECT_NO_THROW(game.RunFrames(3));
        EXPECT_FALSE(waiting.Running());
        EXPECT_FALSE(other.Running());
        EXPECT_EQ(resumedAt.size(), 3u);  // the other routine ran all its steps, the waiting one none
        bool logged = false;
        for (auto& l : Log::Recent()) logged |= l.find("wait condition") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST_F(RoutineTest, AResetInsideAStepStopsEveryRoutineAndTheFrameGoesOn) {
    for (bool shutdown : {false, true}) {
        SCOPED_TRACE(shutdown ? "Shutdown" : "Reset");
        resumedAt.clear();
        // The reset wipes every object, the fixture's owner included, so each pass begins with a
        // new one.
        owner = GameObject::Create("owner")->AddComponent<Owner>();
        RoutineHandle resetter = owner->StartRoutine(ResetFromAStep(shutdown));
        for (int i = 0; i < 6; ++i) owner->StartRoutine(Frames(5));  // no handles: only the scheduler holds them
        EXPECT_NO_THROW(game.RunFrames(3));
        // The resetting routine was started first and so steps first; the other six must not get a
        // single step afterwards.
        EXPECT_EQ(resumedAt, std::vector<int64_t>{-2});
        EXPECT_FALSE(resetter.Running());
        EXPECT_EQ(Routines::RunningCount(), 0u);
        EXPECT_EQ(World::ObjectCount(), 0u);

        owner = GameObject::Create("owner")->AddComponent<Owner>();  // and the engine runs on
        owner->StartRoutine(Frames(2));
        game.RunFrames(3);
        // The earlier -2 plus two steps of the new routine.
        EXPECT_EQ(resumedAt.size(), 3u);
    }
}

// A named call must first be tied to a function through DefineMethod; the delay is then counted in
// game time.
TEST_F(RoutineTest, DelayedCallsByNameAndRepeating) {
    int calls = 0;
    owner->DefineMethod("Ping", [&] { calls++; });
    owner->Invoke("Ping", 0.5f);
    EXPECT_TRUE(owner->IsInvoking("Ping"));
    // Stops short of the half second; the 0.1 s run below carries it past.
    game.RunFor(0.45f);
    EXPECT_EQ(calls, 0);
    game.RunFor(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(owner->IsInvoking("Ping"));

    calls = 0;
    owner->InvokeRepeating("Ping", 0.1f, 0.25f);
    // The calls fall at 0.1, 0.35 and 0.6 s; the next would be due at 0.85 s.
    game.RunFor(0.62f);
    EXPECT_EQ(calls, 3);
    owner->CancelInvoke("Ping");
    game.RunFor(1.0f);
    EXPECT_EQ(calls, 3);

    bool later = false;
    // Belongs to the component, so destroying the owner must drop the pending call.
    owner->CallLater(0.2f, [&] { later = true; });
    GameObject::Destroy(&owner->gameObject());
    game.RunFor(0.5f);
    EXPECT_FALSE(later);
}

// ---- a routine whose handle is in place before its first step

namespace {
// A coalescing request: a request while the routine runs only re-arms it; the routine runs once more
// at its end when re-armed, in the same slot.
struct Requester : Component {
    // Filled while a pass is under way and emptied by the pass that finds nothing more to do.
    RoutineHandle slot;
    // `armed` marks an open request, `passes` counts the passes begun, and `sawItself` counts
    // first steps that found their own handle running.
    int armed = 0, passes = 0, sawItself = 0;
    void Request();
};

Routine Pass(Requester* r) {
    r->passes++;
    // Cleared at the start, so a request made from here on, even in this same step, asks for
    // another pass.
    r->armed = 0;
    if (r->slot.Running()) r->sawItself++;
    // The slot is already filled, so this only sets `armed` again. Were it still empty, a second
    // pass would start inside the first.
    if (r->passes == 1) r->Request();  // asked again from inside the first step
    co_await NextFrame();
    if (r->armed > 0) {
        r->StartRoutine(Pass(r), r->slot);  // replaces the slot while this routine still runs
    } else {
        // A finished handle still counts as filled, so without this no later request could start a
        // pass.
        r->slot.Reset();
    }
}

// Arms first and starts a pass only if the slot is empty. The new pass takes the request up at
// once by setting `armed` back to 0.
void Requester::Request() {
    armed = 1;
    if (!slot) StartRoutine(Pass(this), slot);
}
} // namespace

TEST_F(RoutineTest, TheIntoFormSetsTheHandleBeforeTheFirstStep) {
    auto* r = GameObject::Create("requester")->AddComponent<Requester>();
    r->Request();
    EXPECT_EQ(r->passes, 1);     // the request from inside started no nested routine
    EXPECT_EQ(r->sawItself, 1);  // the first step found its own handle running
    // The first pass wakes, finds itself armed and starts the second into the slot. The second is
    // not asked again and empties the slot on the next frame.
    game.RunFrames(1);
    EXPECT_EQ(r->passes, 2);  // the re-armed request: exactly one more, through the same slot
    EXPECT_EQ(r->sawItself, 2);
    game.RunFrames(2);
    EXPECT_EQ(r->passes, 2);
    EXPECT_FALSE(r->slot);

    // An inactive owner: the slot still holds the (finished) handle.
    r->gameObject().SetActive(false);
    // A filled slot does not mean a live routine, so the two questions are checked apart.
    RoutineHandle slot;
    r->StartRoutine(Frames(1), slot);
    EXPECT_TRUE(bool(slot));
    EXPECT_FALSE(slot.Running());
}
