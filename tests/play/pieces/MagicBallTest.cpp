// The magic ball: its charge and animations, the sweep on the fourth hit and every third after, the
// beams and the blast 1.5 s on, one removal id for all its targets, the tile spread from its cell, and
// targets taken meanwhile by other removals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "play/board/levelmanagersCandy.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_MQ.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"

namespace {

using game::SkilltarvinType;
using testsupport::BoardHarness;
using testsupport::Level;

// The ball in the top left corner; the first idle candy (bottom left) is "C", and the board holds four.
const std::string kBoard = "MQ C B D\nB D A C\nA C D B\nC A B A";

std::unique_ptr<BoardHarness> Ball(const std::string& pieces = BoardHarness::Roofed(kBoard), BoardHarness::Sketch sketch = Level(9, 30, R"([{"A": 25}, {"B": 25}])"),
                                   std::vector<std::pair<std::string, std::string>> rows = {}) {
    auto board = std::make_unique<BoardHarness>(BoardHarness::Setup{.level = BoardHarness::KeysLevel(pieces, sketch), .rows = rows});
    EXPECT_EQ(board->LoadErrorText(), "");
    EXPECT_TRUE(board->Settle());
    return board;
}

std::string Playing(const game::Obj_MQ& ball) {
    const engine::SkeletonAnimation* s = ball.currentAnim.TryGet();
    const engine::TrackEntryRef entry = s ? s->GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : "-";
}

int Played(const BoardHarness& board, const std::string& clip) {
    const auto sounds = board.AllSounds();
    return int(std::count(sounds.begin(), sounds.end(), clip));
}

int CountKey(const BoardHarness& board, const std::string& key) {
    int n = 0;
    for (const auto& row : BoardHarness::Words(board.Picture()))
        n += int(std::count(row.begin(), row.end(), key));
    return n;
}

TEST(MagicBall, ChargesAndSweepsOnTheFourthHitThenOnEveryThird) {
    auto board = Ball();
    game::Obj_MQ* ball = board->PieceAt(4 - 1, 0)->obj_MQ.TryGet();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->number, 0);
    EXPECT_EQ(Playing(*ball), "s1loop");
    int id = 0;
    auto hit = [&] { return board->HitAt(3, 0, SkilltarvinType::H_SKILL, "h" + std::to_string(id++)); };
    // The first hit plays the rise of count 1 and goes back to its loop.
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(hit());
        EXPECT_EQ(ball->number, n);
        EXPECT_EQ(Playing(*ball), "s" + std::to_string(n) + "up");
        board->RunFor(0.5f);
        EXPECT_EQ(Playing(*ball), "s" + std::to_string(n) + "loop");
    }
    EXPECT_EQ(Played(*board, "magic_double"), 0);
    // The fourth: four "C" targets held at once, a beam 0.1 s apart, the blast 1.5 s after the last.
    ASSERT_TRUE(hit());
    const double swept = engine::Clock::Time();
    EXPECT_TRUE(ball->skillIng);
    EXPECT_EQ(ball->number, 1);
    EXPECT_EQ(board->PieceAt(0, 0)->data.objState(), game::ObjState::WaitRemove);
    ASSERT_TRUE(hit());  // lost
    EXPECT_EQ(ball->number, 1);
    while (Played(*board, "magic_double") == 0 && engine::Clock::Time() - swept < 1) board->RunFor(1 / 60.0f);
    EXPECT_NEAR(engine::Clock::Time() - swept, 0.4, 0.02);
    EXPECT_EQ(ball->line_Objs.size(), 4u);
    board->RunFor(1.45f);
    EXPECT_EQ(CountKey(*board, "C"), 4);
    while (ball->skillIng && engine::Clock::Time() - swept < 3) board->RunFor(1 / 60.0f);
    EXPECT_NEAR(engine::Clock::Time() - swept, 1.9, 0.04);
    EXPECT_EQ(Played(*board, "magic_self_blast"), 1);
    EXPECT_TRUE(ball->line_Objs.empty());
    ASSERT_TRUE(board->RunUntilStill(5));
    EXPECT_EQ(CountKey(*board, "C"), 0);
    EXPECT_EQ(board->PieceAt(3, 0)->data.key, "MQ");
    EXPECT_EQ(ball->number, 1);
    // Charged again from 1: the third hit after sweeps.
    ASSERT_TRUE(hit());
    ASSERT_TRUE(hit());
    EXPECT_FALSE(ball->skillIng);
    ASSERT_TRUE(hit());
    EXPECT_TRUE(ball->skillIng);
}

