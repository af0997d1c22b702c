// A piece changing in place: becoming a special (its line rule, sounds, goal credit, type and id), the
// conversions of a candy into other pieces, and the frog's jump.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "PieceFixtures.h"
#include "board_ui/GameUI.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::ObjState;
using game::SkilltarvinType;
using piecetest::PieceRow;
using piecetest::SpriteName;
using testsupport::BoardHarness;
using testsupport::Level;
using List = std::vector<std::string>;

// The cell must hold a piece, since the pointer is dereferenced unchecked. Where a cell may be
// empty, the tests compare PieceAt with nullptr instead.
Obj& At(BoardHarness& b, int row, int col) { return *b.PieceAt(row, col); }

TEST(Conversion, ASecondLineSpecialOfALineTurnsTheOtherWayWithTheLineRule) {
    // The picture has row 2 first, so the column clearer stands at (2, 0) and the row clearer at
    // (0, 1).
    BoardHarness board(BoardHarness::KeysLevel("B*V C D\nA B C\nD A*H E", Level()));
    const struct {
        int row, col;
        SkilltarvinType asked;
        bool cline;
        SkilltarvinType made;
    } cases[] = {
        {1, 0, SkilltarvinType::V_SKILL, true, SkilltarvinType::H_SKILL},   // its column holds a column clearer
        {1, 1, SkilltarvinType::V_SKILL, true, SkilltarvinType::V_SKILL},   // its column holds a row clearer only
        {0, 2, SkilltarvinType::H_SKILL, true, SkilltarvinType::V_SKILL},   // its row holds a row clearer
        {1, 2, SkilltarvinType::V_SKILL, true, SkilltarvinType::H_SKILL},   // the one made just before counts
        {2, 1, SkilltarvinType::V_SKILL, false, SkilltarvinType::V_SKILL},  // no line rule
    };
    // The order of the cases matters, because they share one board and each new special counts for
    // those after it. The V_SKILL made at (0, 2) is what turns the request at (1, 2) to H_SKILL.
    // By the last case column 1 already holds the V_SKILL made at (1, 1), so only the missing line
    // rule lets a second one stand.
    for (const auto& c : cases) {
        Obj& piece = At(board, c.row, c.col);
        piece.ChangevelmoraToSkill(c.asked, true, 1, c.cline, false);
        EXPECT_EQ(piece.data.skillType, c.made) << c.row << "," << c.col;
    }
    // The line special made without the rule leaves CXSKILL unset; X_SKILL asked for with the rule
    // sets it.
    EXPECT_TRUE(At(board, 2, 1).data.CXSKILL == false);
    At(board, 2, 2).ChangevelmoraToSkill(SkilltarvinType::X_SKILL, true, 1, true, false);
    EXPECT_TRUE(At(board, 2, 2).data.CXSKILL);  // a plane made by a bomb's beam
}

TEST(Conversion, CreationSoundsAndGoalCreditFollowSoundAndTheBonus) {
    const struct {
        SkilltarvinType kind;
        const char* sound;
        bool duringBonus;  // also heard while the bonus turns moves into specials
    } kinds[] = {{SkilltarvinType::X_SKILL, "hvcreate2", false}, {SkilltarvinType::H_SKILL, "hvcreate2", false},
                 {SkilltarvinType::V_SKILL, "hvcreate2", false}, {SkilltarvinType::L_SKILL, "tnt2", true},
                 {SkilltarvinType::T_SKILL, "tnt2", false},      {SkilltarvinType::C_SKILL, "magic_compose", true}};
    // Each of the three candies is converted once: muted, then with sound, then during the bonus.
    for (const auto& k : kinds) {
        SCOPED_TRACE(game::SkilltarvinTypeName(k.kind));
        BoardHarness board(BoardHarness::KeysLevel("A A A", Level()));
        At(board, 0, 0).ChangevelmoraToSkill(k.kind, false, 2, false, false);  // muted: no sound, no credit
        EXPECT_TRUE(board.Sounds().empty());
        EXPECT_TRUE(board.Credits().empty());
        // The credits name the candy's colour "A", although an explicit kind takes that colour
        // from the piece. With 2 as the third argument two credits come, ending in 0 and 1.
        At(board, 0, 1).ChangevelmoraToSkill(k.kind, true, 2, false, false);
        EXPECT_EQ(board.Sounds(), List{k.sound});
        EXPECT_EQ(board.Credits(), (List{"9 A A 0", "9 A A 1"}));
        // Without this the sound and credits of the second conversion would still be in the logs
        // checked below.
        board.ClearLogs();
        board.ui().bwinsendskill = true;
        At(board, 0, 2).ChangevelmoraToSkill(k.kind, true, 1, true, false);  // the line rule sends no credit
        // The sound's name doesn't decide this: L_SKILL and T_SKILL share "tnt2", yet only L_SKILL
        // is heard during the bonus.
        EXPECT_EQ(board.Sounds(), k.duringBonus ? List{k.sound} : List{});
        EXPECT_TRUE(board.Credits().empty());
    }
}

