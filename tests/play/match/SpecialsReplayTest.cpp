// A seeded level played with specials twice: a row clear that queues two colour bombs, then a double
// colour bomb, with falls, refills and cascades between them, ends on the same board.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"
#include "Scenario.h"

namespace {

using testsupport::BoardHarness;

struct Played {
    uint64_t hash = 0;
    std::vector<std::string> hits;
};

Played Play(uint32_t seed) {
    // Random candies but for the specials: a row special and two bombs in row 4, a pair of bombs in row 0
    // (out of reach of the row; the bombs of the row clear candies only).
    std::string picture;
    for (int row = 8; row >= 0; --row)
        for (int col = 0; col < 9; ++col) {
            std::string cell = "@";
            if (row == 4 && col == 0) cell = "A*H";
            if ((row == 4 && (col == 3 || col == 6)) || (row == 0 && (col == 3 || col == 4))) cell = "G*C";
            picture += cell + (col < 8 ? " " : "\n");
        }
    BoardHarness::Setup setup;
    setup.level = BoardHarness::KeysLevel(picture, BoardHarness::Sketch{.floor = "", .moves = 30, .targets = matchtest::kFarTarget});
    setup.seed = seed;
    BoardHarness board(setup);
    EXPECT_TRUE(board.Settle(20));
    board.PieceAt(4, 3)->data.type = 0;  // the row's bombs clear A and B
    board.PieceAt(4, 6)->data.type = 1;
    Played run;
    EXPECT_TRUE(board.Tap(4, 0));
    EXPECT_TRUE(board.RunUntilStill(30));
    EXPECT_TRUE(board.Swap(0, 3, 0, 4));  // bomb + bomb: its rings grow over the whole board
    EXPECT_TRUE(board.RunUntilStill(30));
    run.hash = board.Hash();
    run.hits = board.HitLog();
    return run;
}

TEST(SpecialsReplay, OneSeedEndsOnTheSameBoardTwice) {
    const Played first = Play(7), second = Play(7);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.hits, second.hits);
    const auto has = [&](const std::string& part) {
        for (const std::string& h : first.hits)
            if (h.find(part) != std::string::npos) return true;
        return false;
    };
    // The two bombs the row queued hit their targets, from their cells as they stood then; the double
    // bomb's rings came last.
    std::set<std::string> bombs;
    for (const std::string& h : first.hits)
        if (h.find(" None 0 from ") != std::string::npos) bombs.insert(h.substr(h.rfind(' ') + 1));
    EXPECT_EQ(bombs.size(), 2u);
    EXPECT_TRUE(has("CC_SKILL CCms-rr"));
}

} // namespace
