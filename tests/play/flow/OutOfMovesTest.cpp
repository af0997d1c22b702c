// The watch over the board after the last move: when the out-of-moves offer opens, what it waits for
// and what it does not; a press with no move left bringing it back; and the idle snap that puts a
// nudged candy back on its cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "board_ui/GameUI.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"
#include "shell/MyUiManager.h"
#include "support/BoardHarness.h"

namespace {

using game::GameManager;
using game::Obj;
using game::ObjState;
using testsupport::BoardHarness;

// A settled board with one move left, a row special on 1,1.
BoardHarness::Setup LastMove() {
    return {.level = BoardHarness::KeysLevel(BoardHarness::Roofed("A B C\nB C*H A\nC A B"), {.floor = "", .moves = 1})};
}

// Spends the last move by hand at the current time and answers how long until the offer opens (-1:
// not within 6 s). `during` runs every frame until then, with the seconds since the move.
double OfferAfterLastMove(BoardHarness& b, const std::function<void(double)>& during = {}) {
    b.manager().ObjWait();
    const double from = engine::Clock::Time();
    if (!b.game().RunUntil([&] {
            if (during) during(engine::Clock::Time() - from);
            return b.Offer().open;
        }, 6))
        return -1;
    return engine::Clock::Time() - from;
}

TEST(OutOfMoves, TheOfferWaitsForTheEffectsThePlaneAndThePlainCandiesButNotForOtherPieces) {
    const struct {
        const char* name;
        std::function<void(BoardHarness&, double)> during;
        double opensAt;  // seconds after the move, -1 for never
    } cases[] = {
        {"a still board: 1.5 s and 0.2 s", {}, 1.7},
        {"an effect of 2 s still showing at 1.7 s: one wait of 0.5 s",
         [](BoardHarness&, double t) {
             if (t < 0.01) game::FxGeneration::instance->Fx_H_Skill({0, 0}, 0);
         },
         2.2},
        {"a plane flying until 2.25 s: tested every 0.1 s",
         [](BoardHarness& b, double t) { b.skills().skillXFlying = t < 2.25; }, 2.3},
        {"a plain candy moving until 2.5 s: tested every 0.5 s",
         [](BoardHarness& b, double t) { b.PieceAt(0, 0)->data.objState(t < 2.5 ? ObjState::MoveIng : ObjState::None); },
         2.7},
        {"a special moving the whole time", [](BoardHarness& b, double) { b.PieceAt(1, 1)->data.objState(ObjState::MoveIng); },
         1.7},
        {"a colour-bomb chain until 2 s: tested every 0.3 s",
         [](BoardHarness& b, double t) { b.skills().isCCSillIng = t < 2; }, 2.3},
        {"the last move won: the win check has ended", [](BoardHarness& b, double) { b.ui().bwins = false; }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness b(LastMove());
        ASSERT_TRUE(b.Settle());
        const double at = OfferAfterLastMove(b, [&](double t) {
            if (c.during) c.during(b, t);
        });
        if (c.opensAt < 0) {
            EXPECT_LT(at, 0);
            EXPECT_EQ(b.OpenPanel(), "");
        } else {
            EXPECT_NEAR(at, c.opensAt, 0.03);
            EXPECT_EQ(b.Offer().price, 200);
        }
        EXPECT_TRUE(b.manager().gamePaused);
    }
}

TEST(OutOfMoves, APressWithNoMoveLeftBringsTheOfferBackOncePerPress) {
    BoardHarness b(LastMove());
    ASSERT_TRUE(b.Settle());
    game::DatavelmoraManager::moveStep(0);  // out of moves, and the board not paused (the offer was closed)
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        b.Press(0, 0);
        b.RunFor(0.2f);  // held for a dozen frames
        EXPECT_TRUE(b.Offer().open);
        EXPECT_EQ(game::LoseBuyStepPanel::showCount, press);
        b.Release(0, 0);
        b.RunFor(0.1f);
        game::MyUiManager::GetUI(game::LoseBuyStepPanel::kUIName)->Close();
        b.RunFor(0.5f);
    }
    EXPECT_EQ(b.Offer().open, false);
    EXPECT_EQ(game::LoseBuyStepPanel::showCount, 2);
}

TEST(OutOfMoves, ANudgedCandyGoesBackToItsCellWithinTwoSecondsButNotWhileACandyMoves) {
    for (const bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "another candy moves" : "all at rest");
        BoardHarness b(LastMove());
        ASSERT_TRUE(b.Settle());
        Obj& nudged = *b.PieceAt(2, 2);
        const engine::Vec3 cell = game::DatavelmoraManager::GetPositionByRowCol(2, 2);
        nudged.transform().SetLocalPosition(cell + engine::Vec3{0.1f, 0.05f, 0});
        if (moving) b.PieceAt(0, 0)->data.objState(ObjState::MoveIng);
        b.RunFor(2.2f);
        const float off = engine::Vec3::Distance(nudged.transform().localPosition(), cell);
        if (moving) {
            EXPECT_GT(off, 0.1f);
        } else {
            EXPECT_LT(off, 0.001f);
        }
    }
}

} // namespace
