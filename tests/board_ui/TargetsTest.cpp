// The board display's targets: the icons a level shows, the counting of collected pieces, the win
// test over every icon, the relief rule, the refill's budgets, the top-ups and the clearing of a met
// target's leftovers.
#include <gtest/gtest.h>

#include "play/board/DatavelmoraManager.h"
#include "play/board/PoolManager.h"
#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "shell/AnimSkeleton.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "platform/render/Camera.h"
#include "support/BoardHarness.h"

namespace {

using game::GameUI;
using game::TargetItem;
using testsupport::BoardHarness;
using Counts = std::vector<std::pair<std::string, int>>;
using List = std::vector<std::string>;

// Builds a level on a three by three floor, so a test varies just the target type, the target list
// and the moves. The targets text goes into the level as it stands and must be a JSON array of
// one-key objects, each giving a key its count.
std::string Level(int type, const std::string& targets, int moves = 20) {
    return BoardHarness::LevelJson({.floor = "X X X\nX X X\nX X X", .type = type, .moves = moves, .targets = targets});
}

// An icon without an image, or an image without a sprite, gives an empty name, so a missing
// picture shows as a failed comparison and not as a null dereference.
std::string Sprite(const TargetItem& icon) { return icon.image && icon.image->sprite() ? icon.image->sprite()->name : ""; }

TEST(Targets, AMultiTargetLevelShowsItsListAndTheFurtherIconsCountZero) {
    BoardHarness board(Level(9, R"([{"A": 15}, {"C": 12}])"));
    GameUI& ui = board.ui();
    // Just the two icons in use are reported here, in the order of the level's list, although the
    // display holds five.
    EXPECT_EQ(board.Targets(), (Counts{{"A", 15}, {"C", 12}}));
    // Type 9 shows its targets in the list, so the template that stands for a single target must
    // be hidden.
    EXPECT_FALSE(ui.targetItemTemplate->gameObject().activeSelf());
    EXPECT_TRUE(ui.NewTargetListObj->activeSelf());
    ASSERT_EQ(ui.newtargetObjList.size(), 5u);
    EXPECT_EQ(Sprite(*ui.newtargetObjList[0]), "candy_red");
    EXPECT_EQ(Sprite(*ui.newtargetObjList[1]), "candy_yellow");
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(ui.newtargetObjList[i]->MyKey, -1) << i;
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_FALSE(ui.newtargetObjList[i]->gameObject().activeSelf()) << i;
        // The count has to be zero and not merely hidden, because the win test goes over every
        // icon: a stale number here would block the win.
        EXPECT_EQ(ui.newtargetObjList[i]->numberint, 0) << i;
    }
}

