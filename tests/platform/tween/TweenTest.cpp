// Tweens on the frame clock: eases, start values, delays, loops, pause, kill, zero durations and the
// death of targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "support/GameHarness.h"
#include "platform/tween/TweenTestSupport.h"

using namespace engine;
using tweentest::FakeGroup;
using tweentest::FakeImage;
using tweentest::FakeRect;

namespace {

// gtest builds a new fixture for each test. Tests that call Engine::Reset() in a loop make their
// own object afterwards and leave obj alone.
class TweenTest : public ::testing::Test {
protected:
    testsupport::GameHarness game;
    // Members are initialised in the order they are declared, so the harness is set up before this
    // object is created. Keep game above it.
    GameObject* obj = GameObject::Create("obj");
    float X() const { return obj->transform().localPosition().x; }
};

// Makes a tween from its Update in a chosen frame (before the Tweens phase).
class Spawner : public Component {
public:
    // An empty function is skipped by Update; calling it would throw std::bad_function_call.
    std::function<void()> onFrame;
    // Compared for equality with the frame count, so the callback runs in that one frame and not
    // in later ones.
    int64_t frame = -1;

protected:
    void Update() override {
        if (Clock::FrameCount() == frame && onFrame) onFrame();
    }
};

// Eases.

struct EaseCase {
    Ease ease;
    int frame;  // of 60 in a 1 s tween
    float expected;
};

// Each case is a move from 0 to 1, so the position is the eased value itself. For example
// InOutQuad at frame 15 has t = 0.25 and gives 2 * 0.25 * 0.25 = 0.125.
TEST_F(TweenTest, EachEaseFamilyGivesItsValueAtChosenFrames) {
    const EaseCase cases[] = {
        {Ease::Linear, 15, 0.25f},        {Ease::Linear, 30, 0.5f},
        {Ease::InSine, 15, 0.076120f},    {Ease::InSine, 30, 0.292893f},
        {Ease::OutSine, 15, 0.382683f},   {Ease::OutSine, 30, 0.707107f},
        {Ease::InOutSine, 15, 0.146447f}, {Ease::InOutSine, 45, 0.853553f},
        {Ease::InQuad, 15, 0.0625f},      {Ease::OutQuad, 15, 0.4375f},
        {Ease::InOutQuad, 15, 0.125f},    {Ease::InOutQuad, 45, 0.875f},
        {Ease::InCubic, 30, 0.125f},      {Ease::OutCubic, 15, 0.578125f},
        {Ease::InOutCubic, 15, 0.0625f},  {Ease::InOutCubic, 45, 0.9375f},
        {Ease::InQuart, 30, 0.0625f},     {Ease::InExpo, 30, 0.03125f},
        {Ease::InExpo, 15, 0.0055243f},   {Ease::InBack, 30, -0.0876975f},
        {Ease::InBack, 15, -0.0641365f},  {Ease::OutBack, 30, 1.0876975f},
        {Ease::OutBack, 15, 0.8174100f},
    };
    for (const EaseCase& c : cases) {
        // A reset between cases removes the previous object and its tween, so that only the new
        // one runs.
        Engine::Reset();
        GameObject* o = GameObject::Create("o");
        Tweens::LocalMoveX(o, 1, 1.0f).SetEase(c.ease);
        game.RunFrames(c.frame);
        EXPECT_NEAR(o->transform().localPosition().x, c.expected, 2e-4f) << EaseName(c.ease) << " at frame " << c.frame;
        // Runs the rest of the second, for example 45 frames after a check at frame 15. The Back
        // eases overshoot on the way, yet must land on exactly 1.
        game.RunFrames(60 - c.frame);
        EXPECT_FLOAT_EQ(o->transform().localPosition().x, 1.0f) << EaseName(c.ease) << " ends on its value";
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::LocalMoveX(obj, 1, 1.0f);
    game.RunFrames(30);
    // Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75, where a linear tween would give 0.5.
    EXPECT_NEAR(X(), 0.75f, 1e-4f);
}

// Start values, delays, time.

TEST_F(TweenTest, StartsFromTheValueAtTheEndOfItsDelay) {
    Tweens::LocalMoveX(obj, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    game.RunFrames(15);
    EXPECT_FLOAT_EQ(X(), 0.0f);  // waiting: untouched
    // Moves the object while the tween still waits. If the start value had been read when the
    // tween was made, the tween would run from 0 and be at 5 at its halfway point.
    obj->transform().SetLocalPosition({5, 0, 0});
    game.RunFrames(15 + 15);  // delay over, then half of the tween
    // Starts from 5 and has covered half of the way to 10: 5 + 5 * 0.5 = 7.5.
    EXPECT_NEAR(X(), 7.5f, 1e-3f);
    game.RunFrames(15);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, FromFormJumpsToTheGivenValueAndReturns) {
    obj->transform().SetLocalPosition({2, 0, 0});
    // From() swaps the ends: the given 10 becomes the start and the current 2 the end. One frame
    // of 60 covers 8 / 60 of the way back, which leaves x near 9.867.
    Tweens::LocalMove(obj, {10, 0, 0}, 1.0f).From().SetEase(Ease::Linear);
    game.RunFrames(1);
    EXPECT_NEAR(X(), 10 - 8.0f / 60, 1e-3f);
    game.RunFrames(59);
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(TweenTest, IgnoringTheTimeScaleRunsOnRealTime) {
    GameObject* other = GameObject::Create("other");
    Tweens::LocalMoveX(obj, 1, 0.5f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    Tweens::LocalMoveX(other, 1, 0.5f).SetEase(Ease::Linear);
    // Stops scaled time after both tweens are made. The first still finishes in 30 real frames,
    // while the second does not leave 0.
    Clock::SetTimeScale(0);
    game.RunFrames(30);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 0.0f);
    // The scale is set through a static call, not on the fixture, so the test puts it back itself.
    Clock::SetTimeScale(1);
}

// The parent stands at x = 100, so a world target of x = 1 must end as a local x of -99.
TEST_F(TweenTest, WorldMovesRotationsAndScalesReachTheirValues) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({100, 0, 0});
    obj->SetParent(parent);
    obj->transform().SetLocalRotationZ(350);
    Tweens::Move(obj, {1, 2, 3}, 0.2f);
    Tweens::LocalRotateZ(obj, 10, 0.2f).SetEase(Ease::Linear);
    Tweens::Scale(obj, 2.0f, 0.2f);
    // Both tweens write y in each frame, and the one made later writes last. The uniform scale
    // gives (2, 2, 2), then this one sets y to 3.
    Tweens::ScaleY(obj, 3.0f, 0.2f);  // a later tween of one axis wins on that axis
    game.RunFrames(6);
    // Frame 6 of 12 is halfway. From 350 to 10 the short way is 20 degrees, so the angle is 0
    // here; the long way round would pass through 180.
    EXPECT_NEAR(obj->transform().localRotationZ(), 10 - 20 * 0.5f, 1e-3f);  // the short way, through 0
    game.RunFrames(6);
    EXPECT_EQ(obj->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(obj->transform().localPosition(), Vec3(-99, 2, 3));
    EXPECT_FLOAT_EQ(obj->transform().localRotationZ(), 10.0f);
    EXPECT_EQ(obj->transform().localScale(), Vec3(2, 3, 2));
}

// Widgets and values.

TEST_F(TweenTest, WidgetPropertiesReachTheirValues) {
    auto* image = obj->AddComponent<FakeImage>();
    auto* group = obj->AddComponent<FakeGroup>();
    auto* rect = obj->AddComponent<FakeRect>();
    Tweens::Fill(image, 0.25f, 0.2f);
    Tweens::Color(image, Color(1, 0, 0, 1), 0.2f);
    // Fade takes different kinds of target: here it drives the group's alpha, further down the
    // alpha in an image's colour.
    Tweens::Fade(group, 0.0f, 0.2f);  // a group's alpha
    Tweens::AnchoredPosition(rect, {10, -20}, 0.2f);
    Tweens::SliderValue(rect, 0.8f, 0.2f);
    game.RunFrames(12);
    EXPECT_FLOAT_EQ(image->fill, 0.25f);
    EXPECT_EQ(image->tint, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(group->a, 0.0f);
    EXPECT_EQ(rect->pos, Vec2(10, -20));
    EXPECT_FLOAT_EQ(rect->v, 0.8f);
    // Starts only after the colour tween has ended, so the two do not both write the tint. Red
    // must stay as that tween left it.
    Tweens::Fade(image, 0.5f, 0.1f);  // an image's colour alpha, keeping its colour
    game.RunFrames(6);
    EXPECT_EQ(image->tint, Color(1, 0, 0, 0.5f));
}

TEST_F(TweenTest, IntValueTweenStepsThroughWholeNumbersWithUpdates) {
    int shown = 0, updates = 0;
    std::vector<int> seen;
    // The getter supplies the start value, 0, and the setter receives whole numbers. The lambdas
    // hold references to locals, so those must outlive the frames run below.
    Tweens::Int(obj, [&] { return shown; }, [&](int v) { shown = v; }, 100, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            ++updates;
            seen.push_back(shown);
        });
    game.RunFrames(30);
    EXPECT_EQ(shown, 50);
    game.RunFrames(30);
    EXPECT_EQ(shown, 100);
    // One update per frame, the completing frame included: 60 frames for 1 s.
    EXPECT_EQ(updates, 60);
    // 100 steps over 60 frames skip some numbers, so the test asks only that the shown value never
    // goes backwards.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(TweenTest, FloatFromToTweenCallsItsSetter) {
    // Lies outside the range 2 to 4, so a setter that is never called cannot pass for a result.
    float last = -1;
    Tweens::Float(obj, 2.0f, 4.0f, 0.5f, [&](float v) { last = v; }).SetEase(Ease::Linear);
    game.RunFrames(15);
    EXPECT_NEAR(last, 3.0f, 1e-3f);
    game.RunFrames(15);
    EXPECT_FLOAT_EQ(last, 4.0f);
}

// Zero durations.

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesInTheFrameItWasMade) {
    for (float duration : {0.0f, -1.0f}) {
        Engine::Reset();
        GameObject* o = GameObject::Create("o");
        auto* spawner = o->AddComponent<Spawner>();
        int64_t completedIn = -1;
        // Three frames ahead, so the last of the three frames run below is the one in which the
        // tween is made.
        spawner->frame = Clock::FrameCount() + 3;
        spawner->onFrame = [&] {
            // Made during Update, before the Tweens phase of the same frame, so that phase can
            // already complete it. A duration of -1 must behave just like 0.
            Tweens::LocalMove(o, {4, 5, 0}, duration).OnComplete([&] { completedIn = Clock::FrameCount(); });
        };
        game.RunFrames(3);
        EXPECT_EQ(completedIn, spawner->frame) << duration;
        EXPECT_EQ(o->transform().localPosition(), Vec3(4, 5, 0)) << duration;
        // The completed tween must be gone by the end of that frame too, not one frame later.
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

TEST_F(TweenTest, ZeroDurationMadeInAnotherTweensCallbackCompletesInThatFrame) {
    int64_t firstDone = -1, secondDone = -1;
    Tweens::LocalMoveX(obj, 1, 0.1f).OnComplete([&] {
        firstDone = Clock::FrameCount();
        // This tween is born while the Tweens phase is already running. It must still complete in
        // the same frame instead of waiting for the next one.
        Tweens::LocalMoveY(obj, 7, 0).OnComplete([&] { secondDone = Clock::FrameCount(); });
    });
    game.RunFrames(10);
    // Without this check the next one would also pass if neither callback had run, with both
    // values still -1.
    EXPECT_GE(firstDone, 1);
    EXPECT_EQ(secondDone, firstDone);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 7.0f);
}

// Loops.

struct LoopCase {
    // -1 repeats without end, so such a case never completes.
    int loops;
    LoopType type;
    int frames;  // of 30 per loop
    float expected;
};

// One loop takes 0.5 s, or 30 frames, from 0 to 10. A Yoyo loop with an odd index runs backwards:
// frame 36 is 6 frames into the way back, so x = 10 - 2 = 8. After 600 frames, 20 loops are done
// and an endless yoyo is back at 0.
TEST_F(TweenTest, LoopsAndYoyoAreWhereTheyShouldBe) {
    const LoopCase cases[] = {
        {3, LoopType::Restart, 45, 5},  {3, LoopType::Restart, 90, 10}, {2, LoopType::Yoyo, 45, 5},
        {2, LoopType::Yoyo, 36, 8},     {2, LoopType::Yoyo, 60, 0},     {3, LoopType::Yoyo, 90, 10},
        {-1, LoopType::Yoyo, 600, 0},   {-1, LoopType::Restart, 615, 5},
    };
    for (const LoopCase& c : cases) {
        Engine::Reset();
        GameObject* o = GameObject::Create("o");
        int steps = 0, completes = 0;
        Tween t = Tweens::LocalMoveX(o, 10, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
        game.RunFrames(c.frames);
        const char* kind = c.type == LoopType::Yoyo ? "yoyo" : "restart";
        EXPECT_NEAR(o->transform().localPosition().x, c.expected, 1e-3f) << c.loops << " " << kind << " @" << c.frames;
        // Integer division counts the finished loops: 45 / 30 is 1 and 615 / 30 is 20. The last
        // loop counts as a step as well, besides its OnComplete.
        EXPECT_EQ(steps, c.frames / 30) << c.loops << " " << kind << " @" << c.frames;
        // An endless tween is never over, whatever the number of frames, so it must still be alive
        // and must not have called OnComplete.
        const bool over = c.loops > 0 && c.frames >= 30 * c.loops;
        EXPECT_EQ(completes, over ? 1 : 0);
        EXPECT_EQ(t.IsAlive(), !over);
    }
}

// Pause, play and kill.

TEST_F(TweenTest, PauseKeepsTheValueAndPlayResumesFromIt) {
    int paused = 0;
    Tween t = Tweens::LocalMoveX(obj, 10, 1.0f).SetEase(Ease::Linear).OnPause([&] { ++paused; });
    game.RunFrames(30);
    t.Pause();
    t.Pause();  // already paused: no second callback
    EXPECT_EQ(paused, 1);
    const float held = X();
    EXPECT_NEAR(held, 5.0f, 1e-3f);
    // As long as the whole tween, so a pause that let time run on would finish it here.
    game.RunFrames(60);
    EXPECT_FLOAT_EQ(X(), held);
    EXPECT_TRUE(t.IsAlive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // The 60 paused frames do not count: 30 + 15 played frames out of 60 give 7.5.
    game.RunFrames(15);
    EXPECT_NEAR(X(), 7.5f, 1e-3f);
    game.RunFrames(15);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(t.IsAlive());
}

TEST_F(TweenTest, PauseAndPlayByTargetReachOnlyThatObjectsTweens) {
    GameObject* other = GameObject::Create("other");
    int pauses = 0;
    Tweens::LocalMoveX(obj, 10, 1.0f).OnPause([&] { ++pauses; });
    Tweens::ScaleX(obj, 2, 1.0f).OnPause([&] { ++pauses; });
    Tweens::LocalMoveX(other, 10, 1.0f);
    game.RunFrames(10);
    // The result is the number of tweens paused: the move and the scale of obj, but not the move
    // of other.
    EXPECT_EQ(Tweens::Pause(obj), 2);
    EXPECT_EQ(pauses, 2);
    // Paused tweens do not count as tweening, although they still exist and can be played again.
    EXPECT_FALSE(Tweens::IsTweening(obj));
    EXPECT_TRUE(Tweens::IsTweening(other));
    const float held = X();
    game.RunFrames(10);
    EXPECT_FLOAT_EQ(X(), held);
    EXPECT_EQ(Tweens::Play(obj), 2);
    // 50 frames are left after the first 10, so 60 are enough to finish.
    game.RunFrames(60);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompletingJumpsToTheEnd) {
    GameObject* other = GameObject::Create("other");
    int done = 0;
    Tween a = Tweens::LocalMoveX(obj, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Tween b = Tweens::LocalMoveX(other, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    game.RunFrames(30);
    a.Kill();
    // With true the tween writes its end value and calls OnComplete at once, without waiting for a
    // frame. The plain Kill above does neither, so done ends at 1.
    b.Kill(true);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 10.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(a.IsAlive());
    EXPECT_FALSE(b.IsAlive());
    game.RunFrames(30);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    a.Kill(true);  // dead handles do nothing
    a.Play();
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillByTargetCountsAndSparesOthers) {
    auto* image = obj->AddComponent<FakeImage>();
    GameObject* other = GameObject::Create("other");
    Tweens::LocalMoveX(obj, 10, 1.0f);
    Tweens::ScaleX(obj, 10, 1.0f);
    Tweens::Fill(image, 0, 1.0f);
    // Has no target of its own; only SetOwner ties it to obj, which is enough for Kill(obj) to
    // find it.
    Tween owned = Tweens::Float(nullptr, 0.0f, 1.0f, 1.0f, [](float) {}).SetOwner(obj);
    Tween keep = Tweens::LocalMoveX(other, 10, 1.0f);
    EXPECT_EQ(Tweens::Kill(obj), 3);  // the moves and the owned value tween, not the component's
    // A tween on a component is filed under that component, so killing by its game object left it
    // running.
    EXPECT_EQ(Tweens::Kill(image), 1);
    EXPECT_FALSE(owned.IsAlive());
    EXPECT_TRUE(keep.IsAlive());
    EXPECT_EQ(Tweens::Count(), 1);
}

// Deaths.

TEST_F(TweenTest, TweenDiesWithItsTargetWithoutCallbacks) {
    GameObject* child = GameObject::Create("child", obj);
    auto* image = child->AddComponent<FakeImage>();
    GameObject* survivor = GameObject::Create("survivor");
    auto* survivorImage = survivor->AddComponent<FakeImage>();
    int calls = 0;
    Tween move = Tweens::LocalMoveX(child, 10, 1.0f).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
    Tween fill = Tweens::Fill(image, 0, 1.0f).OnComplete([&] { ++calls; });
    Tween owned = Tweens::Float(obj, 0.0f, 1.0f, 1.0f, [&](float) {}).OnComplete([&] { ++calls; });
    Tween otherFill = Tweens::Fill(survivorImage, 0, 1.0f);
    game.RunFrames(1);
    GameObject::Destroy(obj);
    GameObject::Destroy(survivorImage);  // only the component
    game.RunFrames(1);
    // OnUpdate has already counted while the target was alive, so the counter starts afresh after
    // the deaths.
    calls = 0;
    // Longer than the 60 frames of each tween, so a survivor would have reached its OnComplete.
    game.RunFrames(70);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.IsAlive());
    EXPECT_FALSE(fill.IsAlive());
    EXPECT_FALSE(owned.IsAlive());
    EXPECT_FALSE(otherFill.IsAlive());
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_TRUE(Log::Recent().empty()) << "a target's death is no error";
}

TEST_F(TweenTest, ResetLeavesNoTweenAlive) {
    Tween loose = Tweens::Float(nullptr, 0.0f, 1.0f, 5.0f, [](float) {});
    Tween call = Tweens::DelayedCall(nullptr, 1.0f, [] { FAIL() << "called after a reset"; });
    Sequence seq = Tweens::Sequence().AppendInterval(5);
    // A delayed call and a sequence each count as one, like a plain tween; the sequence's interval
    // adds nothing to the count.
    EXPECT_EQ(Tweens::Count(), 3);
    Engine::Reset();
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_FALSE(loose.IsAlive());
    EXPECT_FALSE(call.IsAlive());
    EXPECT_FALSE(seq.IsAlive());
    // Runs past the 60 frames of the delayed call, whose callback would fail the test if it were
    // still pending.
    game.RunFrames(120);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    game.ExpectError("exception in a tween's OnUpdate: boom");
    int done = 0;
    // Throws on every update. The exception ends only that callback: the value still reaches 1 and
    // OnComplete runs once.
    Tweens::LocalMoveX(obj, 1, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] { ++done; });
    game.RunFrames(10);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(X(), 1.0f);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelayUnlessItsOwnerDies) {
    GameObject* doomed = GameObject::Create("doomed");
    int a = 0, b = 0;
    Tweens::DelayedCall(obj, 0.5f, [&] { ++a; });
    Tweens::DelayedCall(doomed, 0.5f, [&] { ++b; });
    // Destroyed before any frame runs, so its call must be dropped and b stays 0.
    GameObject::Destroy(doomed);
    // 0.5 s is 30 frames: nothing after 29, the call in the 30th, and no repeat in the 30 after
    // that.
    game.RunFrames(29);
    EXPECT_EQ(a, 0);
    game.RunFrames(1);
    EXPECT_EQ(a, 1);
    game.RunFrames(30);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

} // namespace
