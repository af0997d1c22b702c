// Scene changes behind the loading screen, the start scene's routing and the start button.
#include "shell/ShellFixture.h"

#include <cstdlib>

#include "bridge/velmorapaymanagers.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/io/Prefs.h"
#include "platform/core/SceneManager.h"
#include "shell/LoadingObj.h"
#include "shell/Transition.h"
#include "shell/velmorastartselect.h"

using namespace game;

namespace {
class SceneRoutingTest : public shelltest::ShellTest {
protected:
    // Returns the live list, not a copy, so each call shows the requests made so far.
    std::vector<GameEndState>& Requests() { return velmorapaymanagers::Ensure().interstitialRequests; }
};

// atoi stops at the percent sign, so "50%" gives 50.
int PercentOf(const std::string& text) { return std::atoi(text.c_str()); }
} // namespace

TEST_F(SceneRoutingTest, LoadingTimelineCoversTheSceneLoad) {
    Enter("velmoraditu");
    const double t0 = engine::Clock::Time();
    Transition::LoadLevel(SceneType::velmoragamein, 1, nullptr, true);
    ASSERT_TRUE(LoadingObj::instance);
    // A Ref of its own, which turns false when the loading screen is destroyed; the loop uses that
    // to find the moment it goes.
    engine::Ref<LoadingObj> lo = LoadingObj::instance;

    // -1 means "not seen yet", so each time is written once, on the first frame that meets its
    // condition.
    double coveredAt = -1, loadedAt = -1, goneAt = -1;
    std::vector<int> percents;
    // Runs past the expected end at 1.5 s, so that the removal of the loading screen falls inside
    // the loop.
    while (engine::Clock::Time() - t0 < 2.0) {
        game.RunFrames(1);
        double t = engine::Clock::Time() - t0;
        if (lo) {
            if (coveredAt < 0 && lo->canvasGroup->alpha() >= 1.0f) coveredAt = t;
            std::string text = lo->fillText->text();
            ASSERT_EQ(text.back(), '%');
            percents.push_back(PercentOf(text));
        } else if (goneAt < 0) {
            goneAt = t;
        }
        if (loadedAt < 0 && engine::SceneManager::ActiveSceneName() == "velmoragamein") loadedAt = t;
    }
    EXPECT_NEAR(coveredAt, 0.5, 0.05);
    EXPECT_NEAR(loadedAt, 0.8, 0.06);
    EXPECT_NEAR(goneAt, 1.5, 0.08);
    // The screen must be fully covered before the scene is exchanged, or the player would see the
    // change.
    EXPECT_LT(coveredAt, loadedAt);
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    // The shown percentage may stand still but must never fall.
    for (size_t i = 1; i < percents.size(); ++i) EXPECT_GE(percents[i], percents[i - 1]);
}

TEST_F(SceneRoutingTest, TheFirstHalfCountsToFiftyAndNothingLoadsWithoutIsLoad) {
    Enter("velmoraditu");
    Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, false);
    engine::Ref<LoadingObj> lo = LoadingObj::instance;
    // Stops just short of 0.8 s, when the scene load is due, so the count must still be resting at
    // the end of its first half.
    game.RunFor(0.79f);
    EXPECT_EQ(lo->fillText->text(), "50%");
    game.RunFor(1.0f);
    EXPECT_FALSE(lo);
    // The request belongs to the change itself and is made even though no scene is loaded.
    EXPECT_EQ(Requests(), std::vector<GameEndState>{GameEndState::Exit});
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoraditu");
}

namespace {
struct InterstitialCase {
    SceneType scene;
    GameEndState state;
    std::vector<GameEndState> expected;
};
void PrintTo(const InterstitialCase& c, std::ostream* os) { *os << int(c.scene) << "/" << int(c.state); }
class InterstitialTest : public SceneRoutingTest, public ::testing::WithParamInterface<InterstitialCase> {};
} // namespace

