// The token boxes: the mailbox, the collector box and the skill token box pay one token per credit
// from a count their kind shares, the token flies to the goal's item and counts there, and the box that
// pays the last token closes its kind: mailboxes close, the other boxes leave the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "play/BoardHud.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "platform/anim/Animator.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_EScript.h"
#include "play/pieces/ob_feid.h"
#include "play/pieces/obj_GT.h"
#include "play/match/SkillManager.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "support/BoardHarness.h"

namespace {

using game::SkilltarvinType;
using testsupport::BoardHarness;
using List = std::vector<std::string>;
using Targets = std::vector<std::pair<std::string, int>>;

constexpr auto H = SkilltarvinType::H_SKILL;

std::unique_ptr<BoardHarness> Board(const std::string& picture, const std::string& targets, bool roofed = true) {
    auto board = std::make_unique<BoardHarness>(BoardHarness::Setup{
        .level = BoardHarness::KeysLevel(roofed ? BoardHarness::Roofed(picture) : picture, testsupport::Level(9, 20, targets))});
    EXPECT_EQ(board->LoadErrorText(), "");
    EXPECT_TRUE(board->Settle());
    return board;
}

int Count(const List& list, const std::string& item) { return int(std::count(list.begin(), list.end(), item)); }

TEST(TokenBox, AMailboxPaysUntilItsKindsCountIsUsedUpAndThenEveryMailboxCloses) {
    auto owned = Board("NE B C\nD E NE", R"([{"NE": 3}, {"A": 99}])");
    BoardHarness& board = *owned;
    ASSERT_EQ(board.level().iNeCount, 3);
    game::Obj_EScript& left = *board.PieceAt(1, 0)->objscr;
    game::Obj_EScript& right = *board.PieceAt(0, 2)->objscr;
    ASSERT_EQ(board.manager().allEmail.size(), 2u);
    EXPECT_TRUE(board.level().isEmail);
    board.HitAt(1, 0, H, "a");
    board.HitAt(0, 2, H, "b");
    EXPECT_EQ(Count(board.Sounds(), "ui_card_fly"), 2);
    EXPECT_EQ(board.level().iNeCount, 1);
    // The third credit, on either box, closes that box at once and both 0.1 s later.
    board.HitAt(1, 0, H, "c");
    EXPECT_EQ(board.level().iNeCount, 0);
    EXPECT_FALSE(left.openstate);
    EXPECT_TRUE(right.openstate);
    board.RunFor(0.12f);
    EXPECT_FALSE(right.openstate);
    EXPECT_TRUE(right.openanibg->GetBool("close"));
    // A fourth credit pays nothing; the boxes keep their cells.
    board.HitAt(0, 2, H, "d");
    EXPECT_EQ(Count(board.Sounds(), "ui_card_fly"), 3);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(Count(board.AllSounds(), "rw0"), 3);
    EXPECT_EQ(board.Targets(), (Targets{{"NE", 0}, {"A", 99}}));
    EXPECT_EQ(board.PieceAt(1, 0)->data.key, "NE");
    EXPECT_EQ(board.PieceAt(0, 2)->data.key, "NE");
}

TEST(TokenBox, TheCollectorBoxsLastTokenCutsTenAtOnceAndTheBoxesLeaveWithAFall) {
    auto owned = Board("B NGT C\nD E NGT", R"([{"NGT": 12}, {"A": 99}])", false);
    BoardHarness& board = *owned;
    ASSERT_EQ(board.level().iNGTCount, 12);
    board.level().iNGTCount = 2;  // tokens still owed
    board.HitAt(1, 1, H, "a");
    board.HitAt(0, 2, H, "b");
    EXPECT_EQ(board.Targets().front(), (std::pair<std::string, int>{"NGT", 2}));  // ten at once, the tokens in the air
    const int drops = board.DropRequests();
    board.RunFor(1.4f);
    EXPECT_EQ(board.PieceAt(1, 1)->data.key, "NGT");
    board.RunFor(0.15f);  // 1.5 s after the last credit
    // Gone, and the fall that follows refills their cells at once.
    EXPECT_NE(board.PieceAt(1, 1) ? board.PieceAt(1, 1)->data.key : "", "NGT");
    EXPECT_NE(board.PieceAt(0, 2) ? board.PieceAt(0, 2)->data.key : "", "NGT");
    EXPECT_GT(board.DropRequests(), drops);
    EXPECT_EQ(board.Effects().size() > 0, true);  // the puffs
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Picture().find("NGT"), std::string::npos);
    EXPECT_EQ(board.Targets().front(), (std::pair<std::string, int>{"NGT", 0}));
}

