// Sequences: placement of their items, the order of callbacks, loops, nesting and the death of a
// child's target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// Most tests move one object along x and collect callback names in a log, so both the value and
// the order of events can be checked against time at 60 frames per second.
class TweenSequenceTest : public ::testing::Test {
protected:
    testsupport::GameHarness game;
    // Declared after the harness, because members are built in order and the object needs a
    // running game.
    GameObject* obj = GameObject::Create("obj");
    std::vector<std::string> log;
    float X() const { return obj->transform().localPosition().x; }
    // The callback writes to this fixture's log through the captured pointer, so it must not run
    // after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // Linear easing keeps the expected positions simple fractions of the duration. An empty name
    // adds no callback, so the log holds only what a test asked for.
    Tween MoveX(float to, float duration, const std::string& name = "") {
        Tween t = Tweens::LocalMoveX(obj, to, duration).SetEase(Ease::Linear);
        if (!name.empty()) t.OnComplete(Note(name));
        return t;
    }
};

TEST_F(TweenSequenceTest, ItemsRunWhereTheyArePlacedAndTakeStartValuesWhenReached) {
    GameObject* other = GameObject::Create("other");
    // Times: first 0 to 0.5, between at 0.5, second 0.5 to 1.0. Join starts with the item appended
    // last, so the scale runs from 0.5 to 0.75, and InsertCallback takes an absolute time. None of
    // these change the total of 1.0.
    Sequence seq = Tweens::Sequence()
                       .Append(MoveX(10, 0.5f, "first"))
                       .AppendCallback(Note("between"))
                       .Append(MoveX(20, 0.5f, "second"))
                       .Join(Tweens::ScaleX(other, 3, 0.25f).SetEase(Ease::Linear).OnComplete(Note("joined")))
                       .InsertCallback(0.25f, Note("inserted"))
                       .OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    game.RunFrames(15);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_FLOAT_EQ(other->transform().localScale().x, 1.0f);  // not reached yet
    game.RunFrames(30);                                         // 0.75 s
    EXPECT_NEAR(X(), 15, 1e-3f);                                // the second move started from 10
    EXPECT_NEAR(other->transform().localScale().x, 3, 1e-3f);
    game.RunFrames(15);
    EXPECT_FLOAT_EQ(X(), 20);
    // The joined scale ends at 0.75, before the second move at 1.0, although it was added after
    // it.
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "first", "between", "joined", "second", "done"}));
    EXPECT_FALSE(seq.IsAlive());
}

TEST_F(TweenSequenceTest, OneLongStepFiresEverythingInTimeOrder) {
    // The move ends at 0.5 and the interval at 0.8. The callback at 0.9 lies past that end and
    // must still run before "done".
    Tweens::Sequence()
        .Append(MoveX(10, 0.5f, "move"))
        .AppendInterval(0.3f)
        .AppendCallback(Note("0.8"))
        .InsertCallback(0.9f, Note("0.9"))
        .InsertCallback(0.2f, Note("0.2"))
        .InsertCallback(0.0f, Note("0"))
        .OnComplete(Note("done"));
    // A single step far beyond the end must run the events by their time and not in the order they
    // were added.
    Tweens::Step(5.0f, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "0.2", "move", "0.8", "0.9", "done"}));
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(TweenSequenceTest, IntervalsAndNestedDelaysShiftWhatFollows) {
    // The prepended interval pushes everything back, so the move waits 0.25 + 0.25 + its own delay
    // of 0.25 and runs from 0.75 to 1.0.
    Tweens::Sequence()
        .AppendInterval(0.25f)
        .Append(MoveX(10, 0.25f).SetDelay(0.25f))
        .AppendCallback(Note("end"))
        .PrependInterval(0.25f);
    game.RunFrames(44);  // < 0.75 s: still waiting
    EXPECT_FLOAT_EQ(X(), 0);
    game.RunFrames(8);  // ~0.867 s
    // After 52 frames the time is 0.867 s, which is 0.117 into a move of 0.25, so x is about 4.67.
    EXPECT_NEAR(X(), 10 * (52.0f / 60 - 0.75f) / 0.25f, 1e-2f);
    EXPECT_TRUE(log.empty());
    game.RunFrames(8);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
}

TEST_F(TweenSequenceTest, ZeroLengthAndEmptySequencesCompleteAtOnce) {
    // Nothing here takes time, yet it still needs one frame to run. Within it the callback and the
    // move come before the sequence's own completion.
    Tweens::Sequence().AppendCallback(Note("a")).Append(MoveX(3, 0)).OnComplete(Note("done a"));
    Tweens::Sequence().OnComplete(Note("done empty"));
    game.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "done a", "done empty"}));
    EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(TweenSequenceTest, RestartLoopsRewindChildrenAndReplayCallbacks) {
    int steps = 0;
    Tweens::Sequence()
        .AppendCallback(Note("start"))
        .Append(MoveX(10, 0.5f, "move"))
        .SetLoops(2)
        .OnStepComplete([&] { ++steps; })
        .OnComplete(Note("done"));
    // 45 frames are 0.75 s, which is 0.25 s into the second loop. The move must start again from
    // 0; starting from the 10 it had reached would leave x at 10.
    game.RunFrames(45);
    EXPECT_NEAR(X(), 5, 1e-3f);  // back at the start of the move, halfway again
    game.RunFrames(15);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(steps, 2);
    // Children report completion in each loop, while the sequence itself does so once, after the
    // last.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "move", "start", "move", "done"}));
}

