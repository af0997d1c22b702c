// The level start panel: its advert start, the pre-level boosters' slots and their one-time unlock, a
// timed booster's count-down, the crown streak, what Play and the close button do, the lives a start
// spends, and the specials the chosen boosters put on the board.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "board_ui/BuySkillPanel.h"
#include "board_ui/GameUI.h"
#include "board_ui/HandBtClickGuide.h"
#include "board_ui/PanelTestSupport.h"
#include "board_ui/PlayPanel.h"
#include "board_ui/PlayPropsItem.h"
#include "board_ui/VictoryGift.h"
#include "bridge/velmorapaymanagers.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "play/board/DatavelmoraManager.h"
#include "play/flow/GameManager.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"
#include "support/PhoneSide.h"

namespace {

using game::MyUiManager;
using game::PlayPanel;
using game::PlayPropsItem;
using game::PlayPropsSkvelmoraillType;
using game::UserData;
using paneltest::At;
using paneltest::Specials;
using testsupport::BoardHarness;

// Opens the panel and lets the board run for the settle time. Tests that look at the first moments
// of an animation or a count-down pass 0.02 or 0.05 s instead of the default.
PlayPanel* OpenStart(BoardHarness& board, float settle = 0.4f) {
    PlayPanel* panel = MyUiManager::OpenUI<PlayPanel>();
    board.RunFor(settle);
    return panel;
}

void Close(PlayPanel* panel) { MyUiManager::CloseUI(panel); }

// A missing object counts as not shown. Only the object's own active flag is read, so a hidden
// parent makes no difference.
bool Shows(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

// One function both reads and changes the stock: with false and 0 it leaves the number as it is
// and returns it.
int Stock(int slot) { return UserData::DB_PlayPropsSkill(PlayPropsSkvelmoraillType(slot), false, 0); }
// The changing call takes a difference, not a new total, so the present stock is subtracted first:
// from 1 to 3 it passes 2, and from 3 to 1 it passes -2.
void SetStock(int slot, int n) { UserData::DB_PlayPropsSkill(PlayPropsSkvelmoraillType(slot), true, n - Stock(slot)); }

std::string Scene() { return engine::SceneManager::ActiveSceneName(); }

TEST(StartPanel, TheAdvertStartShowsAboveLevelThreeWhenAVideoIsReady) {
    // Levels 3 and 4 with a video ready sit on both sides of the limit, level 4 without one shows
    // that the level alone is not enough, and 30 that the offer goes on at higher levels.
    const struct {
        int level;
        bool ready, advert;
    } cases[] = {{3, true, false}, {4, true, true}, {4, false, false}, {30, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.ready ? ", video ready" : ""));
        // The board itself stays on level 1 in each case; the panel takes its level from the
        // selected level stored below.
        BoardHarness board(At(1));
        UserData::DB_PassLevel(c.level);
        UserData::DB_SelectLevel(c.level);
        paneltest::VideoReady(c.ready);
        PlayPanel* panel = OpenStart(board);
        EXPECT_EQ(panel->levelText->text(), "Level " + std::to_string(c.level));
        EXPECT_EQ(Shows(panel->adBt), c.advert);
        // The content moves to make room for the advert button, and without the button it has to
        // be back at 0.
        EXPECT_EQ(panel->panelRect->anchoredPosition().y, c.advert ? PlayPanel::kAdContentY : 0);
        // The hand guide and the advert button exclude each other: where one is on, the other is
        // off.
        EXPECT_EQ(panel->handGuide->enabled(), !c.advert);
    }
}

TEST(StartPanel, ThePreLevelBoostersUnlockOnceAtPassLevelElevenWithOneOfEach) {
    BoardHarness board(At(1));
    UserData::DB_PassLevel(11);
    UserData::DB_SelectLevel(11);
    // The short settle time is part of the timing below, which counts from the opening.
    PlayPanel* panel = OpenStart(board, 0.05f);
    // Called without an argument the function reads the state, and with true, as in the tests
    // below, it sets it.
    EXPECT_TRUE(UserData::DB_PlayPropsSkill_OpenState());
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Stock(slot), 1) << slot;
    EXPECT_TRUE(Shows(panel->maskObj));
    EXPECT_TRUE(Shows(panel->adBt));  // forced, though no video is ready
    EXPECT_TRUE(Shows(panel->RemarkSelectSkill));
    // Each lock grows to 1.5 over 0.8 s, then shrinks away over 0.3 s, and the slot shows its gift.
    const PlayPropsItem& slot = *panel->playPropsItems[0];
    // At 0.05 + 0.7 = 0.75 s the growth is almost over, so the scale is within 0.05 of its peak
    // and the lock is still there.
    board.RunFor(0.7f);  // 0.75 s after the opening
    EXPECT_NEAR(slot.lockObj->transform().localScale().x, 1.5f, 0.05f);
    EXPECT_TRUE(Shows(slot.lockObj));
    // Now 1.15 s have passed, just beyond the 0.8 + 0.3 = 1.1 s that growing and shrinking take
    // together.
    board.RunFor(0.4f);
    EXPECT_FALSE(Shows(slot.lockObj));
    EXPECT_TRUE(Shows(slot.numObj));
    EXPECT_EQ(slot.numText->text(), "1");

