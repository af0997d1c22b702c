// The piece record: its creation values, the one rule of its state, and the table flags it reads.
#include <gtest/gtest.h>

#include "PieceFixtures.h"
#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::ObjState;
using testsupport::BoardHarness;

TEST(PieceRecord, ANewRecordHasItsCreationValues) {
    const Obj::Data d;
    EXPECT_EQ(d.objState(), ObjState::None);
    EXPECT_EQ(d.type, 0);
    EXPECT_EQ(d.skillType, game::SkilltarvinType::None);
    EXPECT_TRUE(d.drop && d.drop2 && d.can_Des && d.buildNotDrop && d.enterGame);
    EXPECT_FALSE(d.b_Change || d.b_ByGroundRemove || d.b_RemoveBySkill || d.b_RemoveByGroundSkill);
    EXPECT_FALSE(d.qw || d.qwTiao || d.CXSKILL || d.portalDropIng || d.changeSkillMove || d.isAddQueueC);
    // Rows and columns count from 0, so -1,-1 cannot be mistaken for a cell of the board.
    EXPECT_EQ(d.portalPos, (engine::Vec2{-1, -1}));
    EXPECT_TRUE(d.portalEnds.empty());
    EXPECT_EQ(d.removeStr, "");
    EXPECT_EQ(d.skillid, "");
    // Both orders start at -10, one below the -9 that a piece shows once it is set up on a board.
    EXPECT_EQ(d.defOrderLayer, -10);
    EXPECT_EQ(d.guideOrderLayer, -10);
}

// Without this exception a piece due for removal would turn idle as soon as its state was reset to
// None. The other requests tested go through: WaitRemove asked for MoveIng gives MoveIng.
TEST(PieceRecord, WaitRemoveIgnoresOnlyARequestForNone) {
    const struct {
        ObjState from, asked, then;
    } cases[] = {
        {ObjState::WaitRemove, ObjState::None, ObjState::WaitRemove},
        {ObjState::WaitRemove, ObjState::MoveIng, ObjState::MoveIng},
        {ObjState::WaitRemove, ObjState::Drop, ObjState::Drop},
        {ObjState::WaitRemove, ObjState::ReMoveIng, ObjState::ReMoveIng},
        {ObjState::WaitRemove, ObjState::RemoveOK, ObjState::RemoveOK},
        {ObjState::MoveIng, ObjState::None, ObjState::None},
        {ObjState::ReMoveIng, ObjState::None, ObjState::None},
    };
    for (const auto& c : cases) {
        // A new record starts at None, so the first call lands on `from` and only the second one
        // is under test.
        Obj::Data d;
        d.objState(c.from);
        d.objState(c.asked);
        EXPECT_EQ(d.objState(), c.then) << int(c.from) << " asked " << int(c.asked);
    }
}

TEST(PieceRecord, ATableFlagCountsOnlyWhenItIsExactlyOne) {
    const struct {
        const char* key;
        const char* cell;
        bool yes;
    } cases[] = {{"F1", "1", true}, {"FT", "true", false}, {"FS", " 1", false}, {"FE", "", false}};
    // The keys stand in one row in the order of the cases, so the column is also the case's index:
    // column 2 holds FS. PieceRow copies the cell's text into all seven flag columns.
    BoardHarness::Setup setup{.level = BoardHarness::KeysLevel("F1 FT FS FE")};
    for (const auto& c : cases) setup.rows.push_back(piecetest::PieceRow(c.key, 7, c.cell));
    BoardHarness board(setup);
    ASSERT_EQ(board.LoadErrorText(), "");
    for (int col = 0; col < 4; ++col) {
        const auto& c = cases[col];
        const Obj::Data& d = board.PieceAt(0, col)->data;
        SCOPED_TRACE(std::string(c.key) + " \"" + c.cell + "\"");
        EXPECT_EQ(d.key, c.key);
        // drop, drop2 and can_Des are true in a new record, so the false cases show the table
        // replacing the default; for the other four flags the "1" case shows it.
        for (bool flag : {d.b_Change, d.drop2, d.drop, d.b_ByGroundRemove, d.b_RemoveByGroundSkill, d.b_RemoveBySkill,
                          d.can_Des})
            EXPECT_EQ(flag, c.yes);
    }
}

} // namespace
