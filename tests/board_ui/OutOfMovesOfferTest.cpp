// The out-of-moves offer: its price by offer and progress, its advert choice, buying five more moves and
// a plane with coins or an advert, too few coins, and giving up, through an active shop offer above
// level 20; a loss that comes while it shows ends it. Each button is tapped through the engine's input.
#include <gtest/gtest.h>

#include <algorithm>

#include "play/board/DatavelmoraManager.h"
#include "board_ui/GameUI.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/SceneManager.h"
#include "shell/MyUiManager.h"
#include "board_ui/PanelTestSupport.h"
#include "bridge/velmorapaymanagers.h"
#include "data/Ulti.h"
#include "platform/io/Prefs.h"
#include "support/BoardHarness.h"
#include "support/PhoneSide.h"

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
    // GetUI gives null for a panel it does not find, and that counts as closed, so a test may also
    // ask about a panel its scenario never opened.
    const game::MyUIBase* shown = MyUiManager::GetUI(panel);
    return shown && shown->gameObject().activeInHierarchy();
}

// The board at the moment its moves ran out: no moves left and the board paused.
// On the phone (`phoneLines`), its analytics lines can be read.
struct OutOfMoves {
    // Must stay declared above the board: members are built in declaration order, and the board's
    // initializer already hands this phone to Board().
    testsupport::PhoneSide phone;
    BoardHarness board;
    // Lets the board settle first, then sets coins, progress and the empty move count directly
    // instead of playing a move. That way each test picks its balance and price range
    // independently of the level.
    OutOfMoves(int coins, int passLevel, int level = 1, bool phoneLines = false)
        : board(Board(phone, level, phoneLines)) {
        // EXPECT and not ASSERT, because a fatal gtest assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(board.Settle());
        UserData::DB_Coin(coins);
        UserData::DB_PassLevel(passLevel);
        DatavelmoraManager::moveStep(0);
        // moveStep(0) changes the stored count; this call brings the move counter on screen in
        // line with it.
        board.ui().RefreshMoveStep();
        board.manager().gamePaused = true;
    }
    // Static because it runs while the board member is still being built, so it may use only its
    // arguments.
    static BoardHarness::Setup Board(testsupport::PhoneSide& phone, int level, bool phoneLines) {
        BoardHarness::Setup setup{.level = BoardHarness::LevelJson({.floor = "X X X\nX X X\nX X X", .moves = 1}),
                                  .number = level};
        return phoneLines ? phone.Before(setup) : setup;
    }
    // Whether the custom line of that name and value was sent.
    bool Logged(const std::string& name, const std::string& value) const {
        // The closing bars keep the match exact: "loseclose_1|" does not match a line for
        // loseclose_10. It needs a fixture built with phoneLines, since only then is the setup
        // passed through the phone.
        return phone.Sent("Type1:Customize|names:" + name + "|", "|values:" + value + "|");
    }
    // Each call counts as a further offer of the level and so raises the price: with 30 levels
    // passed the first call shows 200, the second 300.
    LoseBuyStepPanel* Offer() {
        LoseBuyStepPanel* panel = MyUiManager::OpenUI<LoseBuyStepPanel>();
        board.RunFor(0.5f);  // the panel has scaled in
        return panel;
    }
};

TEST(OutOfMovesOffer, EachOfferOfALevelCostsAHundredMoreFromAPriceSetByProgress) {
    // The base is 200 up to 50 levels passed, 300 from 51 to 100 and 400 from 101, and each offer
    // after the first adds 100. So the third offer at 101 costs 400 + 2 * 100 = 600, and the
    // second at 100 costs 300 + 100 = 400.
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
    // Building the fixture opens no offer, so the count starts at 0. Opening the panel raises it
    // to 1, and that number sets the price.
    EXPECT_EQ(LoseBuyStepPanel::showCount, 0);
    LoseBuyStepPanel* panel = level.Offer();
    ASSERT_TRUE(panel);
    EXPECT_EQ(LoseBuyStepPanel::showCount, 1);
    EXPECT_EQ(panel->coin, 200);
    EXPECT_EQ(panel->coinTexts.at(0)->text(), "200");
    EXPECT_EQ(panel->MycoinTexts->text(), "1000");
}

