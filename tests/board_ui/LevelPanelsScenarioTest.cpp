// Whole ways through the level panels, as a player takes them: from the map through the start panel
// to a won level and the next one; a win that introduces a booster and leads to the next level's
// start panel and back to the map; moves run out, bought, run out again and given up above level 20
// through a shop offer into the loss panel and its two ways out; and an advert start at the boosters'
// unlock.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_ui/GameUI.h"
#include "board_ui/PanelTestSupport.h"
#include "bridge/velmorapaymanagers.h"
#include "data/UserData.h"
#include "play/board/DatavelmoraManager.h"
#include "play/flow/GameManager.h"
#include "platform/core/SceneManager.h"
#include "shell/MyUiManager.h"
#include "support/PhoneSide.h"

namespace {

using game::GameEndState;
using game::GameManager;
using game::UserData;
using testsupport::BoardHarness;

std::string Nine(int moves, const std::string& targets) {
    return BoardHarness::LevelJson({.floor = BoardHarness::Uniform(9, 9), .moves = moves, .targets = targets});
}

std::string Scene() { return engine::SceneManager::ActiveSceneName(); }

TEST(LevelPanels, FromTheMapALevelIsStartedForALifeWonAndTheNextFollowsAtOnceWithoutOne) {
    BoardHarness board(BoardHarness::Setup{.level = Nine(30, R"([{"A": 6}])"), .seed = 4, .layouts = {{2, Nine(30, R"([{"A": 6}])")}}});
    engine::SceneManager::LoadSceneNow("velmoraditu");
    board.RunFor(0.5f);
    ASSERT_TRUE(board.TapLevel(1));
    ASSERT_EQ(board.OpenPanel(), "PlayPanel");
    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("Play"));
    EXPECT_EQ(board.Lives(), 4);
    ASSERT_TRUE(board.WaitForLevel(1));
    const int coins = board.Coins();
    ASSERT_TRUE(board.PlayToEnd());
    ASSERT_EQ(board.OpenPanel(), "WinPanel");
    EXPECT_EQ(board.Lives(), 5);  // a win gives the life back
    const int won = GameManager::gameEndData.coin;
    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("continuebtn"));
    EXPECT_EQ(board.Coins(), coins + won);
    ASSERT_TRUE(board.WaitForLevel(2));
    EXPECT_EQ(board.OpenPanel(), "");
    EXPECT_EQ(board.Coins(), coins + won);  // once
    EXPECT_EQ(board.Lives(), 5);
}

TEST(LevelPanels, AWinReachingPassLevelEightIntroducesTheHammerThenLevelEightsStartPanelLeadsBackToTheMap) {
    testsupport::PhoneSide phone;
    BoardHarness board(phone.Before(BoardHarness::Setup{.level = Nine(30, R"([{"A": 6}])"), .number = 7, .seed = 4,
                                                        .layouts = {{8, Nine(30, R"([{"A": 6}])")}}}));
    UserData::DB_PassLevel(7);
    ASSERT_TRUE(board.PlayToEnd());
    ASSERT_EQ(board.OpenPanel(), "WinPanel");
    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("continuebtn"));
    ASSERT_TRUE(board.game().RunUntil([&] { return board.PanelShown("UnlockPanel"); }, 4));
    EXPECT_EQ(UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_0, false, 0), 5);
    EXPECT_TRUE(UserData::DB_PropsSkill_OpenState(game::PropsSkillType::PropsSkill_0, false, false));
    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("Close"));
    board.RunFor(0.5f);
    ASSERT_EQ(board.OpenPanel(), "PlayPanel");
    EXPECT_EQ(Scene(), "velmoragamein");
    ASSERT_TRUE(board.ClickUi("Close"));  // the start panel's back: the map, and the line of the moves used
    EXPECT_TRUE(phone.Sent("Type1:ExitCustomize|level:0|names:" + std::to_string(game::DatavelmoraManager::alreadyMoveStep) + "|",
                           "|values:0|"));
    ASSERT_TRUE(board.game().RunUntil([] { return Scene() == "velmoraditu" && !engine::SceneManager::LoadRequested(); }, 5));
    EXPECT_EQ(UserData::DB_SelectLevel(), 8);
}

TEST(LevelPanels, AboveLevelTwentyGivingUpShowsTheShopOfferThenTheLossPanelWhoseRetryAndExitLeadOn) {
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "exit");
        BoardHarness board(BoardHarness::Setup{.level = Nine(3, R"([{"A": 500}])"), .number = 21, .seed = 3});
        UserData::DB_Coin(500);
        UserData::StartHot1();
        ASSERT_TRUE(board.PlaySwaps(3));
        ASSERT_TRUE(board.game().RunUntil([&] { return board.Offer().open; }, 10));
        EXPECT_EQ(board.Offer().price, 200);
        board.RunFor(0.5f);
        ASSERT_TRUE(board.BuyMoves());
        EXPECT_EQ(board.Coins(), 300);
        ASSERT_TRUE(board.PlaySwaps(5));
        ASSERT_TRUE(board.game().RunUntil([&] { return board.Offer().open; }, 10));
        EXPECT_EQ(board.Offer().price, 300);
        board.RunFor(0.5f);
        ASSERT_TRUE(board.GiveUp());
        EXPECT_EQ(board.EndState(), GameEndState::Lose);
        ASSERT_EQ(board.OpenPanel(), "HotGift1Pane");
        board.RunFor(0.5f);
        ASSERT_TRUE(board.ClickUi("Close"));
        ASSERT_EQ(board.OpenPanel(), "LosePanel");
        board.RunFor(0.5f);
        const int lives = board.Lives();
        ASSERT_TRUE(board.ClickUi(retry ? "Retry" : "Exit"));
        EXPECT_EQ(board.EndState(), retry ? GameEndState::Restart : GameEndState::Exit);
        EXPECT_EQ(board.Lives(), retry ? lives - 1 : lives);
        if (retry) {
            ASSERT_TRUE(board.WaitForLevel(21));
            EXPECT_EQ(board.MovesLeft(), 3);
        } else {
            ASSERT_TRUE(board.game().RunUntil([] { return Scene() == "velmoraditu" && !engine::SceneManager::LoadRequested(); }, 5));
            EXPECT_EQ(game::velmorapaymanagers::instance->interstitialRequests.back(), GameEndState::Exit);
        }
        EXPECT_EQ(board.OpenPanel(), "");
    }
}

TEST(LevelPanels, AnAdvertStartInTheUnlocksForcedLayoutSpendsNoLifeAndBringsAColourBomb) {
    BoardHarness board(paneltest::At(1, 11));
    UserData::DB_PassLevel(11);
    UserData::DB_SelectLevel(11);
    game::MyUiManager::OpenUI("PlayPanel");
    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("CloseMask"));
    ASSERT_TRUE(board.ClickUi("adBt"));  // no video is ready: the window grants at once
    ASSERT_TRUE(board.WaitForLevel(11));
    EXPECT_EQ(board.Lives(), 5);
    EXPECT_EQ(paneltest::Specials(board, "C"), 1) << board.Picture();
}

} // namespace