TEST(MagicBall, ASweepWithoutTargetsSoundsAtOnceAndBlastsNothing) {
    auto board = Ball(BoardHarness::Roofed("MQ NK\nNK NK"), Level(9, 30, R"([{"A": 25}])"), {{"DataGameObj", "NK|20|NK||||100|0|0|0|0|0|0|0|0|||"}});
    game::Obj_MQ* ball = board->PieceAt(1, 0)->obj_MQ.TryGet();
    ball->number = 3;
    ASSERT_TRUE(board->HitAt(1, 0, SkilltarvinType::H_SKILL, "h"));
    EXPECT_EQ(Played(*board, "magic_double"), 1);
    const double swept = engine::Clock::Time();
    while (ball->skillIng && engine::Clock::Time() - swept < 3) board->RunFor(1 / 60.0f);
    EXPECT_NEAR(engine::Clock::Time() - swept, 1.5, 0.04);
    EXPECT_EQ(Played(*board, "magic_self_blast"), 1);
    EXPECT_EQ(board->Picture(), ". .\nMQ NK\nNK NK");
}

TEST(MagicBall, OneRemovalIdForAllTargetsSoAnObstacleBesideSeveralTakesOneHit) {
    // A three-layer piece between two "C" targets loses one layer, not two.
    auto board = Ball(BoardHarness::Roofed("MQ B D B\nC L3 C A\nC B D B"), Level(9, 30, R"([{"A": 25}])"),
                      {{"DataGameObj", "L3|20|L3||||100|0|0|0|1|0|0|0|1|L2||"},
                       {"DataGameObj", "L2|21|L2||||100|0|0|0|1|0|0|0|1|L1||"},
                       {"DataGameObj", "L1|22|L1||||100|0|0|0|1|0|0|0|1|||"}});
    game::Obj_MQ* ball = board->PieceAt(2, 0)->obj_MQ.TryGet();
    ball->number = 3;
    ASSERT_TRUE(board->HitAt(2, 0, SkilltarvinType::H_SKILL, "h"));
    ASSERT_TRUE(board->RunUntilStill(5));
    EXPECT_EQ(board->PieceAt(1, 1)->data.key, "L2");
}

TEST(MagicBall, ABallOnJamSpreadsItUnderItsTargets) {
    BoardHarness::Sketch sketch = Level(9, 30, R"([{"NDD1": 99}])");
    sketch.underTile = "N N N N\nNDD1 N N N\nN N N N\nN N N N\nN N N N";
    auto board = Ball(BoardHarness::Roofed(kBoard), sketch);
    game::Obj_MQ* ball = board->PieceAt(3, 0)->obj_MQ.TryGet();
    ball->number = 3;
    ASSERT_TRUE(board->HitAt(3, 0, SkilltarvinType::H_SKILL, "h"));
    ASSERT_TRUE(board->RunUntilStill(6));
    const auto under = BoardHarness::Words(board->UnderPicture());
    // Rows top first, the roof's row above: the four "C" cells hold jam now.
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 3}, {3, 1}})
        EXPECT_EQ(under[size_t(4 - row)][size_t(col)].substr(0, 4), "NDD1") << row << "," << col;
}

TEST(MagicBall, ATargetTakenMeanwhileIsSkippedAndTheBallChargesAgain) {
    auto board = Ball();
    game::Obj_MQ* ball = board->PieceAt(3, 0)->obj_MQ.TryGet();
    ball->number = 3;
    ASSERT_TRUE(board->HitAt(3, 0, SkilltarvinType::H_SKILL, "h1"));
    board->RunFor(0.5f);
    // A special takes one target, another piece takes its cell; another target leaves by a sweep.
    board->Empty(0, 0);
    board->RunFor(0.02f);
    board->PutPiece(0, 0, "D");
    board->removal().KillObj(board->PieceAt(1, 1));
    ASSERT_TRUE(board->RunUntilStill(5));
    EXPECT_FALSE(ball->skillIng);
    EXPECT_EQ(board->PieceAt(0, 0)->data.key, "D");  // not the target: left alone
    EXPECT_EQ(CountKey(*board, "C"), 0);
    ball->number = 3;
    ASSERT_TRUE(board->HitAt(3, 0, SkilltarvinType::H_SKILL, "h2"));
    EXPECT_TRUE(ball->skillIng);
}

} // namespace
