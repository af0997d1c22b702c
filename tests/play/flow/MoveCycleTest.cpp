// The move cycle: the assist meter a move raises (by the moves left, every fourth move without a
// special, capped by the losses in a row), the end-of-move check on the last move, the frogs' hop
// after a move, and the praise of a cascade once it is over.
#include <gtest/gtest.h>

#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "board_ui/GameUI.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "platform/io/Prefs.h"
#include "shell/UiBuild.h"
#include "support/BoardHarness.h"

namespace {

using game::DatavelmoraManager;
using game::GameManager;
using game::levelmanagersCandy;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

// Each row is the one below or above it shifted by a letter, so no two equal letters touch in a
// row or column and the board has no match of its own to disturb the counts.
std::string Board(int moves = 20, int type = 9) {
    return BoardHarness::KeysLevel(BoardHarness::Roofed("A B C\nB C A\nC A B"),
                                   {.floor = "", .type = type, .moves = moves});
}

// One move spent with M moves left on a meter at `meter`; what the meter shows after it.
float MeterAfter(BoardHarness& board, int M, float meter) {
    // Every input of the gain is set anew here, because the meter and the move count are static
    // and would carry over from the call before.
    levelmanagersCandy::DropCreateSkill = meter;
    // With the count at zero the single move below cannot be the fourth without a special, so the
    // extra one never mixes into the result.
    board.manager().NoChangeskill = 0;
    DatavelmoraManager::moveStep(M);
    board.manager().ObjWait();
    return levelmanagersCandy::DropCreateSkill;
}

TEST(MoveCycle, TheMeterRisesMoreAsTheMovesRunOut) {
    BoardHarness board(Board());
    // The rows stand in pairs at the edges of each band: 11 and 10, 6 and 5, 3 and 2. The gains
    // are the basic 0.3 times 1, 1.3, 1.5 and 2.
    const struct {
        int movesLeft;
        float gain;
    } cases[] = {{30, 0.3f}, {11, 0.3f}, {10, 0.39f}, {6, 0.39f}, {5, 0.45f}, {3, 0.45f}, {2, 0.6f}, {1, 0.6f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(MeterAfter(board, c.movesLeft, 0), c.gain) << c.movesLeft << " left";
    // A gamend of 50 lifts the gain to 0.5 with 20 moves left, where the table above has 0.3.
    board.level().gamend = 50;
    EXPECT_FLOAT_EQ(MeterAfter(board, 20, 0), 0.5f);
}

TEST(MoveCycle, EveryFourthMoveWithoutANewSpecialAddsOneAndASpecialStartsTheCountAgain) {
    // Eight moves from 40 leave 32, so the count stays far above 10 and the basic gain is 0.3
    // throughout.
    BoardHarness board(Board(40));
    GameManager& m = board.manager();
    // The eight gains add up to 3.4, which takes the meter to -1.6; the cap cannot cut a gain
    // short.
    levelmanagersCandy::DropCreateSkill = -5;  // far below any cap
    std::vector<float> gains;
    for (int move = 1; move <= 8; ++move) {
        const float before = levelmanagersCandy::DropCreateSkill;
        // The fifth move has brought the count to 1, and this sets it back. Moves 6, 7 and 8 then
        // count 1, 2 and 3; without the special the eighth would have been a fourth move and
        // gained 1.3.
        if (move == 6) m.ChangeSkill();  // a special made between the 5th and 6th move
        m.ObjWait();
        gains.push_back(levelmanagersCandy::DropCreateSkill - before);
    }
    const std::vector<float> expected = {0.3f, 0.3f, 0.3f, 1.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    for (size_t i = 0; i < gains.size(); ++i) EXPECT_NEAR(gains[i], expected[i], 1e-5f) << "move " << i + 1;
    EXPECT_EQ(m.NoChangeskill, 3);
}

TEST(MoveCycle, TheMeterNeverEndsAMoveAboveItsCapWhichEachLossInARowRaises) {
    // Each loss adds 0.5 to the cap and 0.2 to the increment shown.
    const struct {
        int losses;
        float cap;
        std::string shown;  // the increment shown beside the meter
    } cases[] = {{0, 2, "0.3"}, {1, 2.5f, "0.5"}, {2, 3, "0.7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.losses) + " losses in a row");
        BoardHarness board(Board());
        // Written once the board is already up, so the move has to pick up the stored count
        // itself.
        engine::Prefs::SetInt(GameManager::kLoseGameKey, c.losses);
        game::GameUI& ui = board.ui();
        ui.DropCreateSkill = game::ui::MakeText(&ui.gameObject(), "meter", "", {100, 40}, {}, 20);
        ui.nd = game::ui::MakeText(&ui.gameObject(), "gain", "", {100, 40}, {}, 20);
        // Starts 0.1 below the cap, less than any gain, so the sum must be cut. The next line
        // starts far above it and must be brought down.
        EXPECT_FLOAT_EQ(MeterAfter(board, 20, c.cap - 0.1f), c.cap);
        EXPECT_FLOAT_EQ(MeterAfter(board, 20, 10), c.cap);
        EXPECT_EQ(ui.nd->text(), c.shown);
        // Whole caps are shown without a decimal part: "2", "2.5", "3".
        EXPECT_EQ(ui.DropCreateSkill->text(), std::to_string(int(c.cap)) + (c.cap == int(c.cap) ? "" : ".5"));
    }
}

TEST(MoveCycle, TheLastMoveLocksTheBoardAndLeadsToTheOutOfMovesOfferOrOnTypeElevenToTheWin) {
    {
        SCOPED_TRACE("type 9");
        BoardHarness board(Board(2));
        ASSERT_TRUE(board.Settle());
        // From 2 moves to 1: not the last, so the board is not locked.
        board.manager().ObjWait();
        EXPECT_FALSE(board.manager().gamePaused);
        ASSERT_TRUE(board.WaitUntilPlayable());
        board.manager().ObjWait();  // 1 left: the last one
        EXPECT_TRUE(board.manager().gamePaused);
        EXPECT_FALSE(board.ui().isWin);
        EXPECT_EQ(DatavelmoraManager::moveStep(), 0);
        EXPECT_EQ(board.OpenPanel(), "");
        board.RunFor(1.65f);  // the board was still at once, but the offer waits 1.7 s
        EXPECT_EQ(board.OpenPanel(), "");
        ASSERT_TRUE(board.game().RunUntil([&] { return board.OpenPanel() == "LoseBuyStepPanel"; }, 1));
    }
    {
        SCOPED_TRACE("type 11");
        BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed("A B C\nB C A\nC A B"),
                                                   {.floor = "", .type = 11, .moves = 1, .targets = R"([{"NGB": 5}])"}));
        ASSERT_TRUE(board.Settle());
        board.manager().ObjWait();
        // No frame runs between the spent move and this check: the win is decided within the call.
        EXPECT_TRUE(board.ui().isWin);
        EXPECT_TRUE(board.manager().gamePaused);
        board.RunFor(3);
        EXPECT_NE(board.OpenPanel(), "LosePanel");
    }
}

TEST(MoveCycle, AFrogHopsUpAfterAMoveUnlessACoverHoldsIt) {
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "under a cover" : "free");
        // The third line from the top is row 1, so the cover lies on 1,0, the cell of the NQW.
        const std::string cover = covered ? "N N N\nN N N\nNTS N N\nN N N" : "";
        BoardHarness board(BoardHarness::Setup{
            .level = BoardHarness::LevelJson(
                {.floor = "N N N\nX X X\nX X X\nX X X", .cover = cover, .pieces = "@ @ @\nB A C\nNQW C A\nA B C",
                 .targets = R"([{"NQW": 1}, {"A": 9}])"}),
            .rows = {{"DataGameTop", "NTS|0|20|cover_grass||0|1|1|1|0||caocrush"}}});
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.level().isNQW);
        board.manager().ObjWait();
        board.RunFor(1);  // the hop waits for the board to rest
        ASSERT_TRUE(board.RunUntilStill());
        // Free, the NQW has gone up from 1,0 to 2,0, where B stood; covered, B is still there.
        EXPECT_EQ(board.PieceAt(2, 0)->data.key, covered ? "B" : "NQW");
    }
}

