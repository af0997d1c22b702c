// The drills: a head and the body pieces in its line, bound once the board is filled; an accepted hit
// on any of them retracts one segment and takes the farthest body piece 0.5 s later, and the head
// leaves once its last retraction ends. The skill-only drill takes specials only, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_DJ.h"
#include "play/pieces/Obj_XDJ.h"
#include "play/pieces/PieceFixtures.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "support/BoardHarness.h"

namespace {

using game::SkilltarvinType;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

constexpr auto None = SkilltarvinType::None;
constexpr auto H = SkilltarvinType::H_SKILL;
constexpr auto V = SkilltarvinType::V_SKILL;

std::unique_ptr<BoardHarness> Board(const std::string& picture, const std::string& targets = R"([{"NDJ1": 1}, {"NXDJ2": 1}, {"A": 99}])") {
    auto board = std::make_unique<BoardHarness>(
        BoardHarness::Setup{.level = BoardHarness::KeysLevel(BoardHarness::Roofed(picture), testsupport::Level(9, 20, targets))});
    EXPECT_EQ(board->LoadErrorText(), "");
    EXPECT_TRUE(board->Settle());
    return board;
}

int Count(const List& list, const std::string& item) { return int(std::count(list.begin(), list.end(), item)); }
std::string Current(const game::Drill& d) {
    const engine::TrackEntryRef e = d.skeletonAnimation->GetCurrent(0);
    return e ? e->animationName() : "";
}

// An upward drill in column 0: its head on row 0, body pieces on rows 1, 2 and 4, a candy on row 3.
std::string UpDrill() { return "NDJ0 B\nA C\nNDJ0 D\nNDJ0 B\nNDJ1 C"; }

TEST(Drill, TheHeadBindsTheBodyPiecesOfItsLineAndTheFirstHitTakesTheFarthest) {
    auto owned = Board(UpDrill());
    BoardHarness& board = *owned;
    game::Obj_DJ& drill = *board.PieceAt(0, 0)->_Obj_DJ;
    EXPECT_EQ(piecetest::Cells(drill.RemoveListObj), "1,0 2,0 4,0");
    EXPECT_EQ(drill.Segments(), 3);
    EXPECT_EQ(Current(drill), "static3");
    EXPECT_EQ(board.PieceAt(4, 0)->MainDJ.TryGet(), &drill);
    // The head carries the skeleton and no picture; a body piece shows its own picture.
    EXPECT_EQ(board.PieceAt(0, 0)->img->sprite(), nullptr);
    EXPECT_NE(board.PieceAt(1, 0)->img->sprite(), nullptr);
    EXPECT_FALSE(board.PieceAt(1, 0)->_Obj_DJ);
    board.HitAt(2, 0, H, "a");  // on a body piece
    EXPECT_EQ(Current(drill), "moveto2");
    board.RunFor(0.48f);
    EXPECT_EQ(board.PieceAt(4, 0)->data.key, "NDJ0");
    board.RunFor(0.04f);
    EXPECT_EQ(board.PieceAt(4, 0), nullptr);
    EXPECT_EQ(board.PieceAt(2, 0)->data.key, "NDJ0");  // the hit one stays
    EXPECT_TRUE(board.Credits().empty());               // a body piece goes silently
}

TEST(Drill, ThreeHitsTakeTheBodyFromTheFarEndAndTheHeadLeavesWithTheLastRetraction) {
    auto owned = Board(UpDrill());
    BoardHarness& board = *owned;
    game::Obj_DJ& drill = *board.PieceAt(0, 0)->_Obj_DJ;
    board.HitAt(0, 0, H, "a");
    board.RunFor(0.2f);
    board.HitAt(1, 0, None, "");
    board.RunFor(0.2f);
    board.HitAt(0, 0, H, "c");
    EXPECT_EQ(Current(drill), "moveto0");
    EXPECT_EQ(drill.Segments(), 0);
    board.RunFor(0.52f);  // each body piece 0.5 s after its hit: the far end first
    EXPECT_EQ(board.Picture().find("NDJ0"), std::string::npos);
    EXPECT_EQ(Count(board.Sounds(), "mu3"), 0);
    board.RunFor(0.5f);  // 1 s after the third hit, and after the other two
    EXPECT_EQ(Count(board.Sounds(), "mu3"), 3);
    EXPECT_EQ(board.PieceAt(0, 0)->data.key, "NDJ1");  // until its retraction to 0 has played
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.PieceAt(0, 0) ? board.PieceAt(0, 0)->data.key : "", "A");  // the candy fell in
    EXPECT_EQ(board.Targets().front(), (std::pair<std::string, int>{"NDJ1", 0}));
    EXPECT_EQ(Count(board.Sounds(), "djzhuan"), 3);
}