    panel->CloseMask();
    EXPECT_FALSE(Shows(panel->maskObj));
    Close(panel);
    board.RunFor(0.1f);
    // The returned pointer is not kept: the checks below go on reading the first one, so they rely
    // on a closed panel being opened again as the same object.
    OpenStart(board);  // no second gift, the slots are plain
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Stock(s), 1) << s;
    // The forced advert button belongs to the unlock only. On a plain opening it follows the video
    // again, and none is ready.
    EXPECT_FALSE(Shows(panel->adBt));
    EXPECT_FALSE(Shows(panel->playPropsItems[1]->lockObj));
}

TEST(StartPanel, AFirstShowPastTheUnlockLevelUnlocksWithoutAGiftAndBeforeItTheSlotsStayLocked) {
    // The two values lie on either side of 11, the level that brings the gift, so in both cases
    // the stock has to stay at 0.
    for (const int pass : {10, 12}) {
        SCOPED_TRACE("pass level " + std::to_string(pass));
        BoardHarness board(At(1));
        UserData::DB_PassLevel(pass);
        // The selected level stays at 5 in both cases, which shows that the unlock follows the
        // pass level and not the level about to be played.
        UserData::DB_SelectLevel(5);
        PlayPanel* panel = OpenStart(board);
        const bool unlocked = pass > 10;
        EXPECT_EQ(UserData::DB_PlayPropsSkill_OpenState(), unlocked);
        EXPECT_EQ(Shows(panel->RemarkSelectSkill), unlocked);
        EXPECT_FALSE(Shows(panel->maskObj));
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(Stock(s), 0);
            EXPECT_EQ(Shows(panel->playPropsItems[s]->lockObj), !unlocked);
        }
        // A locked slot takes no tap; an open one without stock offers the booster shop.
        ASSERT_TRUE(board.ClickUi("PlayPropsItem0"));
        // The same tap has two right outcomes: at pass level 10 no shop, at 12 the shop. In
        // neither case does the slot switch on.
        EXPECT_EQ(board.PanelShown(game::BuySkillPanel::kUIName), unlocked);
        EXPECT_FALSE(panel->playPropsItems[0]->useIng);
        // The shop's instance is read only in the case where the shop has been opened.
        if (unlocked) EXPECT_EQ(game::BuySkillPanel::instance->rewardType, game::RewardType::Reward04);
    }
}

TEST(StartPanel, ASlotShowsItsStockAndIsSwitchedOnForTheLevelWhichTakesItFromTheStock) {
    BoardHarness board(At(1));
    UserData::DB_PassLevel(12);
    // Storing the unlock beforehand keeps its animation and gift out of the way, so the stocks are
    // just what the test sets.
    UserData::DB_PlayPropsSkill_OpenState(true);
    SetStock(0, 2);
    PlayPanel* panel = OpenStart(board);
    const PlayPropsItem& stocked = *panel->playPropsItems[0];
    // Slot 2 is given no stock and serves as the empty one beside slot 0 with its 2.
    const PlayPropsItem& empty = *panel->playPropsItems[2];
    EXPECT_TRUE(Shows(stocked.addObj));
    EXPECT_TRUE(Shows(stocked.numObj));
    EXPECT_EQ(stocked.numText->text(), "2");
    EXPECT_TRUE(Shows(empty.addObj));  // "+" without a count
    EXPECT_FALSE(Shows(empty.numObj));

    ASSERT_TRUE(board.ClickUi("PlayPropsItem0"));
    EXPECT_TRUE(stocked.useIng);
    EXPECT_TRUE(Shows(stocked.useObj));
    EXPECT_FALSE(Shows(stocked.addObj));
    EXPECT_FALSE(Shows(stocked.numObj));
    // Another panel closing redraws the slots and keeps the choice.
    MyUiManager::ResetUI();
    // The choice lives in the slot item, so a redraw must not fall back to the stock view,
    // although slot 0 still has stock.
    EXPECT_TRUE(stocked.useIng);
    EXPECT_TRUE(Shows(stocked.useObj));

    ASSERT_TRUE(board.ClickUi("Play"));
    // Play takes one of the 2 for the slot that is switched on.
    EXPECT_EQ(Stock(0), 1);
    // This static list carries the choice from the panel over the scene change to the board, which
    // reads it when the level starts.
    EXPECT_EQ(game::DatavelmoraManager::playUsePvelmoraropsList, std::vector{PlayPropsSkvelmoraillType::PlayPropsSkill_0});
    ASSERT_TRUE(board.WaitForLevel(1));
    EXPECT_EQ(Specials(board, "T"), 1);  // the wrapped candy's special, placed on the first frame
    // The board empties the list once it has placed the specials; otherwise the next start would
    // get them again for nothing.
    EXPECT_TRUE(game::DatavelmoraManager::playUsePvelmoraropsList.empty());
}

