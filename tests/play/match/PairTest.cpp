// Two specials swapped together, on fixed boards: what each combination clears, in which order and
// when, under which id; each piece of the pair goes once; the colour-bomb pairs and the plane pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Specials.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DownGeneration.h"
#include "play/board/DownObj.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/flow/THVSKILL.h"
#include "play/match/MatchTestCells.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::SkilltarvinType;
using matchtest::Frames;
using matchtest::TimedHits;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

BoardHarness::Sketch Level() { return {.floor = "", .type = 9, .targets = R"([{"A": 99}])"}; }

// The board with some cells replaced ("r,c" -> piece word).
std::string With(std::string picture, const std::vector<std::pair<std::pair<int, int>, std::string>>& cells) {
    std::vector<std::vector<std::string>> rows(1);
    std::string word;
    for (char ch : picture + "\n") {
        if (ch == ' ' || ch == '\n') {
            if (!word.empty()) rows.back().push_back(word);
            word.clear();
            if (ch == '\n' && !rows.back().empty()) rows.emplace_back();
        } else {
            word += ch;
        }
    }
    rows.pop_back();
    for (const auto& [cell, piece] : cells) rows[rows.size() - 1 - size_t(cell.first)][size_t(cell.second)] = piece;
    std::string out;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) out += rows[r][c] + (c + 1 < rows[r].size() ? " " : r + 1 < rows.size() ? "\n" : "");
    return out;
}

// Runs until `frame` frames have passed since t0.
void RunToFrame(BoardHarness& board, double t0, int frame) {
    while (std::lround((engine::Clock::Time() - t0) * 60) < frame) board.game().RunFrames(1);
}

size_t Count(const List& log, const std::string& part) {
    return size_t(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// ---- striped + striped

// The row and the column through the moved piece's new cell clear outward from it, both under the
// moved piece's own id; each piece of the pair is removed (and credited) once.
TEST(Pair, StripedWithStripedClearsTheRowAndColumnOfTheMovedPiecesNewCell) {
    const struct {
        const char* name;
        std::string a, b;
    } cases[] = {{"row + row", "A*H", "B*H"}, {"row + column", "A*H", "B*V"}, {"column + column", "A*V", "B*V"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(matchtest::Fixed(With(matchtest::OpenBoard(5, 5), {{{2, 1}, c.a}, {{2, 2}, c.b}}), Level()));
        ASSERT_TRUE(board.Settle());
        const std::string own = BoardHarness::IdForm(board.PieceAt(2, 1)->data.skillid);  // the moved piece's
        ASSERT_TRUE(board.Swap(2, 1, 2, 2));  // the moved piece A ends on 2,2
        const double t0 = board.ActionTime();
        RunToFrame(board, t0, 45);            // the lines have cleared; nothing has fallen yet
        const auto hit = [&](const std::string& cell, int frame) {
            return "hit " + cell + " H_SKILL " + own + " from 2,2 @" + std::to_string(frame);
        };
        // After their own emptied cell, a cell of the row and one of the column every 0.03 s; 2,1 went
        // with the pair and is not listed.
        EXPECT_EQ(TimedHits(board, t0), (List{"removed 2,1 H_SKILL 0 @6", "removed 2,2 H_SKILL 0 @6", hit("2,3", 13),
                                              hit("1,2", 13), hit("2,0", 15), hit("3,2", 15), hit("2,4", 17),
                                              hit("0,2", 17), hit("4,2", 19)}));
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed("E B _ A C\nD A _ E B\n_ _ _ _ _\nB D _ C E\nA C _ B D"));
        EXPECT_EQ(board.Credits(), List(3, "9 A A 0"));  // the moved A once, and the A of 1,2 and of 2,4
        EXPECT_EQ(board.Pets().size(), 9u);              // the pair and the seven others, once each
        EXPECT_TRUE(board.RunUntilStill(10));
    }
}

// ---- striped + wrapped

// The effect of striped + wrapped: its direction and where it stands.
struct THVEffect {
    int dir = 0;
    engine::Vec3 at;
};
THVEffect Effect(const BoardHarness& board) {
    for (engine::GameObject* g : game::FxGeneration::instance->fxParent->children())
        if (auto* thv = g->GetComponent<game::THVSKILL>()) return {thv->THVAnimator->GetInteger("dir"), g->transform().localPosition()};
    return {};
}

// Three rows and three columns around the moved piece's new cell, six lines under one id, from 0.5 s on.
TEST(Pair, StripedWithWrappedClearsThreeRowsAndThreeColumnsUnderOneId) {
    BoardHarness board(matchtest::Fixed(With(matchtest::OpenBoard(7, 7), {{{3, 3}, "A*H"}, {{3, 4}, "B*L"}}), Level()));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Swap(3, 3, 3, 4));  // the row special ends on 3,4, its partner on 3,3
    const double t0 = board.ActionTime();
    EXPECT_TRUE(board.skills().Skill_BigHVing);
    EXPECT_EQ(TimedHits(board, t0), (List{"removed 3,3 T_SKILL 0 @0", "removed 3,4 T_SKILL 0 @0"}));
    RunToFrame(board, t0, 70);  // the lines have cleared; nothing has fallen yet
    const List hits = TimedHits(board, t0, 2);
    ASSERT_EQ(hits.size(), 31u);  // every piece of the three rows and three columns but the pair, once
    EXPECT_EQ(hits[0], "hit 2,4 H_SKILL THVms-rr @35");  // the lines start at 0.5 s, their own cells first
    for (const std::string& h : hits) EXPECT_NE(h.find(" H_SKILL THVms-rr @"), std::string::npos) << h;
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("B D A _ _ _ D\nA C E _ _ _ C\n_ _ _ _ _ _ _\n_ _ _ _ _ _ _\n_ _ _ _ _ _ _\n"
                                                    "B D A _ _ _ D\nA C E _ _ _ C"));
    const int end = matchtest::FrameWhen(board, t0, [&] { return !board.skills().Skill_BigHVing; });
    EXPECT_EQ(end, Frames(0.3) + Frames(0.2) + Frames(1));
    EXPECT_TRUE(board.RunUntilStill(10));
}

