// The in-level boosters through the booster bar: the buttons' locked, free and counted displays, arming
// and disarming, the hammer's hit, the row and column sweeps with their timing, a booster's move that
// costs no move, and the board shuffle's confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Specials.h"
#include "board_ui/GameUI.h"
#include "board_ui/PropsSkill.h"
#include "data/PropsSkillType.h"
#include "data/UserData.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_HDJ.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"

namespace {

using game::PropsSkillType;
using game::UserData;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

constexpr PropsSkillType kHammer = PropsSkillType::PropsSkill_0, kColumn = PropsSkillType::PropsSkill_1,
                         kRow = PropsSkillType::PropsSkill_2, kShuffle = PropsSkillType::PropsSkill_3;

// A fixed board on level `number`, the player having passed `pass`; each booster's stock as given.
BoardHarness::Setup Board(const std::string& picture, int number = 30, int pass = 30, int moves = 20,
                          std::vector<std::pair<std::string, std::string>> rows = {}) {
    BoardHarness::Sketch level{.floor = "", .type = 9, .moves = moves, .targets = R"([{"A": 30}])"};
    rows.push_back(matchtest::kWall);
    return {.level = matchtest::Fixed(picture, level), .rows = rows, .number = number,
            .beforeScene = [pass] { UserData::DB_PassLevel(pass); }};
}

void Stock(BoardHarness& board, PropsSkillType type, int count) {
    UserData::DB_PropsSkill(type, true, count - UserData::DB_PropsSkill(type, false, 0));
    board.ui().RefreshPropsSkill();
}

// Arms a booster through its button and taps the cell; the game time of the tap's press.
double Use(BoardHarness& board, PropsSkillType type, int row, int col) {
    EXPECT_TRUE(board.TapBooster(type));
    EXPECT_TRUE(board.BoosterState(type).armed);
    board.Press(row, col);
    const double t = engine::Clock::Time();
    board.game().RunFrames(1);
    board.Release(row, col);
    board.game().RunFrames(1);
    return t;
}

const std::string kRowBoard = "B C D E A B C D E\nA B C D E A B C D\nC D E A B C D E A";

TEST(Booster, TheBarHoldsTheFourButtonsByIndex) {
    BoardHarness board(Board(kRowBoard));
    ASSERT_TRUE(board.Settle());
    const auto& buttons = board.ui().propsSkills;
    ASSERT_EQ(buttons.size(), 4u);
    const PropsSkillType order[] = {kHammer, kColumn, kRow, kShuffle};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[size_t(i)]->propsSkillType, order[i]) << i;
    EXPECT_EQ(int(kShuffle), 12);
}

