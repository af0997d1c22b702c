// Removal passes: the cascade sound climbing within a move, removal ids restarting with each move,
// requests made during a pass's sweep, no pass after a skipped bonus, and the lucky bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenario.h"
#include "board_ui/GameUI.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"

namespace {

using namespace matchtest;
using game::ObjState;
using game::RemoveManager;

List Combo(int from, int to) {
    List out;
    for (int i = from; i <= to; ++i) out.push_back("combo_sound" + std::to_string(i));
    return out;
}

// An obstacle that neither falls nor takes the hits of a match beside it.
const std::pair<std::string, std::string> kShelf = {"DataGameObj", "NK|7|NK||||100|0|0|0|0|0|1|0|1|||"};

TEST(Pass, TheCascadeSoundClimbsToTwelveAndStartsAgainWithEachMove) {
    // Five ready lines of three, on rows 0, 2, 4, 6 and 8, each on a shelf that keeps the lines above
    // it where they are.
    BoardHarness board({.level = BoardHarness::KeysLevel(
                            "A A A\nNK NK NK\nA A A\nNK NK NK\nA A A\nNK NK NK\nA A A\nNK NK NK\nA A A", Level()),
                        .rows = {kShelf}});
    ASSERT_TRUE(board.Settle());
    RemoveManager& removal = board.removal();
    // Each match: one step for the match, one for each candy's removal particle.
    for (int row : {0, 2, 4, 6}) {
        removal.CheckObj(board.PieceAt(row, 0));
        board.RunFor(0.05f);
    }
    List climbed = Combo(1, 12);
    climbed.insert(climbed.end(), 4, "combo_sound12");
    EXPECT_EQ(board.Sounds(), climbed);
    EXPECT_EQ(removal.comboCount, 12);
    EXPECT_EQ(RemoveManager::removeNumber, 4);  // one removal id per match: "0" to "3"

    board.manager().ObjWait();  // the next move
    EXPECT_EQ(removal.comboCount, 0);
    EXPECT_EQ(RemoveManager::removeNumber, 0);
    board.ClearLogs();
    removal.CheckObj(board.PieceAt(8, 0));
    EXPECT_EQ(board.Sounds(), Combo(1, 4));
    EXPECT_EQ(RemoveManager::removeNumber, 1);  // this move's first match had id "0" again
}

// A cover beside the first line breaks during the sweep and frees a piece that completes a second line:
// its request only raises the flag, and exactly one more pass follows.
TEST(Pass, ARequestDuringASweepIsServedByExactlyOneMorePass) {
    BoardHarness board(
        BoardHarness::KeysLevel(BoardHarness::Roofed("C C C\nA A A"), {.floor = "", .cover = "N N N\nN B N\nN N N", .type = 9}));
    ASSERT_TRUE(board.Settle());
    board.removal().CheckObj(board.PieceAt(0, 0));
    ASSERT_TRUE(board.RunUntilStill(3));
    EXPECT_EQ(board.Picture(), ". . .\n_ _ _\n_ _ _");
    EXPECT_EQ(board.DropRequests(), 2);
    EXPECT_EQ(board.Pets(), (List{"A", "A", "C", "A", "C", "C"}));  // the freed line, in the same and the next pass
}

TEST(Pass, AfterASkippedBonusNoPassRunsAgain) {
    BoardHarness board(BoardHarness::KeysLevel("A A A\nB C D", Level()));
    ASSERT_TRUE(board.Settle());
    board.ui().isSkip = true;
    board.removal().CheckObj(board.PieceAt(1, 0));
    board.RunFor(0.5f);
    EXPECT_EQ(board.Picture(), "A A A\nB C D");
    EXPECT_EQ(board.PieceAt(1, 1)->data.objState(), ObjState::ReMoveIng);  // marked, never taken
    EXPECT_EQ(board.DropRequests(), 0);
    board.ui().isSkip = false;
    board.removal().AddRemobeDes();  // the finished pass keeps its place: none starts
    board.RunFor(0.5f);
    EXPECT_EQ(board.Picture(), "A A A\nB C D");
}

// A lucky bag beside two matches: the first opens it, the second makes it the special of its letter.
TEST(Pass, ALuckyBagBecomesTheSpecialOfItsLetter) {
    const struct {
        const char* bag;
        const char* special;
    } bags[] = {{"NFDA", "A*H"}, {"NFDB", "A*V"}, {"NFDC", "A*X"}, {"NFDD", "A*T"}, {"NFDE", "A*C"}};
    for (const auto& b : bags) {
        SCOPED_TRACE(b.bag);
        BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed(std::string("A A A\nB ") + b.bag + " C\nA A A"), Level()));
        ASSERT_TRUE(board.Settle());
        // The top line first: the bag's row keeps standing on the bottom line until that one goes.
        board.removal().CheckObj(board.PieceAt(2, 0));
        EXPECT_EQ(board.PieceAt(1, 1)->data.key, "NFD2");
        board.removal().CheckObj(board.PieceAt(0, 0));
        ASSERT_TRUE(board.RunUntilStill(4));
        // Under a roof: the middle row falls into the bottom one.
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed(std::string("_ _ _\n_ _ _\nB ") + b.special + " C"));
        EXPECT_EQ(board.Pets(), List(6, "A"));  // the bag does not leave
        const game::Obj& special = *board.PieceAt(0, 1);
        EXPECT_TRUE(special.data.b_Change);
        EXPECT_FALSE(special.data.b_ByGroundRemove);
        EXPECT_EQ(special.data.objState(), ObjState::None);
    }
    // Any other letter draws its kind.
    BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed("A A A\nB NFD C\nA A A"), Level()));
    ASSERT_TRUE(board.Settle());
    board.removal().CheckObj(board.PieceAt(2, 0));
    board.removal().CheckObj(board.PieceAt(0, 0));
    ASSERT_TRUE(board.RunUntilStill(4));
    EXPECT_NE(board.PieceAt(0, 1)->data.skillType, game::SkilltarvinType::None);
}

} // namespace
