// The frame loop's order of hooks and the lifecycle of components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
// Records engine hooks as text lines in one shared list and compares that list with the expected
// order. Recorder components add a tagged line for each lifecycle call, while two endless routines
// and a few phase hooks mark the other points of a frame. The tests create objects, often clear
// the list to drop the creation lines, then run one or two frames and look at what was added.
std::vector<std::string> trace;

// Records every hook it receives under its tag.
class Recorder : public Component {
public:
    // The arguments come through AddComponent. The order is fixed from construction on, so
    // ExecutionOrder returns the same number whenever it is asked.
    explicit Recorder(std::string tag = "", int order = 0) : tag_(std::move(tag)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    std::function<void()> onUpdate;

protected:
    void Awake() override { trace.push_back(tag_ + ":awake"); }
    void OnEnable() override { trace.push_back(tag_ + ":enable"); }
    void Start() override { trace.push_back(tag_ + ":start"); }
    // The line is written before the extra action runs, so the call is on record even when the
    // action throws.
    void Update() override {
        trace.push_back(tag_ + ":update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { trace.push_back(tag_ + ":late"); }
    void OnDisable() override { trace.push_back(tag_ + ":disable"); }
    void OnDestroy() override { trace.push_back(tag_ + ":destroy"); }

private:
    std::string tag_;
    int order_;
};

// Waits before it records, so starting it adds nothing; its first line comes during the next
// frame.
Routine PhaseProbe() {
    for (;;) {
        co_await NextFrame();
        trace.push_back("routine");
    }
}
Routine EndOfFrameProbe() {
    for (;;) {
        co_await WaitForEndOfFrame();
        trace.push_back("eof");
    }
}

// The list outlives a single test, so SetUp empties it. The harness is a member and is already
// built by then.
class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { trace.clear(); }
    testsupport::GameHarness game;
};
} // namespace

TEST_F(FrameLoopTest, PhasesRunInTheEngineOrder) {
    auto* g = GameObject::Create("probe");
    auto* r = g->AddComponent<Recorder>("c");
    // Hooks are registered under a phase and a name, and the same pair is needed to remove them.
    Engine::SetPhaseHook(FramePhase::UiEvents, "test-ui", [] { trace.push_back("ui"); });
    Engine::SetPhaseHook(FramePhase::Tweens, "test-tweens", [] { trace.push_back("tweens"); });
    Engine::SetPhaseHook(FramePhase::Draw, "test-draw", [] { trace.push_back("draw"); });
    r->StartRoutine(PhaseProbe());
    r->StartRoutine(EndOfFrameProbe());
    // Drops the wake and enable lines of the creation, so the list starts with the first frame.
    trace.clear();
    game.RunFrames(2);
    // The hooks belong to the engine and not to the probe object, so they are taken out here by
    // hand.
    Engine::RemovePhaseHook(FramePhase::UiEvents, "test-ui");
    Engine::RemovePhaseHook(FramePhase::Tweens, "test-tweens");
    Engine::RemovePhaseHook(FramePhase::Draw, "test-draw");
    // The two frames differ in one line only: start comes in the first frame and not again.
    std::vector<std::string> expected = {"ui", "c:start", "c:update", "routine", "tweens", "c:late", "draw", "eof",
                                         "ui", "c:update", "routine", "tweens", "c:late", "draw", "eof"};
    EXPECT_EQ(trace, expected);
}

// Adding a component to an active object wakes and enables it inside the call, with no frame
// needed.
TEST_F(FrameLoopTest, WakeHooksComeAtCreationAndStartBeforeTheFirstUpdate) {
    auto* g = GameObject::Create("obj");
    g->AddComponent<Recorder>("a");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:awake", "a:enable"}));
    trace.clear();
    game.RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:start", "a:update", "a:late"}));
}

// Lower numbers go first, and the two at -5 keep the order in which they were added: -5, -5, 0,
// 10.
TEST_F(FrameLoopTest, ExecutionOrderThenCreationOrder) {
    auto* g = GameObject::Create("obj");
    g->AddComponent<Recorder>("late", 10);
    g->AddComponent<Recorder>("first", -5);
    g->AddComponent<Recorder>("second", -5);
    g->AddComponent<Recorder>("plain", 0);
    game.RunFrames(1);
    // The first frame also holds the start lines; the second is a plain one.
    trace.clear();
    game.RunFrames(1);
    std::vector<std::string> updates;
    for (auto& t : trace)
        if (t.ends_with(":update")) updates.push_back(t);
    EXPECT_EQ(updates, (std::vector<std::string>{"first:update", "second:update", "plain:update", "late:update"}));
}

TEST_F(FrameLoopTest, ComponentCreatedDuringAFrameStartsOnTheNextOne) {
    auto* g = GameObject::Create("obj");
    auto* spawner = g->AddComponent<Recorder>("spawner");
    bool spawned = false;
    spawner->onUpdate = [&] {
        // Without this flag, every frame would spawn another child.
        if (spawned) return;
        spawned = true;
        GameObject::Create("child")->AddComponent<Recorder>("new");
    };
    game.RunFrames(1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "new:start"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "new:awake"), 1);
    trace.clear();
    game.RunFrames(1);
    ASSERT_GE(trace.size(), 2u);
    // The new component's start comes ahead of all updates in its first full frame, even that of
    // the older spawner.
    EXPECT_EQ(trace[0], "new:start");
}

