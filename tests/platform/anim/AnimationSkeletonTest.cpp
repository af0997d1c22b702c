// Skeleton stand-ins: tracks on the frame clock, completion and event callbacks, queues, skins.
#include <gtest/gtest.h>

#include "platform/anim/AnimationDescriptions.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
// Plays a small set of animations on skeleton components and checks the exact frame on which each
// callback comes, at 60 frames a second. Dog() builds a figure from the description text, a
// Journal collects stamped callback lines in the order they arrive, and AtFrame makes a change
// from inside a running frame. A test sets up its tracks, lets the harness run the frames and
// compares the whole journal, so a missing, extra or misplaced callback fails it. The last test
// runs no frames and checks skins and attachments instead.
const char* kDog = R"({
  "animations": [
    { "name": "dogeat", "length": 1, "events": [ { "name": "bite", "time": 0.25 }, { "name": "gulp", "time": 1 } ] },
    { "name": "dogloop", "length": 0.5, "loop": true },
    { "name": "doghappy1", "length": 2 }
  ],
  "skins": { "default": { "hat": [ "velmoramz1", "velmoramz2" ], "scarf": [ "velmorawj1" ] },
             "winter": { "hat": [ "velmoramz1" ] } }
})";

// Notes "<what>@<frame>" for every callback it is handed.
struct Journal {
    std::vector<std::string> lines;
    void Note(const std::string& what) { lines.push_back(what + "@" + std::to_string(Clock::FrameCount())); }
    // The returned function keeps a pointer to this journal, so the journal must stay at its
    // address for as long as frames can run the callback.
    TrackEntry::CompleteFn Completion(const std::string& tag) {
        return [this, tag](TrackEntry&) { Note(tag + " done"); };
    }
};

// The description is registered first because Initialize finds it by name. Calling this twice in a
// test registers the same text again and gives two separate figures.
SkeletonAnimation* Dog() {
    AnimationDescriptions::Register("dog", kDog);
    auto* s = GameObject::Create("dog")->AddComponent<SkeletonAnimation>();
    s->Initialize("dog");
    return s;
}

// Calls `fn` from its every-frame hook on one frame.
class FrameAction : public Component {
public:
    // The hook tests for equality, so a frame that has already passed never fires. The first frame
    // run is 1, so the default 0 does not match either.
    int64_t frame = 0;
    std::function<void()> fn;

protected:
    void Update() override {
        if (Clock::FrameCount() == frame && fn) fn();
    }
};

// Hands the call to a component on its own object, so `fn` runs among the frame's Update hooks,
// ahead of the animation clock. Locals captured by reference must outlive the frames that are run.
void AtFrame(int64_t frame, std::function<void()> fn) {
    auto* a = GameObject::Create("action")->AddComponent<FrameAction>();
    a->frame = frame;
    a->fn = std::move(fn);
}
} // namespace

// At 60 frames a second, 0.25 s falls on frame 15 and the one-second end on frame 60. The longer
// animation is set in frame 10 and takes 120 frames, which gives 130.
TEST(AnimationSkeletonTest, CompletionAndEventsFireOnTheFrameTheyFallOn) {
    testsupport::GameHarness game;
    Journal j;
    SkeletonAnimation* dog = Dog();
    auto eat = dog->SetAnimation(0, "dogeat", false);  // set before frame 1
    eat->onComplete = j.Completion("eat");
    eat->onEvent = [&](TrackEntry&, const AnimationEventInfo& ev) { j.Note(ev.name); };
    dog->onComplete = [&](TrackEntry& e) { j.Note("any " + e.animationName()); };
    // Set during frame 10's every-frame hooks: counts from frame 11.
    AtFrame(10, [&] { dog->SetAnimation(1, "doghappy1", false)->onComplete = j.Completion("happy"); });
    game.RunFrames(200);
    // On frame 60 three lines share a stamp, and their order is part of the check: the event at
    // the end, then the entry's own completion, then the component's.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"bite@15", "gulp@60", "eat done@60", "any dogeat@60",
                                                 "happy done@130", "any doghappy1@130"}));
    EXPECT_TRUE(eat->IsComplete());
    EXPECT_EQ(dog->GetCurrent(0), eat);  // a finished entry holds its end
}

// The first would end on frame 60 but is replaced on 30; the second would then end on 90 and is
// replaced there. Only the third runs out, at 90 + 120 = 210.
TEST(AnimationSkeletonTest, ReplacingAnAnimationSuppressesTheOldCompletion) {
    testsupport::GameHarness game;
    Journal j;
    SkeletonAnimation* dog = Dog();
    // The component-wide callback is watched too: a replaced entry must stay silent here as well
    // as on its own callback.
    dog->onComplete = [&](TrackEntry& e) { j.Note("any " + e.animationName()); };
    dog->SetAnimation(0, "dogeat", false)->onComplete = j.Completion("first");
    AtFrame(30, [&] { dog->SetAnimation(0, "dogeat", false)->onComplete = j.Completion("second"); });
    // Replaced on the very frame it would have completed, before the clock reaches it.
    AtFrame(90, [&] { dog->SetAnimation(0, "doghappy1", false)->onComplete = j.Completion("third"); });
    auto* other = Dog();
    other->SetAnimation(0, "dogeat", false)->onComplete = j.Completion("cleared");
    // Cleared one frame before its end at 60, so the "cleared" line must not show up.
    AtFrame(59, [&] { other->ClearTrack(0); });
    game.RunFrames(300);
    // Both figures write to the same journal, so this one comparison covers the replaced entries
    // and the cleared one.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"third done@210", "any doghappy1@210"}));
}

