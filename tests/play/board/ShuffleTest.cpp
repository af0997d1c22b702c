// The board shuffle on small settled boards under a roof of holes (nothing refills): the move it
// plants, which pieces take part, the lines its deal leaves, the requests it refuses and the boards it
// cannot help, which are lost.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "play/board/ObjGevelmoraneration.h"
#include "board_ui/GameUI.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/PieceFixtures.h"
#include "platform/core/Clock.h"
#include "platform/io/Prefs.h"
#include "shell/MyUiManager.h"
#include "support/BoardHarness.h"

namespace {

using game::GameManager;
using game::GameUI;
using game::Obj;
using game::ObjState;
using testsupport::BoardHarness;

// A blocker that never moves: it takes no part in a shuffle.
const std::pair<std::string, std::string> kBlocker = piecetest::PieceRow("NK", 20, "0");

// Five colours on 4 x 5 cells, no line of three anywhere.
const char* kFiveColours = "A B C D E\nC D E A B\nE A B C D\nB C D E A";

BoardHarness::Setup Board(const std::string& picture, uint32_t seed = 1, const std::string& cover = "") {
    return {.level = BoardHarness::KeysLevel(BoardHarness::Roofed(picture),
                                             {.floor = "", .cover = cover.empty() ? "" : BoardHarness::Roofed(cover)}),
            .rows = {kBlocker},
            .seed = seed};
}

bool LossPanelOpen() { return game::MyUiManager::GetUI("LosePanel") != nullptr; }

int Colour(const BoardHarness& b, engine::Vec2 cell) {
    const Obj* piece = b.PieceAt(int(cell.x), int(cell.y));
    return piece ? piece->data.type : -1;
}

// The cells of every line of three or more of one plain colour on the grid.
std::set<std::pair<int, int>> LineCells(const BoardHarness& b, int rows, int cols) {
    std::set<std::pair<int, int>> cells;
    const auto type = [&](int r, int c) {
        const Obj* p = b.PieceAt(r, c);
        return p && p->data.type <= 5 ? p->data.type : -1 - r * cols - c;  // empty cells never match
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (c + 2 < cols && type(r, c) == type(r, c + 1) && type(r, c) == type(r, c + 2))
                for (int i = 0; i < 3; ++i) cells.insert({r, c + i});
            if (r + 2 < rows && type(r, c) == type(r + 1, c) && type(r, c) == type(r + 2, c))
                for (int i = 0; i < 3; ++i) cells.insert({r + i, c});
        }
    return cells;
}

TEST(Shuffle, PlantsThreeOfAColourAndAnotherColourOneSwapFromALine) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        BoardHarness b(Board(kFiveColours, seed));
        ASSERT_TRUE(b.Settle());
        ASSERT_TRUE(b.pieces().xipai());
        EXPECT_TRUE(b.manager().shufflePlayIng);
        b.RunFor(0.3f);  // the pieces are on their way; the grid holds the deal already
        ASSERT_TRUE(b.pieces().shuffleData___);
        const game::ShuffleData junction = *b.pieces().shuffleData___;
        ASSERT_EQ(junction.targetPos.size(), 3u);
        const int chosen = Colour(b, junction.targetPos[0]);
        EXPECT_EQ(Colour(b, junction.targetPos[1]), chosen);
        EXPECT_EQ(Colour(b, junction.targetPos[2]), chosen);
        EXPECT_NE(Colour(b, junction.changePos), chosen);
        // The first target piece moved into the change cell lines up with the two other targets.
        Obj* first = b.PieceAt(int(junction.targetPos[0].x), int(junction.targetPos[0].y));
        EXPECT_TRUE(b.pieces().PD_CanRemove(first, junction.changePos, 2));
        // Every piece stands on its own cell of the grid.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) {
                const Obj* piece = b.PieceAt(r, c);
                ASSERT_TRUE(piece);
                EXPECT_EQ(piece->data.pos, engine::Vec2(float(r), float(c)));
            }
        ASSERT_TRUE(b.RunUntilStill());
        EXPECT_FALSE(b.manager().shufflePlayIng);
        EXPECT_FALSE(b.manager().wait);
        EXPECT_FALSE(LossPanelOpen());
    }
}

TEST(Shuffle, TheSameSeedDealsTheSameBoard) {
    const auto dealt = [](uint32_t seed) {
        BoardHarness b(Board(kFiveColours, seed));
        EXPECT_TRUE(b.Settle());
        EXPECT_TRUE(b.pieces().xipai());
        EXPECT_TRUE(b.RunUntilStill());
        return b.Hash();
    };
    EXPECT_EQ(dealt(3), dealt(3));
    std::set<uint64_t> boards;
    for (uint32_t seed = 1; seed <= 4; ++seed) boards.insert(dealt(seed));
    EXPECT_GT(boards.size(), 1u);
}

TEST(Shuffle, CoveredSpecialsAndFreeCandiesMoveWhileCoveredCandiesAndBlockersStay) {
    // A covered row special at 1,1, a covered plain candy at 0,0 and a blocker at 2,4.
    const char* picture = "A B C D NK\nC A*H E A B\nE A B C D";
    const char* cover = "N N N N N\nN B N N N\nB N N N N";
    bool specialLeft = false;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        BoardHarness b(Board(picture, seed, cover));
        ASSERT_EQ(b.LoadErrorText(), "");
        ASSERT_TRUE(b.Settle());
        const int64_t covered = b.IdAt(0, 0), blocker = b.IdAt(2, 4), special = b.IdAt(1, 1);
        ASSERT_TRUE(b.pieces().xipai());
        b.RunFor(0.3f);
        EXPECT_EQ(b.IdAt(0, 0), covered);
        EXPECT_EQ(b.IdAt(2, 4), blocker);
        ASSERT_TRUE(b.PieceAt(1, 1));  // whatever stands under the cover now
        if (b.IdAt(1, 1) != special) {
            specialLeft = true;
            const engine::Vec2 at = b.CellOf(special);
            ASSERT_GE(at.x, 0);
            EXPECT_EQ(b.PieceAt(int(at.x), int(at.y))->data.skillType, game::SkilltarvinType::H_SKILL);
        }
    }
    EXPECT_TRUE(specialLeft);
}