TEST(Pair, StripedWithWrappedDrawsItsEffectHalfACellTowardsThePartner) {
    // The moved piece starts on 1,1 and is dragged to the partner's cell; the partner ends where the
    // moved piece was: its direction seen from the moved piece's new cell.
    const struct {
        const char* name;
        int toRow, toCol, dir;
        float dx, dy;
    } cases[] = {
        {"dragged right: the partner left", 1, 2, 1, -0.38f, 0}, {"dragged left: the partner right", 1, 0, 2, 0.38f, 0},
        {"dragged up: the partner below", 2, 1, 3, 0, -0.38f},   {"dragged down: the partner above", 0, 1, 4, 0, 0.38f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(matchtest::Fixed(With(matchtest::OpenBoard(3, 3), {{{1, 1}, "A*V"}, {{c.toRow, c.toCol}, "B*L"}}),
                                                   Level()));
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.Swap(1, 1, c.toRow, c.toCol));
        const THVEffect fx = Effect(board);
        EXPECT_EQ(fx.dir, c.dir);
        const engine::Vec3 cell = game::DatavelmoraManager::GetPositionByRowCol(c.toRow, c.toCol);
        EXPECT_NEAR(fx.at.x, cell.x + c.dx, 1e-4);
        EXPECT_NEAR(fx.at.y, cell.y + c.dy, 1e-4);
    }
}

TEST(Pair, StripedWithWrappedInTheBottomRowClearsNothingBelowIt) {
    BoardHarness board(matchtest::Fixed(With(matchtest::OpenBoard(3, 5), {{{0, 1}, "A*H"}, {{0, 2}, "B*L"}}), Level()));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Swap(0, 1, 0, 2));
    const double t0 = board.ActionTime();
    RunToFrame(board, t0, 60);  // the lines have cleared; nothing has fallen yet
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("C _ _ _ A\n_ _ _ _ _\n_ _ _ _ _"));  // row -1's line found nothing
    EXPECT_TRUE(board.RunUntilStill(10));
}

// ---- wrapped + wrapped

// Walls of blockers that skill hits cannot reach on the ring `ring` cells around (4, 4), but for the
// pair's cells.
void Wall(BoardHarness& board, int ring) {
    for (int r = 4 - ring; r <= 4 + ring; ++r)
        for (int c = 4 - ring; c <= 4 + ring; ++c)
            if (std::max(std::abs(r - 4), std::abs(c - 4)) == ring && !(r == 4 && (c == 3 || c == 4))) board.PutPiece(r, c, "NK");
}

