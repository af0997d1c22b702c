// A play recorded as it happens replays to the same checks, and a replay that goes otherwise is named
// by the first check where it did.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/headless/PlayReplay.h"
#include "platform/host/PlayRecorder.h"
#include "platform/io/Prefs.h"
#include "support/GameHarness.h"

namespace {

using engine::PlayLog;

// A toy game: each press adds a random number to a sum, kept in the store; a key doubles it.
class Toy : public engine::Component {
public:
    static inline int presses = 0;
    static inline int sum = 0;
    static inline int maxDraw = 100;  // a rule of the toy game

protected:
    void Update() override {
        if (engine::Input::PointerDown()) {
            presses++;
            sum += engine::Random::Range(0, maxDraw) + int(engine::Input::PointerPosition().x);
            engine::Prefs::SetInt("sum", sum);
        }
        if (engine::Input::KeyDown("d")) sum *= 2;
    }
};

void RegisterToy() {
    engine::SceneManager::Register("toy", [] {
        Toy::presses = Toy::sum = 0;
        engine::GameObject::Create("toy")->AddComponent<Toy>();
    });
}

engine::PlayLog::Values Checks() {
    return {{"move", std::to_string(Toy::presses)}, {"sum", std::to_string(Toy::sum)},
            {"screen", std::to_string(engine::Screen::width())}};
}

PlayLog Record() {
    testsupport::GameHarness game(1773576000000, 60, 1);
    engine::Prefs::SetString("player", "a name with blanks");
    engine::Screen::SetSize(540, 960);
    RegisterToy();
    engine::PlayRecorder::Begin("toy", 5, Checks);
    engine::SceneManager::LoadSceneNow("toy");
    game.RunFrames(3);
    game.runner().Tap({10, 20});
    game.RunFrames(4);
    game.runner().PointerDown({30, 40});
    engine::Engine::Step(0.05f);  // a long frame, as a window's hitch gives
    game.runner().PointerMove({35, 40});
    game.runner().PointerUp({35, 40});
    game.runner().PressKey("d");
    engine::Screen::SetSize(960, 540);
    game.RunFrames(5);
    return engine::PlayRecorder::Finish();
}

PlayLog Replay(const PlayLog& log) {
    testsupport::GameHarness game;
    return engine::headless::Replay(log, RegisterToy, Checks);
}

TEST(PlayReplay, ARecordedPlayReplaysToTheSameChecksAndRecordsItselfTheSame) {
    const PlayLog recorded = Record();
    EXPECT_EQ(recorded.start.scene, "toy");
    EXPECT_EQ(recorded.start.seed, 5u);
    EXPECT_EQ(recorded.start.localOffsetMinutes, 60);
    EXPECT_EQ(recorded.Frames(), 13);
    EXPECT_EQ(recorded.steps.size(), 3u);  // 1/60 s, the long frame, 1/60 s again
    const auto checks = recorded.Checks();
    ASSERT_EQ(checks.size(), 3u);  // before each of the two presses, and the end
    EXPECT_EQ(checks[0].frame, 4);
    EXPECT_EQ(checks[1].values[0].second, "1");
    EXPECT_EQ(checks.back().values[2].second, "960");
    const PlayLog again = Replay(PlayLog::Parse(recorded.Text()));
    EXPECT_EQ(engine::headless::FirstDifference(recorded, again), "");
    EXPECT_EQ(again.Text(), recorded.Text());
}

TEST(PlayReplay, AReplayThatGoesOtherwiseIsNamedByItsFirstDifferingCheck) {
    const PlayLog recorded = Record();
    Toy::maxDraw = 1000;  // the rule changed since the play was recorded
    const PlayLog changed = Replay(recorded);
    Toy::maxDraw = 100;
    const std::string sum = changed.Checks()[1].values[1].second;
    EXPECT_EQ(engine::headless::FirstDifference(recorded, changed),
              "after move 1, frame 8: sum " + sum + " where the play had " + recorded.Checks()[1].values[1].second);

    PlayLog shorter = recorded;
    shorter.timeline.pop_back();
    EXPECT_EQ(engine::headless::FirstDifference(shorter, recorded), "the play has 2 checks, the replay 3");
}

} // namespace