TEST(OutOfMovesOffer, BuyingWithJustEnoughCoinsGivesFiveMovesAndPlayGoesOn) {
    // The balance equals the price of the first offer, 200, so the purchase must accept an exact
    // match and leave 0.
    OutOfMoves level(200, 30);
    ASSERT_TRUE(level.Offer());
    ASSERT_TRUE(level.board.ClickUi("BuyStep"));
    EXPECT_EQ(UserData::DB_Coin(), 0);
    EXPECT_EQ(DatavelmoraManager::moveStep(), 5);
    EXPECT_EQ(level.board.ui().stepText->text(), "5");
    // Moves, counter and pause are checked before any time runs: the purchase takes effect in the
    // click itself, while the panel gets half a second to close.
    EXPECT_FALSE(level.board.manager().gamePaused);
    level.board.RunFor(0.5f);
    EXPECT_FALSE(Open("LoseBuyStepPanel"));
    EXPECT_FALSE(Open("LosePanel"));

    // The next offer of the level costs more.
    UserData::DB_Coin(299);
    LoseBuyStepPanel* again = level.Offer();
    EXPECT_EQ(again->coin, 300);
    ASSERT_TRUE(level.board.ClickUi("BuyStep"));  // a coin short: the coin shop opens over the offer
    EXPECT_EQ(UserData::DB_Coin(), 299);
    EXPECT_EQ(DatavelmoraManager::moveStep(), 5);
    EXPECT_TRUE(Open("LoseBuyStepPanel"));
    EXPECT_TRUE(level.board.PanelShown("BuyGoldPanel"));
}

TEST(OutOfMovesOffer, GivingUpLosesTheLevelAndCountsTheDeclinedOfferWhileTheBoardStaysPaused) {
    OutOfMoves level(0, 30);
    // Read before the offer as a baseline. at() throws for a level without an entry, so the entry
    // must exist before anything has been declined.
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
    // No time has run since TargetEnd, so the offer has to be hidden within that call and not
    // after a closing animation.
    EXPECT_FALSE(Open("LoseBuyStepPanel"));
    EXPECT_TRUE(level.board.ui().isWin);
    EXPECT_EQ(UserData::DB_Coin(), 1000);
    // An offer closed by a win is neither charged nor counted as declined.
    EXPECT_EQ(GameUI::level_Lose5Count.at(UserData::DB_SelectLevel()), 0);
}

TEST(OutOfMovesOffer, AVideoReadyAddsTheAdvertChoiceUnlessTheBoosterHoardRuleHidesIt) {
    // Both limits must be passed to hide the advert: 5 + 4 + 2 = 11 boosters with 10 adverts hides
    // it, while 10 boosters with 10 adverts, or 11 boosters with 9, still shows it.
    const struct {
        bool ready;
        int stocks[3];
        int adverts;
        bool both;
    } cases[] = {
        {false, {0, 0, 0}, 0, false},
        {true, {0, 0, 0}, 0, true},
        {true, {5, 4, 2}, 10, false},  // more than ten boosters and more than nine adverts asked for
        {true, {5, 4, 1}, 10, true},
        {true, {5, 4, 2}, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stocks[0] + c.stocks[1] + c.stocks[2]) + " boosters, " + std::to_string(c.adverts) +
                     " adverts" + (c.ready ? ", video ready" : ""));
        OutOfMoves level(1000, 30);
        paneltest::VideoReady(c.ready);
        for (int t = 0; t < 3; ++t) UserData::DB_PropsSkill(game::PropsSkillType(t), true, c.stocks[t]);
        // Video, stocks and advert count are all set before the offer opens, since the buttons are
        // checked as the opened panel shows them.
        GameUI::lookads = c.adverts;
        LoseBuyStepPanel* panel = level.Offer();
        EXPECT_EQ(LoseBuyStepPanel::getskillingame(), c.stocks[0] + c.stocks[1] + c.stocks[2]);
        // Exactly one of the two button groups is active: bt1 with the advert choice, bt2 without
        // it. Each has its own price text, so both texts must be filled whichever group shows.
        EXPECT_EQ(panel->bt1->activeSelf(), c.both);
        EXPECT_EQ(panel->bt2->activeSelf(), !c.both);
        EXPECT_EQ(panel->coinTexts.at(0)->text(), "200");
        EXPECT_EQ(panel->coinTexts.at(1)->text(), "200");
    }
}

