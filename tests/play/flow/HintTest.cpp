// The hint and the dead board: which move the frames point at when several are there, when they show,
// when none shows, and what a board without moves gets. The boards are fixed pieces among blockers
// under a roof of holes, so that nothing but the planted pieces can move and nothing refills.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "board_ui/GameUI.h"
#include "board_ui/GuideUI.h"
#include "bridge/velmorapaymanagers.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/PieceFixtures.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"

namespace {

using game::GameManager;
using testsupport::BoardHarness;

const std::pair<std::string, std::string> kBlocker = piecetest::PieceRow("NK", 20, "0");

BoardHarness::Setup Board(const std::string& picture, const std::string& cover = "") {
    return {.level = BoardHarness::KeysLevel(BoardHarness::Roofed(picture),
                                             {.floor = "", .cover = cover.empty() ? "" : BoardHarness::Roofed(cover)}),
            .rows = {kBlocker}};
}

// Five colours in diagonal stripes: no swap lines anything up, and a shuffle can plant a move.
const char* kDead = "C E B D A\nB D A C E\nA C E B D";

// Runs the level's start until the board is still, and answers the game time at which its last drop
// pass ended (when the hint starts again).
double SettleNotingTheLastPass(BoardHarness& b) {
    double last = engine::Clock::Time();
    int passes = b.manager().guideWarnCalls;
    const auto note = [&] {
        if (b.manager().guideWarnCalls != passes) {
            passes = b.manager().guideWarnCalls;
            last = engine::Clock::Time();
        }
    };
    EXPECT_TRUE(b.game().RunUntil([&] {
        note();
        return !b.manager().Starting() && passes > 0 && b.Still();
    }, 10));
    return last;
}

// Runs until `what` holds and answers how long after `from` it first held (-1: not within the time).
double SecondsUntil(BoardHarness& b, double from, const std::function<bool()>& what, float timeout = 6) {
    if (!b.game().RunUntil(what, timeout)) return -1;
    return engine::Clock::Time() - from;
}

TEST(Hint, TheFramesPointAtTheMostValuableMove) {
    const struct {
        const char* name;
        const char* board;  // rows from the top; "NK" blockers
        const char* hint;   // the piece's cell, then its neighbour's
    } cases[] = {
        {"two specials side by side before a colour bomb's swap",
         "NK NK NK NK NK NK NK NK\n"
         "NK NK NK NK NK NK A*H B*V\n"
         "NK NK NK NK NK NK NK NK\n"
         "NK NK A NK NK NK NK NK\n"
         "A A B A A NK NK NK",
         "3,6 3,7"},
        {"a colour bomb's swap before a T",
         "NK A NK NK NK NK NK NK\n"
         "NK A NK NK NK NK NK NK\n"
         "A B A NK NK NK NK NK\n"
         "NK A NK NK NK A NK NK\n"
         "NK NK NK A A B A A",
         "1,5 0,5"},
        {"a T before a plane",
         "NK NK NK NK NK A NK NK\n"
         "NK NK NK NK NK A NK NK\n"
         "NK NK NK NK A B A NK\n"
         "A B A NK NK A NK NK\n"
         "A A NK NK NK NK NK NK",
         "1,5 2,5"},
        {"a plane before a line special",
         "NK NK NK NK NK NK NK NK\n"
         "NK NK NK NK NK NK NK NK\n"
         "NK NK NK NK NK NK NK NK\n"
         "NK NK A NK NK C D C\n"
         "A A B A NK C C NK",
         "1,6 1,7"},  // the C coming back into 1,6 closes the square
        {"a line special before a plain line",
         "NK NK NK NK NK NK NK NK\n"
         "NK NK NK NK NK NK A NK\n"
         "NK NK NK NK A A B A\n"
         "NK NK NK NK NK NK NK NK\n"
         "A B A A NK NK NK NK",
         "3,6 2,6"},
        {"a plain line", "NK NK NK NK\nA B A A", "0,0 0,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness b(Board(c.board));
        ASSERT_EQ(b.LoadErrorText(), "");
        ASSERT_TRUE(b.Settle());
        EXPECT_FALSE(b.DeadBoard());
        b.RunFor(2.1f);
        EXPECT_EQ(b.Hint(), c.hint);
    }
}

TEST(Hint, TheFramesShowTwoSecondsAfterTheLastDropPassAndLaterJustAfterAChainBlockHit) {
    for (const bool chainBlock : {false, true}) {
        SCOPED_TRACE(chainBlock ? "a chain block was just hit" : "plain");
        BoardHarness b(Board("NK NK NK NK\nA B A A"));
        const double last = SettleNotingTheLastPass(b);
        if (chainBlock) {
            b.ui().nttime = engine::Clock::GameMs();
            b.manager().ClearWarn();  // as the pass that hit it ends
        }
        const double from = chainBlock ? engine::Clock::Time() : last;
        const double after = SecondsUntil(b, from, [&] { return !b.Hint().empty(); });
        // The quiet time is tested every 0.2 s: the search waits until 0.6 s have passed.
        EXPECT_NEAR(after, chainBlock ? 2.6 : 2.0, 0.03);
        EXPECT_EQ(b.Hint(), "0,0 0,1");
        ASSERT_TRUE(b.Swap(0, 0, 0, 1));  // the move hides them at once
        EXPECT_EQ(b.Hint(), "");
    }
}

TEST(Hint, NoFrameAndNoShuffleInATutorialAfterTheWinOrWithTheFramesSwitchedOff) {
    using Prepare = std::function<void(BoardHarness&)>;
    const struct {
        const char* name;
        Prepare prepare;
    } cases[] = {
        // (once the level's tutorial timer has found no tutorial, which clears the flag)
        {"a tutorial runs", [](BoardHarness& b) {
             b.RunFor(1.5f);
             game::GuideUI::isGuideIng = true;
         }},
        {"the level is won", [](BoardHarness& b) { b.ui().isWin = true; }},
        {"the frames are switched off", [](BoardHarness&) { game::velmorapaymanagers::tiptype = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* board : {"NK NK NK NK\nA B A A", kDead}) {
            BoardHarness b(Board(board));
            ASSERT_TRUE(b.Settle());
            c.prepare(b);
            b.manager().ClearWarn();
            const uint64_t before = b.Hash();
            b.RunFor(4);
            EXPECT_EQ(b.Hint(), "");
            const bool shuffles = std::string(c.name) == "the frames are switched off" && board == kDead;
            EXPECT_EQ(b.Hash() != before, shuffles) << board;
        }
    }
}

TEST(Hint, ABoardWithoutMovesIsShuffledThreeSecondsAfterTheLastPass) {
    BoardHarness b(Board(kDead));
    const double last = SettleNotingTheLastPass(b);
    ASSERT_TRUE(b.DeadBoard());
    EXPECT_NEAR(SecondsUntil(b, last, [&] { return b.manager().shufflePlayIng; }), 3.0, 0.03);
    EXPECT_EQ(b.Hint(), "");
    ASSERT_TRUE(b.RunUntilStill());
    EXPECT_FALSE(b.manager().shufflePlayIng);
    EXPECT_FALSE(b.manager().wait);
}

TEST(Hint, AShuffleTheBoardRefusesIsAskedForAgainUntilItStarts) {
    BoardHarness b(Board(kDead));
    const double last = SettleNotingTheLastPass(b);
    b.RunFor(float(last + 2.5 - engine::Clock::Time()));
    b.skills().isCCSillIng = true;  // a colour-bomb chain runs when the shuffle is asked for
    b.RunFor(1.6f);
    EXPECT_FALSE(b.manager().shufflePlayIng);
    b.skills().isCCSillIng = false;
    const double after = SecondsUntil(b, engine::Clock::Time(), [&] { return b.manager().shufflePlayIng; }, 1);
    EXPECT_GE(after, 0);
    EXPECT_LE(after, 0.55);
}

TEST(Hint, ABoardWithoutMovesWhenTheMovesRanOutIsFreedByThePlaneTheBoughtMovesBring) {
    BoardHarness b(Board(kDead));
    ASSERT_TRUE(b.Settle());
    game::UserData::DB_Coin(200);
    game::DatavelmoraManager::moveStep(1);
    b.manager().ObjWait();  // the last move: the board is paused for the offer
    ASSERT_TRUE(b.game().RunUntil([&] { return b.Offer().open; }, 3));
    b.RunFor(3);
    EXPECT_FALSE(b.manager().shufflePlayIng);  // no shuffle for a level that may be over
    ASSERT_TRUE(b.BuyMoves());
    // One candy became a plane: the board has a move again (a tap on the plane), and nothing shuffles.
    const std::string picture = b.Picture();
    EXPECT_EQ(std::count(picture.begin(), picture.end(), 'X'), 1) << picture;
    EXPECT_FALSE(b.DeadBoard());
    b.RunFor(4);
    EXPECT_FALSE(b.manager().shufflePlayIng);
}

TEST(Hint, ABoardWhoseOnlySpecialIsCoveredGetsNeitherHintNorShuffleAndIsNotLost) {
    // A tap on the covered special hits its cover and spends a move: the board is not stuck.
    BoardHarness b(Board("C E B D A\nB D*H A C E\nA C E B D", "N N N N N\nN B N N N\nN N N N N"));
    ASSERT_EQ(b.LoadErrorText(), "");
    ASSERT_TRUE(b.Settle());
    EXPECT_TRUE(b.DeadBoard());
    const uint64_t before = b.Hash();
    b.RunFor(6);
    EXPECT_EQ(b.Hint(), "");
    EXPECT_EQ(b.Hash(), before);
    EXPECT_FALSE(b.manager().shufflePlayIng);
    EXPECT_FALSE(b.manager().wait);
    EXPECT_EQ(b.OpenPanel(), "");
}

TEST(Hint, ADeadBoardIsShuffledAndPlayGoesOnButABoardNoShuffleHelpsIsLost) {
    {
        SCOPED_TRACE("shuffled");
        BoardHarness b(Board(std::string("D A C E B\n") + kDead));
        ASSERT_TRUE(b.Settle());
        ASSERT_TRUE(b.DeadBoard());
        ASSERT_TRUE(b.game().RunUntil([&] { return b.manager().shufflePlayIng; }, 4));
        ASSERT_TRUE(b.WaitUntilPlayable());
        ASSERT_TRUE(b.RunUntilStill());
        const auto move = b.FindMove();
        ASSERT_TRUE(move);
        EXPECT_TRUE(b.Swap(*move));
        EXPECT_EQ(b.MovesLeft(), 19);
    }
    {
        SCOPED_TRACE("lost");
        BoardHarness b(Board("A B NK\nB A NK\nNK NK NK"));
        ASSERT_TRUE(b.Settle());
        ASSERT_TRUE(b.game().RunUntil([&] { return b.OpenPanel() == "LosePanel"; }, 4));
        EXPECT_TRUE(b.manager().wait);
        EXPECT_EQ(game::GameUI::level_LoseCount[1], 1);
        EXPECT_FALSE(b.Playable());
    }
}

} // namespace
