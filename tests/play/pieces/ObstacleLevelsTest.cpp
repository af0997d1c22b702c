// The shipped levels of the chain and group blocks, the drills, the token boxes and the launchers: each
// loads with its obstacles in place, fills and settles the same way from one seed, and the launcher
// level plays until both of its yellow launchers have fired.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_WJJ.h"
#include "support/BoardHarness.h"

namespace {

using testsupport::BoardHarness;

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) n++;
    return n;
}

std::string Targets(const game::levelmanagersCandy& level) {
    std::string out;
    for (const auto& t : level.NewTarget) out += (out.empty() ? "" : " ") + t.key + ":" + std::to_string(t.value);
    return out;
}

TEST(ObstacleLevels, EachLoadsWithItsObstaclesAndSettlesTheSameWayFromOneSeed) {
    const struct {
        int n, moves;  // level 25 brings three moves more, level 29 five (as every tenth level)
        std::string targets;
        std::vector<std::pair<std::string, int>> pieces;  // a key's cells on the board as it starts
    } levels[] = {
        {25, 28, "NNT:13 A:20", {{"NNT ", 9}, {"NNT2", 4}}},
        {26, 25, "NBZ:11 C:20", {{"NBZ ", 7}, {"NBZ2", 4}}},
        {27, 30, "NDJ1:1 NDJ4:1 NXDJ2:1", {{"NDJ0", 7}, {"NDJ1", 1}, {"NDJ4", 1}, {"NXDJ0", 3}, {"NXDJ2", 1}, {"*", 3}}},
        {28, 25, "NE:3 NGT:2 NFEID:2", {{"NE ", 2}, {"NGT", 1}, {"NFEID", 2}, {"*", 3}}},
        {29, 35, "C:30 NNT:4", {{"NWJJC1", 2}, {"NWJJC4", 2}, {"NWJJA2", 2}, {"NNT", 4}}},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.n));
        std::string picture;
        uint64_t hash = 0;
        {
            BoardHarness board(BoardHarness::Shipped(l.n, 7));
            ASSERT_EQ(board.LoadErrorText(), "");
            EXPECT_EQ(int(game::levelmanagersCandy::levelsType), 9);
            EXPECT_EQ(board.level().moveStep, l.moves);
            EXPECT_EQ(Targets(board.level()), l.targets);
            const std::string start = board.Picture() + "\n";
            for (const auto& [key, cells] : l.pieces) EXPECT_EQ(Count(start, key), cells) << key << "\n" << start;
            ASSERT_TRUE(board.RunUntilStill());
            picture = board.Picture();
            hash = board.Hash();
        }
        BoardHarness again(BoardHarness::Shipped(l.n, 7));
        ASSERT_TRUE(again.RunUntilStill());
        EXPECT_EQ(again.Picture(), picture);
        EXPECT_EQ(again.Hash(), hash);
    }
}

TEST(ObstacleLevels, TheLauncherLevelPlaysUntilBothYellowLaunchersHaveFired) {
    BoardHarness board(BoardHarness::Shipped(29));
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.level().isWJJ);
    ASSERT_EQ(board.manager().allwjj.size(), 3u);
    std::vector<engine::Ref<game::Obj_WJJ>> yellow;
    for (const engine::Ref<game::Obj_WJJ>& l : board.manager().allwjj)
        if (l->mykey == "C") yellow.push_back(l);
    ASSERT_EQ(yellow.size(), 2u);
    const auto fired = [&yellow] {
        return int(std::count_if(yellow.begin(), yellow.end(), [](const engine::Ref<game::Obj_WJJ>& l) {
            return !l || l->fired > 0;  // fired, or cleared after firing
        }));
    };
    for (int move = 0; move < 30 && fired() < 2; ++move) {
        ASSERT_TRUE(board.PlaySwaps(1)) << board.Picture();
        ASSERT_TRUE(board.RunUntilStill(30));
    }
    EXPECT_GE(fired(), 2) << board.Picture();
}

} // namespace
