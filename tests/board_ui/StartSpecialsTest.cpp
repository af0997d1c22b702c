// The crown streak's specials flying onto the board at a level's start, the advert bubble that offers
// a colour bomb with ten moves left, and the fit of the display to wide and tall screens.
#include <gtest/gtest.h>

#include <cmath>

#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "bridge/velmorapaymanagers.h"
#include "data/UserData.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"
#include "platform/ui/RectTransform.h"
#include "support/BoardHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::DatavelmoraManager;
using game::GameManager;
using game::GameUI;
using game::SkilltarvinType;
using game::UserData;
using testsupport::BoardHarness;

// No refill, nothing matches, a move left. With few plain candies only the top row's A and B take a
// crown special (a special takes none); the second row's A A is made three by the A*H below its C*V.
// With plain candies the third row's A A is made three by the A above its C.
std::string Board(bool fewPlain) {
    // The first picture leaves just two plain candies among its sixteen cells, so a streak that
    // would send three specials runs out of places.
    const std::string picture = fewPlain ? "A B C*H D*V\n"
                                           "A*V A*H C*V D*H\n"
                                           "C*H D*V A*H B*V\n"
                                           "B*V C*H D*V A*H"
                                         : "A B C D\n"
                                           "C D A B\n"
                                           "A A C D\n"
                                           "B A D C";
    return BoardHarness::KeysLevel(BoardHarness::Roofed(picture), testsupport::Level(9, 20));
}

// Looks through five rows, one more than the pictures above have, and skips cells without a piece.
// Unlike the letter count on the board's picture, this one goes by the piece's own skill type.
int Specials(const BoardHarness& board, SkilltarvinType kind) {
    int n = 0;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col)
            if (const game::Obj* piece = board.PieceAt(row, col); piece && piece->data.skillType == kind) ++n;
    return n;
}

// The crown routine started by hand once the level's own start has passed (its tutorial timer found
// no crown flag): the times of its steps, from the start.
struct CrownRun {
    // One time for each icon, in the order in which they disappear.
    std::vector<double> iconsHidden;
    // Stays at -1 until the end of the sending is seen, and that also makes the loop keep only the
    // first such moment.
    double sendingEnds = -1;
    int iconsShown = 0;
    std::vector<engine::Vec3> iconAt;
};
// Sets the streak and the flag, starts the routine and then watches it frame by frame. It needs a
// settled board, or the level's own start could run the routine a second time.
CrownRun RunCrown(BoardHarness& board, int streak) {
    GameUI& ui = board.ui();
    UserData::DB_BraskCrownNumber(streak);
    GameManager::playCrown = true;
    // Taken right before the call, so the times in the result count from the routine's start and
    // not from the level's.
    const double t0 = engine::Clock::Time();
    ui.SendSkill();
    CrownRun run;
    for (const auto& icon : ui.SendSkillObj)
        if (icon->activeSelf()) {
            // Counted and located before any frame runs, since the icons disappear one after the
            // other later.
            ++run.iconsShown;
            run.iconAt.push_back(icon->transform().localPosition());
        }
    // Remembers which icons have gone, so each one gives a single time although it stays hidden
    // for the rest of the run.
    std::vector<bool> hidden(ui.SendSkillObj.size(), false);
    for (int frame = 0; frame < 240; ++frame) {
        // Single frames keep the measured times within about one frame of the real ones, which the
        // 0.02 s tolerances depend on.
        board.game().RunFrames(1);
        const double t = engine::Clock::Time() - t0;
        // Relies on the shown icons being the first ones in the list; the others are hidden from
        // the beginning and would be taken for finished.
        for (size_t i = 0; i < size_t(run.iconsShown); ++i)
            if (!hidden[i] && !ui.SendSkillObj[i]->activeSelf()) {
                hidden[i] = true;
                run.iconsHidden.push_back(t);
            }
        if (run.sendingEnds < 0 && !ui.bsendskilling) run.sendingEnds = t;
    }
    return run;
}