TEST(Drill, HitsWithinATenthOfASecondTakeOneSegment) {
    // A match beside two body pieces of a sideways drill: two hits in one frame.
    auto owned = Board("B C D B\nNDJ4 NDJ0 NDJ0 C\nE A A B");
    BoardHarness& board = *owned;
    game::Obj_DJ& drill = *board.PieceAt(1, 0)->_Obj_DJ;
    board.PutPiece(0, 0, "A");
    board.removal().CheckObj(board.PieceAt(0, 1));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(drill.Segments(), 1);
    EXPECT_EQ(Count(board.Sounds(), "djzhuan"), 1);
}

TEST(Drill, ItsSkeletonIsTurnedByItsDirection) {
    auto owned = Board("NDJ0 NDJ4 NDJ0\nNDJ2 B NDJ3\nNDJ0 D NDJ0");
    BoardHarness& board = *owned;
    const struct {
        int row, col;
        float turn;
    } heads[] = {{2, 1, -90}, {1, 0, 180}, {1, 2, 90}};
    for (const auto& h : heads) {
        SCOPED_TRACE(h.col);
        const game::Obj_DJ& d = *board.PieceAt(h.row, h.col)->_Obj_DJ;
        EXPECT_FLOAT_EQ(d.transform().localRotationZ(), h.turn);
    }
}

TEST(Drill, ABodyInReachOfTwoHeadsFollowsTheLastBoundAndGoesOnce) {
    // Bodies between a head pointing right and one pointing left: both list them.
    auto owned = Board("NDJ4 NDJ0 NDJ0 NDJ3\nA B C D");
    BoardHarness& board = *owned;
    game::Obj_DJ& left = *board.PieceAt(1, 0)->_Obj_DJ;
    game::Obj_DJ& right = *board.PieceAt(1, 3)->_Obj_DJ;
    EXPECT_EQ(left.Segments(), 2);
    EXPECT_EQ(right.Segments(), 2);
    EXPECT_EQ(board.PieceAt(1, 1)->MainDJ.TryGet(), &right);  // bound last in the scan
    board.HitAt(1, 0, H, "a");                                  // left takes (1, 2), its farthest
    board.RunFor(0.2f);
    board.HitAt(1, 3, H, "b");  // right's farthest, (1, 1)
    board.RunFor(0.2f);
    board.HitAt(1, 3, H, "c");  // right's next, (1, 2): gone already, passed over
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.PieceAt(1, 1), nullptr);
    EXPECT_EQ(board.PieceAt(1, 2), nullptr);
}

// A skill-only drill lying left to right on the middle row: its head on the left.
std::string SkillDrill() { return "B C D B\nNXDJ4 NXDJ0 NXDJ0 NXDJ0\nA A D A"; }

TEST(SkillDrill, TakesEachSpecialOnceAndNoPlainMatch) {
    const struct {
        const char* name;
        std::vector<std::pair<SkilltarvinType, std::string>> hits;  // on the four cells, left to right
        int left;
    } cases[] = {
        {"a row blast across it takes one", {{H, "row"}, {H, "row"}, {H, "row"}, {H, "row"}}, 2},
        {"two specials take two", {{H, "row"}, {V, "column"}}, 1},
        {"plain hits take none", {{None, ""}, {None, ""}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto owned = Board(SkillDrill());
        BoardHarness& board = *owned;
        int col = 0;
        for (const auto& [kind, id] : c.hits) board.HitAt(1, col++ % 4, kind, id);
        EXPECT_EQ(board.PieceAt(1, 0)->_Obj_XDJ->Segments(), c.left);
        if (c.left == 3) EXPECT_EQ(Count(board.Sounds(), "djzhuan"), 0);
    }
    // A plain match beside it: no segment, none of its sounds.
    auto owned = Board(SkillDrill());
    BoardHarness& board = *owned;
    board.PutPiece(0, 2, "A");
    board.removal().CheckObj(board.PieceAt(0, 0));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.PieceAt(1, 0)->_Obj_XDJ->Segments(), 3);
    EXPECT_EQ(Count(board.Sounds(), "djzhuan"), 0);
}

TEST(SkillDrill, ItsLastSegmentTakenOnTheHeadPlaysTheEndSoundAndOnABodyNot) {
    for (const int col : {0, 1}) {
        SCOPED_TRACE(col);
        auto owned = Board("B C\nNXDJ4 NXDJ0\nA D");
        BoardHarness& board = *owned;
        board.HitAt(1, col, H, "only");
        EXPECT_EQ(board.PieceAt(1, 0)->_Obj_XDJ->Segments(), 0);
        EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), col == 0 ? 1 : 0);
        ASSERT_TRUE(board.RunUntilStill());
        EXPECT_EQ(board.Picture().find("NXDJ"), std::string::npos);  // the head left too
    }
}

} // namespace