TEST_F(FrameLoopTest, BuildScopeWakesOnlyWhenTheWholeObjectIsAssembled) {
    // Neither 0, the field's default, nor 42, so it shows that waking has not happened yet.
    int seenField = -1;
    struct Reader : Component {
        int field = 0;
        int* seen = nullptr;
        // Writes through a pointer that is still null when the component is added. Waking inside
        // AddComponent would fail here, which is what the build scope prevents.
        void Awake() override { *seen = field; }
    };
    {
        // Holds back waking until the closing brace, so both fields can be filled in first.
        World::BuildScope scope;
        auto* r = GameObject::Create("built")->AddComponent<Reader>();
        r->seen = &seenField;
        r->field = 42;
        EXPECT_EQ(seenField, -1);
    }
    EXPECT_EQ(seenField, 42);
}

// Switching the parent off disables the child's component, though the child's own flag stays on.
TEST_F(FrameLoopTest, DeactivationDisablesAndReactivationEnablesWithoutASecondStart) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>("c");
    game.RunFrames(1);
    trace.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    game.RunFrames(1);
    parent->SetActive(true);
    game.RunFrames(1);
    // The frame run while the parent was off left no line, and after the return there is an enable
    // but no second start.
    EXPECT_EQ(trace, (std::vector<std::string>{"c:disable", "c:enable", "c:update", "c:late"}));
}

// Nothing is called while the object is off, not even the wake hook. The first activation brings
// wake and enable at once, and start is left for the next frame.
TEST_F(FrameLoopTest, InactiveObjectWakesOnFirstActivation) {
    auto* g = GameObject::Create("hidden");
    g->SetActive(false);
    g->AddComponent<Recorder>("h");
    game.RunFrames(2);
    EXPECT_TRUE(trace.empty());
    g->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"h:awake", "h:enable"}));
}

TEST_F(FrameLoopTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    auto* g = GameObject::Create("obj");
    auto* bad = g->AddComponent<Recorder>("bad");
    g->AddComponent<Recorder>("good");
    bad->onUpdate = [] { throw std::runtime_error("boom"); };
    // Announces the error before the frames run, since this test raises it on purpose; the text
    // names the component type and the hook.
    game.ExpectError("Recorder::Update: boom");
    game.RunFrames(2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "good:update"), 2);
    // The failing component is not switched off: its late hook still runs in both frames.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "bad:late"), 2);
    bool logged = false;
    for (auto& line : Log::Recent()) logged |= line.find("boom") != std::string::npos;
    EXPECT_TRUE(logged);
}
