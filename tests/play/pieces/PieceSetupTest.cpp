// Setting a piece up: its key and lucky-bag letter, its scale, its picture or what is made under it,
// the special of its cell, its sorting order, and its layer changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <vector>

#include "PieceFixtures.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FxGeneration.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/Collider2D.h"
#include "platform/render/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::SkilltarvinType;
using piecetest::Made;
using piecetest::PieceRow;
using piecetest::SpriteName;
using testsupport::BoardHarness;

// The level's piece scale, for the rest of one scenario (a new board starts at 1 again).
struct PieceScale {
    // The scale is static, shared by all pieces made from here on. Create this after the board,
    // because a new board puts the scale back to 1 and would undo the value.
    explicit PieceScale(float s) { game::levelmanagersCandy::candysize = s; }
    // Restoring in the destructor also covers a scenario that a failed ASSERT leaves early, so the
    // scale does not leak into the next one.
    ~PieceScale() { game::levelmanagersCandy::candysize = 1; }
};

// All cases sit on one board, so each row below describes a single cell: what the level writes
// there, then what the piece must hold and show after set-up. A special placed by the level has no
// picture in img; its parts are made under it instead.
TEST(PieceSetup, EachCellGetsItsKeyScalePictureAndSpecial) {
    const struct {
        const char* cell;  // as the level writes it, short
        const char* key;
        const char* fdconfig;
        int type;
        SkilltarvinType kind;
        engine::Vec3 scale;
        const char* picture;
        const char* made;
    } cases[] = {
        {"NFDB", "NFD", "B", 7, SkilltarvinType::None, {1, 1, 1}, "piece_7", ""},
        {"NFD", "NFD", "R", 7, SkilltarvinType::None, {1, 1, 1}, "piece_7", ""},
        {"NMBNST", "NMBNST", "R", 8, SkilltarvinType::None, {1.02f, 1.02f, 1}, "piece_8", ""},
        {"XNST", "XNST", "R", 9, SkilltarvinType::None, {1.09f, 1.02f, 1}, "piece_9", ""},
        {"NPANZI", "NPANZI", "R", 10, SkilltarvinType::None, {1, 1.04f, 1}, "piece_10", ""},
        {"NZZ3", "NZZ3", "R", 11, SkilltarvinType::None, {1.07f, 1.1f, 1}, "piece_11", ""},
        // An obstacle whose component is still to come draws its own picture on every cell.
        {"CM#1#@#@#", "CM", "R", 12, SkilltarvinType::None, {1, 1, 1}, "piece_12", ""},
        {"G", "G", "R", 6, SkilltarvinType::C_SKILL, {1, 1, 1}, "", "C_ChangeAnimObj(Clone)[special_colorbomb]"},
        {"A*H", "A", "R", 100, SkilltarvinType::H_SKILL, {1, 1, 1}, "", "HskillAni0(Clone)[special_base+special_row]"},
        {"A*V", "A", "R", 100, SkilltarvinType::V_SKILL, {1, 1, 1}, "", "VskillAni0(Clone)[special_base+special_column]"},
        {"A*L", "A", "R", 100, SkilltarvinType::L_SKILL, {1, 1, 1}, "", "TskillAni0(Clone)[special_base+special_square]"},
        {"A*X", "A", "R", 100, SkilltarvinType::X_SKILL, {1, 1, 1}, "", "Flyfeijiobj1(Clone)[special_base+special_plane]"},
        {"B#@#5#@#", "B", "R", 1, SkilltarvinType::None, {1, 1, 1}, "candy_orange", ""},
        {"B#@#7#@#", "B", "R", 1, SkilltarvinType::None, {1, 1, 1}, "candy_orange", ""},
        {"B#@#@#@#", "B", "R", 1, SkilltarvinType::None, {1, 1, 1}, "candy_orange", ""},
        {"D", "D", "R", 3, SkilltarvinType::None, {1, 1, 1}, "candy_green", ""},
    };
    // The number of cases must stay a multiple of W. With 17 cases H would still be 4, and the
    // last case would be looked up on row 4 - 1 - 16 / 4 = -1.
    constexpr int W = 4;
    std::string picture;
    // Every fourth case starts a new line of the level text, the others follow after a space.
    for (size_t i = 0; i < std::size(cases); ++i)
        picture += std::string(i % W ? " " : (i ? "\n" : "")) + cases[i].cell;
    BoardHarness board({.level = BoardHarness::KeysLevel(picture),
                        .rows = {PieceRow("NFD", 7), PieceRow("NMBNST", 8), PieceRow("XNST", 9), PieceRow("NPANZI", 10),
                                 PieceRow("NZZ3", 11), PieceRow("CM", 12)}});
    ASSERT_EQ(board.LoadErrorText(), "");
    const int H = int(std::size(cases)) / W;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.cell);
        // The first line of the text is the top row of the board, while row 0 is the bottom one.
        // Case 8, "A*H", is in the third line: row 4 - 1 - 8 / 4 = 1, column 8 % 4 = 0.
        const int row = H - 1 - int(i) / W, col = int(i) % W;
        const Obj& piece = *board.PieceAt(row, col);
        EXPECT_EQ(piece.data.key, c.key);
        EXPECT_EQ(piece.fdconfig, c.fdconfig);
        EXPECT_EQ(piece.data.type, c.type);
        EXPECT_EQ(piece.data.skillType, c.kind);
        EXPECT_EQ(piece.transform().localScale(), c.scale);
        EXPECT_EQ(SpriteName(piece.img.Get()), c.picture);
        EXPECT_EQ(Made(piece), c.made);
        EXPECT_EQ(piece.gameObject().name(), std::string(c.key) + "_" + std::to_string(row) + "_" + std::to_string(col));
        // The record is created with order -10, yet a piece that is set up shows -9.
        EXPECT_EQ(piece.img->sortingOrder(), -9);
        EXPECT_FALSE(piece.lightObj->gameObject().activeSelf());
        // The flag is true in a new record, so set-up must have cleared it.
        EXPECT_FALSE(piece.data.buildNotDrop);
    }
    // Other pieces than candies take the level's piece scale, but for the keys of a fixed one.
    const PieceScale scale(0.8f);
    // Each kind of rule has a key here: NFD and G follow the level's scale on all three axes, the
    // candy A stays at 1, and NMBNST keeps the 1.02 it had in the table above.
    const struct {
        const char* key;
        engine::Vec3 scale;
    } scales[] = {{"NFD", {0.8f, 0.8f, 0.8f}}, {"G", {0.8f, 0.8f, 0.8f}}, {"A", {1, 1, 1}}, {"NMBNST", {1.02f, 1.02f, 1}}};
    // The pieces are put after the scale was changed, one after the other on the same cell, and
    // measured at once.
    for (const auto& s : scales) EXPECT_EQ(board.PutPiece(0, 0, s.key).transform().localScale(), s.scale) << s.key;
    // A key that the table lacks (a level refuses one; a piece set up by code may have one): no
    // flags, no target, so it neither falls nor swaps and survives removal.
    const Obj::Data& unknown = board.PutPiece(0, 3, "ZZ").data;
    // drop, drop2 and can_Des are true in a new record, so a missing table row has to clear them
    // and not merely leave them alone.
    EXPECT_FALSE(unknown.drop || unknown.drop2 || unknown.b_Change || unknown.can_Des || unknown.b_RemoveBySkill);
    EXPECT_EQ(unknown.clearkey, "");
    // A placed special gets a skill id of its own: game milliseconds, two digits and its kind.
    EXPECT_TRUE(std::regex_match(board.PieceAt(1, 0)->data.skillid, std::regex(R"(\d+-\d\d-H_SKILL)")))
        << board.PieceAt(1, 0)->data.skillid;
}

