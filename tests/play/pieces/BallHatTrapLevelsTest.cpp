// The levels of the magic balls, hats, generators, traps and parcels: each loads, fills and settles
// with its obstacles in place, one seed builds one board, and their obstacles work in play.
#include <gtest/gtest.h>

#include <string>

#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_HDJ.h"
#include "support/BoardHarness.h"

namespace {

using testsupport::BoardHarness;

// Compares whole cell texts, so a longer text that merely contains the key, such as "NHDJ1" for
// "NHDJ", adds nothing.
int Count(const std::string& picture, const std::string& key) {
    int n = 0;
    for (const auto& row : BoardHarness::Words(picture))
        for (const std::string& cell : row) n += cell == key;
    return n;
}

TEST(BallHatTrapLevels, EachLoadsFillsAndSettlesWithItsObstacles) {
    // A piece count of 0 asserts absence: level 31 must settle without a single "E" although its
    // targets ask for 12.
    const struct {
        int n;
        std::vector<std::pair<std::string, int>> pieces;
        std::vector<std::pair<std::string, int>> targets;
    } levels[] = {
        {30, {{"MQ", 2}}, {{"A", 25}, {"B", 25}}},
        {31, {{"NMAOZI", 2}, {"E", 0}}, {{"E", 12}, {"A", 20}}},
        {32, {{"NNG", 1}, {"NYC", 1}}, {{"NNG", 6}, {"NDC1", 6}}},
        {33, {{"NHDJ1", 3}, {"NHDJ2", 3}}, {{"NHDJ1", 6}, {"C", 20}}},
        {34, {{"NDL1", 9}}, {{"NDL1", 9}}},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.n));
        uint64_t hash = 0;
        // Both runs build a fresh board from seed 7; the first run's hash is kept and the second
        // must equal it.
        for (int run = 0; run < 2; ++run) {
            BoardHarness board(BoardHarness::Shipped(l.n, 7));
            ASSERT_EQ(board.LoadErrorText(), "");
            ASSERT_TRUE(board.Settle());
            const std::string picture = board.Picture();
            for (const auto& [key, count] : l.pieces) EXPECT_EQ(Count(picture, key), count) << key << "\n" << picture;
            EXPECT_EQ(board.Targets(), l.targets);
            // "_" is an empty cell, so none may remain once the falls have ended.
            EXPECT_EQ(Count(picture, "_"), 0);
            if (run == 0) hash = board.Hash();
            else EXPECT_EQ(board.Hash(), hash);
        }
    }
}

TEST(BallHatTrapLevels, OnTheHatLevelAVolleyMakesBlueCandies) {
    BoardHarness board(BoardHarness::Shipped(31, 3));
    ASSERT_TRUE(board.Settle());
    ASSERT_EQ(Count(board.Picture(), "E"), 0);  // no "E" drops in
    bool blue = false;
    // Stops at the first success, after 30 moves, or once a panel is open, when no further swap is
    // tried.
    for (int move = 0; move < 30 && !blue && board.OpenPanel().empty(); ++move) {
        ASSERT_TRUE(board.PlaySwaps(1));
        ASSERT_TRUE(board.RunUntilStill(20));
        // The picture is read only when the board is still, so an "E" made and cleared within one
        // move would not show there; the counter is checked as well.
        blue = Count(board.Picture(), "E") > 0 || board.level().iAddcolorZ < 12;
    }
    EXPECT_TRUE(blue);
}

TEST(BallHatTrapLevels, OnTheTrapLevelEveryMoveTogglesEveryTrap) {
    BoardHarness board(BoardHarness::Shipped(33, 3));
    ASSERT_TRUE(board.Settle());
    // One token per trap, top row first and left to right: its key, then "+" for open or "-" for
    // closed.
    auto openTraps = [&board] {
        std::string out;
        for (int row = 8; row >= 0; --row)
            for (int col = 0; col < 9; ++col)
                if (const game::Obj* piece = board.PieceAt(row, col); piece && piece->objHdj)
                    out += piece->data.key + (piece->objHdj->openstate ? "+" : "-") + " ";
        return out;
    };
    EXPECT_EQ(openTraps(), "NHDJ1+ NHDJ1+ NHDJ1+ NHDJ2- NHDJ2- NHDJ2- ");
    std::string before = openTraps();
    for (int move = 0; move < 3; ++move) {
        ASSERT_TRUE(board.PlaySwaps(1));
        ASSERT_TRUE(board.RunUntilStill(20));
        std::string flipped;
        // Only the signs change: "NHDJ1+ NHDJ2- " becomes "NHDJ1- NHDJ2+ ".
        for (size_t i = 0; i < before.size(); ++i) flipped += before[i] == '+' ? '-' : before[i] == '-' ? '+' : before[i];
        const std::string now = openTraps();
        // Each trap adds seven characters, so a shorter string means one has gone; that move is
        // not compared, and the next starts from the new string.
        if (now.size() == before.size()) EXPECT_EQ(now, flipped) << move;  // unless a trap left the board
        before = now;
    }
}

} // namespace
