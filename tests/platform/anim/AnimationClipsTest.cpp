// The simple clip player, particle effects and line gradients on the frame clock.
#include <gtest/gtest.h>

#include "platform/anim/AnimationDescriptions.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/render/Gradient.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
// A component that only carries methods defined by the test.
class Receiver : public Component {};
} // namespace

// Events land on the frame that reaches their time: 0.1 s is frame 6 and 0.5 s, the very end of
// the clip, is frame 30. An event at the clip's end must still fire before the clip stops.
TEST(AnimationClipsTest, LegacyAnimationPlaysClipsByNameWithEvents) {
    testsupport::GameHarness game;
    AnimationDescriptions::Register("levelButton", R"({"animations": [
        {"name": "crown", "length": 0.5, "events": [{"name": "Play", "time": 0.1}, {"name": "End", "time": 0.5}]},
        {"name": "idle", "length": 2, "loop": true}]})");
    auto* go = GameObject::Create("level button");
    auto* anim = go->AddComponent<LegacyAnimation>();
    std::vector<std::string> calls;
    auto* receiver = go->AddComponent<Receiver>();
    receiver->DefineMethod("Play", [&] { calls.push_back("Play@" + std::to_string(Clock::FrameCount())); });
    receiver->DefineMethod("End", [&] {
        calls.push_back("End@" + std::to_string(Clock::FrameCount()));
        // The component is disabled from inside its own event, while it is still updating the clip
        // that raised it.
        anim->SetEnabled(false);  // as the button does with its animator
    });
    anim->SetClips("levelButton");

    EXPECT_FALSE(anim->Play());  // no default clip
    EXPECT_TRUE(anim->Play("crown"));
    EXPECT_TRUE(anim->IsPlaying("crown"));
    // Ten frames more than the clip needs, which would reveal an event fired twice.
    game.RunFrames(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"Play@6", "End@30"}));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->enabled());

    anim->SetEnabled(true);
    anim->Play("idle");
    // 300 frames are 5 s, two and a half rounds of the 2 s clip.
    game.RunFrames(300);
    EXPECT_TRUE(anim->IsPlaying("idle"));  // loops until stopped
    anim->Play("praise");                  // undescribed: one second
    game.RunFrames(59);
    EXPECT_TRUE(anim->isPlaying());
    game.RunFrames(1);
    EXPECT_FALSE(anim->isPlaying());
}

TEST(AnimationClipsTest, LegacyAnimationPlaysItsDefaultClipWhenShown) {
    testsupport::GameHarness game;
    auto* go = GameObject::Create("win");
    // Inactive before the component is added, so that activation is what starts the default clip.
    go->SetActive(false);
    auto* anim = go->AddComponent<LegacyAnimation>();
    anim->SetDefaultClip("winshow");
    EXPECT_FALSE(anim->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("winshow"));
}

// isPlaying means still emitting, IsAlive means particles may remain. Emission takes 0.5 s, or 30
// frames, and the last particles live 0.25 s, or 15 frames, longer.
TEST(AnimationClipsTest, ParticleSystemEmitsForItsDurationAndLingersForItsLifetime) {
    testsupport::GameHarness game;
    auto* go = GameObject::Create("blast");
    go->SetActive(false);
    auto* fx = go->AddComponent<ParticleSystem>();
    fx->SetDuration(0.5f);
    fx->SetStartLifetime(0.25f);
    auto* child = GameObject::Create("sparks", go)->AddComponent<ParticleSystem>();
    // Keeps the child still when the parent is activated, so that only Play on the parent can
    // start it.
    child->SetPlayOnAwake(false);
    child->SetLoop(true);
    EXPECT_FALSE(fx->isPlaying());
    go->SetActive(true);  // plays on awake
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    game.RunFrames(29);
    EXPECT_TRUE(fx->isPlaying());
    game.RunFrames(1);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(fx->IsAlive());
    game.RunFrames(15);
    EXPECT_FALSE(fx->IsAlive());

    fx->Play();  // with children
    EXPECT_TRUE(child->isPlaying());
    // Ten seconds on, the parent's own emission is long over, but the looping child goes on.
    game.RunFrames(600);
    EXPECT_TRUE(child->isPlaying());
    // Stop reaches the children too but only ends emission. Particles already out live on until
    // Clear removes them.
    fx->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(child->IsAlive());
    fx->Clear();
    EXPECT_FALSE(child->IsAlive());
    // With false the children are left out.
    fx->Play(false);
    EXPECT_FALSE(child->IsAlive());
    go->SetActive(false);  // deactivating clears
    EXPECT_FALSE(fx->IsAlive());
}

TEST(AnimationClipsTest, GradientEvaluation) {
    Gradient g;
    // Each key is a value followed by its time: red at 1, blue at 0. The single alpha key, 0.2 at
    // 0.5, holds over the whole range.
    g.SetKeys({{Color{1, 0, 0}, 1}, {Color{0, 0, 1}, 0}}, {{0.2f, 0.5f}});  // keys given out of order
    struct Case {
        float t;
        Color expected;
    };
    // Times outside 0 to 1 take the nearest end key. At 0.25 the colour is a quarter of the way
    // from blue to red, so red is 0.25 and blue 0.75.
    const Case cases[] = {
        {-1, {0, 0, 1, 0.2f}}, {0, {0, 0, 1, 0.2f}}, {0.25f, {0.25f, 0, 0.75f, 0.2f}}, {1, {1, 0, 0, 0.2f}},
        {2, {1, 0, 0, 0.2f}},
    };
    for (const Case& c : cases) {
        const Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
    }
    // A gradient without keys is white.
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), Color::White());
    const Gradient fade = Gradient::Between(Color::White().WithAlpha(0.6f), Color::White().WithAlpha(0.6f));
    EXPECT_FLOAT_EQ(fade.Evaluate(0.5f).a, 0.6f);

    testsupport::GameHarness game;
    auto* line = GameObject::Create("beam")->AddComponent<LineRenderer>();
    // Valid indices are now 0 to 2.
    line->SetPositionCount(3);
    line->SetPosition(1, {1, 1, 0});
    line->SetPosition(7, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->GetPosition(1), (Vec3{1, 1, 0}));
    // Reading out of range gives the zero vector, not the value the ignored write tried to store.
    EXPECT_EQ(line->GetPosition(7), Vec3{});
    line->SetUseWorldSpace(false);
    // Out of world space the points are relative to the object, so x becomes 10 + 1 = 11.
    line->transform().SetPosition({10, 0, 0});
    EXPECT_EQ(line->WorldPositions()[1], (Vec3{11, 1, 0}));
}