TEST(Conversion, AnExplicitKindTakesTheColourAwayAndTheIdNamesTheKind) {
    BoardHarness board(BoardHarness::KeysLevel("A B", Level()));
    Obj& made = At(board, 0, 0);
    made.ChangevelmoraToSkill(SkilltarvinType::T_SKILL, false, 1, false, false);
    EXPECT_EQ(made.data.type, 100);
    // The whole id has to match: a number, exactly two digits, then the name of the kind.
    EXPECT_TRUE(std::regex_match(made.data.skillid, std::regex("[0-9]+-[0-9][0-9]-T_SKILL")));
    // No kind: the kind a match gave it stays, and its colour.
    Obj& matched = At(board, 0, 1);
    // Sets the kind by hand, as a match would have done before the call. The id must then name
    // this kind and not the None that is passed in.
    matched.data.skillType = SkilltarvinType::H_SKILL;
    matched.ChangevelmoraToSkill(SkilltarvinType::None, false, 1, false, false);
    EXPECT_EQ(matched.data.type, 1);
    EXPECT_TRUE(std::regex_match(matched.data.skillid, std::regex("[0-9]+-[0-9][0-9]-H_SKILL")));
    // A piece waiting to be removed keeps waiting.
    made.data.objState(ObjState::WaitRemove);
    // A conversion that reset the state here would make the piece forget its pending removal.
    made.ChangevelmoraToSkill(SkilltarvinType::X_SKILL, false, 1, false, false);
    EXPECT_EQ(made.data.objState(), ObjState::WaitRemove);
}

TEST(Conversion, ABlueCandyKeepsItsFlagsWhereAGeneratorPieceTakesItsOwn) {
    // The row switches the flags of "NNG2" off, so a generator piece that kept the candy's flags
    // would fail the last check.
    BoardHarness board({.level = BoardHarness::KeysLevel("C C", Level()), .rows = {PieceRow("NNG2", 136, "0")}});
    Obj& blue = At(board, 0, 0);
    // Noted before the change, because changeZ replaces the picture but must leave the light as it
    // was.
    const std::string light = SpriteName(blue.lightObj.Get());
    blue.changeZ();
    EXPECT_EQ(blue.data.key, "E");
    EXPECT_EQ(blue.data.clearkey, "E");
    EXPECT_EQ(blue.data.type, 4);
    EXPECT_EQ(SpriteName(blue.img.Get()), "candy_blue");
    EXPECT_TRUE(blue.data.b_Change && blue.data.drop && blue.data.can_Des);  // the candy's
    EXPECT_EQ(SpriteName(blue.lightObj.Get()), light);
    Obj& gen = At(board, 0, 1);
    gen.changeNG();
    EXPECT_EQ(gen.data.key, "NNG2");
    EXPECT_EQ(gen.data.type, 136);
    EXPECT_EQ(SpriteName(gen.img.Get()), "piece_136");
    EXPECT_FALSE(gen.data.b_Change || gen.data.drop || gen.data.can_Des);  // the table's row for "NNG2"
}

