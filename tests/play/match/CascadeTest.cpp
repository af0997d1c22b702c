// Falls and matches together: a landing that closes a line, cascades until the board is still, the
// assist shapes landing whole as their specials, and a seeded level that plays the same twice.
#include <gtest/gtest.h>

#include <functional>

#include "Scenario.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"

namespace {

using namespace matchtest;
using game::Obj;
using game::ObjState;
using game::SkilltarvinType;

TEST(Cascade, ALandingThatClosesALineIsRemoved015sLater) {
    BoardHarness board(BoardHarness::KeysLevel(". . .\n_ B _\nB _ B\nC D E", Level()));
    Obj* piece = board.PieceAt(2, 1);
    ASSERT_TRUE(board.game().RunUntil([&] { return piece->data.objState() == ObjState::Drop; }, 1));
    ASSERT_TRUE(board.game().RunUntil([&] { return piece->data.objState() == ObjState::None; }, 1));  // landed
    board.RunFor(0.15f - 0.03f);
    EXPECT_EQ(board.Picture(), ". . .\n_ _ _\nB B B\nC D E");
    board.RunFor(0.04f);
    EXPECT_EQ(board.Picture(), ". . .\n_ _ _\n_ _ _\nC D E");
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Pets(), List(3, "B"));
}

TEST(Cascade, CascadesRunUntilStillEachMatchUnderItsOwnIdEachPieceCreditedOnce) {
    // The swap makes a line of A; the C above fall into its row and make a second line when they land.
    BoardHarness board(BoardHarness::KeysLevel(". . .\nC C C\nA A B\nD E A", Level(9, 20, R"([{"A": 10}, {"C": 10}])")));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Swap(0, 2, 1, 2));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Picture(), ". . .\n_ _ _\n_ _ _\nD E B");
    EXPECT_EQ(game::RemoveManager::removeNumber, 2);  // ids "0" and "1"
    List credits = List(3, "9 A A 0");
    credits.insert(credits.end(), 3, "9 C C 0");
    EXPECT_EQ(board.Credits(), credits);
    EXPECT_EQ(board.Pets(), (List{"A", "A", "A", "C", "C", "C"}));
}

// An empty board that the refill fills with one assist shape, the meter at 1.5: it lands whole and the
// match engine makes its special.
TEST(Cascade, AssistShapesLandWholeAndBecomeTheirSpecials) {
    const struct {
        const char* name;
        const char* floor;
        const char* kind;
        SkilltarvinType special;
    } cases[] = {
        {"a column of five: a colour bomb", "X\nX\nX\nX\nX", "S", SkilltarvinType::C_SKILL},
        // Only the bottom row is floored under pass-through holes: the refill fills it alone.
        {"a row of four: a column clearer", "E E E E\nE E E E\nX X X X", "H", SkilltarvinType::V_SKILL},
        {"a square: a plane", "E E\nX X\nX X", "X", SkilltarvinType::X_SKILL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string floor = c.floor;
        std::string pieces = floor;
        for (char& ch : pieces) ch = ch == 'X' ? '_' : ch == 'E' ? '@' : ch;
        BoardHarness board(BoardHarness::LevelJson({.floor = floor, .pieces = pieces}));
        ASSERT_EQ(board.LoadErrorText(), "");
        board.level().gemSpawnChanceSkill = {{c.kind, 1}};
        game::levelmanagersCandy::DropCreateSkill = 1.5f;
        const auto special = [&]() -> const Obj* {
            for (int r = 0; r < board.level().GribVisibleSize.height; ++r)
                for (int col = 0; col < board.level().GribVisibleSize.width; ++col)
                    if (const Obj* p = board.PieceAt(r, col); p && p->data.skillType == c.special) return p;
            return nullptr;
        };
        // The shape's candies share one colour when they are made.
        ASSERT_TRUE(board.game().RunUntil([&] { return board.PieceAt(0, 0) != nullptr; }, 1));
        std::string colour;
        int shaped = 0;
        for (int r = 0; r < board.level().GribVisibleSize.height; ++r)
            for (int col = 0; col < board.level().GribVisibleSize.width; ++col)
                if (const Obj* p = board.PieceAt(r, col)) {
                    if (colour.empty()) colour = p->data.key;
                    shaped += p->data.key == colour;
                }
        EXPECT_EQ(shaped, c.special == SkilltarvinType::X_SKILL ? 4 : c.special == SkilltarvinType::V_SKILL ? 4 : 5);
        ASSERT_TRUE(board.game().RunUntil([&] { return special() != nullptr; }, 3));
        if (c.special != SkilltarvinType::C_SKILL) {
            EXPECT_EQ(special()->data.key, colour);  // the shape's colour
        }
        EXPECT_TRUE(board.RunUntilStill());
    }
}

// Each move is the first swap in scan order (rows from the bottom, columns from the left, each piece
// with its right and upper neighbour) of two idle pieces, not both specials, that the move finder
// counts as a move: one of them lines up, or a special is moved.
std::vector<uint64_t> Replay(uint32_t seed, int moves) {
    std::vector<uint64_t> hashes;
    BoardHarness board(BoardHarness::Setup{.level = BoardHarness::KeysLevel(BoardHarness::Uniform(9, 9, "@"), Level(9, 99, matchtest::kFarTarget)),
                                           .seed = seed});
    EXPECT_TRUE(board.Settle());
    game::ObjGevelmoraneration& grid = board.pieces();
    for (int move = 0; move < moves; ++move) {
        bool played = false;
        for (int r = 0; r < 9 && !played; ++r)
            for (int c = 0; c < 9 && !played; ++c)
                for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                    Obj* a = board.PieceAt(r, c);
                    Obj* b = board.PieceAt(r + dr, c + dc);
                    if (!a || !b || (a->data.skillType != SkilltarvinType::None && b->data.skillType != SkilltarvinType::None) ||
                        a->data.objState() != ObjState::None || b->data.objState() != ObjState::None)
                        continue;
                    game::ObjList warn;
                    if (!grid.PD_CanRemoveAndSkill(a, b, warn, 2) && !grid.PD_CanRemoveAndSkill(b, a, warn, 2)) continue;
                    played = board.Swap(r, c, r + dr, c + dc);
                    EXPECT_TRUE(played) << "move " << move << " at " << r << "," << c;
                    break;
                }
        if (!played) {
            ADD_FAILURE() << "no move found for move " << move << "\n" << board.Picture();
            break;
        }
        EXPECT_TRUE(board.RunUntilStill(20)) << "move " << move;
        hashes.push_back(board.Hash());
    }
    return hashes;
}

TEST(Cascade, ASeededLevelPlayedTwiceThirtyMovesGivesTheSameBoardAfterEveryMove) {
    const std::vector<uint64_t> first = Replay(7, 30);
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(Replay(7, 30), first);
    EXPECT_NE(Replay(8, 1), std::vector<uint64_t>(first.begin(), first.begin() + 1));  // the seed matters
}

} // namespace