TEST_P(InterstitialTest, InterstitialRequestsFollowTheSceneAndTheEndState) {
    const InterstitialCase& c = GetParam();
    velmorapaymanagers::Ensure();
    // The end state is static and is read by the change, so it is set before LoadLevel.
    GameManager::gameEndState = c.state;
    Transition::LoadLevel(c.scene, 1, nullptr, false);
    game.RunFor(2.0f);
    EXPECT_EQ(Requests(), c.expected);
}
// Going to the board passes on a restart but asks for nothing in the state No. Going to the map
// asks with Exit, even after a win, and going to the start scene asks for nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialTest,
    ::testing::Values(InterstitialCase{SceneType::velmoragamein, GameEndState::No, {}},
                      InterstitialCase{SceneType::velmoragamein, GameEndState::Restart, {GameEndState::Restart}},
                      InterstitialCase{SceneType::velmoraditu, GameEndState::Win, {GameEndState::Exit}},
                      InterstitialCase{SceneType::velmoralogin, GameEndState::Lose, {}}));

TEST_F(SceneRoutingTest, ASecondChangeStartsOver) {
    Enter("velmoraditu");
    Transition::LoadLevel(SceneType::velmoragamein, 1, nullptr, true);
    engine::Ref<engine::GameObject> first = Transition::canvasObject;
    // 0.6 s is before the first change would load its scene at 0.8 s.
    game.RunFor(0.6f);
    Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
    game.RunFrames(1);
    EXPECT_FALSE(first);
    // By now 1.2 s have passed since the first change began, so its load at 0.8 s would have shown
    // if the second change hadn't stopped it.
    game.RunFor(0.6f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoraditu");  // the first change never loaded
    game.RunFor(1.0f);
    EXPECT_FALSE(Transition::canvasObject);
    // One request for two changes: the first was dropped before it could make its own.
    EXPECT_EQ(Requests(), std::vector<GameEndState>{GameEndState::Exit});
}

TEST_F(SceneRoutingTest, FirstLaunchGoesToTheBoardAndLaterOnesToTheMap) {
    // Both launches run in the same game, so the stored first-launch mark carries over from the
    // first pass to the second.
    for (int launch = 0; launch < 2; ++launch) {
        engine::SceneManager::LoadSceneNow("velmoralogin");
        EXPECT_TRUE(game.RunUntil([] { return engine::SceneManager::ActiveSceneName() != "velmoralogin"; }, 5.0f));
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), launch == 0 ? "velmoragamein" : "velmoraditu");
        EXPECT_FALSE(Transition::canvasObject);  // no loading screen
        EXPECT_TRUE(Requests().empty());
    }
    EXPECT_EQ(engine::Prefs::GetInt("Velmorafirst"), 1);
}

TEST_F(SceneRoutingTest, StartButtonOpensTheBoardOnTheFirstTapOfEachDay) {
    Enter("velmoralogin");
    auto* holder = engine::GameObject::Create("StartButton");
    // The button has to outlive the scene changes it starts, as the same one is pressed three
    // times.
    holder->DontDestroyOnLoad();
    home& button = *holder->AddComponent<home>();
    auto target = [] { return Transition::currentSceneType; };
    std::vector<SceneType> seen;
    button.click();
    // Read straight after the click: the change records its target scene at once, long before that
    // scene is loaded.
    seen.push_back(target());
    game.RunFor(2.0f);
    button.click();
    seen.push_back(target());
    game.RunFor(2.0f);
    // A full day forward is certain to reach another date, whatever the hour, so the next tap
    // counts as the first of its day.
    engine::Clock::SetVirtualUtcMs(engine::Clock::UtcNowMs() + 24LL * 3600 * 1000);
    button.click();
    seen.push_back(target());
    EXPECT_EQ(seen, (std::vector<SceneType>{SceneType::velmoragamein, SceneType::velmoraditu, SceneType::velmoragamein}));
}