TEST(StartPanel, ATimedBoosterCountsDownOnItsSlotWhichTakesNoTapsMeanwhile) {
    BoardHarness board(At(1));
    UserData::DB_PassLevel(12);
    UserData::DB_PlayPropsSkill_OpenState(true);
    // Both slots have stock, so a refused tap can only come from the count-down and an accepted
    // one does not lead to the shop.
    SetStock(1, 3);
    SetStock(2, 3);
    // The key's last digit is the slot, and the value is the end time in whole seconds. 3725 s are
    // 1 h, 2 min and 5 s, and the first text drawn is already one second lower, 01:02:04.
    engine::Prefs::SetInt("Velmorasktimef11", int(game::Ulti::GetNowTime()) + 3725);
    engine::Prefs::SetInt("Velmorasktimef12", int(game::Ulti::GetNowTime()) + 1);
    // A longer settle time could let another second pass and change the text that is compared
    // next.
    PlayPanel* panel = OpenStart(board, 0.02f);
    const PlayPropsItem& timed = *panel->playPropsItems[1];
    EXPECT_TRUE(timed.timeState);
    EXPECT_EQ(timed.TimeText_->text(), "01:02:04");
    board.RunFor(1);
    EXPECT_EQ(timed.TimeText_->text(), "01:02:03");
    ASSERT_TRUE(board.ClickUi("PlayPropsItem1"));
    EXPECT_FALSE(timed.useIng);
    // With 1 s left there is no count-down: the slot takes taps.
    const PlayPropsItem& ending = *panel->playPropsItems[2];
    EXPECT_FALSE(ending.timeState);
    EXPECT_FALSE(Shows(ending.timeObj));
    ASSERT_TRUE(board.ClickUi("PlayPropsItem2"));
    EXPECT_TRUE(ending.useIng);
    // Below an hour the text has two parts, and 90000 s = 25 x 3600 s gives 25 hours rather than
    // one day and one hour.
    EXPECT_EQ(PlayPropsItem::TimeText(59), "00:59");
    EXPECT_EQ(PlayPropsItem::TimeText(90000), "25:00:00");  // days count as hours
}

