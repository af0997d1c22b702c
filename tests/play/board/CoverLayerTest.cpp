// The cover layer: covers on floored cells with the picture of their kind, hits once per removal id
// and move, layered covers, curtains, locks, and what a piece does when its cover goes.
#include <gtest/gtest.h>

#include "LevelJsonEdit.h"

#include "play/board/GridvelmoraGeneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/Fx_ChuangLian.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/anim/SkeletonAnimation.h"
#include "support/BoardHarness.h"

namespace {

using game::TopObj;
using testsupport::BoardHarness;
using List = std::vector<std::string>;
using Counts = std::vector<std::pair<std::string, int>>;

// key|type|clearorderindex|s_ResName|s_Anim|b_Ground|b_DownMatch|b_RemoveBySkill|b_RemoveByGroundSkill|b_SelectByC|s_NextLevel|s_SoundName
std::pair<std::string, std::string> Cover(const std::string& key, int type, const std::string& next = "") {
    return {"DataGameTop", key + "|" + std::to_string(type) + "|20|x||0|0|0|1|0|" + next + "|"};
}

std::string Sprite(const TopObj& cover) {
    const engine::SpriteRenderer* img = cover.Img();
    return img && img->sprite() ? img->sprite()->name : "";
}

TEST(CoverLayer, CoversLieOnFlooredCellsAndShowTheirKindFromTheStart) {
    BoardHarness board({.level = BoardHarness::LevelJson({.floor = "X X X X\nX X X N",
                                                          .cover = "B B1 NHTOP NTS\nNWK NTS1 AX B",
                                                          .pieces = BoardHarness::Uniform(2, 4, "_")}),
                        .rows = {Cover("NTS", 3), Cover("NTS1", 3), Cover("NWK", 3), Cover("AX", 3)}});
    EXPECT_EQ(board.Picture(), "_[B] _[B1] _[NHTOP] _[NTS]\n_[NWK] _[NTS1] _[AX] .");
    const game::TopvelmoraGeneration& covers = board.covers();
    const struct {
        int row, col;
        std::string sprite;
    } wants[] = {{1, 0, "cover_ice1"}, {1, 1, "cover_ice2"}, {1, 2, "cover_grass"}, {1, 3, "cover_55"},
                 {0, 0, "cover_54"},   {0, 1, "cover_56"},   {0, 2, ""}};  // "AX" keeps the template's
    for (const auto& w : wants) EXPECT_EQ(Sprite(*covers.TopObjAt(w.row, w.col)), w.sprite) << w.row << "," << w.col;
    EXPECT_EQ(covers.TopObjAt(1, 2)->gameObject().name(), "NHTOP");
    EXPECT_TRUE(covers.TopObjAt(1, 0)->b_RemoveBySkill);
    EXPECT_EQ(covers.TopParent->ChildCount(), 7);  // none over the hole
}

TEST(CoverLayer, ALayeredCoverTakesOneHitPerLayerAndReportsEachKey) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X X", .cover = "B1 N", .pieces = "_ _", .targets = R"([{"B1": 5}, {"B": 5}])"}));
    game::Obj& piece = board.PutPiece(0, 0, "A");
    piece.data.drop = false;
    piece.data.objState(game::ObjState::MoveIng);
    game::TopvelmoraGeneration& covers = board.covers();
    covers.DesTopObj(0, 0, "1", false);
    EXPECT_EQ(board.Targets(), (Counts{{"B1", 4}, {"B", 5}}));
    EXPECT_EQ(board.Picture(), "A[B] _");
    EXPECT_EQ(Sprite(*covers.TopObjAt(0, 0)), "cover_ice1");
    EXPECT_FALSE(board.removal().removeDesCor);  // no match test: it would have asked for a pass
    EXPECT_FALSE(piece.data.drop);

    covers.DesTopObj(0, 0, "2", false);
    EXPECT_EQ(board.Targets(), (Counts{{"B1", 4}, {"B", 4}}));
    EXPECT_EQ(board.Picture(), "A _");
    EXPECT_EQ(piece.data.objState(), game::ObjState::None);
    EXPECT_TRUE(piece.data.drop);  // read again from the piece table
    EXPECT_TRUE(board.removal().removeDesCor.Running());  // the freed piece was tested