TEST(StartSpecials, TheCrownStreakSendsItsSpecialsOneByOneWhileTheBoardWaits) {
    struct Case {
        const char* name;
        bool fewPlain;
        int streak;
        std::vector<SkilltarvinType> sent;
        float meterDrop;
    };
    // In the last row a streak of 3 finds only two plain candies, so two specials fly, yet the
    // meter still drops by the full 0.45 of that streak.
    const std::vector<Case> cases = {
        {"streak 1", false, 1, {SkilltarvinType::V_SKILL}, 0.1f},
        {"streak 2", false, 2, {SkilltarvinType::V_SKILL, SkilltarvinType::L_SKILL}, 0.25f},
        {"streak 3, two candies", true, 3, {SkilltarvinType::V_SKILL, SkilltarvinType::L_SKILL}, 0.45f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(Board(c.fewPlain));
        ASSERT_TRUE(board.Settle());
        ASSERT_FALSE(board.DeadBoard()) << board.Picture();
        // The board with few plain candies already has V specials, so only the growth counts. It
        // has no L, which is why that kind is compared directly.
        const int linesBefore = Specials(board, SkilltarvinType::V_SKILL);
        const float meter = game::levelmanagersCandy::DropCreateSkill;
        const CrownRun run = RunCrown(board, c.streak);
        EXPECT_NEAR(meter - game::levelmanagersCandy::DropCreateSkill, c.meterDrop, 1e-5f);
        // The flag is used up by the routine, so the same streak is not sent twice in one level.
        EXPECT_FALSE(GameManager::playCrown);
        ASSERT_EQ(run.iconsShown, int(c.sent.size()));
        ASSERT_EQ(run.iconsHidden.size(), c.sent.size());
        // The first icon goes after 1.0 s and the second after 1.2 s.
        for (size_t i = 0; i < c.sent.size(); ++i) EXPECT_NEAR(run.iconsHidden[i], 1.0 + 0.2 * double(i), 0.02) << i;
        // For one special this is 0.8 + 0.2 + 0.5 = 1.5 s and for two 1.7 s: the board stays
        // locked for another half second after the last icon has gone.
        EXPECT_NEAR(run.sendingEnds, 0.8 + 0.2 * double(c.sent.size()) + 0.5, 0.02);
        // A single icon sits in the middle at x = 0, while two are spread to -32 and 45 at the
        // same height.
        if (c.sent.size() == 1) {
            EXPECT_EQ(run.iconAt[0], engine::Vec3(0, 52, 0));
        }
        if (c.sent.size() == 2) {
            EXPECT_EQ(run.iconAt[0], engine::Vec3(-32, 52, 0));
            EXPECT_EQ(run.iconAt[1], engine::Vec3(45, 52, 0));
        }
        ASSERT_TRUE(board.RunUntilStill());
        EXPECT_EQ(Specials(board, SkilltarvinType::V_SKILL) - linesBefore, 1);
        EXPECT_EQ(Specials(board, SkilltarvinType::L_SKILL), c.streak >= 2 ? 1 : 0);
    }
}

TEST(StartSpecials, NoCrownSpecialsWithoutTheStreakOrTheStartPanelsFlag) {
    // Each pass lacks one of the two conditions: first a streak of 2 without the flag, then the
    // flag with a streak of 0.
    for (const bool flag : {false, true}) {
        BoardHarness board(Board(false));
        ASSERT_TRUE(board.Settle());
        UserData::DB_BraskCrownNumber(flag ? 0 : 2);
        GameManager::playCrown = flag;
        const float meter = game::levelmanagersCandy::DropCreateSkill;
        // Asked directly for its list, the board must return none and also leave the drop meter
        // alone, because the drop belongs to specials that are really sent.
        EXPECT_TRUE(board.ui().GetSendSkill().empty());
        EXPECT_EQ(game::levelmanagersCandy::DropCreateSkill, meter);
    }
}

TEST(StartSpecials, TheBoardTakesNoTouchWhileTheSpecialsFly) {
    BoardHarness board(Board(false));
    ASSERT_TRUE(board.Settle());
    UserData::DB_BraskCrownNumber(1);
    GameManager::playCrown = true;
    board.ui().SendSkill();
    // The lock is set inside the call, before a frame has run, so no touch can slip in between.
    EXPECT_TRUE(board.ui().bsendskilling);
    EXPECT_FALSE(board.Playable());
    ASSERT_TRUE(board.WaitUntilPlayable());
    EXPECT_FALSE(board.ui().bsendskilling);
}

TEST(StartSpecials, TheCrownSpecialsStartOnTheirOwnAfterTheLevelsStartWithoutATutorial) {
    BoardHarness board(Board(false));
    // Set before the level's start has run, and the board is deliberately not settled: the routine
    // has to find the streak and the flag by itself when its timer fires, between 1.2 and 1.5 s.
    UserData::DB_BraskCrownNumber(1);
    GameManager::playCrown = true;
    board.RunFor(1.2f);
    EXPECT_FALSE(board.ui().SendSkillObjX->activeSelf());
    board.RunFor(0.3f);
    EXPECT_TRUE(board.ui().SendSkillObjX->activeSelf());
    EXPECT_TRUE(board.ui().bsendskilling);
}

// ---- the advert bubble

struct Bubble {
    // Members are built in this order and destroyed in reverse, so the phone is there before the
    // board and still there when the board goes.
    testsupport::PhoneSide phone;
    // Optional because the board can be built only in the constructor's body, after the phone has
    // been told whether videos are ready.
    std::optional<BoardHarness> board;
    explicit Bubble(bool videos = true, const std::string& targets = R"([{"A": 10}])", int type = 9) {
        phone.Videos(videos);
        board.emplace(phone.Before(BoardHarness::Setup{.level = BoardHarness::KeysLevel(
                                                           BoardHarness::Roofed("A B C D\nC D A B\nA A C D\nB A D C"),
                                                           testsupport::Level(type, 20, targets))}));
        // An EXPECT, since the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(board->Settle());
    }
    GameUI& ui() { return board->ui(); }
    // A move spent with `left` moves remaining after it, the pointer last at a cell.
    void MoveTo(int left) {
        // Sets one move more than wanted and lets ObjWait() spend it, so MoveTo(10) goes from 11
        // to 10 as a real move would. The press and release only give the bubble a point to grow
        // from.
        DatavelmoraManager::moveStep(left + 1);
        board->Press(1, 1);
        board->Release(1, 1);
        board->game().RunFrames(2);
        board->manager().ObjWait();
        board->game().RunFrames(2);
    }
};

TEST(AdvertBubble, ItShowsAtExactlyTenMovesLeftWithAVideoReady) {
    struct Case {
        const char* name;
        bool videos;
        std::vector<int> moves;
        bool shown;
    };
    // The second row jumps from 11 to 9 and shows that ten must be met exactly. The third passes
    // ten without a video, and nothing is made up for at nine.
    const std::vector<Case> cases = {
        {"ten left", true, {10}, true},
        {"eleven, then nine", true, {11, 9}, false},
        {"ten left, no video", false, {10, 9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bubble b(c.videos);
        for (int left : c.moves) b.MoveTo(left);
        EXPECT_EQ(b.ui().AdFreeC_SkillShown(), c.shown);
    }
    // A single target with one piece left offers nothing.
    Bubble single(true, R"([{"D": 1}])", 1);
    // Makes sure that the one target really stands at 1, or the missing bubble could have another
    // cause.
    ASSERT_EQ(single.ui().targetItemTemplate->numberint, 1);
    single.MoveTo(10);
    EXPECT_FALSE(single.ui().AdFreeC_SkillShown());
}

TEST(AdvertBubble, ItGrowsOutOfTheTouchedPointAndSettlesInItsPlace) {
    Bubble b;
    b.MoveTo(10);
    ASSERT_TRUE(b.ui().AdFreeC_SkillShown());
    // The animation works on the first child; the object around it is only switched on and off.
    engine::GameObject& bubble = *b.ui().AdFreeC_SkillObj->children()[0];
    EXPECT_LT(bubble.transform().localScale().x, 0.5f);
    EXPECT_NE(engine::RectTransform::Ensure(bubble).anchoredPosition(), engine::Vec2(0, 0));
    // The bubble overshoots: shortly after the start it is at about 1.5 times its size, and then
    // it shrinks back to 1.
    b.board->RunFor(0.27f);
    EXPECT_NEAR(bubble.transform().localScale().x, 1.5f, 0.05f);
    b.board->RunFor(1);
    EXPECT_NEAR(bubble.transform().localScale().x, 1, 1e-4f);
    EXPECT_NEAR(engine::RectTransform::Ensure(bubble).anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(engine::RectTransform::Ensure(bubble).anchoredPosition().y, 0, 1e-3f);
    // A second offer while it shows changes nothing.
    b.ui().ShowAdFreeC_SkillObj({10, 10});
    // A restarted animation would begin small again, so a scale still at 1 shows that the second
    // call was ignored.
    EXPECT_NEAR(bubble.transform().localScale().x, 1, 1e-4f);
}

TEST(AdvertBubble, OnThePhoneTheWatchedVideoGivesOneColourBombAndASecondCallbackNothing) {
    Bubble b;
    b.MoveTo(10);
    // Counted beforehand, so the checks below see just what the video adds.
    const int bombs = Specials(*b.board, SkilltarvinType::C_SKILL);
    const auto before = b.board->Picture();
    // Lets the bubble finish growing, so the click meets it at its final size and place.
    b.board->RunFor(1);
    ASSERT_TRUE(b.board->ClickUi("ClickAdFreeC_Skill"));
    EXPECT_EQ(b.board->Picture(), before);  // the press reached no piece
    EXPECT_EQ(b.phone.Calls("ShowAdVideo"), 1);
    b.phone.Watched();
    // The reward appears on the board in the frame after the callback.
    b.board->game().RunFrames(1);
    EXPECT_EQ(Specials(*b.board, SkilltarvinType::C_SKILL), bombs + 1);
    EXPECT_FALSE(b.ui().AdFreeC_SkillShown());
    // A repeated callback finds the offer already used, so the count stays at one more than
    // before.
    b.phone.Watched();
    b.board->game().RunFrames(1);
    EXPECT_EQ(Specials(*b.board, SkilltarvinType::C_SKILL), bombs + 1);
}

TEST(AdvertBubble, TheWinHidesIt) {
    Bubble b;
    b.MoveTo(10);
    ASSERT_TRUE(b.ui().AdFreeC_SkillShown());
    // Called directly in place of a real win, so the bubble's disappearance comes from this step
    // alone.
    b.ui().TargetEnd();
    EXPECT_FALSE(b.ui().AdFreeC_SkillShown());
}

// ---- the screen fit

TEST(ScreenFit, WideScreensScaleTheBackgroundAndTallOnesMoveTheTopBar) {
    struct Case {
        engine::Vec2 screen;
        bool topMoves;
        float scale;
    };
    // The third screen is only just wide enough: 1080 / 1920 = 0.5625 gives a scale of 1.000725,
    // which the tolerance of 0.0001 can still tell from 1. The fourth, at 0.75, gives 1.2726.
    const std::vector<Case> cases = {
        {{1080, 2160}, true, 1},
        {{1080, 2100}, true, 1},
        {{1080, 1920}, false, (1080.0f / 1920.0f - 0.562f) * 1.45f + 1},
        {{1536, 2048}, false, (0.75f - 0.562f) * 1.45f + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.y);
        BoardHarness board(BoardHarness::Setup{.level = Board(false), .screen = c.screen});
        board.RunFor(0.2f);
        // At 0.562 or narrower the background keeps its size, whatever the formula would give;
        // below the limit it would shrink.
        const float s = c.screen.x / c.screen.y > 0.562f ? c.scale : 1;
        EXPECT_NEAR(board.ui().bgimage->transform().localScale().x, s, 1e-4f);
        // The drop is a fixed distance, the same for 2100 and 2160, and the two wider screens must
        // not show it.
        EXPECT_EQ(board.ui().toptrs->anchoredPosition() == engine::Vec2(0, -GameUI::kTallTopBarDrop), c.topMoves);
    }
}

} // namespace
