// Hats, generators and grass emitters: what counts a hit, when a volley of three projectiles leaves,
// what the landings change, the generator's budget and shutdown, and the hats' closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/ProjectileFlight.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_NG.h"
#include "play/pieces/Obj_YC.h"
#include "play/pieces/obj_maozi.h"
#include "platform/core/Clock.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardHarness.h"

namespace {

using game::SkilltarvinType;
using testsupport::BoardHarness;
using testsupport::Level;
using Counts = std::vector<std::pair<std::string, int>>;

// An emitter in the top left corner over candies of colours 0 to 3 in which nothing lines up, under a
// roof (no refill).
std::string Board(const std::string& emitter, const std::string& second = "B") {
    return BoardHarness::Roofed(emitter + " C " + second + " D\nB D A C\nA C D B\nC A B A");
}

std::unique_ptr<BoardHarness> Settled(const std::string& pieces, const std::string& targets) {
    auto board = std::make_unique<BoardHarness>(BoardHarness::KeysLevel(pieces, Level(9, 30, targets)));
    EXPECT_EQ(board->LoadErrorText(), "");
    EXPECT_TRUE(board->Settle());
    return board;
}

int Count(const BoardHarness& board, const std::string& key) {
    const std::string picture = board.Picture();
    int n = 0;
    for (size_t at = picture.find(key); at != std::string::npos; at = picture.find(key, at + 1))
        n += (at == 0 || picture[at - 1] == ' ' || picture[at - 1] == '\n') &&
             (at + key.size() == picture.size() || picture[at + key.size()] == ' ' || picture[at + key.size()] == '\n');
    return n;
}

int ShownHat(const game::obj_maozi& hat) {
    for (size_t i = 0; i < hat.stateobj.size(); ++i)
        if (hat.stateobj[i] && hat.stateobj[i]->activeSelf()) return int(i);
    return -1;
}

int Played(const BoardHarness& board, const std::string& clip) {
    const auto sounds = board.AllSounds();
    return int(std::count(sounds.begin(), sounds.end(), clip));
}

std::string Id(int i) { return "hit" + std::to_string(i); }

TEST(Hats, FillByHitsOrAtOnceByALauncherLineAndTurnThreeCandiesBlue) {
    const struct {
        const char* name;
        std::vector<SkilltarvinType> hits;
        std::vector<int> pictures;  // shown after each hit
    } cases[] = {
        {"three hits", {SkilltarvinType::L_SKILL, SkilltarvinType::H_SKILL, SkilltarvinType::V_SKILL}, {1, 2, 3}},
        {"a launcher line on an empty hat", {SkilltarvinType::WJJ_SKILL}, {3}},
        {"a launcher line after one fill", {SkilltarvinType::H_SKILL, SkilltarvinType::WJJ_SKILL}, {1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = Settled(Board("NMAOZI"), R"([{"E": 12}, {"A": 99}])");
        game::obj_maozi* hat = board->PieceAt(3, 0)->_obj_maozi.TryGet();
        ASSERT_NE(hat, nullptr);
        EXPECT_EQ(ShownHat(*hat), 0);
        ASSERT_EQ(board->level().iAddcolorZ, 12);
        for (size_t i = 0; i < c.hits.size(); ++i) {
            ASSERT_TRUE(board->HitAt(3, 0, c.hits[i], Id(int(i))));
            EXPECT_EQ(ShownHat(*hat), c.pictures[i]);
        }
        EXPECT_EQ(hat->number, 0);
        EXPECT_EQ(board->level().iAddcolorZ, 9);
        // Each flight takes (0.2 H + 0.3) x 0.45 s, H the board's rows, and the bonus waits for it.
        const float flight = game::ProjectileFlight::FlightTime(5);
        EXPECT_NEAR(flight, (0.2f * 5 + 0.3f) * 0.45f, 1e-6);
        EXPECT_NEAR(board->ui().winflytime - engine::Clock::GameMs(), flight * 1000, 20);
        // A hit during the volley counts towards the next one, its picture shown at once.
        board->RunFor(0.05f);
        ASSERT_TRUE(board->HitAt(3, 0, SkilltarvinType::V_SKILL, "during"));
        EXPECT_EQ(ShownHat(*hat), 1);
        ASSERT_TRUE(board->RunUntilStill(5));
        EXPECT_EQ(Count(*board, "E"), 3);
        EXPECT_EQ(Played(*board, "magic_double"), 1);
        EXPECT_EQ(ShownHat(*hat), 1);  // the volley over, the hat shows its fill again
        EXPECT_EQ(hat->number, 1);
        EXPECT_EQ(board->PieceAt(3, 0)->data.key, "NMAOZI");
    }
}

TEST(Hats, ALauncherFiringItsLineOverAHatWithOneFillFillsItAtOnce) {
    // An upright "C" launcher (anchor 1,0, one candy still wanted) under the hat.
    auto board = Settled(BoardHarness::Roofed("B D B\nNMAOZI B D\nNWJJC1#1#1#@# A E\nNWJJC1#0#@#@# E A"), R"([{"E": 12}, {"A": 99}])");
    game::obj_maozi* hat = board->PieceAt(2, 0)->_obj_maozi.TryGet();
    ASSERT_NE(hat, nullptr);
    ASSERT_TRUE(board->HitAt(2, 0, SkilltarvinType::H_SKILL, "h0"));
    ASSERT_EQ(ShownHat(*hat), 1);
    const int toMake = board->level().iAddcolorZ;
    ASSERT_TRUE(board->pieces().WJJfly("C", 1, 1));  // the last candy it wants: it fires
    ASSERT_TRUE(board->RunUntilStill(8));
    EXPECT_EQ(Played(*board, "magic_double"), 1);
    EXPECT_EQ(hat->number, 0);
    EXPECT_EQ(board->level().iAddcolorZ, toMake - 3);
    EXPECT_EQ(board->PieceAt(2, 0)->data.key, "NMAOZI");
}

TEST(Hats, AMatchBesideAHatFillsItByOne) {
    auto board = Settled(BoardHarness::Roofed("NMAOZI C B D\nB B D B\nA C B D\nC A B A"), R"([{"E": 12}, {"A": 99}])");
    game::obj_maozi* hat = board->PieceAt(3, 0)->_obj_maozi.TryGet();
    ASSERT_TRUE(board->Swap(2, 2, 1, 2));  // a row of four "B" under the hat
    ASSERT_TRUE(board->RunUntilStill(5));
    EXPECT_EQ(hat->number, 1);
    EXPECT_EQ(ShownHat(*hat), 1);
}

TEST(Hats, OnceTheBlueGoalIsMetTheyCloseAndNeverThrowAgain) {
    auto board = Settled(Board("NMAOZI"), R"([{"E": 12}, {"A": 99}])");
    game::obj_maozi* hat = board->PieceAt(3, 0)->_obj_maozi.TryGet();
    ASSERT_TRUE(board->HitAt(3, 0, SkilltarvinType::H_SKILL, "h0"));
    board->ui().newtargetObjList[0]->ClearNow("E");
    EXPECT_TRUE(hat->close);
    EXPECT_EQ(ShownHat(*hat), 4);
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(board->HitAt(3, 0, SkilltarvinType::H_SKILL, Id(i)));
    ASSERT_TRUE(board->RunUntilStill(8));
    EXPECT_EQ(ShownHat(*hat), 4);
    EXPECT_EQ(Count(*board, "E"), 0);
    EXPECT_EQ(Played(*board, "magic_double"), 0);
}

TEST(Generators, ABudgetOfSixGivesFourVolleysThenTheGeneratorShutsAndCutsItsGoalTenTimes) {
    // The second generator stands at its third count when the first shuts.
    auto board = Settled(BoardHarness::Roofed("NNG C NNG D\nB D A C\nA C D B\nC A B A\nD B C D\nB A D A"),
                         R"([{"NNG": 30}, {"A": 99}])");
    game::levelmanagersCandy& level = board->level();
    ASSERT_TRUE(level.isNG);
    level.iAddNG = 6;
    game::Obj_NG* first = board->PieceAt(5, 0)->objNG.TryGet();
    game::Obj_NG* second = board->PieceAt(5, 2)->objNG.TryGet();
    ASSERT_TRUE(first && second);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(board->HitAt(5, 2, SkilltarvinType::H_SKILL, "s" + std::to_string(i)));
    EXPECT_EQ(second->index, 3);
    int volleys = 0;
    for (int i = 0; i < 15; ++i) {
        ASSERT_TRUE(board->HitAt(5, 0, SkilltarvinType::H_SKILL, Id(i)));
        ASSERT_TRUE(board->RunUntilStill(5));
        volleys = Played(*board, "magic_double");
        if (i < 14) EXPECT_TRUE(first->openstate) << i;
    }
    EXPECT_EQ(volleys, 4);
    EXPECT_EQ(Count(*board, "NNG2"), 12);
    EXPECT_EQ(level.iAddNG, -6);
    EXPECT_FALSE(first->openstate);
    EXPECT_FALSE(level.isNG);
    EXPECT_EQ(first->ngimg->sprite(), first->splist[0]);
    EXPECT_EQ(board->Targets(), (Counts{{"NNG", 30 - 10}, {"A", 99}}));  // the hits went to the generator
    // The other stands at its third count: its next hit shuts it too, with ten more cuts.
    ASSERT_TRUE(board->HitAt(5, 2, SkilltarvinType::H_SKILL, "s2"));
    ASSERT_TRUE(board->RunUntilStill(5));
    EXPECT_FALSE(second->openstate);
    EXPECT_EQ(Played(*board, "magic_double"), 4);
    EXPECT_EQ(board->Targets(), (Counts{{"NNG", 30 - 20}, {"A", 99}}));
}

TEST(GrassEmitters, EveryThirdHitLaysTheGrassTileUnderThreeCandies) {
    auto board = Settled(Board("NYC"), R"([{"A": 99}])");
    game::Obj_YC* emitter = board->PieceAt(3, 0)->objYC.TryGet();
    ASSERT_NE(emitter, nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(board->HitAt(3, 0, SkilltarvinType::H_SKILL, Id(i)));
        EXPECT_EQ(emitter->index, i < 2 ? i + 2 : 1);
        EXPECT_EQ(emitter->ngimg->sprite(), emitter->splist[size_t(emitter->index - 1)]);
    }
    ASSERT_TRUE(board->RunUntilStill(5));
    const std::string under = board->UnderPicture();
    int tiles = 0;
    for (size_t at = under.find("NDC2"); at != std::string::npos; at = under.find("NDC2", at + 1)) ++tiles;
    EXPECT_EQ(tiles, 3);
    EXPECT_EQ(board->PieceAt(3, 0)->data.key, "NYC");
}

} // namespace