    // The ice breaks for a second under the effects, then nothing is left.
    const game::FxGeneration& fx = *game::FxGeneration::instance;
    ASSERT_EQ(board.Effects().size(), 1u);
    EXPECT_EQ(board.Effects()[0].object->GetComponent<engine::SpriteRenderer>()->sprite()->name, "cover_ice1");
    board.RunFor(0.9f);
    EXPECT_FALSE(fx.checkFxingisNull());
    board.RunFor(0.2f);
    EXPECT_TRUE(fx.checkFxingisNull());
    covers.DesTopObj(0, 0, "3", false);  // no cover left: nothing
    covers.DesTopObj(0, 5, "3", false);
    EXPECT_EQ(board.Targets(), (Counts{{"B1", 4}, {"B", 4}}));
}

TEST(CoverLayer, GrassBreaksForTwoSecondsAndAWaitingPieceKeepsWaiting) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X", .cover = "NHTOP"}));
    game::Obj& piece = board.PutPiece(0, 0, "C");
    piece.data.objState(game::ObjState::WaitRemove);
    board.covers().DesTopObj(0, 0, "", false);
    EXPECT_EQ(board.Picture(), "C");
    EXPECT_EQ(piece.data.objState(), game::ObjState::WaitRemove);
    const game::FxGeneration& fx = *game::FxGeneration::instance;
    EXPECT_FALSE(fx.checkFxingisNull());
    board.RunFor(1.9f);
    EXPECT_FALSE(fx.checkFxingisNull());
    board.RunFor(0.2f);
    EXPECT_TRUE(fx.checkFxingisNull());
    EXPECT_TRUE(board.Still());  // a piece left waiting (a special waiting to fire) holds nothing up
}

TEST(CoverLayer, AMatchHitsACoverBesideItOncePerRemovalIdAndMove) {
    {
        BoardHarness board(BoardHarness::LevelJson({.floor = "X X X\nX X X", .cover = "N B1 N\nN N N",
                                                    .pieces = BoardHarness::Uniform(2, 3, "_"), .targets = R"([{"B1": 5}, {"B": 5}])"}));
        game::TopvelmoraGeneration& covers = board.covers();
        // Three pieces of one match beside the cover share the match's id.
        for (auto [r, c] : {std::pair{1, 0}, {0, 1}, {1, 2}}) covers.DesTopObj(covers.IsTopGround(r, c), "0", false);
        EXPECT_EQ(board.Targets(), (Counts{{"B1", 4}, {"B", 5}}));
        covers.DesTopObj(covers.IsTopGround(1, 0), "1", false);  // another match of the move
        EXPECT_EQ(board.Targets(), (Counts{{"B1", 4}, {"B", 4}}));
        EXPECT_EQ(board.Picture(), "_ _ _\n_ _ _");
    }
    BoardHarness again(BoardHarness::LevelJson({.floor = "X X", .cover = "B1 N", .targets = R"([{"B1": 5}, {"B": 5}])"}));
    game::TopvelmoraGeneration& layer = again.covers();
    layer.DesTopObj(layer.IsTopGround(0, 1), "0", false);
    layer.DesTopObj(layer.IsTopGround(0, 1), "0", false);
    EXPECT_EQ(again.Targets(), (Counts{{"B1", 4}, {"B", 5}}));
    layer.Clear();  // a new move: the ids start again
    layer.DesTopObj(layer.IsTopGround(0, 1), "0", false);
    EXPECT_EQ(again.Targets(), (Counts{{"B1", 4}, {"B", 4}}));
}

TEST(CoverLayer, AHitWithTheEmptyIdIsNeverRemembered) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X X", .cover = "B1 N", .targets = R"([{"B1": 5}, {"B": 5}])"}));
    board.covers().DesTopObj(0, 0, "", false);
    board.covers().DesTopObj(0, 0, "", false);
    EXPECT_EQ(board.Targets(), (Counts{{"B1", 4}, {"B", 4}}));
}