TEST(Booster, ButtonsShowLockedFreeOrCountedByTheUnlockLevels) {
    struct Case {
        const char* name;
        int number, pass, stock;
        PropsSkillType type;
        bool locked, free, add;
        std::string count, level;
        bool opened;  // stored as opened afterwards
    };
    const Case cases[] = {
        {"below the unlock level, no stock: locked", 3, 3, 0, kRow, true, false, false, "", "Lv.14", false},
        {"on the unlock level, no stock: free, nothing stored", 14, 13, 0, kRow, false, true, false, "", "", false},
        {"below the unlock level with stock: counted and opened for good", 3, 3, 2, kRow, false, false, false, "2", "", true},
        {"the level after the unlock level, no stock: 0 with the add sign", 15, 14, 0, kRow, false, false, true, "0", "", true},
        {"the hammer on level 8 is free", 8, 7, 0, kHammer, false, true, false, "", "", false},
        {"the column unlocks at 17", 16, 16, 0, kColumn, true, false, false, "", "Lv.17", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(Board(kRowBoard, c.number, c.pass));
        ASSERT_TRUE(board.Settle());
        Stock(board, c.type, c.stock);
        const BoardHarness::BoosterView v = board.BoosterState(c.type);
        EXPECT_TRUE(v.shown);
        EXPECT_EQ(v.locked, c.locked);
        EXPECT_EQ(v.free, c.free);
        EXPECT_EQ(v.add, c.add);
        EXPECT_EQ(v.count, c.count);
        EXPECT_EQ(v.level, c.level);
        EXPECT_EQ(UserData::DB_PropsSkill_OpenState(c.type, false, false), c.opened);
    }
}

TEST(Booster, TappingArmsDisarmsAndSwitchesBetweenBoosters) {
    BoardHarness board(Board(kRowBoard));
    ASSERT_TRUE(board.Settle());
    Stock(board, kHammer, 1);
    Stock(board, kRow, 1);
    ASSERT_TRUE(board.TapBooster(kHammer));
    EXPECT_TRUE(board.BoosterState(kHammer).armed);
    EXPECT_TRUE(board.BoosterState(kHammer).banner);
    EXPECT_TRUE(board.ui().propsSkillReadyIng);
    EXPECT_FALSE(board.ui().animaiconGame->activeSelf());  // the mascot makes room for the banner

    ASSERT_TRUE(board.TapBooster(kRow));  // another booster: the first is released
    EXPECT_FALSE(board.BoosterState(kHammer).armed);
    EXPECT_TRUE(board.BoosterState(kRow).armed);
    EXPECT_TRUE(board.BoosterState(kRow).banner);

    ASSERT_TRUE(board.TapBooster(kRow));  // the same again: disarmed
    EXPECT_FALSE(board.BoosterState(kRow).armed);
    EXPECT_FALSE(board.BoosterState(kRow).banner);
    EXPECT_FALSE(board.ui().propsSkillReadyIng);
    EXPECT_TRUE(board.ui().animaiconGame->activeSelf());
    EXPECT_EQ(UserData::DB_PropsSkill(kRow, false, 0), 1);
}

TEST(Booster, AnEmptyStockOpensTheShopAndAFewMovesLeftRestTheIdleClip) {
    BoardHarness board(Board(kRowBoard, 30, 30, 5));
    ASSERT_TRUE(board.Settle());
    Stock(board, kHammer, 0);
    ASSERT_TRUE(board.TapBooster(kHammer));
    board.RunFor(0.5f);
    EXPECT_TRUE(board.PanelShown("BuySkillPanel"));
    EXPECT_FALSE(board.ui().propsSkillReadyIng);

    Stock(board, kColumn, 3);
    game::PropsSkill& column = *board.ui().propsSkills[1];
    column.anim->Stop();
    column.PlayAnim("PropsSkillIdleAnim");
    EXPECT_EQ(board.BoosterState(kColumn).clip, "");  // 5 moves left: no idle clip
    column.PlayAnim("PropsSkillAnim");
    EXPECT_EQ(board.BoosterState(kColumn).clip, "PropsSvelmorakillAnim");
}

TEST(Booster, TheHammerHitsOnePiece08sAfterTheTapAndTakesOneFromTheStock) {
    BoardHarness board(Board(kRowBoard));
    ASSERT_TRUE(board.Settle());
    Stock(board, kHammer, 2);
    const int moves = board.MovesLeft();
    const double t0 = Use(board, kHammer, 1, 4);
    EXPECT_TRUE(board.manager().propsSkillIng);
    EXPECT_EQ(UserData::DB_PropsSkill(kHammer, false, 0), 1);
    EXPECT_FALSE(board.BoosterState(kHammer).armed);
    EXPECT_FALSE(board.BoosterState(kHammer).banner);
    const int end = matchtest::FrameWhen(board, t0, [&] { return !board.manager().propsSkillIng; });
    // The press is read in the frame after t0; the hit comes 0.8 s later, the end one frame after it.
    const int hit = 1 + matchtest::Frames(0.8);
    EXPECT_EQ(end, hit);  // at the end of that frame
    EXPECT_EQ(matchtest::TimedHits(board, t0), (List{"hit 1,4 X_SKILL 0 @" + std::to_string(hit)}));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(matchtest::Cell(board, 2, 4), "_");  // the piece above fell into the hammered cell
    EXPECT_EQ(matchtest::Cell(board, 1, 4), "A");
    EXPECT_EQ(board.MovesLeft(), moves);  // a booster costs no move
}

TEST(Booster, OnAPieceSkillsCannotReachTheTapIsSwallowedAndTheBoosterStaysArmed) {
    BoardHarness board(Board("B C D E A\nA B NK D E\nC D E A B"));
    ASSERT_TRUE(board.Settle());
    Stock(board, kHammer, 1);
    Use(board, kHammer, 1, 2);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_TRUE(board.Hits().empty());
    EXPECT_TRUE(board.BoosterState(kHammer).armed);
    EXPECT_EQ(UserData::DB_PropsSkill(kHammer, false, 0), 1);
}

TEST(Booster, TheRowRunsLeftToRightTheTappedPieceLastAndTheColumnTopDown) {
    // Each wait of the chain takes whole frames (0.075 s: 5); the press is read one frame after t0.
    const auto frames = [](const std::vector<double>& lead, int n) {
        std::vector<int> out;
        int at = 1;
        for (double w : lead) at += matchtest::Frames(w);
        for (int i = 0; i < n; ++i) out.push_back(at += matchtest::Frames(0.075));
        return out;
    };
    struct Case {
        const char* name;
        PropsSkillType type;
        int row, col;
        std::string cells;  // the hit cells, in order
        std::vector<double> lead;  // the waits before the first piece's own 0.075 s
    };
    const Case cases[] = {
        {"row", kRow, 1, 4, "1,0 1,1 1,2 1,3 1,5 1,6 1,7 1,8 1,4", {0.1, 0.05}},
        {"column", kColumn, 1, 4, "2,4 0,4 1,4", {0.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(Board(kRowBoard));
        ASSERT_TRUE(board.Settle());
        Stock(board, c.type, 1);
        const double t0 = Use(board, c.type, c.row, c.col);
        ASSERT_TRUE(board.RunUntilStill());
        std::string cells;
        std::vector<int> at;
        for (const BoardHarness::Hit& h : board.Hits()) {
            if (h.how != "hit") continue;
            EXPECT_EQ(h.kind, game::SkilltarvinType::X_SKILL);
            cells += (cells.empty() ? "" : " ") + std::to_string(h.row) + "," + std::to_string(h.col);
            at.push_back(int(std::lround((h.time - t0) * 60)));
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(at, frames(c.lead, int(at.size())));
        EXPECT_FALSE(board.manager().propsSkillIng);
    }
}

// The tapped piece is listed twice when it is an obstacle (in its place and at the end): an obstacle that
// the first hit removed is not hit again where it was.
TEST(Booster, ARowBoosterTappedOnAOneHitObstacleRemovesItOnce) {
    const std::pair<std::string, std::string> plate = piecetest::PieceRow("NS", 21, "1");
    BoardHarness board(Board("B C D E A\nA B NS D E\nC D E A B", 30, 30, 20, {plate}));
    ASSERT_TRUE(board.Settle());
    Stock(board, kRow, 1);
    Use(board, kRow, 1, 2);
    ASSERT_TRUE(board.RunUntilStill());
    int onObstacle = 0;
    for (const BoardHarness::Hit& h : board.Hits())
        if (h.how == "hit" && h.row == 1 && h.col == 2) ++onObstacle;
    EXPECT_EQ(onObstacle, 1);
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ _ _ _ _\nB C D E A\nC D E A B"));
}

TEST(Booster, ARowBoosterThroughARowSpecialCreditsEachPieceOnce) {
    // The booster fires the row special at column 1; its line takes the rest of the row long before the
    // sweep reaches those pieces, which the sweep then passes by.
    BoardHarness board(Board("A A*H A B A A C A A"));
    ASSERT_TRUE(board.Settle());
    Stock(board, kRow, 1);
    Use(board, kRow, 0, 8);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ _ _ _ _ _ _ _ _"));
    int credited = 0;
    for (const std::string& line : board.Credits()) credited += line.rfind("9 A", 0) == 0;
    EXPECT_EQ(credited, 7);
}

TEST(Booster, ABoosterWithOneMoveLeftLeavesOneMoveButRunsTheMoveCycle) {
    BoardHarness board(Board(kRowBoard, 30, 30, 1));
    ASSERT_TRUE(board.Settle());
    Stock(board, kHammer, 1);
    const int used = game::DatavelmoraManager::alreadyMoveStep;
    const float meter = game::levelmanagersCandy::DropCreateSkill;
    Use(board, kHammer, 2, 2);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.MovesLeft(), 1);
    EXPECT_EQ(game::DatavelmoraManager::alreadyMoveStep, used + 1);
    EXPECT_GT(game::levelmanagersCandy::DropCreateSkill, meter);  // the assist meter rises
}

TEST(Booster, TheShuffleIsConfirmedInItsPanelAndKeepsItsStockWhenTheBoardRefuses) {
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "shuffled");
        BoardHarness board(Board(kRowBoard));
        ASSERT_TRUE(board.Settle());
        Stock(board, kShuffle, 2);
        ASSERT_TRUE(board.TapBooster(kShuffle));
        board.RunFor(0.5f);
        ASSERT_TRUE(board.PanelShown("Skill4Panel"));
        EXPECT_FALSE(board.BoosterState(kShuffle).banner);  // the shuffle has no banner
        if (refuse) board.skills().isCCSillIng = true;  // a colour-bomb chain runs: the board refuses
        const std::string before = board.Picture();
        ASSERT_TRUE(board.ClickUi("OK"));
        if (refuse) board.skills().isCCSillIng = false;
        ASSERT_TRUE(board.RunUntilStill());
        EXPECT_EQ(UserData::DB_PropsSkill(kShuffle, false, 0), refuse ? 2 : 1);
        EXPECT_EQ(board.Picture() == before, refuse);
        EXPECT_FALSE(board.PanelShown("Skill4Panel"));
    }
}

} // namespace