TEST(Pair, WrappedWithWrappedHitsItsWholeAreaInOneStepAfter16s) {
    const struct {
        const char* name;
        int wall;  // 0: none
        size_t hits;
        std::string row8;  // the top row when still
    } cases[] = {
        {"open: the whole 9x9 area, the special in it fires", 0, 79, "_ _ _ _ _ _ _ _ _"},
        {"a wall on the first ring: the area grows behind it", 1, 72, "_ _ _ _ _ _ _ _ _"},
        {"a wall two rings out stops it", 2, 7, "D A C E B D A C E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board({.level = matchtest::Fixed(
                                With(matchtest::OpenBoard(9, 9), {{{4, 3}, "A*L"}, {{4, 4}, "B*L"}, {{0, 8}, "C*V"}}), Level()),
                            .rows = {matchtest::kWall}});
        ASSERT_TRUE(board.Settle());
        if (c.wall) Wall(board, c.wall);
        ASSERT_TRUE(board.Swap(4, 3, 4, 4));  // the moved piece ends on 4,4, the centre
        const double t0 = board.ActionTime();
        RunToFrame(board, t0, Frames(1.5) - 1);
        EXPECT_EQ(board.HitLog(), List{});  // nothing goes in the first 1.5 s
        const int end = matchtest::FrameWhen(board, t0, [&] { return !board.skills().Skill_Big_Tianing; });
        EXPECT_EQ(end, Frames(1.5) + Frames(0.1) + Frames(0.3));
        ASSERT_TRUE(board.RunUntilStill(5));
        const List hits = TimedHits(board, t0);
        EXPECT_EQ(hits[0], "removed 4,3 T_SKILL 0 @90");
        EXPECT_EQ(hits[1], "removed 4,4 T_SKILL 0 @90");
        EXPECT_EQ(Count(hits, " L_SKILL TTms from 4,4 @96"), c.hits);
        EXPECT_EQ(Count(hits, "removed 0,8 H_SKILL ms-rr-V_SKILL @99"), c.wall == 2 ? 0u : 1u);
        const std::string picture = board.Picture();
        EXPECT_EQ(picture.substr(picture.find('\n') + 1, c.row8.size()), c.row8);
    }
}

// ---- colour bomb + colour bomb

TEST(Pair, TwoColourBombsGoUncreditedAndTheirRingsClearOnePer01sAfter28s) {
    const auto ringHits = [](const std::vector<std::string>& cells, int frame) {
        List out;
        for (const std::string& cell : cells) out.push_back("removed " + cell + " CC_SKILL CCms-rr @" + std::to_string(frame));
        return out;
    };
    {
        SCOPED_TRACE("mid-board, a row special in the first ring goes without firing");
        BoardHarness board(matchtest::Fixed(
            With(matchtest::OpenBoard(5, 5), {{{2, 2}, "G*C"}, {{2, 3}, "G*C"}, {{1, 3}, "C*H"}}), Level()));
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.Swap(2, 2, 2, 3));  // the moved bomb ends on 2,3, the centre
        const double t0 = board.ActionTime();
        EXPECT_TRUE(board.skills().isCCSillIng);
        const int end = matchtest::FrameWhen(board, t0, [&] { return !board.skills().isCCSillIng; });
        EXPECT_EQ(end, Frames(2.8) + 3 * Frames(0.1) + Frames(1));
        ASSERT_TRUE(board.RunUntilStill(5));
        List expected = {"removed 2,2 None - @0", "removed 2,3 None - @0"};
        for (const List& ring : {ringHits({"3,2", "3,3", "3,4", "1,2", "1,3", "1,4", "2,4"}, 174),
                                 ringHits({"4,1", "4,2", "4,3", "4,4", "0,1", "0,2", "0,3", "0,4", "1,1", "2,1", "3,1"}, 180),
                                 ringHits({"0,0", "1,0", "2,0", "3,0", "4,0"}, 186)})
            expected.insert(expected.end(), ring.begin(), ring.end());
        EXPECT_EQ(TimedHits(board, t0), expected);
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ _ _ _ _\n_ _ _ _ _\n_ _ _ _ _\n_ _ _ _ _\n_ _ _ _ _"));
        const List pets = board.Pets();
        EXPECT_EQ(std::count(pets.begin(), pets.end(), "G"), 0);  // the bombs go silently
        EXPECT_EQ(pets.size(), 23u);
    }
    {
        SCOPED_TRACE("in a corner: the first ring holds what lies on the board, the partner's cell only by its tile");
        BoardHarness board(matchtest::Fixed(With(matchtest::OpenBoard(4, 4), {{{0, 0}, "G*C"}, {{0, 1}, "G*C"}}), Level()));
        ASSERT_TRUE(board.Settle());
        auto* tile = engine::GameObject::Create("tile")->AddComponent<game::DownObj>();
        tile->down.Key = "NDD1";
        board.downs().downArray.at(0, 1) = tile;
        ASSERT_TRUE(board.Swap(0, 1, 0, 0));  // the moved bomb ends on the corner
        const double t0 = board.ActionTime();
        ASSERT_TRUE(board.RunUntilStill(6));
        const List hits = TimedHits(board, t0);
        ASSERT_EQ(hits.size(), 2u + 3 + 5 + 7);  // three rings, then three empty ones end the growth
        EXPECT_EQ(List(hits.begin() + 2, hits.begin() + 5),
                  (List{"removed 1,0 CC_SKILL CCms-rr @174", "removed 1,1 CC_SKILL CCms-rr @174", "tile 0,1 CC_SKILL CCms-rr @174"}));
        EXPECT_EQ(hits.back(), "removed 2,3 CC_SKILL CCms-rr @186");
    }
}