// Track 0 plays a one-second animation and then a half-second loop; track 2 starts on its own
// delay. Over 180 frames the loop completes every 30 frames from frame 60 on.
TEST(AnimationSkeletonTest, QueuedAnimationsFollowInTurn) {
    testsupport::GameHarness game;
    Journal j;
    SkeletonAnimation* dog = Dog();
    dog->onComplete = [&](TrackEntry& e) { j.Note(e.animationName()); };
    dog->SetAnimation(0, "dogeat", false);
    auto loop = dog->AddAnimation(0, "dogloop", true, 0);  // right after dogeat
    EXPECT_FALSE(loop->started());
    // A requested delay of 0 behind a running animation is turned into the time left for that
    // animation, here its full length of 1 s.
    EXPECT_FLOAT_EQ(loop->delay(), 1.0f);
    dog->AddAnimation(2, "doghappy1", false, 0.5f);  // an empty track waits 0.5 s first
    // Stops one frame short of the handover, so the old entry must still be current; the single
    // frame run next makes the queued one current.
    game.RunFrames(59);
    EXPECT_EQ(dog->GetCurrent(0)->animationName(), "dogeat");
    EXPECT_EQ(dog->StandInName(), "dog/dogeat");
    game.RunFrames(1);
    EXPECT_EQ(dog->GetCurrent(0), loop);
    game.RunFrames(120);
    // Within a frame, lower tracks go first.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"dogeat@60", "dogloop@90", "dogloop@120", "dogloop@150",
                                                 "doghappy1@150", "dogloop@180"}));
}

// The same one-second animation ends on frame 30 at double speed and on frame 120 at half speed.
// One scale is set on the component, the other on a single entry.
TEST(AnimationSkeletonTest, TimeScalesAndDestructionInACallback) {
    testsupport::GameHarness game;
    Journal j;
    SkeletonAnimation* fast = Dog();
    fast->SetTimeScale(2);
    fast->SetAnimation(0, "dogeat", false)->onComplete = j.Completion("fast");
    SkeletonAnimation* slow = Dog();
    auto e = slow->SetAnimation(0, "dogeat", false);
    e->SetTimeScale(0.5f);
    e->onComplete = j.Completion("slow");
    // The UI flavour plays on the same clock.
    auto* ui = GameObject::Create("bubble")->AddComponent<SkeletonGraphic>();
    // Nothing is initialized on this component first, yet "open" has to complete, and frame 60
    // means it lasted one second.
    ui->SetAnimation(0, "open", false)->onComplete = j.Completion("ui open");
    // A figure destroyed by its own event: nothing of it runs afterwards.
    SkeletonAnimation* doomed = Dog();
    auto d = doomed->SetAnimation(0, "dogeat", false);
    // The first event comes at 0.25 s, so the object goes on frame 15, in the middle of the
    // animation's own callback. The completion due on frame 60 must then never be noted.
    d->onEvent = [&, doomed](TrackEntry&, const AnimationEventInfo&) { GameObject::Destroy(&doomed->gameObject()); };
    d->onComplete = j.Completion("doomed");
    game.RunFrames(130);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"fast done@30", "ui open done@60", "slow done@120"}));
}

// Skins are looked up by name or built in code, and what a skin lacks is taken from the default
// one.
TEST(AnimationSkeletonTest, SkinsAndRemappedAttachments) {
    testsupport::GameHarness game;
    SkeletonAnimation* dog = Dog();
    EXPECT_EQ(dog->skin()->name(), "default");
    // With no animation set, the name shows the skin in use instead of an animation.
    EXPECT_EQ(dog->StandInName(), "dog/default");
    EXPECT_TRUE(dog->SetSkin("winter"));
    EXPECT_EQ(dog->StandInName(), "dog/winter");
    // An unknown name is refused with false, and the skin in use stays as it was.
    EXPECT_FALSE(dog->SetSkin("summer"));
    EXPECT_EQ(dog->skin()->name(), "winter");

    // Dressing in code: copy template attachments onto a new skin, pointing at other sprites.
    SkinRef templ = dog->FindSkin("default");
    // Ends the test here if the lookup fails, since the lines below go through this reference.
    ASSERT_TRUE(templ);
    const int hat = dog->FindSlotIndex("hat");
    EXPECT_EQ(hat, 0);
    EXPECT_EQ(dog->FindSlotIndex("scarf"), 1);
    EXPECT_EQ(dog->FindSlotIndex("shoes"), -1);
    // An attachment is found only under its own slot: this name belongs to the scarf, so asking
    // the hat slot gives null.
    EXPECT_EQ(templ->GetAttachment(hat, "velmorawj1"), nullptr);
    auto hatSprite = std::make_shared<Sprite>();
    hatSprite->name = "hat3";
    auto custom = std::make_shared<Skin>("my custom skin");
    // The copy is stored under the same slot and name as the template's attachment, so a lookup by
    // those names now finds the new sprite.
    custom->SetAttachment(hat, "velmoramz2", templ->GetAttachment(hat, "velmoramz2")->RemappedCopy(hatSprite));
    dog->SetSkin(custom);
    EXPECT_EQ(dog->skin()->name(), "my custom skin");
    EXPECT_EQ(dog->GetAttachment("hat", "velmoramz2")->sprite->name, "hat3");
    EXPECT_EQ(templ->GetAttachment(hat, "velmoramz2")->sprite, nullptr);  // the template is untouched
    EXPECT_EQ(dog->GetAttachment("scarf", "velmorawj1")->name, "velmorawj1");  // from the default skin
}