TEST(StartPanel, TheCrownStreakAnimatesFromWhatTheDisplayLastShowedAndStarsShowOtherwise) {
    // In each row `shown` is the streak the display drew last and `now` the present one; the fill
    // and the text must start at the first and end at the second. A lost streak is the exception:
    // it falls from 1 of 3 even if 3 were shown.
    const struct {
        int pass, shown, now;
        float startFill, endFill;
        std::string startText, endText;
    } cases[] = {
        {30, 2, 3, 0.665f, 1.0f, "2/3", "3/3"},  // grew: from 2 of 3 up to full
        {30, 3, 0, 0.36f, 0.0f, "1/3", "0/3"},   // lost: from 1 of 3 down to nothing
        {30, 1, 1, 0.36f, 0.36f, "1/3", "1/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown) + " to " + std::to_string(c.now));
        BoardHarness board(At(1));
        UserData::DB_PassLevel(c.pass);
        UserData::DB_SelectLevel(c.pass);
        UserData::DB_BraskCrownNumberState(c.shown);
        UserData::DB_BraskCrownNumber(c.now);
        // So little time passes that the bar has not taken a step yet, which the tight 0.001
        // tolerance below needs.
        PlayPanel* panel = OpenStart(board, 0.02f);
        ASSERT_TRUE(Shows(panel->VictoryGiftobj));
        EXPECT_FALSE(panel->stars[0]->gameObject().activeSelf());
        const game::VictoryGift& gift = *panel->VictoryGiftobj->GetComponent<game::VictoryGift>();
        EXPECT_NEAR(gift.Line->fillAmount(), c.startFill, 0.001f);
        EXPECT_EQ(gift.linetext->text(), c.startText);
        // Storing the new streak before the bar has moved means that the next opening starts from
        // it, even if this animation is cut short.
        EXPECT_EQ(UserData::DB_BraskCrownNumberState(), c.now);  // stored at once
        // The longest way is 0.36 down to 0, or 18 steps of 0.02, so one second is enough even
        // when steps come a frame late. The tolerance of 0.025 leaves room for one step.
        board.RunFor(1);  // 0.02 a step, one step every 0.02 s or the frame after
        EXPECT_NEAR(gift.Line->fillAmount(), c.endFill, 0.025f);
        EXPECT_EQ(gift.linetext->text(), c.endText);
        // The icons are indexed by the streak from 0 to 3, and a longer streak stays on the last
        // one.
        EXPECT_TRUE(gift.iconlist[size_t(std::min(c.now, 3))]->gameObject().activeSelf());
    }
    BoardHarness board(At(1));
    UserData::DB_PassLevel(20);  // the crown event runs above level 20
    PlayPanel* panel = OpenStart(board);
    EXPECT_FALSE(Shows(panel->VictoryGiftobj));
    EXPECT_TRUE(panel->stars[0]->gameObject().activeSelf());
    // The track must hold an animation before its name can be read on the next line.
    ASSERT_TRUE(panel->stars[0]->GetCurrent(0));
    EXPECT_EQ(panel->stars[0]->GetCurrent(0)->animationName(), "animation");
}

TEST(StartPanel, PlaySpendsALifeAndWithoutOneOpensTheLivesShopSpendingNothing) {
    BoardHarness board(At(1));
    EXPECT_EQ(board.Lives(), 5);  // a fresh player, after the top bar's first tick
    // Takes all five lives of the fresh player, so Play has nothing left to spend.
    UserData::DelLoveCount(5);
    board.RunFor(1.1f);
    EXPECT_EQ(board.Lives(), 0);
    OpenStart(board);
    ASSERT_TRUE(board.ClickUi("Play"));
    EXPECT_TRUE(board.PanelShown("BuyLovePanelUI"));
    // The start panel stays open beneath the shop, so after a refill Play can be clicked again
    // without reopening it.
    EXPECT_TRUE(board.PanelShown(PlayPanel::kUIName));
    EXPECT_EQ(board.Lives(), 0);
    // The refusal comes before anything is started: no life below zero and no scene load waiting.
    EXPECT_FALSE(engine::SceneManager::LoadRequested());

    UserData::AddLoveFull();
    MyUiManager::CloseUI("BuyLovePanelUI");
    ASSERT_TRUE(board.ClickUi("Play"));
    EXPECT_EQ(board.Lives(), 4);
    ASSERT_TRUE(board.WaitForLevel(1));
    // The life goes at the click on Play. Loading the level must not take a second one, so the
    // count stays at 5 - 1 = 4.
    EXPECT_EQ(board.Lives(), 4);
}

TEST(StartPanel, TheCloseButtonClosesOnTheMapAndLeavesTheBoardForIt) {
    {
        BoardHarness board(At(1));
        // The harness starts on a board, so the map scene is loaded by hand to have the panel open
        // there.
        engine::SceneManager::LoadSceneNow("velmoraditu");
        board.RunFor(0.2f);
        OpenStart(board);
        ASSERT_TRUE(board.ClickUi("Close"));
        board.RunFor(0.5f);
        EXPECT_FALSE(board.PanelShown(PlayPanel::kUIName));
        // On the map closing is all that happens; a requested load would mean that the map was
        // being entered again.
        EXPECT_FALSE(engine::SceneManager::LoadRequested());
        EXPECT_EQ(Scene(), "velmoraditu");
    }
    // The first board is gone with its block by now, so this one starts afresh, with the phone
    // listening.
    testsupport::PhoneSide phone;
    BoardHarness board(phone.Before(At(1)));
    ASSERT_TRUE(board.Settle());
    OpenStart(board);
    ASSERT_TRUE(board.ClickUi("Close"));
    EXPECT_TRUE(phone.Sent("Type1:ExitCustomize|level:0|names:0|", "|values:20|"));
    // From the board the same button leads to the map, through a scene load that needs some time.
    ASSERT_TRUE(board.game().RunUntil([] { return Scene() == "velmoraditu"; }, 5));
    EXPECT_EQ(board.OpenPanel(), "");
}

TEST(StartPanel, AnAdvertStartSpendsNoLifeLeavesTheCrownsAloneAndBringsAColourBomb) {
    // Five following layouts cover levels 2 to 6. The default of two would end at level 3 and
    // leave the selected level 5 without one.
    BoardHarness board(At(1, 5));
    UserData::DB_PassLevel(30);
    UserData::DB_SelectLevel(5);
    // Level 30 with a streak of 2 would qualify for the crown specials, so playCrown staying false
    // is the advert start's doing.
    UserData::DB_BraskCrownNumber(2);
    // With the video granted at once, the click below starts the level without a callback from
    // outside.
    paneltest::VideoReady(true);
    OpenStart(board);
    ASSERT_TRUE(board.ClickUi("adBt"));
    EXPECT_TRUE(game::DatavelmoraManager::adPlay);
    EXPECT_FALSE(game::GameManager::playCrown);
    ASSERT_TRUE(board.WaitForLevel(5));
    EXPECT_EQ(board.Lives(), 5);
    EXPECT_EQ(Specials(board, "C"), 1);
    // The flag lasts only from the click until the board has placed the bomb, so a later normal
    // start gets none.
    EXPECT_FALSE(game::DatavelmoraManager::adPlay);
}

TEST(StartPanel, TheStartSpecialsComeFromTheAdvertTheTimedBoostersAndTheChosenOnes) {
    // The time is read when a case runs, not when the table is built. The boards made in between
    // take time, and the booster with 1 s left would otherwise have run out already.
    const auto now = [] { return int(game::Ulti::GetNowTime()); };
    const struct {
        std::string what;
        std::function<void()> set;
        // Expected counts by kind letter; an empty map means that the start brings no special at
        // all.
        std::map<std::string, int> specials;
    } cases[] = {
        {"the advert", [] { game::DatavelmoraManager::adPlay = true; }, {{"C", 1}}},
        {"timed boosters", [now] {
             engine::Prefs::SetInt("Velmorasktimef10", now() + 60);
             engine::Prefs::SetInt("Velmorasktimef12", now() + 60);
         }, {{"T", 1}, {"C", 1}}},
        {"a timed booster with 1 s left", [now] { engine::Prefs::SetInt("Velmorasktimef11", now() + 1); }, {}},
        {"two of one kind chosen", [] {
             // The list may hold the same booster twice, and each entry counts, so two wrapped
             // ones come out.
             game::DatavelmoraManager::playUsePvelmoraropsList = {PlayPropsSkvelmoraillType::PlayPropsSkill_0,
                                                                  PlayPropsSkvelmoraillType::PlayPropsSkill_0};
         }, {{"T", 2}}},
        {"a striped one chosen", [] {
             game::DatavelmoraManager::playUsePvelmoraropsList = {PlayPropsSkvelmoraillType::PlayPropsSkill_1};
         }, {{"H", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardHarness board(At(1));
        // The level's own start has to be over first, with nothing chosen, so that only the direct
        // call below places specials.
        ASSERT_TRUE(board.Settle());
        c.set();
        board.ui().sendSelectInskill();
        // The total over all kinds is compared as well, so a special of a kind the case does not
        // name fails too.
        int expected = 0;
        for (const auto& [kind, n] : c.specials) expected += n;
        EXPECT_EQ(Specials(board), expected) << board.Picture();
        // A striped candy may come out as H or V, so those two are added together; the other kinds
        // are counted by their own letter.
        for (const auto& [kind, n] : c.specials)
            if (kind == "H") EXPECT_EQ(Specials(board, "H") + Specials(board, "V"), n);
            else EXPECT_EQ(Specials(board, kind), n) << kind;
        // Both sources are cleared in every case, also in those that never set them.
        EXPECT_FALSE(game::DatavelmoraManager::adPlay);
        EXPECT_TRUE(game::DatavelmoraManager::playUsePvelmoraropsList.empty());
    }
}

} // namespace