TEST(CoverLayer, MatchesBesideACellHitItsCoversLeftRightAboveBelow) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X X X X\nX X X X\nX X X X", .cover = "N NHTOP N N\nB N B1 N\nN B N N"}));
    const game::TopvelmoraGeneration& covers = board.covers();
    std::vector<std::pair<int, int>> cells;
    for (const auto& cover : covers.IsTopGround(1, 1)) cells.push_back({int(cover->top.Position.x), int(cover->top.Position.y)});
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 0}, {1, 2}, {2, 1}, {0, 1}}));
    EXPECT_TRUE(covers.IsTopGround(1, 0).empty());  // covered
    EXPECT_TRUE(covers.IsTopGround(0, 3).empty());  // nothing beside it
    EXPECT_EQ(covers.IsTopGround(1, 3).size(), 1u);
    EXPECT_TRUE(covers.IsTopGround(-1, 1).empty());
}

TEST(CoverLayer, ACurtainLosesItsLowestSegmentPerHitThenItsHead) {
    BoardHarness board({.level = BoardHarness::LevelJson({.floor = "X X\nX X\nX X\nX X",
                                                          .cover = "N CL1\nN CL2\nN CL2\nN N",
                                                          .pieces = BoardHarness::Uniform(4, 2, "_"),
                                                          .targets = R"([{"CL2": 5}])"}),
                        .rows = {Cover("CL1", 3), Cover("CL2", 3)}});
    game::TopvelmoraGeneration& covers = board.covers();
    TopObj& head = *covers.TopObjAt(3, 1);
    ASSERT_TRUE(head.chuangLian);
    EXPECT_EQ(head.chuangLian->gameObject().parent(), &head.gameObject());
    EXPECT_EQ(head.chuangLian->length, 3);
    ASSERT_EQ(head.chuangLian->downTop.size(), 2u);
    EXPECT_EQ(head.chuangLian->downTop[0].Get(), covers.TopObjAt(2, 1));  // topmost first
    EXPECT_EQ(Sprite(head), "");
    EXPECT_EQ(covers.RemoveChuangLian(1, 1), &head);
    EXPECT_EQ(covers.RemoveChuangLian(0, 1), nullptr);

    covers.DesTopObj(covers.IsTopGround(1, 0), "a", false);
    EXPECT_EQ(board.Picture(), "_ _[CL1]\n_ _[CL2]\n_ _\n_ _");
    covers.DesTopObj(covers.IsTopGround(2, 0), "a", false);  // the whole curtain counts an id once
    EXPECT_EQ(board.Picture(), "_ _[CL1]\n_ _[CL2]\n_ _\n_ _");
    covers.DesTopObj(covers.IsTopGround(2, 0), "b", false);
    EXPECT_EQ(board.Picture(), "_ _[CL1]\n_ _\n_ _\n_ _");
    EXPECT_EQ(board.Targets(), (Counts{{"CL2", 3}}));
    EXPECT_EQ(head.chuangLian->length, 1);

    board.PutPiece(3, 1, "D").data.drop = false;
    EXPECT_FALSE(board.removal().removeDesCor);
    covers.DesTopObj(covers.IsTopGround(3, 0), "c", false);
    EXPECT_EQ(board.Picture(), "_ D\n_ _\n_ _\n_ _");  // the head's cell is free at once
    EXPECT_TRUE(board.objArray().at(3, 1)->data.drop);
    EXPECT_TRUE(board.removal().removeDesCor.Running());  // the freed piece was tested
    EXPECT_TRUE(board.grid().floorObjArray.at(3, 1));
    const engine::Ref<TopObj> gone = &head;
    board.RunFor(0.9f);
    EXPECT_TRUE(gone);  // the head goes a second later
    board.RunFor(0.2f);
    EXPECT_FALSE(gone);
}