TEST(Conversion, AFrogJumpsUpPastAnIdlePieceThatIsThenTested) {
    // The roof keeps new candies out, so the final picture can be traced. The frog changes places
    // with the A above it, and row 0 becomes A A A and is removed. Then column 0 drops the frog to
    // row 0 and B to row 1, while the other two columns each come down by one.
    BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed("B C D\nA B C\nNQW A A"), Level()));
    ASSERT_TRUE(board.Settle());
    Obj& frog = At(board, 0, 0);
    frog.QWTiao();
    // The flag is already down when QWTiao returns, before the board has run at all.
    EXPECT_FALSE(frog.data.qwTiao);
    ASSERT_TRUE(board.RunUntilStill(3));
    // The A came down into a line; what stood above it falls into its place.
    EXPECT_EQ(board.Picture(), ". . .\n_ _ _\nB C D\nNQW B C");
    EXPECT_EQ(board.Pets(), List(3, "A"));
}

TEST(Conversion, AFrogStaysUnderAFixedPieceAtTheTopOrWhenTheCellAboveStaysBusy) {
    const auto fixedAbove = [](BoardHarness& b) { At(b, 1, 0).data.drop = false; };
    // Nothing is really falling, so the piece stays in this state until the test itself sets it
    // back to None.
    const auto busyAbove = [](BoardHarness& b) { At(b, 1, 0).data.objState(ObjState::Drop); };
    {
        SCOPED_TRACE("under a piece that cannot fall");
        BoardHarness board(BoardHarness::KeysLevel("B\nNQW", Level()));
        fixedAbove(board);
        At(board, 0, 0).QWTiao();
        board.RunFor(1);
        EXPECT_EQ(board.Picture(), "B\nNQW");
    }
    {
        SCOPED_TRACE("in the top row");
        BoardHarness board(BoardHarness::KeysLevel("NQW\nB", Level()));
        At(board, 1, 0).QWTiao();
        board.RunFor(1);
        EXPECT_EQ(board.Picture(), "NQW\nB");
    }
    {
        SCOPED_TRACE("the piece above frees itself within the twenty looks");
        BoardHarness board(BoardHarness::KeysLevel("B\nNQW", Level()));
        busyAbove(board);
        At(board, 0, 0).QWTiao();
        // The 3.7 s here and the 4.1 s in the next block lie on either side of the end of the
        // frog's wait. A piece freed at 3.7 s is still noticed, and the frog goes up.
        board.RunFor(3.7f);
        At(board, 1, 0).data.objState(ObjState::None);
        board.RunFor(1);
        EXPECT_EQ(board.Picture(), "NQW\nB");
    }
    {
        SCOPED_TRACE("it stays busy: the frog gives up");
        BoardHarness board(BoardHarness::KeysLevel("B\nNQW", Level()));
        busyAbove(board);
        At(board, 0, 0).QWTiao();
        // Freed only after the last look. The further second shows that the frog doesn't try again
        // by itself.
        board.RunFor(4.1f);
        At(board, 1, 0).data.objState(ObjState::None);
        board.RunFor(1);
        EXPECT_EQ(board.Picture(), "B\nNQW");
    }
}

// A falling token leaves at the bottom row, above a feeding hole, or over an empty column.
TEST(Conversion, AFallingTokenIsCollectedOnlyWhereNothingIsBelowIt) {
    // Boards of one column, written top row first, so the token starts at the highest row. In the
    // last case the cell right under it is empty and the piece lies one further down: the whole
    // column below has to be empty, not just the next cell.
    const struct {
        const char* name;
        std::string floor;
        std::string pieces;
        int row;
        bool collected;
    } cases[] = {
        {"in the bottom row", "X", "NXN", 0, true},
        {"above a feeding hole", "X\nD", "NXN\n@", 1, true},
        {"above empty cells", "X\nX\nX", "NXN\n_\n_", 2, true},
        {"above a piece", "X\nX\nX", "NXN\n_\nA", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(BoardHarness::LevelJson(
            {.floor = c.floor, .pieces = c.pieces, .type = 9, .targets = R"([{"NXN": 2}])"}));
        ASSERT_EQ(board.LoadErrorText(), "");
        // Called directly on a board that has not been run, so the token is still above the empty
        // cells when it is tested. The result is read at once, with no time passing.
        At(board, c.row, 0).TriggerXN();
        EXPECT_EQ(board.PieceAt(c.row, 0) == nullptr, c.collected);
        // A collected token is credited exactly once, and one that stays sends no credit.
        EXPECT_EQ(board.Credits(), c.collected ? List{"9 NXN NXN 0"} : List{});
    }
}

} // namespace