TEST(PieceSetup, ASpecialShowsItsColourUnderItsOverlayOnlyWhenItHasOne) {
    // The two cells cover the two ways to become a special: asked for at creation, which drops the
    // candy's colour, and changed later, which keeps it.
    BoardHarness board(BoardHarness::KeysLevel("A C"));
    // A colour bomb asked for by the creator of a piece: whole, without a base.
    Obj& bomb = board.PutPiece(0, 0, "B", 5);
    EXPECT_EQ(bomb.data.skillType, SkilltarvinType::C_SKILL);
    // B on its own has type 1. The bomb has 100 instead, the same type as the specials that a
    // level places, so it no longer counts as a candy of its colour, though its key stays B.
    EXPECT_EQ(bomb.data.type, 100);
    EXPECT_EQ(Made(bomb), "C_ChangeAnimObj(Clone)[special_colorbomb]");
    EXPECT_EQ(SpriteName(bomb.lightObj.Get()), "special_colorbomb");  // the highlight of every special
    // A special made by a match keeps its colour and shows it.
    Obj& yellow = *board.PieceAt(0, 1);
    // The kind is written to the record first, and the call then passes None: the special that
    // appears is the one already in the record.
    yellow.data.skillType = SkilltarvinType::H_SKILL;
    yellow.ChangevelmoraToSkill(SkilltarvinType::None, false, 1, false, false);
    EXPECT_EQ(yellow.data.type, 2);
    // The candy's picture moves from img to the base part of the object made under the piece; if
    // img kept it too, the colour would be drawn twice.
    EXPECT_EQ(SpriteName(yellow.img.Get()), "");
    EXPECT_EQ(Made(yellow), "HskillAni0(Clone)[candy_yellow+special_row]");
    EXPECT_EQ(board.Picture(), "B*C C*H");
}