TEST(MoveCycle, ACascadeOfThreeOrMoreIsPraisedOnceItIsOver) {
    const struct {
        int combo;
        std::string sound;
        std::string clip;
    } tiers[] = {{2, "", ""}, {3, "good", "Goovelmorad"}, {5, "great", "Grevelmoraat"},
                 {7, "perfect", "Perfvelmoraect"}, {12, "unbelievable", "Unbevelmoralievable"}};
    for (const auto& t : tiers) {
        SCOPED_TRACE(t.combo);
        BoardHarness board(Board());
        ASSERT_TRUE(board.Settle());
        board.manager().ObjWait();
        // Set by hand after the move is spent. The board brings no match of its own, so the praise
        // rests on this number.
        board.removal().comboCount = t.combo;  // the cascade this move brought
        board.RunFor(0.5f);
        List praise;
        for (const std::string& s : board.AllSounds())
            if (s == "good" || s == "great" || s == "perfect" || s == "unbelievable") praise.push_back(s);
        // Whole lists are compared, so a praise given twice, or a lower one sounding before the
        // right one, fails too.
        EXPECT_EQ(praise, t.sound.empty() ? List{} : List{t.sound});
        if (!t.clip.empty()) {
            EXPECT_EQ(board.ui().animation_Good->currentClip(), t.clip);
        }
    }
}

} // namespace