TEST(TokenBox, ASkillTokenBoxPaysForSpecialsOnlyToTheLastLiveGoalItem) {
    auto owned = Board("NFEID B C\nA A D\nE C E", R"([{"NFEID": 2}, {"A": 99}, {"NFEID": 1}])");
    BoardHarness& board = *owned;
    ASSERT_EQ(board.level().iFEIDCount, 2);
    // A plain match beside it pays nothing and plays none of its sounds.
    board.PutPiece(1, 2, "A");
    board.removal().CheckObj(board.PieceAt(1, 0));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.level().iFEIDCount, 2);
    EXPECT_EQ(Count(board.Sounds(), "ui_card_fly"), 0);
    // A row blast pays one token, which flies to the last item of the key still counting (the
    // display counts it off the key's first).
    board.HitAt(2, 0, H, "row");
    EXPECT_EQ(board.level().iFEIDCount, 1);
    board.RunFor(0.25f);
    ASSERT_EQ(board.Tokens(), 1);
    const engine::Ref<engine::GameObject> token = game::FlyGenervelmoraation::instance->Tokens().back();
    engine::Vec3 end;
    for (int i = 0; i < 300 && token; ++i) {
        end = token->transform().position();
        board.RunFor(1.0f / 60);
    }
    const game::BoardHud& hud = game::BoardHud::Get();
    EXPECT_LT((end.xy() - hud.TargetWorldPos(2).xy()).Length(), 0.3f);
    EXPECT_GT((end.xy() - hud.TargetWorldPos(0).xy()).Length(), 0.5f);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Targets().front().second + board.Targets().back().second, 2);
    EXPECT_EQ(board.PieceAt(2, 0)->data.key, "NFEID");
}

TEST(TokenBox, ASkillTokenCreditedWithNoGoalItemLeftFliesNowhereAndCountsNothing) {
    auto owned = Board("NFEID B C\nD E D", R"([{"NFEID": 1}, {"A": 99}])");
    BoardHarness& board = *owned;
    board.level().iFEIDCount = 2;  // owed, though the goal will be met
    board.HitAt(1, 0, H, "one");
    ASSERT_TRUE(board.RunUntilStill());
    ASSERT_EQ(board.Targets().front(), (std::pair<std::string, int>{"NFEID", 0}));
    board.HitAt(1, 0, H, "two");
    EXPECT_EQ(board.level().iFEIDCount, 0);
    board.RunFor(0.3f);
    EXPECT_EQ(board.Tokens(), 0);  // none made at launch
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(Count(board.AllSounds(), "rw0"), 1);
    // Its count used up, every skill token box leaves 1 s after the last credit.
    EXPECT_EQ(board.PieceAt(1, 0), nullptr);
}

TEST(TokenBox, ATokenLandsHalfASecondPlusItsPathAfterTheCredit) {
    auto owned = Board("NE B C\nD E D", R"([{"NE": 2}, {"A": 99}])");
    BoardHarness& board = *owned;
    board.HitAt(1, 0, H, "a");
    const double credited = engine::Clock::Time();
    board.RunFor(0.21f);  // the wait: the token is made at the box's token point
    ASSERT_EQ(board.Tokens(), 1);
    const engine::Vec3 S = board.PieceAt(1, 0)->objscr->paopao->transform().position();
    const engine::Vec3 T = game::BoardHud::Get().TargetWorldPos(0);
    const float d = (S.xy() - T.xy()).Length();
    double landed = 0;
    for (int i = 0; i < 600 && landed == 0; ++i) {
        board.RunFor(1.0f / 60);
        if (board.Targets().front().second == 1) landed = engine::Clock::Time();
    }
    ASSERT_GT(landed, 0);
    EXPECT_NEAR(landed - credited, 0.5 + std::sqrt(d * d + 1) / 10, 2.5 / 60);
}

TEST(TokenBox, TheSweepsOfTheSkillTokenAndCollectorBoxes) {
    // After the skill token boxes go, their cells wait for the next fall; after the collector boxes
    // go, pieces fall at once.
    auto owned = Board("NFEID B NGT\nD E D", R"([{"NFEID": 1}, {"NGT": 1}, {"A": 99}])", false);
    BoardHarness& board = *owned;
    const int drops = board.DropRequests();
    board.skills().CloseAllFEID();
    EXPECT_EQ(board.PieceAt(1, 0), nullptr);
    board.RunFor(0.5f);
    EXPECT_EQ(board.PieceAt(1, 0), nullptr);
    EXPECT_EQ(board.DropRequests(), drops);
    board.skills().CloseAllGT();
    EXPECT_EQ(board.DropRequests(), drops + 1);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_NE(board.PieceAt(1, 0), nullptr);
    EXPECT_NE(board.PieceAt(1, 2), nullptr);
    EXPECT_EQ(board.Picture().find("NFEID"), std::string::npos);
}

} // namespace
