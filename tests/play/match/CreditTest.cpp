// Goal credit of the pieces that leave: which flights a removed piece asks for by level type, target
// and crush index, the end-of-level bonus's coins, the drop-down goal pieces and the keys that count
// without a flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenario.h"
#include "play/board/levelmanagersCandy.h"
#include "board_ui/GameUI.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/match/RemoveManager.h"

namespace {

using namespace matchtest;
using Counts = std::vector<std::pair<std::string, int>>;

const std::string kLine = "A A A\nB C D";

TEST(Credit, OnLevelTypesOneToEightACandySendsNoToken) {
    for (int type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed(kLine), Level(type, 20, R"([{"A": 5}])")));
        ASSERT_EQ(board.LoadErrorText(), "");
        ASSERT_TRUE(board.Settle());
        board.removal().CheckObj(board.PieceAt(1, 0));
        ASSERT_TRUE(board.RunUntilStill(3));
        EXPECT_EQ(board.Picture(), ". . .\n_ _ _\nB C D");
        EXPECT_TRUE(board.Credits().empty());
    }
}

TEST(Credit, OnMultiTargetLevelsAPieceSendsOneTokenPerLiveTargetOfItsKey) {
    for (int type : {9, 10, 11}) {
        SCOPED_TRACE(type);
        BoardHarness board(BoardHarness::KeysLevel(kLine, Level(type, 20, R"([{"A": 5}, {"B": 3}, {"A": 2}, {"C": 0}])")));
        board.removal().CheckObj(board.PieceAt(1, 0));
        ASSERT_TRUE(board.RunUntilStill(3));
        EXPECT_EQ(board.Credits(), List(6, std::to_string(type) + " A A 0"));  // two icons of "A", three pieces
    }
    {
        SCOPED_TRACE("a met target takes no more");
        BoardHarness met(BoardHarness::KeysLevel("C C C\nA B D", Level(9, 20, R"([{"C": 0}, {"A": 3}])")));
        met.removal().CheckObj(met.PieceAt(1, 0));
        ASSERT_TRUE(met.RunUntilStill(3));
        EXPECT_TRUE(met.Credits().empty());
    }
    {
        SCOPED_TRACE("but for the \"NGB\" target, which counts every piece");
        BoardHarness ngb({.level = BoardHarness::KeysLevel(kLine, Level(9, 20, R"([{"NGB": 0}, {"B": 3}])")),
                          .rows = {{"DataGameObj", "A|0|NGB|red||0|1000|1|1|1|0|0|1|0|1||crush|"}}});
        ngb.removal().CheckObj(ngb.PieceAt(1, 0));
        ASSERT_TRUE(ngb.RunUntilStill(3));
        EXPECT_EQ(ngb.Credits(), List(3, "9 NGB NGB 0"));
    }
}

TEST(Credit, DuringTheBonusEveryRemovedPieceFliesACoinUntilTheBonusIsSkipped) {
    for (const int type : {4, 9}) {
        SCOPED_TRACE(type);
        BoardHarness board(BoardHarness::KeysLevel(kLine + "\nA A A", Level(type, 20, R"([{"A": 5}])")));
        game::GameUI& ui = board.ui();
        ui.bwinsendskill = true;
        board.removal().CheckObj(board.PieceAt(2, 0));
        ASSERT_TRUE(board.RunUntilStill(3));
        EXPECT_EQ(board.Credits(), List(3, std::to_string(type) + " - - 0"));
        EXPECT_EQ(ui.NewTargetWinNumber, 13);  // the bonus counter, not the target
        ui.isSkip = true;                       // skipped: credit as usual (no pass runs any more, though)
        board.ClearLogs();
        board.removal().RenwuNewFly(board.PieceAt(0, 0), 0);
        EXPECT_EQ(board.Credits(), type == 9 ? List{"9 A A 0"} : List{});
    }
}

TEST(Credit, ADropDownPieceAtTheBottomFliesToEachOfItsTargets) {
    BoardHarness board(
        BoardHarness::KeysLevel(BoardHarness::Roofed("NXN A A\nA B C"), Level(9, 20, R"([{"NXN": 3}, {"NXN": 2}, {"A": 9}])")));
    ASSERT_TRUE(board.level().isXN);
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Swap(1, 0, 0, 0));  // down into row 0, the A above makes a line
    board.RunFor(0.25f);
    EXPECT_NE(board.PieceAt(0, 0), nullptr);
    board.RunFor(0.1f);  // its collection test, 0.3 s after the swap
    EXPECT_EQ(board.PieceAt(0, 0), nullptr);
    ASSERT_TRUE(board.RunUntilStill(3));
    List credits = List(3, "9 A A 0");
    credits.insert(credits.end(), 2, "9 NXN NXN 0");
    EXPECT_EQ(board.Credits(), credits);
    EXPECT_EQ(board.level().DropXn, 2);
    EXPECT_EQ(board.Sounds().back(), "qecrush");
    EXPECT_EQ(board.Picture(), ". . .\n_ _ _\n_ B C");
}

// The flight service's branches: another level type counts nothing, a token counts when it lands, a key
// that never flies counts at once.
TEST(Credit, AFlightCountsItsTargetOrNothing) {
    BoardHarness single(BoardHarness::KeysLevel(kLine, Level(4, 20, R"([{"H": 5}])")));
    game::FlyGenervelmoraation& fly = *game::FlyGenervelmoraation::instance;
    game::GameUI& ui = single.ui();
    const int flying = ui.currentCountLs;
    fly.NewFlyObj(game::LevelsType::_3, {0, 0}, nullptr, "", nullptr, nullptr, 0);  // another level type
    EXPECT_EQ(single.Targets(), (Counts{{"", 5}}));
    fly.NewFlyObj(game::LevelsType::_4, {0, 0}, nullptr, "", nullptr, nullptr, 0);  // a token to the target
    EXPECT_EQ(single.Targets(), (Counts{{"", 5}}));
    EXPECT_EQ(ui.currentCountLs, flying - 1);
    EXPECT_EQ(fly.Flying(), 1);
    single.RunFor(1);
    EXPECT_EQ(single.Targets(), (Counts{{"", 4}}));
    EXPECT_EQ(fly.Flying(), 0);
    fly.NewFlyObj(game::LevelsType::_4, {0, 0}, nullptr, "NHTOP", nullptr, nullptr, 0);  // counted without a flight
    EXPECT_EQ(single.Targets(), (Counts{{"", 3}}));
    EXPECT_EQ(ui.currentCountLs, flying - 1);
    EXPECT_EQ(single.Credits(), (List{"3 - - 0", "4 - - 0", "4 NHTOP - 0"}));
}

} // namespace
