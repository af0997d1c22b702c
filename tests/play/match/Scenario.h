#pragma once
// A board scenario of the match engine in one row: a fixed board under a roof of holes (no column
// refills), settled after the level's start, one act (a swap through the controller's path, or the
// match test of one landed piece), and what the board shows and did once it is still: the picture
// (what stood above the removed pieces has fallen), the sounds but the landings', the goal-credit
// requests, the pet log and the skill hits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "support/BoardHarness.h"

namespace matchtest {

using List = std::vector<std::string>;
using testsupport::BoardHarness;

using testsupport::Level;

// A target that no scripted replay reaches: the win check would end the level and lock the board.
inline const std::string kFarTarget = R"([{"A": 999}])";

// A swap of two cells, or the match test of the piece on a cell (r2 < 0).
struct Act {
    int r1, c1, r2 = -1, c2 = -1;
};

struct Row {
    const char* name;
    std::string board;
    Act act;
    std::string after;
    List sounds, credits, pets, specials = {};  // specials: the skill hits (BoardHarness::HitLog)
    std::string cover = "";  // the cover layer, when the row has one
};

// The sounds but those of landing pieces ("fall_hit_1", "fall_hit_2").
inline List WithoutLandings(const List& sounds) {
    List out;
    for (const std::string& s : sounds)
        if (s.rfind("fall_hit_", 0) != 0) out.push_back(s);
    return out;
}

inline void Play(const Row& row, const BoardHarness::Sketch& level = Level(),
                 const std::function<void(BoardHarness&)>& setUp = nullptr) {
    SCOPED_TRACE(row.name);
    BoardHarness::Sketch sketch = level;
    if (!row.cover.empty()) {
        std::string roof = BoardHarness::Roofed(row.cover);  // the roof's cells have no cover
        for (size_t i = 0; i < roof.find('\n'); ++i) roof[i] = roof[i] == '.' ? 'N' : roof[i];
        sketch.cover = roof;
    }
    BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed(row.board), sketch));
    ASSERT_TRUE(board.Settle());
    if (setUp) setUp(board);
    if (row.act.r2 >= 0) EXPECT_TRUE(board.Swap(row.act.r1, row.act.c1, row.act.r2, row.act.c2));
    else board.removal().CheckObj(board.PieceAt(row.act.r1, row.act.c1));
    ASSERT_TRUE(board.RunUntilStill(5));
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed(row.after));
    EXPECT_EQ(WithoutLandings(board.Sounds()), row.sounds);
    EXPECT_EQ(board.Credits(), row.credits);
    EXPECT_EQ(board.Pets(), row.pets);
    EXPECT_EQ(board.HitLog(), row.specials);
}

// n credits of key k on a multi-target level, crush 0 to n - 1.
inline List Burst(const std::string& k, int n) {
    List out;
    for (int i = 0; i < n; ++i) out.push_back("9 " + k + " " + k + " " + std::to_string(i));
    return out;
}

} // namespace matchtest
