// The chain blocks and the group blocks: a chain block loses a layer per accepted hit and, emptied,
// takes every block of its key joined to it along in a wave; a group block takes one hit, and its group
// vanishes once every block of it is hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "play/LevelSession.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_BZ.h"
#include "play/pieces/Obj_NT.h"
#include "play/board/levelmanagersCandy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"

namespace {

using game::SkilltarvinType;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

constexpr auto None = SkilltarvinType::None;
constexpr auto H = SkilltarvinType::H_SKILL;
constexpr auto WJJ = SkilltarvinType::WJJ_SKILL;

std::unique_ptr<BoardHarness> Board(const std::string& picture, bool roofed = true, const std::string& targets = R"([{"NNT": 20}, {"NBZ": 20}])") {
    auto board = std::make_unique<BoardHarness>(BoardHarness::Setup{
        .level = BoardHarness::KeysLevel(roofed ? BoardHarness::Roofed(picture) : picture, testsupport::Level(9, 20, targets))});
    EXPECT_EQ(board->LoadErrorText(), "");
    EXPECT_TRUE(board->Settle());
    return board;
}

int Count(const List& list, const std::string& item) { return int(std::count(list.begin(), list.end(), item)); }
int Crushes(const BoardHarness& board) { return Count(board.Sounds(), "caocrush1") + Count(board.Sounds(), "caocrush2"); }

TEST(ChainBlock, HitsTakeLayersByTheirKindAndIdAndTheEmptiedBlockGoesHalfASecondLater) {
    const struct {
        const char* name;
        std::vector<std::pair<SkilltarvinType, std::string>> hits;
        int left;
        int crushes;
    } cases[] = {
        {"a plain hit takes one layer with a crush", {{None, ""}}, 3, 1},
        {"four plain hits empty it; the last plays no crush", {{None, ""}, {None, ""}, {None, ""}, {None, ""}}, 0, 3},
        {"one special's id takes one layer", {{H, "row"}, {H, "row"}}, 3, 1},
        {"the ids \"\" and \"0\" take a layer each", {{H, ""}, {H, "0"}, {H, ""}}, 1, 3},
        {"a launcher's line takes every layer", {{WJJ, "HV1-10"}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto owned = Board("NNT B\nC D");
        BoardHarness& board = *owned;
        for (const auto& [kind, id] : c.hits) board.HitAt(1, 0, kind, id);
        EXPECT_EQ(board.LayersLeft(1, 0), c.left);
        EXPECT_EQ(Crushes(board), c.crushes);
        if (c.left > 0) continue;
        // Emptied: it stands 0.5 s more, then goes with one credit.
        board.RunFor(0.48f);
        EXPECT_NE(board.PieceAt(1, 0), nullptr);
        EXPECT_TRUE(board.Reports().empty());
        board.RunFor(0.04f);
        EXPECT_EQ(board.PieceAt(1, 0), nullptr);
        EXPECT_EQ(board.Reports(), List{"velmoraNNT"});
        EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), 1);
    }
}

TEST(ChainBlock, AnEmptiedBlockTakesItsJoinedBlocksAlongInAWaveAndTheFallsWaitForTheLast) {
    // A row of four under the board's top edge, candies under it; the second block is emptied.
    auto owned = Board("NNT NNT NNT NNT\nA B C D\nB C D A", false);
    BoardHarness& board = *owned;
    const int drops = board.DropRequests();
    board.HitAt(2, 1, WJJ, "HV1-10");
    const double t0 = engine::Clock::Time();
    std::map<int, double> gone;
    double refilled = 0;
    for (int i = 0; i < 150; ++i) {
        board.RunFor(1.0f / 60);
        for (int col = 0; col < 4; ++col)
            if (!gone.count(col) && (!board.PieceAt(2, col) || board.PieceAt(2, col)->data.key != "NNT"))
                gone[col] = engine::Clock::Time() - t0;
        if (gone.size() == 4 && refilled == 0)
            for (int col = 0; col < 4; ++col)
                if (board.PieceAt(2, col)) refilled = engine::Clock::Time() - t0;
    }
    ASSERT_EQ(gone.size(), 4u);
    const double frame = 1.5 / 60;
    EXPECT_NEAR(gone[1], 0.5, frame);
    EXPECT_NEAR(gone[0], 0.6, frame);
    EXPECT_NEAR(gone[2], 0.7, frame);
    EXPECT_NEAR(gone[3], 0.8, frame);
    EXPECT_EQ(board.Reports(), List(4, "velmoraNNT"));
    EXPECT_GE(board.DropRequests() - drops, 3);
    // No piece falls in until 500 ms after the last block went.
    ASSERT_GT(refilled, 0);
    EXPECT_GE(refilled, gone[3] + 0.5 - frame);
}

TEST(ChainBlock, AnEmptiedBlockHitAgainBeforeItGoesStillGoesOnce) {
    auto owned = Board("NNT B\nC D");
    BoardHarness& board = *owned;
    board.HitAt(1, 0, WJJ, "HV1-10");
    board.RunFor(0.2f);
    board.HitAt(1, 0, H, "row");  // no layer left: a second first removal starts
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.PieceAt(1, 0), nullptr);
    EXPECT_EQ(board.Reports(), List{"velmoraNNT"});
}