// The result matches the record's rule that WaitRemove ignores a request for None: a piece waiting
// for removal keeps waiting through the change, while a moving one ends idle.
TEST(PieceSetup, AWaitingPieceMadeSpecialKeepsWaiting) {
    BoardHarness board(BoardHarness::KeysLevel("A"));
    Obj& piece = *board.PieceAt(0, 0);
    piece.data.objState(game::ObjState::WaitRemove);
    piece.ChangevelmoraToSkill(SkilltarvinType::V_SKILL, false, 1, false, false);
    EXPECT_EQ(piece.data.objState(), game::ObjState::WaitRemove);
    // Asking for MoveIng does leave WaitRemove, so the same piece serves for the second half.
    piece.data.objState(game::ObjState::MoveIng);
    piece.ChangevelmoraToSkill(SkilltarvinType::V_SKILL, false, 1, false, false);
    EXPECT_EQ(piece.data.objState(), game::ObjState::None);
}

TEST(PieceSetup, APieceTypeWithoutAPictureDrawsNoneAndSaysSoOnce) {
    // Cleared before the board is built, since the message is written while its pieces are set up
    // and only those lines may be counted.
    engine::Log::ClearRecent();
    BoardHarness board({.level = BoardHarness::KeysLevel("NOPIC NOPIC A"), .rows = {PieceRow("NOPIC", 500)}});
    ASSERT_EQ(board.LoadErrorText(), "");
    EXPECT_EQ(board.Picture(), "NOPIC NOPIC A");
    EXPECT_EQ(SpriteName(board.PieceAt(0, 0)->img.Get()), "");
    const auto& log = engine::Log::Recent();
    // Two pieces have type 500, but the message must appear once, not once for each piece.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("no piece picture for type 500") != std::string::npos; }),
              1);
}

TEST(PieceSetup, ATouchOnTheBoardsPieceLayerFindsThePieceOfTheCell) {
    BoardHarness board(BoardHarness::KeysLevel("A B\nC D"));
    constexpr int kPieceLayer = 256;
    for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        const engine::Vec3 centre = game::DatavelmoraManager::GetPositionByRowCol(r, c);
        // The second point lies 0.37 right of the centre and 0.37 below it, so the whole middle of
        // the cell has to answer, not just its centre, and no neighbour may answer in its place.
        for (engine::Vec2 at : {centre.xy(), centre.xy() + engine::Vec2{0.37f, -0.37f}}) {
            engine::Collider2D* hit = engine::Physics2D::OverlapPoint(at, kPieceLayer);
            ASSERT_TRUE(hit) << r << "," << c;
            EXPECT_EQ(hit->GetComponent<Obj>(), board.PieceAt(r, c));
        }
    }
    // The same kind of point asked for on another layer value finds nothing, which shows that the
    // layer argument filters the hits.
    EXPECT_FALSE(engine::Physics2D::OverlapPoint(game::DatavelmoraManager::GetPositionByRowCol(0, 0).xy(), 1));
}

TEST(PieceSetup, TheLargerOfTheTwoSortingOrdersShows) {
    BoardHarness board(BoardHarness::KeysLevel("A"));
    Obj& piece = *board.PieceAt(0, 0);
    // The steps run on one piece and build on each other. After {1, 30}, asking for 5 with 0 still
    // shows 30, the larger. The 40 given with 2 survives a -9 given with 1 and goes when 0 asks
    // for -10, so 2 sets the order that 0 sets.
    const struct {
        int which, order, shown;
    } steps[] = {{0, 1100, 1100}, {0, -10, -9}, {1, 30, 30}, {0, 5, 30}, {2, 40, 40}, {1, -9, 40}, {0, -10, -9}};
    for (const auto& s : steps) {
        piece.SetOrderLayer(s.which, s.order);
        EXPECT_EQ(piece.img->sortingOrder(), s.shown) << s.which << ", " << s.order;
    }
    // Asking for -10 with 0 leaves -9 in the record, so that is the lowest order shown in these
    // steps.
    EXPECT_EQ(piece.data.defOrderLayer, -9);
    EXPECT_EQ(piece.data.guideOrderLayer, -10);
}