TEST(OutOfMovesOffer, TheBoughtMovesComeWithAPlaneAndTheAdvertGivesThemToo) {
    for (const bool advert : {false, true}) {
        SCOPED_TRACE(advert ? "advert" : "coins");
        // The advert case starts with no coins, so coins cannot have paid for the moves; the coin
        // case has exactly the price. Both therefore end at 0.
        OutOfMoves level(advert ? 0 : 200, 30);
        paneltest::VideoReady(advert);
        ASSERT_TRUE(level.Offer());
        ASSERT_TRUE(level.board.ClickUi(advert ? "LookStepAds" : "BuyStep"));
        EXPECT_EQ(DatavelmoraManager::moveStep(), 5);
        EXPECT_EQ(UserData::DB_Coin(), 0);
        EXPECT_EQ(paneltest::Specials(level.board, "X"), 1) << level.board.Picture();
        EXPECT_FALSE(level.board.manager().gamePaused);
        EXPECT_EQ(GameUI::lookads, advert ? 1 : 0);
        // Advert purchases are also counted under a key that ends in the current day; buying with
        // coins must leave that count alone.
        EXPECT_EQ(engine::Prefs::GetInt("VelmoratodayBuyMoveADs" + game::Ulti::GetNowTime_Day(), 0), advert ? 1 : 0);
        level.board.RunFor(0.5f);
        EXPECT_FALSE(Open("LoseBuyStepPanel"));
    }
}

TEST(OutOfMovesOffer, AnAdvertGrantArrivingAfterTheOfferClosedGivesNothing) {
    OutOfMoves level(0, 30);
    game::velmorapaymanagers::pendingVideo = "LoseBuyStep";  // asked for on the phone, not watched yet
    ASSERT_TRUE(level.Offer());
    ASSERT_TRUE(level.board.ClickUi("GiveUp"));
    level.board.RunFor(0.5f);
    // Delivers the grant by hand under the same name that was left pending, after the offer has
    // closed. The lost level must keep its 0 moves and its loss panel.
    game::velmorapaymanagers::VideoCallBack("LoseBuyStep");
    EXPECT_EQ(DatavelmoraManager::moveStep(), 0);
    EXPECT_TRUE(Open("LosePanel"));
}

