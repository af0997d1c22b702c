// The board-wide part of blasts and conversions: which pieces a line or area blast pushes and in what
// order, the removal animation of a key with its parts, and the change of a random candy into a special.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/fxLayer.h"
#include "play/pieces/Obj.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"
#include "shell/MyResources.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::SkilltarvinType;
using testsupport::BoardHarness;

// How far each piece's picture is pushed now, row H - 1 first, in hundredths along the axis asked.
std::string Pushes(BoardHarness& board, bool vertical) {
    // Reads the offset of the picture inside its piece, not the place of the piece on the board,
    // so a piece at rest gives 0.
    std::string out;
    const auto& grid = board.objArray();
    for (int row = grid.rows() - 1; row >= 0; --row) {
        for (int col = 0; col < grid.cols(); ++col) {
            const Obj* piece = board.PieceAt(row, col);
            // A cell without a piece also counts as 0, which keeps the columns of the text in
            // line.
            const engine::Vec3 at = piece ? piece->imgTr->transform().localPosition() : engine::Vec3{};
            // Rounded to whole hundredths, so that small differences in the easing do not matter:
            // 0.083 is written as 8.
            out += (col ? " " : "") + std::to_string(int(std::lround((vertical ? at.y : at.x) * 100)));
        }
        if (row) out += "\n";
    }
    return out;
}