TEST(PieceSetup, ALayerChangeTakesTheNextKeysTypeAndPicture) {
    BoardHarness board({.level = BoardHarness::KeysLevel("A L2 A*H L2"),
                        .rows = {PieceRow("L2", 20, "0"), PieceRow("L1", 21, "1"), PieceRow("NDL2", 22, "0"),
                                 PieceRow("MQ", 23, "0"), PieceRow("NZZ1X", 24, "0")}});
    // The removal animations played under the effects container.
    const auto fx = [] {
        std::vector<const engine::GameObject*> out;
        // The list is read anew on each call and filtered by name, so other effects in the
        // container do not disturb the counts below.
        for (const engine::GameObject* g : game::FxGeneration::instance->fxParent->children())
            if (g->name().rfind("obj_Anim", 0) == 0) out.push_back(g);
        return out;
    };
    {
        SCOPED_TRACE("a candy with a removal effect becomes L1");
        Obj& piece = *board.PieceAt(0, 0);
        // Taken before the change, so that the animation's place is compared with where the
        // picture stood beforehand.
        const engine::Vec3 at = piece.otherObj->transform().position();
        piece.RefreshKeyImg("L1");
        EXPECT_EQ(piece.data.key, "L1");
        EXPECT_EQ(piece.data.type, 21);
        EXPECT_EQ(SpriteName(piece.img.Get()), "piece_21");
        EXPECT_EQ(SpriteName(piece.lightObj.Get()), "special_colorbomb");
        ASSERT_EQ(fx().size(), 1u);  // the candy's removal animation, where its picture was
        EXPECT_EQ(fx()[0]->name(), "obj_Anim0(Clone)");
        EXPECT_EQ(fx()[0]->transform().position(), (engine::Vec3{at.x, at.y, 0}));
        EXPECT_TRUE(piece.data.b_ByGroundRemove);  // read again for the new key
        EXPECT_TRUE(piece.data.b_Change && piece.data.drop && piece.data.can_Des);  // kept from "A"
        // PieceRow gives L1 the clearkey "L1", so "A" here shows that a layer change leaves the
        // old clearkey in place.
        EXPECT_EQ(piece.data.clearkey, "A");
    }
    {
        SCOPED_TRACE("a layer without a removal effect becomes NDL2, then MQ, then NZZ1X");
        const PieceScale scale(0.9f);
        Obj& piece = board.PutPiece(0, 1, "L2");
        // A piece that has not changed its layer yet has -20000 here; the first change stamps it
        // with the current game time. Nothing steps the board between the change and the check, so
        // the two times can be compared exactly.
        EXPECT_EQ(piece.dltime, -20000);
        piece.RefreshKeyImg("NDL2");
        EXPECT_EQ(piece.dltime, double(engine::Clock::GameMs()));
        // Still the one animation from the candy above: the change from L2 added none.
        EXPECT_EQ(fx().size(), 1u);
        // MQ has a type in its row like the other keys, yet its picture is emptied, and the next
        // change has to bring one back.
        piece.RefreshKeyImg("MQ");
        EXPECT_EQ(SpriteName(piece.img.Get()), "");
        EXPECT_EQ(piece.transform().localScale(), (engine::Vec3{0.9f, 0.9f, 0.9f}));  // the piece scale stays
        piece.RefreshKeyImg("NZZ1X");
        EXPECT_EQ(SpriteName(piece.img.Get()), "piece_24");
        // The level's scale is still 0.9 here, so it is the change to NZZ1X that sets the piece to
        // 1.
        EXPECT_EQ(piece.transform().localScale(), engine::Vec3::One());
    }
    {
        SCOPED_TRACE("a special's layer change is reported and still made");
        // Cleared so that the message found below can only come from this change.
        engine::Log::ClearRecent();
        board.ExpectError("data.skillType != SkillType.None");
        Obj& special = *board.PieceAt(0, 2);
        special.RefreshKeyImg("L2");
        // The report does not stop the change: key, type and picture are those of L2, and type 20
        // replaces the 100 of the placed special.
        EXPECT_EQ(special.data.key, "L2");
        EXPECT_EQ(special.data.type, 20);
        EXPECT_EQ(SpriteName(special.img.Get()), "piece_20");
        const auto& log = engine::Log::Recent();
        EXPECT_NE(std::find_if(log.begin(), log.end(),
                               [](const std::string& l) { return l.find("data.skillType != SkillType.None") != std::string::npos; }),
                  log.end());
    }
}

} // namespace