namespace {

// A booster's tap spends no move but its move cycle runs: the traps open and close as after a swap.
TEST(Booster, ABoosterUseTogglesTheTraps) {
    BoardHarness board(Board("NHDJ1 NHDJ2 B C\nB A D C\nA D A B", 30, 30, 20));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.level().isHDJ);
    const auto open = [&](int col) { return board.PieceAt(2, col)->objHdj->openstate; };
    const bool first = open(0), second = open(1);
    Stock(board, kHammer, 1);
    Use(board, kHammer, 0, 3);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(open(0), !first);
    EXPECT_EQ(open(1), !second);
}

// A hammer on a special younger than 800 ms only sets it back to rest; the stock is taken all the same.
TEST(Booster, AHammerOnAFreshSpecialOnlyResetsItAndStillCosts) {
    BoardHarness board(Board("B C D E A B C D E\nA B C D E*H A B C D\nC D E A B C D E A"));
    ASSERT_TRUE(board.Settle());
    Stock(board, kHammer, 1);
    ASSERT_TRUE(board.TapBooster(kHammer));
    board.Press(1, 4);
    board.game().RunFrames(1);
    board.Release(1, 4);
    board.RunFor(0.5f);
    board.PieceAt(1, 4)->SkillTime = engine::Clock::GameMs();  // made 0.3 s before the hammer lands
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(UserData::DB_PropsSkill(kHammer, false, 0), 0);
    ASSERT_NE(board.PieceAt(1, 4), nullptr);
    EXPECT_EQ(board.PieceAt(1, 4)->data.skillType, game::SkilltarvinType::H_SKILL);
    EXPECT_EQ(board.PieceAt(1, 4)->data.objState(), game::ObjState::None);
}

} // namespace
