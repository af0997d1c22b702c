// The obstacles' turn after every move: an unwrapped parcel ("NDL2") wraps itself again ("NDL1") at
// the first move more than 5 s after it was unwrapped, and at the latest at the second move after.
#include <gtest/gtest.h>

#include <string>

#include "play/board/levelmanagersCandy.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardHarness.h"

namespace {

using game::SkilltarvinType;
using testsupport::BoardHarness;
using testsupport::Level;

// A parcel walled in by blockers (no match reaches it), and candies where a swap of 0,3 with 1,3 lines up.
const std::string kBoard = "NDL1 NK C D B\nNK B D C D\nC D B A B\nD C A B A";

std::string Shown(const game::Obj& piece) { return piece.img && piece.img->sprite() ? piece.img->sprite()->name : "-"; }

TEST(MoveTurns, AnUnwrappedParcelWrapsAgainAtTheFirstMoveFiveSecondsOnOrAtTheSecondMove) {
    const struct {
        const char* name;
        float waitBeforeMove;
        bool wrappedAfterFirst;
    } cases[] = {
        {"3 s before the move: after the second move", 3, false},
        {"6 s before the move: at that move", 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board({.level = BoardHarness::KeysLevel(kBoard, Level(9, 20, R"([{"NDL1": 9}, {"C": 99}])")),
                            .rows = {{"DataGameObj", "NK|20|NK||||100|0|0|0|0|0|0|0|0|||"}}});
        ASSERT_EQ(board.LoadErrorText(), "");
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.level().isDL);
        ASSERT_TRUE(board.HitAt(3, 0, SkilltarvinType::H_SKILL, "h1"));
        const engine::Ref<game::Obj> parcel = board.PieceAt(3, 0);
        ASSERT_TRUE(parcel);
        ASSERT_EQ(parcel->data.key, "NDL2");
        const int unwrappedType = parcel->data.type;
        EXPECT_EQ(unwrappedType, 116);
        board.RunFor(c.waitBeforeMove);
        ASSERT_TRUE(board.Swap(0, 3, 1, 3));
        ASSERT_TRUE(board.RunUntilStill(6));
        ASSERT_TRUE(parcel) << board.Picture();
        EXPECT_EQ(parcel->data.key, c.wrappedAfterFirst ? "NDL1" : "NDL2");
        if (!c.wrappedAfterFirst) {
            const auto move = board.FindMove();
            ASSERT_TRUE(move.has_value());
            ASSERT_TRUE(board.Swap(*move));
            ASSERT_TRUE(board.RunUntilStill(6));
            ASSERT_TRUE(parcel) << board.Picture();
            EXPECT_EQ(parcel->data.key, "NDL1");
        }
        // Wrapped again: its key and picture, not its type.
        EXPECT_EQ(Shown(*parcel), "piece_133");
        EXPECT_EQ(parcel->data.type, unwrappedType);
        EXPECT_EQ(parcel->dltime, -20000);
    }
}

} // namespace