TEST_F(TweenSequenceTest, YoyoPlaysBackToTheStartValues) {
    GameObject* other = GameObject::Create("other");
    Tweens::Sequence()
        .Append(MoveX(10, 0.5f))
        .InsertCallback(0.25f, Note("mid"))
        .Append(Tweens::ScaleX(other, 2, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Note("done"));
    game.RunFrames(60);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_NEAR(other->transform().localScale().x, 2, 1e-4f);
    // At 1.25 s the sequence is 0.25 s into its way back, which is time 0.75 on the forward
    // timeline: the scale is half undone and the move is not yet touched.
    game.RunFrames(15);  // back through half of the scale
    EXPECT_NEAR(other->transform().localScale().x, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(X(), 10);
    game.RunFrames(30);  // back through half of the move
    EXPECT_NEAR(X(), 5, 1e-2f);
    game.RunFrames(15);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(other->transform().localScale().x, 1);
    // The callback at 0.25 is crossed once going forward and once going back, so it is logged
    // twice.
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "mid", "done"}));
}

TEST_F(TweenSequenceTest, NestedSequencePlaysInsideItsParent) {
    // One round of the outer sequence takes 0.25 s for the inner one and 0.25 s for the outer
    // move, so both loops fill 60 frames.
    Sequence inner = Tweens::Sequence().Append(MoveX(4, 0.25f, "inner move")).AppendCallback(Note("inner end"));
    Tweens::Sequence()
        .AppendCallback(Note("outer start"))
        .Append(inner)
        .Append(MoveX(8, 0.25f, "outer move"))
        .SetLoops(2)
        .OnComplete(Note("done"));
    game.RunFrames(15);
    EXPECT_FLOAT_EQ(X(), 4);
    game.RunFrames(45);
    EXPECT_FLOAT_EQ(X(), 8);
    // Restarting the parent must rewind the nested sequence with its children and callbacks, or
    // the second round would lack the inner entries.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner move", "inner end", "outer move", "outer start",
                                             "inner move", "inner end", "outer move", "done"}));
}

TEST_F(TweenSequenceTest, SequenceDiesSilentlyWhenAChildsTargetIsDestroyed) {
    GameObject* doomed = GameObject::Create("doomed");
    Sequence seq = Tweens::Sequence()
                       .Append(Tweens::LocalMoveX(doomed, 5, 0.5f))
                       .Append(MoveX(10, 0.5f))
                       .AppendCallback(Note("callback"))
                       .OnComplete(Note("done"));
    game.RunFrames(10);
    // The target goes 10 frames into the first move. The 80 frames that follow would be enough to
    // finish the whole sequence, so the silence and the unchanged x show that it ended early.
    GameObject::Destroy(doomed);
    game.RunFrames(80);
    EXPECT_FALSE(seq.IsAlive());
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_TRUE(Log::Recent().empty()) << "a target's death is no error";
}

TEST_F(TweenSequenceTest, SequenceAnswersToItsOwner) {
    GameObject* owner = GameObject::Create("owner");
    // The sequence is tied to the owner, while its child moves another object; the calls by target
    // below tell the two apart.
    Sequence seq = Tweens::Sequence(owner).Append(MoveX(10, 1.0f)).OnComplete(Note("done"));
    EXPECT_EQ(Tweens::Kill(obj), 0);  // its child's target does not reach it
    // The result is the number of tweens affected: the sequence counts as one and its child is not
    // counted.
    EXPECT_EQ(Tweens::Pause(owner), 1);
    game.RunFrames(30);
    EXPECT_FLOAT_EQ(X(), 0);
    Tweens::Play(owner);
    game.RunFrames(30);
    // About half of the move has played by now. Destroying the owner must end the sequence without
    // "done", though the moved object is still alive.
    GameObject::Destroy(owner);
    game.RunFrames(60);
    EXPECT_FALSE(seq.IsAlive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSequenceTest, KillCompletingASequenceRunsWhatIsLeftInOrder) {
    Sequence seq = Tweens::Sequence()
                       .Append(MoveX(10, 0.5f, "first"))
                       .AppendCallback(Note("between"))
                       .Append(MoveX(20, 0.5f, "second"))
                       .OnComplete(Note("done"));
    game.RunFrames(10);
    // Ten frames in, the first move is still running. Passing true plays out the rest at once,
    // callbacks included, and leaves x at the final 20.
    seq.Kill(true);
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "between", "second", "done"}));
    EXPECT_FALSE(seq.IsAlive());
}

TEST_F(TweenSequenceTest, OnlyFreshTweensCanBeAdded) {
    Tween running = MoveX(10, 1.0f);
    game.RunFrames(1);
    Sequence a = Tweens::Sequence().Append(running);  // already started: refused, it runs on
    Tween fresh = MoveX(5, 0.1f);
    Sequence b = Tweens::Sequence().Append(fresh);
    Sequence c = Tweens::Sequence().Append(fresh);  // already in b: refused
    b.Append(b);                                    // itself: refused
    // A refused item adds no time, so the durations show which sequence took the tween: b has its
    // 0.1 s, while a and c stay empty.
    EXPECT_FLOAT_EQ(a.Duration(), 0.0f);
    EXPECT_FLOAT_EQ(b.Duration(), 0.1f);
    EXPECT_FLOAT_EQ(c.Duration(), 0.0f);
    fresh.Pause();  // driven by its sequence: does nothing
    EXPECT_TRUE(fresh.IsPlaying());
    // One frame is enough to start b, though its 0.1 s is not over; from then on its timeline is
    // closed to new items.
    game.RunFrames(1);
    b.Append(MoveX(1, 1.0f));  // b has started: refused
    EXPECT_FLOAT_EQ(b.Duration(), 0.1f);
}

} // namespace