TEST(Blast, ALineBlastPushesTheLinesBesideItOutwardFromItsCell) {
    const struct {
        const char* name;
        std::string board;
        // Row in x, column in y.
        engine::Vec2 cell;
        bool isH;
        // After 0.1 s the pieces in a run have been moving for 0.10, 0.07, 0.04 and 0.01 s, which
        // gives 8, 6, 4 and 1. The run towards lower columns or rows starts next to the cell
        // without a wait of its own, hence the two 8s side by side.
        std::string pushed;  // 0.1 s later
    } cases[] = {
        // Each step of the way out waits 0.03 s more (the pushes run 0.3 s, out to 0.15): the farther, the
        // less far along.
        {"a row blast in column 0: the rows above and below, left to right", "A B C D\nB C D A\nC D A B", {1, 0}, true,
         "8 6 4 1\n0 0 0 0\n-8 -6 -4 -1"},
        {"a row blast in the bottom row: only the row above, both ways from its column", "A B C D\nB C D A", {0, 2}, true,
         "6 8 8 6\n0 0 0 0"},
        {"a column blast: the columns beside it, up and down from its row", "A B C\nB C D\nC D A", {1, 1}, false,
         "-6 0 6\n-8 0 8\n-8 0 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(BoardHarness::KeysLevel(c.board));
        board.pieces().ObjDeviationAnim_HV(c.cell, c.isH);
        board.RunFor(0.1f);
        // A row blast pushes its neighbours up and down, so isH selects the y offset; a column
        // blast is read along x.
        EXPECT_EQ(Pushes(board, c.isH), c.pushed);
    }
}

TEST(Blast, AnAreaBlastPushesTheRingTwoCellsOutAndSkipsWhatLiesOffTheBoard) {
    BoardHarness board(BoardHarness::KeysLevel("A B C D\nB C D A\nC D A B\nD A B C"));
    // The point passed in is the centre of the blasted cell itself, and the waiting times are
    // measured from it.
    const engine::Vec2 point = game::DatavelmoraManager::GetPositionByRowCol(0, 0).xy();
    board.pieces().ObjDeviationAnim_T({0, 0}, point);
    board.RunFor(0.5f);  // the farthest starts after 0.1 s per unit of distance
    std::string moved;
    // Asks whether a tween exists, not how far the picture has moved, so this holds while each
    // push is still running.
    for (int row = 3; row >= 0; --row)
        for (int col = 0; col < 4; ++col)
            moved += engine::Tweens::IsTweening(board.PieceAt(row, col)->imgTr.Get()) ? "x" : ".";
    // The four literals join into one string, top row first. Marked are the cells whose larger
    // distance in rows or columns from 0,0 is exactly 2; the rest of that ring would have negative
    // indices.
    EXPECT_EQ(moved, "...." "xxx." "..x." "..x.");
}

TEST(Blast, ARemovalAnimationShowsThePartOfItsLayerOrColour) {
    engine::Templates::Register("test/obj_AnimParts", [](engine::GameObject& g) {
        auto* layers = g.AddComponent<game::fxLayer>();
        for (int i = 0; i < 4; ++i) layers->blast_partx.push_back(engine::GameObject::Create("part" + std::to_string(i), &g));
    });
    // Builds the table row of one piece. The 30 selects the animation registered below; the name
    // and the index then decide which part is shown.
    const auto row = [](const std::string& key, const std::string& aniname, int fxindex) {
        return std::pair<std::string, std::string>{
            "DataGameObj", key + "|30|" + key + "||" + aniname + "|" + std::to_string(fxindex) + "|100|0|0|0|1|1|1|0|1||x|"};
    };
    BoardHarness board({.level = BoardHarness::KeysLevel("A"),
                        .rows = {row("ST3", "st", 3), row("MB2", "mb", 2), row("ST0", "st", 0), row("ZZ3", "zz", 3)}});
    auto& anims = game::MyResources::instance->obj_Anims;
    // Index 30 needs at least 31 slots.
    anims.resize(31, nullptr);
    anims[30] = engine::Templates::Find("test/obj_AnimParts");
    const struct {
        // The index counts from 1: "st" with 3 shows the third part, "mb" with 2 the second. Index
        // 0 or another animation name leaves all four on.
        const char* key;
        std::string shown;
    } cases[] = {{"ST3", "..x."}, {"MB2", ".x.."}, {"ST0", "xxxx"}, {"ZZ3", "xxxx"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        board.pieces().FxRemoveObjEspecially(c.key, {1.5f, -2});
        // A new effect is added at the end of its parent, so the last child is the one just made.
        const engine::GameObject& fx = *game::FxGeneration::instance->fxParent->children().back();
        std::string shown;
        for (int i = 0; i < 4; ++i) shown += fx.GetChild(i)->activeSelf() ? "x" : ".";
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(fx.transform().localPosition(), (engine::Vec3{1.5f, -2, 0}));
    }
    // The effects last between 0.75 and 0.85 s. They were started without running time in between,
    // so they are all gone together.
    board.RunFor(0.75f);
    EXPECT_FALSE(game::FxGeneration::instance->checkFxingisNull());
    board.RunFor(0.1f);
    EXPECT_TRUE(game::FxGeneration::instance->checkFxingisNull());  // gone after 0.8 s
}

TEST(Blast, ARandomCandyBecomesASpecialWithTheChangeEffectButForAColourBomb) {
    // Counts only the change effect, so other effects on the board do not disturb the result.
    const auto effects = [](const BoardHarness& board) {
        int n = 0;
        for (const BoardHarness::Effect& e : board.Effects()) n += e.name == "RangeChangeSkillFx";
        return n;
    };
    {
        SCOPED_TRACE("no candidate: covered, special or busy");
        BoardHarness board(BoardHarness::KeysLevel("A A*H B", {.floor = "", .cover = "B N N"}));
        // The third candy would otherwise qualify; being in the drop state is what rules it out.
        // The first is covered and the second is a special already.
        board.PieceAt(0, 2)->data.objState(game::ObjState::Drop);
        const std::string before = board.Picture();
        // Without a candidate the result is null, and neither the board nor the effects change.
        EXPECT_EQ(board.pieces().RangeChangeSkill(SkilltarvinType::X_SKILL), nullptr);
        EXPECT_EQ(board.Picture(), before);
        EXPECT_EQ(effects(board), 0);
    }
    for (const SkilltarvinType kind : {SkilltarvinType::L_SKILL, SkilltarvinType::C_SKILL}) {
        SCOPED_TRACE(game::SkilltarvinTypeName(kind));
        BoardHarness board(BoardHarness::KeysLevel("A B*V H", {.floor = "", .type = 9}));
        Obj* changed = board.pieces().RangeChangeSkill(kind);
        // The choice is random, but with a single candidate it has only one outcome. The assert
        // also guards the reads through the pointer below.
        ASSERT_EQ(changed, board.PieceAt(0, 0));  // the only plain idle candy
        EXPECT_EQ(changed->data.skillType, kind);
        // Both kinds convert the piece in the same way; only the colour bomb does so without the
        // change effect.
        EXPECT_EQ(effects(board), kind == SkilltarvinType::C_SKILL ? 0 : 1);
        EXPECT_EQ(board.Credits(), std::vector<std::string>{"9 A A 0"});  // it sends its credit
    }
}

} // namespace
