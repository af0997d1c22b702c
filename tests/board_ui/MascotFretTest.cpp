// The mascot frets as the moves run out: from 5 moves left every move sets its few-moves loop, even
// a move that delivers nothing to the targets.
#include <gtest/gtest.h>

#include "board_ui/GameUI.h"
#include "play/board/DatavelmoraManager.h"
#include "support/BoardHarness.h"

namespace {

using testsupport::BoardHarness;

// No refill and nothing matches at the start. Swapping the second row's C and B makes a line of three
// B; the target is A, so the move delivers nothing and makes no cascade.
std::string FretBoard() {
    return BoardHarness::KeysLevel(BoardHarness::Roofed("A C D C\n"
                                                        "C D A D\n"
                                                        "B B C B\n"
                                                        "D A D A"),
                                   testsupport::Level(9, 20));
}

TEST(MascotFret, AMoveWithFiveOrFewerMovesLeftSetsTheFewMovesLoop) {
    struct Case {
        int movesLeftAfter;
        const char* clip;  // at the move, and again once the move's praise is over
        bool frets;
    };
    const Case cases[] = {
        {6, "loopdog", false},
        {5, "loopmove5", true},
        {1, "loopmove5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movesLeftAfter);
        BoardHarness board(FretBoard());
        ASSERT_TRUE(board.Settle());
        board.RunFor(2);
        EXPECT_EQ(board.MascotClip(), "loopdog");  // the level start's happy clip is over
        game::DatavelmoraManager::moveStep(c.movesLeftAfter + 1);
        ASSERT_TRUE(board.Swap(1, 2, 1, 3));
        for (int frame = 0; frame < 120 && board.MovesLeft() > c.movesLeftAfter; ++frame) board.game().RunFrames(1);
        ASSERT_EQ(board.MovesLeft(), c.movesLeftAfter);
        // The frame the move is spent: the line has not gone yet, nothing was delivered or praised.
        EXPECT_EQ(board.MascotClip(), c.clip);
        EXPECT_EQ(board.ui().is5, c.frets);

        // The line's praise makes the mascot happy only while it does not fret.
        ASSERT_TRUE(board.Settle());
        board.RunFor(2);
        EXPECT_EQ(board.Picture(), ". . . .\n"
                                   "_ _ _ C\n"
                                   "A C D D\n"
                                   "C D A C\n"
                                   "D A D A");
        EXPECT_EQ(board.MascotClip(), c.clip);
        EXPECT_TRUE(board.ui().animaiconAnim->GetCurrent(0)->loop());
    }
}

} // namespace