TEST(Shuffle, LinesTheDealLeavesAreRemovedAsTheMovesEnd) {
    // Two colours: the deal cannot keep every line apart.
    bool sawLine = false;
    for (uint32_t seed = 1; seed <= 10 && !sawLine; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        BoardHarness b(Board("A B A B\nB A B A\nA B A B", seed));
        ASSERT_TRUE(b.Settle());
        ASSERT_TRUE(b.pieces().xipai());
        b.RunFor(0.58f);
        const auto lines = LineCells(b, 3, 4);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_EQ(b.PieceAt(r, c)->data.objState(), ObjState::None);
        if (lines.empty()) continue;
        sawLine = true;
        b.RunFor(0.04f);  // 0.6 s: the board's match test
        for (const auto& [r, c] : lines) {
            const Obj* piece = b.PieceAt(r, c);
            if (piece) {
                EXPECT_NE(piece->data.objState(), ObjState::None) << r << "," << c;
            }
        }
        ASSERT_TRUE(b.RunUntilStill());
        EXPECT_TRUE(LineCells(b, 3, 4).empty());
        EXPECT_FALSE(b.manager().shufflePlayIng);
    }
    EXPECT_TRUE(sawLine);
}

TEST(Shuffle, ARequestIsRefusedWhileTheBoardIsBusy) {
    using Busy = std::function<void(BoardHarness&)>;
    const struct {
        const char* name;
        Busy busy;
        bool dealing;  // a first shuffle deals the board
    } cases[] = {
        {"an effect still shows", [](BoardHarness&) { game::FxGeneration::instance->Fx_H_Skill({0, 0}, 0); }, false},
        {"a chain block went 499 ms ago", [](BoardHarness& b) { b.ui().nttime = engine::Clock::GameMs() - 499; }, false},
        {"a colour-bomb chain runs", [](BoardHarness& b) { b.skills().isCCSillIng = true; }, false},
        {"the shuffle lock is set", [](BoardHarness& b) { b.manager().shufflePlayIng = true; }, false},
        {"a shuffle runs", [](BoardHarness& b) { ASSERT_TRUE(b.pieces().xipai()); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness b(Board(kFiveColours));
        ASSERT_TRUE(b.Settle());
        c.busy(b);
        const uint64_t before = b.Hash();
        EXPECT_FALSE(b.pieces().xipai());
        EXPECT_EQ(b.Hash(), before);  // nothing dealt (again)
        b.RunFor(1);
        if (!c.dealing) {
            EXPECT_EQ(b.Hash(), before);  // and nothing later: the request is forgotten
        }
        EXPECT_FALSE(b.pieces().shuffleRoutine.Running());
    }
    // The chain block's quiet time ends at 500 ms.
    BoardHarness b(Board(kFiveColours));
    ASSERT_TRUE(b.Settle());
    b.ui().nttime = engine::Clock::GameMs() - 500;
    EXPECT_TRUE(b.pieces().xipai());
}

TEST(Shuffle, ABoardNoDealCanHelpIsLost) {
    const struct {
        const char* name;
        const char* board;
    } cases[] = {
        {"three movable pieces", "A B C\nNK NK NK"},
        {"no junction fits the free cells", "A B NK\nC D NK\nNK NK NK"},
        {"no colour has three pieces", "A B C D\nNK NK NK NK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness b(Board(c.board));
        ASSERT_EQ(b.LoadErrorText(), "");
        ASSERT_TRUE(b.Settle());
        const uint64_t before = b.Hash();
        const int lossesInARow = engine::Prefs::GetInt(GameManager::kLoseGameKey, 0);
        ASSERT_TRUE(b.pieces().xipai());
        b.RunFor(1);
        EXPECT_TRUE(LossPanelOpen());
        EXPECT_TRUE(b.manager().wait);
        EXPECT_TRUE(b.manager().shufflePlayIng);  // the board stays closed
        EXPECT_EQ(GameUI::level_LoseCount[1], 1);
        EXPECT_EQ(engine::Prefs::GetInt(GameManager::kLoseGameKey, 0), lossesInARow + 1);
        EXPECT_EQ(b.Hash(), before);
    }
}

TEST(Shuffle, APoolOfOneColourPlantsItsFourthPieceAndTheLevelGoesOn) {
    BoardHarness b(Board("NK NK NK NK\nNK NK NK NK\nB C B C"));
    ASSERT_TRUE(b.Settle());
    for (int c = 0; c < 4; ++c) b.PutPiece(0, c, "A");  // set up without a match test
    ASSERT_TRUE(b.pieces().xipai());
    b.RunFor(0.3f);
    ASSERT_TRUE(b.pieces().shuffleData___);
    const game::ShuffleData junction = *b.pieces().shuffleData___;
    EXPECT_EQ(Colour(b, junction.changePos), Colour(b, junction.targetPos[0]));
    ASSERT_TRUE(b.RunUntilStill());
    // The line of four went with the board's test, as a line of four goes.
    EXPECT_EQ(b.Picture(), ". . . .\nNK NK NK NK\nNK NK NK NK\nA*V _ _ _");
    EXPECT_FALSE(b.manager().wait);
    EXPECT_FALSE(b.manager().shufflePlayIng);
    EXPECT_FALSE(LossPanelOpen());
}

} // namespace