TEST(ChainBlock, TheWaveOfOneKeyNeverReachesTheOther) {
    auto owned = Board("NNT NNT2 NNT\nA B C");
    BoardHarness& board = *owned;
    board.HitAt(1, 0, WJJ, "HV1-10");
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ NNT2 NNT\nA B C"));
    EXPECT_EQ(board.LayersLeft(1, 1), 4);
}

// A group of three "NBZ" (an L), a lone one, a group of two "NBZ2" joined to the L.
std::string Groups() { return "NBZ NBZ2 NBZ2\nNBZ NBZ A\nB C NBZ"; }

TEST(GroupBlock, EachHitCreditsOnceAndShakesTheGroupWhichVanishesWithItsLastHit) {
    auto owned = Board(Groups());
    BoardHarness& board = *owned;
    board.HitAt(2, 0, H, "a");
    EXPECT_EQ(board.Reports(), List{"velmoraNBZ"});
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{2, 0}, {1, 0}, {1, 1}})
        EXPECT_TRUE(board.PieceAt(row, col)->_Obj_BZ->anidd->GetBool("dd")) << row << "," << col;
    EXPECT_FALSE(board.PieceAt(2, 1)->_Obj_BZ2->anidd->GetBool("dd"));  // the other key's group
    EXPECT_FALSE(board.PieceAt(0, 2)->_Obj_BZ->anidd->GetBool("dd"));  // not joined
    // A second hit on a hit block: nothing, no sound of the block.
    board.ClearLogs();
    board.HitAt(2, 0, None, "");
    EXPECT_TRUE(board.Reports().empty());
    EXPECT_EQ(Crushes(board), 0);
    EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), 0);
    board.HitAt(1, 0, None, "");
    EXPECT_NE(board.PieceAt(2, 0), nullptr);
    board.HitAt(1, 1, H, "b");  // the last of the group
    EXPECT_EQ(Count(board.Sounds(), "guizipotion_container_break"), 1);
    EXPECT_EQ(board.Reports(), List(2, "velmoraNBZ"));
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{2, 0}, {1, 0}, {1, 1}})
        EXPECT_EQ(board.PieceAt(row, col), nullptr) << row << "," << col;
    EXPECT_EQ(board.PieceAt(2, 1)->data.key, "NBZ2");
}

TEST(GroupBlock, ALoneBlockVanishesOnItsFirstHit) {
    auto owned = Board(Groups());
    BoardHarness& board = *owned;
    board.HitAt(0, 2, None, "");
    EXPECT_EQ(board.PieceAt(0, 2), nullptr);
    EXPECT_EQ(board.Reports(), List{"velmoraNBZ"});
    EXPECT_TRUE(board.level().isBz);
    ASSERT_TRUE(board.RunUntilStill());
}

} // namespace
