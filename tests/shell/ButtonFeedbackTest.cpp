// Button press feedback on the frame clock: press and release through real pointer input, a release
// that cuts the press short, the idle breathing, and breathing across a disable and enable.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "shell/BtClickAnim.h"
#include "shell/UiBuild.h"
#include "support/GameHarness.h"

using namespace game;
using engine::Vec3;

namespace {
constexpr engine::Vec2 kCentre{360, 640};  // the button sits in the middle of the 720 x 1280 screen

void ExpectScale(const engine::GameObject& g, Vec3 s) {
    const Vec3 at = g.transform().localScale();
    EXPECT_NEAR(at.x, s.x, 1e-4f);
    EXPECT_NEAR(at.y, s.y, 1e-4f);
    EXPECT_NEAR(at.z, s.z, 1e-4f);
}

class ButtonFeedbackTest : public ::testing::Test {
protected:
    // A button with the feedback, breathing or not; the first frame has run.
    BtClickAnim* MakeButton(bool breathing) {
        BtClickAnim* anim = nullptr;
        {
            engine::World::BuildScope building;  // as a template is built: settings before waking
            engine::GameObject* canvas = ui::MakeCanvas("Canvas", 0);
            engine::Button* button = ui::MakeButton(canvas, "Play", "Play", {200, 100});
            anim = button->gameObject().AddComponent<BtClickAnim>();
            anim->orHx = breathing;
        }
        game.RunFrames(1);
        return anim;
    }
    static float ScaleY(const BtClickAnim* a) { return a->tr->transform().localScale().y; }

    testsupport::GameHarness game;
};
} // namespace

TEST_F(ButtonFeedbackTest, PressSwellsAndReleaseSettlesBackAtOne) {
    BtClickAnim* anim = MakeButton(false);
    ASSERT_EQ(anim->tr.TryGet(), &anim->gameObject());
    ExpectScale(*anim->tr, Vec3::One());

    game.runner().PointerDown(kCentre);
    game.RunFor(0.2f);
    EXPECT_GT(ScaleY(anim), 1.15f);
    game.RunFor(0.3f);
    ExpectScale(*anim->tr, {1.075f, 1.15f, 1});  // end of the press chain

    game.runner().PointerUp(kCentre);
    game.RunFor(0.16f);
    EXPECT_LT(ScaleY(anim), 1.0f);  // the dip
    game.RunFor(0.5f);
    ExpectScale(*anim->tr, Vec3::One());
    EXPECT_FALSE(anim->tweener.IsAlive());  // nothing breathes
}

TEST_F(ButtonFeedbackTest, AReleaseDuringThePressStopsTheChain) {
    BtClickAnim* anim = MakeButton(false);
    game.runner().PointerDown(kCentre);
    game.RunFor(0.1f);
    game.runner().PointerUp(kCentre);
    game.RunFor(1.0f);
    ExpectScale(*anim->tr, Vec3::One());
}

TEST_F(ButtonFeedbackTest, ABreathingButtonBreathesOnAndAfterARelease) {
    BtClickAnim* anim = MakeButton(true);
    for (int breath = 0; breath < 2; ++breath) {
        EXPECT_TRUE(game.RunUntil([anim] { return ScaleY(anim) > 1.0999f; }, 2.0f)) << breath;
        EXPECT_TRUE(game.RunUntil([anim] { return ScaleY(anim) < 1.0001f; }, 2.0f)) << breath;
    }
    game.runner().PointerDown(kCentre);
    game.RunFor(0.5f);
    game.runner().PointerUp(kCentre);
    game.RunFor(0.17f);
    EXPECT_LT(ScaleY(anim), 1.0f);
    EXPECT_TRUE(game.RunUntil([anim] { return ScaleY(anim) > 1.0999f; }, 2.0f));  // breathes from the dip
}

TEST_F(ButtonFeedbackTest, DisablingLetsTheBreathEndAtOneAndEnablingStartsANewBreath) {
    BtClickAnim* anim = MakeButton(true);
    game.RunFor(0.6f);
    anim->SetEnabled(false);
    EXPECT_TRUE(anim->orStop);
    game.RunFor(3.0f);
    ExpectScale(*anim->tr, Vec3::One());
    EXPECT_FALSE(anim->tweener.IsAlive());
    game.RunFor(2.0f);
    ExpectScale(*anim->tr, Vec3::One());

    // Disabled and enabled again in the middle of a breath: a fresh breath from where it stands.
    anim->SetEnabled(true);
    game.RunFor(0.6f);
    anim->SetEnabled(false);
    game.RunFor(0.3f);
    const float before = ScaleY(anim);
    ASSERT_GT(before, 1.0f);
    anim->SetEnabled(true);
    EXPECT_FALSE(anim->orStop);
    EXPECT_FLOAT_EQ(ScaleY(anim), before);
    EXPECT_FLOAT_EQ(anim->tweener.Duration(), BtClickAnim::kBreathUpSeconds);
    EXPECT_FLOAT_EQ(anim->tweener.Elapsed(), 0);
    for (int breath = 0; breath < 2; ++breath) {
        EXPECT_TRUE(game.RunUntil([anim] { return ScaleY(anim) > 1.0999f; }, 2.0f)) << breath;
        EXPECT_TRUE(game.RunUntil([anim] { return ScaleY(anim) < 1.0001f; }, 2.0f)) << breath;
    }
}