// ---- colour bomb + another special

// Each target takes the partner's kind when its beam touches it (a striped partner gives a row or a
// column at random per target), then they fire one every 0.05 s in list order, the partner last; a
// plane partner's all fire at once. The bomb goes after them.
TEST(Pair, AColourBombWithASpecialTurnsItsTargetsIntoThatSpecialAndFiresThem) {
    const struct {
        const char* name;
        std::string partner;
        std::vector<SkilltarvinType> kinds;  // what the targets may become
        List hits;                           // the bomb's hits, from its cell
    } cases[] = {
        {"row special", "A*H", {SkilltarvinType::H_SKILL, SkilltarvinType::V_SKILL},
         {"hit 1,1 None 0 from 0,1 @57", "hit 1,3 None 0 from 0,1 @60", "hit 0,0 None 0 from 0,1 @63"}},
        {"column special", "A*V", {SkilltarvinType::H_SKILL, SkilltarvinType::V_SKILL},
         {"hit 1,1 None 0 from 0,1 @57", "hit 1,3 None 0 from 0,1 @60", "hit 0,0 None 0 from 0,1 @63"}},
        {"wrapped special", "A*L", {SkilltarvinType::L_SKILL},
         {"hit 1,1 None 0 from 0,1 @57", "hit 1,3 None 0 from 0,1 @60", "hit 0,0 None 0 from 0,1 @63"}},
        {"plane", "A*X", {SkilltarvinType::X_SKILL},
         {"hit 1,1 None 0 from 0,1 @54", "hit 1,3 None 0 from 0,1 @54", "hit 0,0 None 0 from 0,1 @54"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(matchtest::Fixed("B A C A\nG*C " + c.partner + " B D", Level()));
        ASSERT_TRUE(board.Settle());
        board.PieceAt(0, 1)->data.type = 0;  // made by a match of A: the bomb clears A
        ASSERT_TRUE(board.Swap(0, 0, 0, 1));  // the bomb ends on 0,1, the partner on 0,0
        const double t0 = board.ActionTime();
        Obj& first = *board.PieceAt(1, 1);
        const int64_t bomb = board.IdAt(0, 1);
        // The beams leave 0.1 s after the queue starts the bomb, one per 0.1 s: the first target, the
        // second, the partner; each takes the kind on touching.
        board.game().RunFrames(Frames(0.1) + 1);
        EXPECT_EQ(first.data.skillType, SkilltarvinType::None);
        board.game().RunFrames(Frames(0.3));
        for (Obj* target : {&first, board.PieceAt(1, 3), board.PieceAt(0, 0)}) {
            ASSERT_NE(target, nullptr);
            EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), target->data.skillType), c.kinds.end());
        }
        ASSERT_TRUE(board.RunUntilStill(10));
        List fromBomb;
        for (const std::string& h : TimedHits(board, t0))
            if (h.find("from 0,1 @") != std::string::npos) fromBomb.push_back(h);
        EXPECT_EQ(fromBomb, c.hits);
        EXPECT_EQ(board.CellOf(bomb), (engine::Vec2{-1, -1}));  // the bomb has gone
    }
}

} // namespace
