// Frame counters on the headless frame clock (with and without a text, and the one that fixes the
// frame rate), and the two components that hide an assigned object when their scene starts.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/ShowFPS.h"
#include "shell/candameinx2.h"
#include "shell/jyshowfpsx.h"
#include "shell/x1osrithss.h"
#include "support/GameHarness.h"

using namespace game;
using engine::GameObject;

TEST(FrameCounterTest, ACounterWithoutTextMeasuresTheRateEveryInterval) {
    testsupport::GameHarness game;
    auto* fps = GameObject::Create("FPS")->AddComponent<ShowFPS>();
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(fps->f_Fps, 0);  // nothing measured yet
    game.RunFor(0.6f);
    EXPECT_GT(fps->f_Fps, 0.0f);
    EXPECT_GT(fps->f_LastInterval, 0.5f);
    game.RunFor(0.6f);  // a whole interval since the first measurement
    EXPECT_NEAR(fps->f_Fps, 60.0f, 0.5f);
    const float lastMeasurement = fps->f_LastInterval;
    // The frame count starts again with each measurement. At 60 frames per second, a count that
    // was never reset would be above 70 by now.
    EXPECT_LT(fps->i_Frames, 30);

    fps->f_UpdateInterval = 2.0f;
    // One second more is within the new two-second interval, so no measurement is due. The 1.5 s
    // after it carry the clock past the interval once, hence a gap of more than 2.0.
    game.RunFor(1.0f);
    EXPECT_FLOAT_EQ(fps->f_LastInterval, lastMeasurement);  // the longer interval has not passed
    game.RunFor(1.5f);
    EXPECT_GT(fps->f_LastInterval, lastMeasurement + 2.0f);
    EXPECT_NEAR(fps->f_Fps, 60.0f, 0.5f);
}

TEST(FrameCounterTest, TheTextShowsTheRateWithTwoDecimals) {
    testsupport::GameHarness game;
    auto* text = GameObject::Create("FPSText")->AddComponent<engine::Text>();
    auto* fps = GameObject::Create("FPS")->AddComponent<ShowFPS>();
    fps->FPSTEXT = text;
    game.RunFrames(1);
    EXPECT_EQ(text->text(), "0.00");
    game.RunFor(0.6f);
    // Compared with the counter's own rate, so the check doesn't depend on the exact value of the
    // first measurement.
    EXPECT_EQ(text->text(), ShowFPS::Format(fps->f_Fps));
    // 7.125 is exact in binary and so a true tie, which must round up to 7.13. Formatting that
    // rounds ties to even would give 7.12.
    const std::pair<float, const char*> cases[] = {{60, "60.00"}, {59.996f, "60.00"}, {29.5f, "29.50"}, {7.125f, "7.13"}};
    for (auto [rate, shown] : cases) EXPECT_EQ(ShowFPS::Format(rate), shown) << rate;
}

TEST(FrameCounterTest, TheReleaseCounterHoldsThirtyFramesPerSecond) {
    testsupport::GameHarness game;
    // Set to another rate first, so the 30 read below must come from the component.
    engine::Clock::SetTargetFrameRate(60);
    auto* fps = GameObject::Create("FPS")->AddComponent<jyshowfpsx>();
    game.RunFrames(1);
    EXPECT_EQ(engine::Clock::TargetFrameRate(), 30);
    game.RunFor(0.6f);
    EXPECT_GT(fps->f_Fps, 0.0f);
}

// ---- hiding components

TEST(FrameCounterTest, HidersDeactivateTheirObjectOnTheFirstFrame) {
    testsupport::GameHarness game;
    GameObject* a = GameObject::Create("A");
    GameObject::Create("Hider")->AddComponent<x1osrithss>()->acandy1 = a;
    GameObject::Create("Empty hider")->AddComponent<x1osrithss>();  // nothing assigned: nothing
    // Adding the component and assigning its object hides nothing yet; that waits for the first
    // frame, which leaves time to set the fields.
    EXPECT_TRUE(a->activeSelf());
    game.RunFrames(1);
    EXPECT_FALSE(a->activeSelf());

    // Zero and below hide the object, 1 and above leave it shown.
    const std::pair<int, bool> cases[] = {{0, false}, {-2, false}, {1, true}, {5, true}};
    for (auto [number, shown] : cases) {
        GameObject* g = GameObject::Create("G");
        auto* hider = GameObject::Create("Hider2")->AddComponent<candameinx2>();
        hider->gg = g;
        hider->number = number;
        game.RunFrames(1);
        EXPECT_EQ(g->activeSelf(), shown) << number;
    }
    // With no object assigned, the frame only has to run through.
    GameObject::Create("Empty hider2")->AddComponent<candameinx2>();
    game.RunFrames(1);
}
