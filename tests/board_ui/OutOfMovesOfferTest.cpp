// The out-of-moves offer: its price by offer and progress, buying five more moves with coins, too few
// coins, and giving up. Each button is tapped through the engine's input.
#include <gtest/gtest.h>

#include "play/board/DatavelmoraManager.h"
#include "board_ui/GameUI.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "shell/MyUiManager.h"
#include "support/BoardHarness.h"

namespace {

using game::DatavelmoraManager;
using game::GameManager;
using game::GameUI;
using game::LoseBuyStepPanel;
using game::MyUiManager;
using game::UserData;
using testsupport::BoardHarness;

// A panel on screen (a closed panel stays in the root's store, hidden).
bool Open(const char* panel) {
    const game::MyUIBase* shown = MyUiManager::GetUI(panel);
    return shown && shown->gameObject().activeInHierarchy();
}

// The board at the moment its moves ran out: no moves left and the board paused.
struct OutOfMoves {
    BoardHarness board{BoardHarness::LevelJson({.floor = "X X X\nX X X\nX X X", .moves = 1})};
    OutOfMoves(int coins, int passLevel) {
        EXPECT_TRUE(board.Settle());
        UserData::DB_Coin(coins);
        UserData::DB_PassLevel(passLevel);
        DatavelmoraManager::moveStep(0);
        board.ui().RefreshMoveStep();
        board.manager().gamePaused = true;
    }
    LoseBuyStepPanel* Offer() {
        LoseBuyStepPanel* panel = MyUiManager::OpenUI<LoseBuyStepPanel>();
        board.RunFor(0.5f);  // the panel has scaled in
        return panel;
    }
};

TEST(OutOfMovesOffer, EachOfferOfALevelCostsAHundredMoreFromAPriceSetByProgress) {
    const struct {
        int passLevel;
        int offer;
        int price;
    } cases[] = {
        {30, 1, 200}, {30, 2, 300}, {30, 3, 400}, {50, 1, 200}, {51, 1, 300},
        {100, 2, 400}, {101, 1, 400}, {101, 3, 600},
    };
    for (const auto& c : cases) EXPECT_EQ(LoseBuyStepPanel::Price(c.offer, c.passLevel), c.price) << c.passLevel << " " << c.offer;

    OutOfMoves level(1000, 30);
    EXPECT_EQ(LoseBuyStepPanel::showCount, 0);
    LoseBuyStepPanel* panel = level.Offer();
    ASSERT_TRUE(panel);
    EXPECT_EQ(LoseBuyStepPanel::showCount, 1);
    EXPECT_EQ(panel->coin, 200);
    EXPECT_EQ(panel->coinTexts.at(0)->text(), "200");
    EXPECT_EQ(panel->MycoinTexts->text(), "1000");
}

TEST(OutOfMovesOffer, BuyingWithJustEnoughCoinsGivesFiveMovesAndPlayGoesOn) {
    OutOfMoves level(200, 30);
    ASSERT_TRUE(level.Offer());
    ASSERT_TRUE(level.board.ClickUi("BuyStep"));
    EXPECT_EQ(UserData::DB_Coin(), 0);
    EXPECT_EQ(DatavelmoraManager::moveStep(), 5);
    EXPECT_EQ(level.board.ui().stepText->text(), "5");
    EXPECT_FALSE(level.board.manager().gamePaused);
    level.board.RunFor(0.5f);
    EXPECT_FALSE(Open("LoseBuyStepPanel"));
    EXPECT_FALSE(Open("LosePanel"));

    // The next offer of the level costs more.
    UserData::DB_Coin(299);
    LoseBuyStepPanel* again = level.Offer();
    EXPECT_EQ(again->coin, 300);
    ASSERT_TRUE(level.board.ClickUi("BuyStep"));  // a coin short: nothing happens, the offer stays
    EXPECT_EQ(UserData::DB_Coin(), 299);
    EXPECT_EQ(DatavelmoraManager::moveStep(), 5);
    EXPECT_TRUE(Open("LoseBuyStepPanel"));
}

TEST(OutOfMovesOffer, GivingUpLosesTheLevelAndCountsTheDeclinedOfferWhileTheBoardStaysPaused) {
    OutOfMoves level(0, 30);
    const int declined = GameUI::level_Lose5Count.at(UserData::DB_SelectLevel());
    ASSERT_TRUE(level.Offer());
    ASSERT_TRUE(level.board.ClickUi("GiveUp"));
    EXPECT_EQ(GameManager::gameEndState, game::GameEndState::Lose);
    EXPECT_EQ(GameUI::level_Lose5Count.at(UserData::DB_SelectLevel()), declined + 1);
    EXPECT_TRUE(Open("LosePanel"));
    EXPECT_TRUE(level.board.manager().gamePaused);
    level.board.RunFor(0.5f);
    EXPECT_FALSE(Open("LoseBuyStepPanel"));
}

TEST(OutOfMovesOffer, ATargetMetWhileTheOfferShowsClosesItAndTheWinGoesOn) {
    OutOfMoves level(1000, 30);
    ASSERT_TRUE(level.Offer());
    level.board.ui().TargetEnd();  // the win check sees the last pieces' targets met
    EXPECT_FALSE(Open("LoseBuyStepPanel"));
    EXPECT_TRUE(level.board.ui().isWin);
    EXPECT_EQ(UserData::DB_Coin(), 1000);
    EXPECT_EQ(GameUI::level_Lose5Count.at(UserData::DB_SelectLevel()), 0);
}

} // namespace
