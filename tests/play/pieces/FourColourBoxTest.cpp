// The four-colour box: each of its four slots waits for a candy colour; a match of that colour beside
// the box clears the first slot of it, a special the first open slot, each activation once; every hit
// lifts the lid for 0.2 s; the last slot clears the box. Planes reserve open slots on their way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObstacleScenes.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_YS.h"
#include "platform/anim/Animator.h"
#include "support/BoardHarness.h"

namespace {

using game::SkilltarvinType;
using obstaclescene::Count;
using obstaclescene::MatchBelow;
using testsupport::BoardHarness;

constexpr auto H = SkilltarvinType::H_SKILL;

// A box with its anchor at (2, 0), slots C A C B, on a roofed 3 x 4 board.
BoardHarness Box() {
    return BoardHarness(BoardHarness::Setup{.level = BoardHarness::KeysLevel(
                                                BoardHarness::Roofed("NYS#1#@#2# NYS#2#@#0# B E\n"
                                                                     "NYS#3#@#2# NYS#4#@#1# E B\n"
                                                                     "D E D E"),
                                                testsupport::Level(9, 20, R"([{"NYS": 8}, {"A": 9}])"))});
}

game::Obj_YS& Component(BoardHarness& board) { return *board.PieceAt(2, 0)->_Obj_YS; }

std::string Slots(BoardHarness& board) {
    std::string out;
    for (int i = 0; i < game::Obj_YS::kSlots; ++i) out += (i ? " " : "") + [&] {
        const std::string key = Component(board).SlotKey(i);
        return key.empty() ? std::string("-") : key;
    }();
    return out;
}

TEST(FourColourBox, EachMatchClearsTheFirstOpenSlotOfItsColourAndTheLastClearsTheBox) {
    BoardHarness board = Box();
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.Settle());
    ASSERT_EQ(Slots(board), "C A C B");
    const struct {
        const char* colour;
        const char* slots;
    } steps[] = {{"C", "- A C B"}, {"C", "- A - B"}, {"E", "- A - B"}, {"A", "- - - B"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.colour);
        MatchBelow(board, step.colour);
        EXPECT_TRUE(Component(board).LidOpen());  // every hit lifts the lid, whether it clears a slot or not
        EXPECT_TRUE(Component(board).openanibg->GetBool("open"));
        ASSERT_TRUE(board.RunUntilStill());
        EXPECT_FALSE(Component(board).openanibg->GetBool("open"));
        EXPECT_TRUE(Component(board).openanibg->GetBool("close"));
        EXPECT_EQ(Slots(board), step.slots);
    }
    EXPECT_EQ(Count(board.Credits(), "9 NYS NYS 0"), 3);
    EXPECT_EQ(Count(board.Sounds(), "guizipotion_container_break"), 0);
    MatchBelow(board, "B");
    EXPECT_EQ(board.PieceAt(2, 0), nullptr);
    EXPECT_EQ(Count(board.Sounds(), "guizipotion_container_break"), 1);
    EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), 1);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Targets().front(), (std::pair<std::string, int>{"NYS", 4}));
}

TEST(FourColourBox, ASpecialClearsTheFirstOpenSlotOncePerActivation) {
    BoardHarness board = Box();
    ASSERT_TRUE(board.Settle());
    board.HitAt(1, 0, H, "row");
    board.HitAt(1, 1, H, "row");  // the same row special on its other lower cell
    EXPECT_EQ(Slots(board), "- A C B");
    board.HitAt(2, 1, H, "other");
    EXPECT_EQ(Slots(board), "- - C B");
}

TEST(FourColourBox, PlanesReserveOpenSlotsUntilTheNextHitGivesThemBack) {
    BoardHarness board = Box();
    ASSERT_TRUE(board.Settle());
    game::Obj_YS& box = Component(board);
    box.findRemove();
    box.findRemove();
    EXPECT_EQ(box.removeingmax, 2);
    EXPECT_FALSE(box.CheckFind());
    box.findRemove();
    box.findRemove();
    EXPECT_TRUE(box.CheckFind());  // no slot left for another plane
    MatchBelow(board, "C");
    EXPECT_EQ(box.removeingmax, 3);
    EXPECT_FALSE(box.CheckFind());
}

TEST(FourColourBox, ACellOfItsSquareThatIsNoBoxCellGivesASlotClosedFromTheStart) {
    // The box's bottom-right cell holds a candy: the box has three slots, and three specials clear it.
    BoardHarness board(BoardHarness::Setup{.level = BoardHarness::KeysLevel(
                                               BoardHarness::Roofed("NYS#1#@#2# NYS#2#@#0# B E\n"
                                                                    "NYS#3#@#2# D E B\n"
                                                                    "D E B E"),
                                               testsupport::Level(9, 20, R"([{"NYS": 8}, {"A": 9}])"))});
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(Slots(board), "C A C -");
    EXPECT_EQ(board.SlotsLeft(2, 0), 3);
    for (const char* id : {"a", "b", "c"}) board.HitAt(2, 0, H, id);
    EXPECT_EQ(board.PieceAt(2, 0), nullptr);
}

} // namespace