TEST(OutOfMovesOffer, GivingUpIsCountedPerLevelAndAboveLevelTwentyShowsAnActiveShopOfferFirst) {
    // The limit is strict: at level 20 a running shop offer is skipped, at 21 it comes before the
    // loss panel.
    const struct {
        int level;
        int offer;  // the shop offer running: 0 none, 1 or 2
        const char* first;
    } cases[] = {
        {7, 0, "LosePanel"}, {20, 1, "LosePanel"}, {21, 1, "HotGift1Pane"}, {21, 2, "HotGift2Pane"}, {21, 0, "LosePanel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", offer " + std::to_string(c.offer));
        OutOfMoves level(0, 30, c.level, true);
        if (c.offer == 1) UserData::StartHot1();
        if (c.offer == 2) UserData::StartHot2();
        ASSERT_TRUE(level.Offer());
        ASSERT_TRUE(level.board.ClickUi("GiveUp"));
        // The number in the line's name is the level's count of declined offers including this
        // one, and the value is the level.
        EXPECT_TRUE(level.Logged("loseclose_1", std::to_string(c.level)));
        EXPECT_EQ(level.board.OpenPanel(), c.first);
        EXPECT_EQ(level.board.ui().loseshowbuy, c.offer != 0 && c.level > 20);
        EXPECT_EQ(GameManager::gameEndState, game::GameEndState::Lose);
        if (std::string(c.first) == "LosePanel") continue;
        // The end state is already Lose, but the losses in a row go up only once the shop offer is
        // closed and the loss panel opens.
        EXPECT_EQ(engine::Prefs::GetInt(GameManager::kLoseGameKey, 0), 0);  // not lost yet
        level.board.RunFor(0.5f);
        ASSERT_TRUE(level.board.ClickUi("Close"));
        EXPECT_FALSE(level.board.ui().loseshowbuy);
        EXPECT_TRUE(Open("LosePanel"));
        EXPECT_EQ(engine::Prefs::GetInt(GameManager::kLoseGameKey, 0), 1);
    }
    // The same level declined in two plays in a row: the counts go on.
    OutOfMoves level(0, 30, 7, true);
    // Stands for an earlier decline of level 7, so this one is the second and the line is named
    // loseclose_2.
    GameUI::level_Lose5Count[7] = 1;
    ASSERT_TRUE(level.Offer());
    ASSERT_TRUE(level.board.ClickUi("GiveUp"));
    EXPECT_TRUE(level.Logged("loseclose_2", "7"));
}

TEST(OutOfMovesOffer, ATimedLevelLostUnderTheOfferEndsItAndTheRetriedLevelPlays) {
    BoardHarness board(BoardHarness::LevelJson(
        {.floor = BoardHarness::Uniform(5, 5), .type = 10, .moves = 20, .targets = R"([{"A": 500}])"}));
    ASSERT_TRUE(board.Settle());
    DatavelmoraManager::moveStep(1);
    board.manager().ObjWait();  // the last move: the offer comes, and the clock runs on under it
    ASSERT_TRUE(board.game().RunUntil([&] { return board.Offer().open; }, 3));
    // Nobody taps GiveUp here: the level's clock brings the loss while the offer is still showing.
    ASSERT_TRUE(board.game().RunUntil([] { return Open("LosePanel"); }, 62));
    EXPECT_FALSE(board.Offer().open);
    board.RunFor(0.5f);
    ASSERT_TRUE(board.ClickUi("Retry"));
    ASSERT_TRUE(board.WaitForLevel(1));
    EXPECT_FALSE(board.Offer().open);
    EXPECT_EQ(board.OpenPanel(), "");
    // The move is looked up only once the pieces are still, so that it fits the board it is played
    // on. An accepted swap shows the retried level is not left blocked by the old offer.
    ASSERT_TRUE(board.RunUntilStill());
    const auto move = board.FindMove();
    ASSERT_TRUE(move);
    EXPECT_TRUE(board.Swap(*move));
}

TEST(OutOfMovesOffer, ARetryWithoutLivesOpensTheLivesShopAndTheLevelStays) {
    OutOfMoves level(0, 30);
    // Takes five lives, so that Retry has none left to spend.
    UserData::DelLoveCount(5);
    ASSERT_TRUE(level.Offer());
    ASSERT_TRUE(level.board.ClickUi("GiveUp"));
    level.board.RunFor(0.5f);
    ASSERT_TRUE(level.board.ClickUi("Retry"));
    // The state becomes Restart even though no restart follows, so it does not by itself mean that
    // the level is reloading.
    EXPECT_EQ(GameManager::gameEndState, game::GameEndState::Restart);
    EXPECT_TRUE(level.board.PanelShown("BuyLovePanelUI"));
    EXPECT_TRUE(Open("LosePanel"));
    // Gives a scene load time to show itself before the checks that the level's scene is still
    // active and no load was requested.
    level.board.RunFor(1.5f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoragamein");
    EXPECT_FALSE(engine::SceneManager::LoadRequested());
}

} // namespace