// The shipped curtain: its skeleton shows the curtain's length and plays each shortening; the piece
// the head held falls once the head has gone.
TEST(CoverLayer, ACurtainOfTwoPlaysEachHitAndItsHeadsPieceFallsWhenItGoes) {
    // One column with holes above it: nothing new comes in, and the head's piece cannot fall yet.
    BoardHarness board(BoardHarness::LevelJson({.floor = "N\nX\nX\nX", .cover = "N\nCL1\nCL\nN", .pieces = "_\nB\n_\nE"}));
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(board.Picture(), ".\nB[CL1]\n_[CL]\nE");
    game::TopvelmoraGeneration& covers = board.covers();
    TopObj& head = *covers.TopObjAt(2, 0);
    ASSERT_TRUE(head.chuangLian && head.chuangLian->skeletonAnimation);
    engine::SkeletonAnimation& skeleton = *head.chuangLian->skeletonAnimation;
    const auto playing = [&] { return skeleton.GetCurrent(0)->animationName(); };
    EXPECT_EQ(skeleton.skeletonData()->name(), "velmorachuanglian");
    EXPECT_EQ(playing(), "02_static");

    covers.DesTopObj({covers.TopObjAt(1, 0)}, "a", false);  // a hit from beside
    EXPECT_EQ(playing(), "02");
    EXPECT_EQ(head.chuangLian->length, 1);
    EXPECT_EQ(board.Picture(), ".\nB[CL1]\n_\nE");  // the segment's cover went
    board.RunFor(0.5f);
    EXPECT_EQ(playing(), "01_static");
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Picture(), ".\nB[CL1]\n_\nE");  // held by the head

    covers.DesTopObj({&head}, "b", false);
    EXPECT_EQ(playing(), "01");
    EXPECT_EQ(covers.TopObjAt(2, 0), nullptr);  // the head's cell is free at once
    const engine::Ref<TopObj> gone = &head;
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Picture(), ".\n_\nB\nE");  // the freed piece fell
    board.RunFor(1.0f);
    EXPECT_FALSE(gone);
}

TEST(CoverLayer, ALockTakesNoHitFromBesideAndStaysWhenHitOnItsCell) {
    // A lock that needs two tokens: one hit on its cell counts one of them.
    BoardHarness board({.level = boardtest::Edited(BoardHarness::LevelJson({.floor = "X X", .cover = "NSUOX1 N", .pieces = "_ _",
                                                                            .targets = R"([{"NSUOX1": 5}])"}),
                                                   [](engine::Json& j) { j["settings"]["suodata"] = {{{"NSUOX1", "2-0-0"}}}; }),
                        .rows = {Cover("NSUOX1", 4)}});
    game::TopvelmoraGeneration& covers = board.covers();
    ASSERT_EQ(covers.ListNSUOXA.size(), 1u);
    ASSERT_EQ(covers.IsTopGround(0, 1).size(), 1u);
    covers.DesTopObj(covers.IsTopGround(0, 1), "0", false);
    EXPECT_EQ(board.Targets(), (Counts{{"NSUOX1", 5}}));
    covers.DesTopObj(0, 0, "1", false);
    EXPECT_EQ(board.Targets(), (Counts{{"NSUOX1", 4}}));
    EXPECT_EQ(board.Picture(), "_[NSUOX1] _");
}

TEST(CoverLayer, UncoveringACherryCollectsItOnlyOnCherryLevels) {
    for (int type : {3, 9}) {
        SCOPED_TRACE(type);
        BoardHarness board(BoardHarness::LevelJson(
            {.floor = "X X", .cover = "B N", .pieces = "J @", .type = type, .targets = R"([{"J": 0}])"}));
        game::Obj& cherry = board.PutPiece(0, 0, "J");
        cherry.data.objState(game::ObjState::MoveIng);
        board.covers().DesTopObj(0, 0, "", false);
        if (type == 3) {
            EXPECT_EQ(board.PieceAt(0, 0), nullptr);  // collected, and not tested after it left
            EXPECT_EQ(board.Credits(), List{"3 - - 0"});
            // The cover counts as a delivery too, which meets the target: the win begins.
            EXPECT_EQ(board.Sounds(), (List{"rw1", "caocrush", "obj_cherry_out"}));
            EXPECT_FALSE(board.removal().removeDesCor);
        } else {
            EXPECT_EQ(board.PieceAt(0, 0), &cherry);
            EXPECT_EQ(cherry.data.objState(), game::ObjState::None);
            EXPECT_TRUE(board.Credits().empty());
            EXPECT_TRUE(board.removal().removeDesCor.Running());  // tested
        }
    }
}

TEST(CoverLayer, BreakingTheCoverOfADrillStampsItsLastHit) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X X", .cover = "B1 N"}));
    game::Obj& drill = board.PutPiece(0, 0, "NJD");
    board.RunFor(0.5f);
    board.covers().DesTopObj(0, 0, "1", false);
    EXPECT_EQ(drill.data.jdremovetime, double(engine::Clock::GameMs()));
    EXPECT_GT(drill.data.jdremovetime, 0);
}

} // namespace
