// The map scene: its header, the end state it clears, and a button per shipped level that starts
// the unlocked ones.
#include <gtest/gtest.h>

#include "board_ui/GameUI.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "meta/LevelSceneUI.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "support/BoardHarness.h"

namespace {

using game::UserData;
using testsupport::BoardHarness;

std::string Level() { return BoardHarness::LevelJson({.floor = "X X\nX X", .targets = R"([{"A": 5}])"}); }

TEST(Map, ShowsTheCurrentLevelAndAButtonPerShippedLevelLockedAboveIt) {
    BoardHarness board(BoardHarness::Setup{.level = Level(), .layouts = {{2, Level()}, {3, Level()}, {5, Level()}}});
    UserData::DB_PassLevel(2);
    game::GameManager::gameEndState = game::GameEndState::Lose;
    engine::SceneManager::LoadSceneNow("velmoraditu");
    board.game().RunFrames(1);
    game::LevelSceneUI& map = *game::LevelSceneUI::instance;
    EXPECT_EQ(map.levelText->text(), "Level 2");
    EXPECT_EQ(game::GameManager::gameEndState, game::GameEndState::No);
    EXPECT_EQ(game::LevelSceneUI::ShippedLevels(), 3);  // level 4 has no file
    std::vector<bool> open;
    for (const engine::GameObject* b : map.levelButtons->children()) open.push_back(b->GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(open, (std::vector<bool>{true, true, false}));

    const int lives = UserData::BraskLoveCount();
    ASSERT_TRUE(board.ClickUi("Level3"));  // locked
    board.RunFor(1.5f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoraditu");
    EXPECT_EQ(UserData::DB_SelectLevel(), 1);
    ASSERT_TRUE(board.ClickUi("Level2"));
    EXPECT_EQ(UserData::DB_SelectLevel(), 2);
    ASSERT_TRUE(board.game().RunUntil([] { return game::GameUI::instance && game::GameUI::instance->nowplaylevel == 2; }, 5));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoragamein");
    EXPECT_EQ(UserData::BraskLoveCount(), lives);
}

} // namespace
