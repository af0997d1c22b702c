// The map scene: its header, the end state it clears, the top bar, and a button per shipped level that
// opens the start panel of the unlocked ones.
#include <gtest/gtest.h>

#include "board_ui/GameUI.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "meta/LevelSceneUI.h"
#include "meta/TopUIPanel.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "support/BoardHarness.h"

namespace {

using game::UserData;
using testsupport::BoardHarness;

bool TopBarShows() { return game::TopUIPanel::instance && game::TopUIPanel::instance->ui->activeSelf(); }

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

    // The top bar shows the lives a fresh player has after its first tick.
    EXPECT_TRUE(TopBarShows());
    EXPECT_EQ(board.Lives(), 5);
    ASSERT_TRUE(board.TapLevel(3));  // locked: nothing opens
    board.RunFor(1.5f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoraditu");
    EXPECT_EQ(board.OpenPanel(), "");
    EXPECT_EQ(UserData::DB_SelectLevel(), 1);
    ASSERT_TRUE(board.TapLevel(2));
    EXPECT_EQ(UserData::DB_SelectLevel(), 2);
    EXPECT_EQ(board.OpenPanel(), "PlayPanel");
    EXPECT_EQ(board.Lives(), 5);
    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("Play"));
    EXPECT_EQ(board.Lives(), 4);
    ASSERT_TRUE(board.WaitForLevel(2));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoragamein");
    EXPECT_EQ(board.Lives(), 4);
    EXPECT_FALSE(TopBarShows());  // hidden on the board
}

} // namespace