TEST(Targets, EachKindOfTargetShowsItsPicture) {
    // Each row is one level and may hold at most five keys, as the check below indexes the five
    // icons by the key's position.
    const std::vector<std::vector<std::pair<std::string, std::string>>> levels = {
        {{"NPANZI", "goal_0"}, {"NZZ1", "goal_6"}, {"NDJ3", "goal_8"}, {"NYZ", "goal_20"}, {"NDD1", "tile_8"}},
        {{"NDL1", "piece_134"}, {"NHP2", "piece_51"}, {"NHTOP", "cover_grass"}, {"NDC2", "tile_1"}, {"C", "candy_yellow"}},
        {{"XYZ", "candy_red"}},  // a key without a row reads type 0
    };
    for (const auto& keys : levels) {
        std::string targets = "[";
        // The comma is left out while the text is just the opening bracket: the first key gives
        // [{"NPANZI": 3} and the second adds , {"NZZ1": 3}.
        for (const auto& [key, sprite] : keys) targets += std::string(targets.size() > 1 ? ", " : "") + "{\"" + key + "\": 3}";
        BoardHarness board(Level(9, targets + "]"));
        for (size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(Sprite(*board.ui().newtargetObjList[i]), keys[i].second) << keys[i].first;
    }
}

TEST(Targets, ADeliveryCountsTheFirstIconOfItsKeyBelowZeroWithTheTick) {
    BoardHarness board(Level(9, R"([{"A": 2}, {"B": 3}, {"A": 4}])"));
    GameUI& ui = board.ui();
    // The key arrives with a prefix that is dropped before the icons are compared: "velmoraA"
    // takes the first A from 2 to 1. The second A icon keeps its 4, since the search ends at the
    // first match.
    ui.RefreshTargetNumber_FlyEnd("velmoraA");
    ui.RefreshTargetNumber_FlyEnd("Z");  // no icon of that key
    EXPECT_EQ(board.Targets(), (Counts{{"A", 1}, {"B", 3}, {"A", 4}}));
    TargetItem& first = *ui.newtargetObjList[0];
    EXPECT_TRUE(first.numObj->activeSelf());
    EXPECT_FALSE(first.yesObj->activeSelf());
    // The second delivery brings the first icon to 0, and that is the moment the number gives way
    // to the tick and the animator's "over" flag is set.
    ui.RefreshTargetNumber_FlyEnd("A");
    EXPECT_FALSE(first.numObj->activeSelf());
    EXPECT_TRUE(first.yesObj->activeSelf());
    EXPECT_TRUE(first.openani->GetBool("over"));
    ui.RefreshTargetNumber_FlyEnd("A");  // one more still flying: the tick stays
    // The surplus piece goes on counting on the first A, 0 to -1, and does not spill over to the
    // other A icon. A met target can therefore be negative, so "met" means zero or below.
    EXPECT_EQ(board.Targets(), (Counts{{"A", -1}, {"B", 3}, {"A", 4}}));
    EXPECT_TRUE(first.yesObj->activeSelf());
    ui.TargetAdd("B", 2);  // an obstacle made two more
    EXPECT_EQ(board.Targets(), (Counts{{"A", -1}, {"B", 5}, {"A", 4}}));
}

TEST(Targets, TypeElevenCountsItsCollectedUpAndTheOthersDown) {
    BoardHarness board(Level(11, R"([{"NGB": 9}, {"A": 3}])"));
    // For NGB the level's 9 is not shown as a countdown: its icon starts at 0 and rises with each
    // delivery, while A in the same list starts at 3 and falls.
    EXPECT_EQ(board.Targets(), (Counts{{"NGB", 0}, {"A", 3}}));
    board.ui().RefreshTargetNumber_FlyEnd("NGB");
    board.ui().RefreshTargetNumber_FlyEnd("A");
    EXPECT_EQ(board.Targets(), (Counts{{"NGB", 1}, {"A", 2}}));
}

TEST(Targets, TheWinTestNeedsEveryIconAtZeroAndTheFurtherIconsNeverHoldItBack) {
    {
        BoardHarness board(Level(9, R"([{"A": 1}, {"C": 2}])"));
        GameUI& ui = board.ui();
        ui.RefreshTargetNumber_FlyEnd("A");
        ui.RefreshTargetNumber_FlyEnd("C");
        // A is met (1 to 0) but C still has one to go (2 to 1), and one open icon is enough to
        // refuse the win.
        EXPECT_FALSE(ui.checkwinstate());
        ui.RefreshTargetNumber_FlyEnd("C");
        EXPECT_TRUE(ui.checkwinstate());
    }
    {
        BoardHarness single(Level(5, R"([{"A": 1}])"));
        EXPECT_FALSE(single.ui().checkwinstate());
        single.ui().RefreshTargetNumber_FlyEnd("Q");  // any key counts on a single target
        EXPECT_TRUE(single.ui().checkwinstate());
    }
    {
        BoardHarness counting(Level(11, R"([{"NGB": 9}])", 3));
        EXPECT_FALSE(counting.ui().checkwinstate());
        // With moves left the level is not won, and setting the moves to 0 alone turns the answer,
        // without a single NGB delivered. Type 11 is decided by its moves running out and not by
        // its counter.
        game::DatavelmoraManager::moveStep(0);
        EXPECT_TRUE(counting.ui().checkwinstate());
    }
    BoardHarness forced(Level(9, R"([{"A": 5}])"));
    // The flag overrides the counts: A still stands at 5 when the test answers yes.
    forced.ui().winstates = true;
    EXPECT_TRUE(forced.ui().checkwinstate());
    EXPECT_TRUE(forced.ui().aniwin);  // the mascot's win loop
}

TEST(Targets, TheReliefRuleTakesTenOnceWhenNoPieceOfTheKindIsLeft) {
    {
        BoardHarness board(Level(9, R"([{"NNG": 4}, {"NTGH": 12}])"));
        GameUI& ui = board.ui();
        // No NNG piece is on the board, so this delivery takes its own one and the relief's ten: 4
        // - 1 - 10 = -7. NTGH keeps its 12, because the relief acts on the delivered key alone.
        ui.RefreshTargetNumber_FlyEnd("NNG");
        EXPECT_EQ(board.Targets(), (Counts{{"NNG", -7}, {"NTGH", 12}}));
        EXPECT_TRUE(ui.newtargetObjList[0]->yesObj->activeSelf());
        ui.RefreshTargetNumber_FlyEnd("NNG");
        // NTGH has no piece on the board either, yet it loses just one, 12 to 11. The relief is
        // spent once for the whole level and not once for each key.
        ui.RefreshTargetNumber_FlyEnd("NTGH");
        EXPECT_EQ(board.Targets(), (Counts{{"NNG", -8}, {"NTGH", 11}}));
    }
    BoardHarness board(Level(9, R"([{"NTGH": 12}])"));
    // The piece's key NTGH2 counts as one of the kind NTGH, which is enough to hold the relief
    // back: 12 - 1 = 11.
    board.PutPiece(1, 1, "NTGH2");
    board.ui().RefreshTargetNumber_FlyEnd("NTGH");
    EXPECT_EQ(board.Targets(), (Counts{{"NTGH", 11}}));
    board.objArray().at(1, 1).Reset();  // the last glass is gone
    // With the piece gone the relief is still unspent, so this delivery takes eleven: 11 - 1 - 10
    // = 0.
    board.ui().RefreshTargetNumber_FlyEnd("NTGH");
    EXPECT_EQ(board.Targets(), (Counts{{"NTGH", 0}}));
}

TEST(Targets, TheSingleTargetCountsThePiecesFlyingToItUntilHalfASecondAfterAMove) {
    BoardHarness board(Level(5, R"([{"A": 5}])"));
    GameUI& ui = board.ui();
    EXPECT_EQ(board.Targets(), (Counts{{"", 5}}));
    // The single icon keeps the level's type in MyKey, where the icons of the list keep -1. Its
    // key is reported as empty above, as it is not bound to one.
    EXPECT_EQ(ui.targetItemTemplate->MyKey, 5);
    EXPECT_EQ(Sprite(*ui.targetItemTemplate), "target_type5");
    // Clear is a routine: half a second after its start it copies the icon's number into
    // currentCountLs, here 5.
    ui.StartRoutine(ui.Clear());
    board.RunFor(0.5f);
    EXPECT_EQ(ui.currentCountLs, 5);

    // Two pieces fly off towards the icon, which stands where the flights land.
    const engine::Vec2 at = ui.GetTargetPos();
    // Asking for the position is not a plain read: each call also takes one off currentCountLs for
    // the piece that sets off, so two calls make 5 into 3. An extra call would upset the count.
    ui.GetTargetPos();
    EXPECT_EQ(ui.currentCountLs, 3);
    // The flight's goal is in world units and the icon's rectangle in pixels, so the point goes
    // through the camera before the two are compared.
    const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint({at.x, at.y, 0});
    const engine::PixelRect icon = ui.targetItemTemplate->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(screen.x, icon.x + icon.w / 2, 0.5f);
    EXPECT_NEAR(screen.y, icon.y + icon.h / 2, 0.5f);

    // The landing lowers the icon's number to 4, while currentCountLs stays at 3. Clear brings
    // them together again: nothing has changed at 0.4 s, and at 0.6 s its half second is over and
    // currentCountLs reads 4.
    ui.RefreshTargetNumber_FlyEnd("A");
    ui.StartRoutine(ui.Clear());  // the next move
    board.RunFor(0.4f);
    EXPECT_EQ(ui.currentCountLs, 3);
    board.RunFor(0.2f);
    EXPECT_EQ(ui.currentCountLs, 4);
}

TEST(Targets, TypesTwoAndFourShowASkeletonThatTypeFourPlaysOnEachDelivery) {
    for (const auto& [type, skeleton] : {std::pair{2, "heiqie"}, {4, "diaoluoyu"}}) {
        BoardHarness board(Level(type, R"([{"A": 5}])"));
        TargetItem& icon = *board.ui().targetItemTemplate;
        EXPECT_FALSE(icon.image->gameObject().activeSelf()) << type;
        ASSERT_TRUE(icon.renwuani) << type;
        EXPECT_EQ(icon.renwuani->skeletonData(), game::AnimSkeleton::GetSkeletonData(skeleton));
        // The resting animation loops on track 0 for both types before anything is delivered.
        EXPECT_EQ(icon.renwuani->GetCurrent(0)->animationName(), "fish1");
        EXPECT_TRUE(icon.renwuani->GetCurrent(0)->loop());
        board.ui().RefreshTargetNumber_FlyEnd("A");
        EXPECT_EQ(icon.numberint, 4);
        const auto track0 = icon.renwuani->GetCurrent(0), track1 = icon.renwuani->GetCurrent(1);
        // Type 2 counts the delivery but leaves its animation alone: the loop runs on and track 1
        // stays empty.
        if (type == 2) {
            EXPECT_EQ(track0->animationName(), "fish1");
            EXPECT_EQ(track1, nullptr);
            continue;
        }
        // Type 4 plays fish2 once on track 0 and puts the looping fish1 on track 1, so an idle
        // animation is there when the single play has ended.
        EXPECT_EQ(track0->animationName(), "fish2");
        EXPECT_FALSE(track0->loop());
        ASSERT_TRUE(track1);
        EXPECT_EQ(track1->animationName(), "fish1");
        EXPECT_TRUE(track1->loop());
    }
}

TEST(Targets, TheRefillIsToldHowManyCollectablesAreStillToCome) {
    BoardHarness board(Level(9, R"([{"NXN": 5}, {"NE": 4}, {"NHDJ1": 6}])"));
    const game::levelmanagersCandy& level = board.level();
    // These fields belong to the level and not to the display. They are filled from the target
    // list when the board is built, and the refill reads its budgets there.
    EXPECT_EQ(level.iAddXn, 5);
    EXPECT_EQ(level.iNeCount, 4);
    EXPECT_TRUE(level.isHDJ);  // set from the target list
    EXPECT_EQ(level.iaddHDJ, 6);

    for (auto [row, key] : {std::pair{0, "NXN"}, {1, "NXN"}, {2, "NHDJ2"}}) board.PutPiece(row, 0, key);
    board.PutPiece(0, 1, "NHDJ1");
    const GameUI& ui = board.ui();
    // The first argument names the target whose number is read, the second the pieces that are
    // subtracted. NXN has 5 to collect and 2 on the board, which leaves 3 to bring.
    EXPECT_EQ(ui.CalcFuncTion("NXN", "NXN"), 3);
    EXPECT_EQ(ui.CalcFuncTion("NHDJ1", "NHDJ1"), 4);  // both sides of the trap
    EXPECT_EQ(ui.CalcFuncTion("NPIG", "NPIG"), 0);    // no such target
    // The two keys need not agree: NE's 4 less the two NXN pieces gives 2.
    EXPECT_EQ(ui.CalcFuncTion("NE", "NXN"), 2);
}

// The keys queued for the pieces the refill brings next.
List Queued() {
    // The pool's keys are copied, so a list taken earlier can be compared with the queue after a
    // further call.
    const auto& keys = game::PoolManager::instance->objPoolKeyStr;
    return List(keys.begin(), keys.end());
}

TEST(Targets, TypeFourTopsUpItsDeliveriesAndTypeSevenOneBigFish) {
    {
        BoardHarness board(Level(4, R"([{"H": 3}])"));
        GameUI& ui = board.ui();
        for (int col = 0; col < 3; ++col) board.PutPiece(0, col, "H");
        // Three H are wanted and three are on the board, so nothing is queued.
        ui.VNewObj();
        EXPECT_TRUE(Queued().empty());
        board.objArray().at(0, 2).Reset();
        ui.VNewObj();
        // Two H remain for a target of 3, and each call queues one. Just the board is counted and
        // not the queue, so calling twice gives two keys.
        ui.VNewObj();
        EXPECT_EQ(Queued(), (List{"H", "H"}));
    }
    BoardHarness fish(Level(7, R"([{"YU": 3}])"));
    GameUI& ui = fish.ui();
    fish.PutPiece(0, 0, "YU2");
    ui.currentCountLs = 2;
    ui.YUBuild();
    const List keys = Queued();
    ASSERT_FALSE(keys.empty());
    int big = 0;
    // This compares text, character by character: "YU3" sorts below "YU4" and "YU5" above it, so
    // the test for a big fish relies on sizes of one digit.
    for (const std::string& key : keys) big += key >= "YU4";
    EXPECT_EQ(big, 1);
    EXPECT_GE(keys.back(), "YU4");  // the big one ends the queue
    ui.YUBuild();                   // a fish key is queued already
    EXPECT_EQ(Queued(), keys);
}

TEST(Targets, TypeFourQueuesOneDeliveryATenthOfASecondAfterACountWithTooFewOnTheBoard) {
    BoardHarness board(Level(4, R"([{"H": 4}])"));
    GameUI& ui = board.ui();
    board.PutPiece(0, 0, "H");
    board.PutPiece(0, 1, "H");
    ui.RefreshTargetNumber_FlyEnd("H");  // 3 left, 2 on the board
    EXPECT_TRUE(Queued().empty());
    board.RunFor(0.15f);
    EXPECT_EQ(Queued(), List{"H"});
}

TEST(Targets, AMetTargetTakesItsLeftoversOffTheBoardAndItsObstacleTurnsStop) {
    // Under a roof of holes: no column refills.
    BoardHarness board(BoardHarness::LevelJson({.floor = "N N N\nX X X\nX X X\nX X X", .pieces = BoardHarness::Uniform(4, 3, "_"),
                                                .type = 9, .targets = R"([{"NJD": 1}, {"NQW": 1}, {"A": 5}])"}));
    ASSERT_TRUE(board.Settle());
    GameUI& ui = board.ui();
    // Row 0 is the bottom row, so this piece appears in the last line of the picture and the one
    // at row 2 in the line just under the holes.
    board.PutPiece(0, 2, "NJD");
    board.PutPiece(2, 0, "NJD");
    board.PutPiece(0, 1, "A");
    ASSERT_TRUE(board.level().isNQW);
    // The single delivery meets NQW, 1 to 0, and the level's flag for this obstacle drops in the
    // same call, without waiting for a later pass.
    ui.RefreshTargetNumber_FlyEnd("NQW");
    EXPECT_FALSE(board.level().isNQW);

    ui.RefreshTargetNumber_FlyEnd("NJD");
    // Meeting the target takes nothing off at once: both NJD are still there, and they go in a
    // delayed pass within the next 0.2 s. The A stays throughout, since its target of 5 is not
    // met.
    EXPECT_EQ(board.Picture(), ". . .\nNJD _ _\n_ _ _\n_ A NJD");
    board.RunFor(0.2f);
    EXPECT_EQ(board.Picture(), ". . .\n_ _ _\n_ _ _\n_ A _");
    EXPECT_TRUE(board.Pets().empty());  // taken off silently
    // The first pass asks for one drop in all, although it took two pieces off.
    EXPECT_EQ(board.DropRequests(), 1);
    board.RunFor(5);
    EXPECT_EQ(board.DropRequests(), 2);  // the second pass, 5 s later
    board.RunFor(5);
    // Another five seconds bring no further request, so the clearing ends after its second pass
    // and does not repeat for the rest of the level.
    EXPECT_EQ(board.DropRequests(), 2);
}

} // namespace
