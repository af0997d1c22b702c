// The small board dialogs and what every level panel shares: the booster shop, the shuffle prompt, the
// warning toast, panels refusing bad arguments, the back key on a finished level, no touch reaching
// the board under a panel, and a closing panel taking no second tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "board_ui/BuySkillPanel.h"
#include "board_ui/BuyPropsSkillItem.h"
#include "board_ui/ExitPanel.h"
#include "board_ui/GameUI.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "board_ui/LosePanel.h"
#include "board_ui/PanelTestSupport.h"
#include "board_ui/PlayPanel.h"
#include "board_ui/Skill4Panel.h"
#include "board_ui/VictoryGiftPanel.h"
#include "board_ui/WinPanel.h"
#include "board_ui/braskWarnUI.h"
#include "data/UserData.h"
#include "meta/DogrenwuManager.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "shell/MyUiManager.h"

namespace {

using game::MyUiManager;
using game::PropsSkillType;
using game::RewardType;
using game::UIArgs;
using game::UserData;
using testsupport::BoardHarness;

// Reads the shuffle stock without changing it: the false and the 0 make the call a pure query, as
// in the other stock reads here.
int Shuffles() { return UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3, false, 0); }

// Follows one purchase through the shop with 200 coins in hand. The row "100|180|250" prices the
// packs of 3, 6 and 9, so the third pack is out of reach and the second leaves 200 - 180 = 20
// coins.
TEST(BoardDialogs, TheBoosterShopSellsThreeFourAndNinePacksAtThePriceTablesPrices) {
    BoardHarness board(BoardHarness::Setup{.level = paneltest::Level(), .rows = {{"DataPropsCoin", "Reward04|100|180|250"}}});
    UserData::DB_Coin(200);
    auto* shop = MyUiManager::OpenUI<game::BuySkillPanel>({RewardType::Reward04});
    ASSERT_TRUE(shop);
    // Lets the panel finish opening before its buttons are tapped.
    board.RunFor(0.4f);
    EXPECT_EQ(game::BuySkillPanel::instance.TryGet(), shop);
    EXPECT_EQ(shop->title->text(), "Wrapped Candy");
    std::vector<std::string> counts, prices;
    for (const auto& row : shop->buyPropsSkillItems) {
        counts.push_back(row->countText->text());
        prices.push_back(row->texts->text());
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"+3", "+6", "+9"}));
    EXPECT_EQ(prices, (std::vector<std::string>{"100", "180", "250"}));

    // The button names count from 0, so Buy2 is the pack of nine. The refused purchase must leave
    // the 200 coins alone.
    ASSERT_TRUE(board.ClickUi("Buy2"));  // 250: too dear, the coin shop opens over it
    EXPECT_TRUE(board.PanelShown("BuyGoldPanel"));
    EXPECT_EQ(UserData::DB_Coin(), 200);
    // The coin shop lies over the booster shop, so it has to go before Buy1 can be tapped.
    MyUiManager::CloseUI("BuyGoldPanel");
    ASSERT_TRUE(board.ClickUi("Buy1"));
    EXPECT_EQ(UserData::DB_Coin(), 20);
    EXPECT_EQ(UserData::DB_PlayPropsSkill(game::PlayPropsSkvelmoraillType::PlayPropsSkill_0, false, 0), 6);
    // The shared instance is empty as soon as the purchase is made, while the panel itself may
    // still be sliding away; that is why PanelShown is asked only after another half second.
    EXPECT_FALSE(game::BuySkillPanel::instance);
    board.RunFor(0.5f);
    EXPECT_FALSE(board.PanelShown(game::BuySkillPanel::kUIName));
}

// Each kind of goods has its own counter in UserData. Calling Buy directly keeps prices and taps
// out of the picture, so the test sees only which counter grows.
TEST(BoardDialogs, WhatAPurchaseAddsDependsOnTheGoods) {
    BoardHarness board(paneltest::Level());
    const struct {
        RewardType type;
        std::function<int()> stock;
    } cases[] = {
        {RewardType::Reward01, [] { return UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0, false, 0); }},
        {RewardType::Reward03, [] { return UserData::DB_PropsSkill(PropsSkillType::PropsSkill_2, false, 0); }},
        {RewardType::Reward044, [] { return Shuffles(); }},
        {RewardType::Reward06, [] { return UserData::DB_PlayPropsSkill(game::PlayPropsSkvelmoraillType::PlayPropsSkill_2, false, 0); }},
        {RewardType::Reward07, [] { return UserData::GetUserLoveCount(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        auto* shop = MyUiManager::OpenUI<game::BuySkillPanel>({c.type});
        // Read after the shop opens and just before Buy, so a stock that is not zero at the start
        // does not disturb the comparison.
        const int before = c.stock();
        shop->Buy(6);
        EXPECT_EQ(c.stock(), before + 6);
        // The next case opens the same panel with other goods, so this one is closed first.
        MyUiManager::CloseUI(shop);
    }
}

// Three cases set the stock against the pet's task. Level 19 shuffles for free, level 20 takes one
// of the three boosters, and level 20 during a colour-bomb chain neither shuffles nor spends.
TEST(BoardDialogs, TheShuffleBoosterIsSpentOnlyWhenTheShuffleStartsAndNeverOnItsUnlockLevel) {
    const struct {
        int level;
        bool refused;
        int spent;
    } cases[] = {{19, false, 0}, {20, false, 1}, {20, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.refused ? ", a colour-bomb chain running" : ""));
        // A fresh board for each case, so a shuffle or a task count from the case before cannot
        // leak into this one.
        BoardHarness board(BoardHarness::Setup{.level = paneltest::Level(), .number = c.level});
        ASSERT_TRUE(board.Settle());
        // Gives a stock of three, from which the expected rest is worked out: 3 - 0 on level 19, 3
        // - 1 on level 20.
        UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3, true, 3);
        // Set by hand after the board has settled, in place of a real chain. OK still closes the
        // panel then, but no shuffle may start.
        board.skills().isCCSillIng = c.refused;
        MyUiManager::OpenUI<game::Skill4Panel>();
        board.RunFor(0.4f);
        ASSERT_TRUE(board.ClickUi("OK"));
        EXPECT_EQ(Shuffles(), 3 - c.spent);
        // The task follows the shuffle and not the stock: it counts 1 on level 19 too, where no
        // booster is taken.
        EXPECT_EQ(game::DogrenwuManager::instance->props, c.refused ? 0 : 1);  // the pet's booster task
        EXPECT_EQ(board.manager().shufflePlayIng, !c.refused);
        board.RunFor(0.5f);
        EXPECT_FALSE(board.PanelShown(game::Skill4Panel::kUIName));
    }
}

// The time checks add up from the opening: fully opaque at 0.9 s, partly faded at 1.5 s, destroyed
// by 2.1 s. The first toast is followed through all three, and the second checks the width limit.
TEST(BoardDialogs, AToastIsItsTextsWidthPlusFiftyAtMost750ShowsForASecondAndIsGoneAfterTwo) {
    BoardHarness board(paneltest::Level());
    auto* toast = MyUiManager::OpenUI<game::braskWarnUI>({std::string("ADS is loading...")});
    ASSERT_TRUE(toast);
    EXPECT_NEAR(toast->rectBack->sizeDelta().x, toast->text->preferredWidth() + 50, 0.01f);
    EXPECT_EQ(toast->rectBack->sizeDelta().y, 96);
    // Two hundred wide letters go far past the limit, so the width must be exactly kMaxWidth and
    // no longer the text's width plus 50.
    auto* longer = MyUiManager::OpenUI<game::braskWarnUI>({std::string(200, 'W')});
    EXPECT_NE(longer, toast);  // a second toast is a panel of its own
    EXPECT_EQ(longer->rectBack->sizeDelta().x, game::braskWarnUI::kMaxWidth);
    // The reference turns empty when the toast is destroyed. The plain pointer does not, so after
    // the last wait only the reference may be asked.
    const engine::Ref<game::braskWarnUI> first = toast;
    board.RunFor(0.9f);
    EXPECT_FLOAT_EQ(toast->group->alpha(), 1);
    board.RunFor(0.6f);
    EXPECT_LT(toast->group->alpha(), 0.6f);
    EXPECT_GT(toast->group->alpha(), 0.0f);
    board.RunFor(0.6f);
    EXPECT_FALSE(first);
    // The manager's entry for the name is gone as well, which needs both toasts to have been
    // removed from it.
    EXPECT_EQ(MyUiManager::_3().count("braskWarnUI"), 0u);
}

// An argument of the wrong type counts as missing: the number 4 is no RewardType, and the string
// "PropsSkill_0" is no booster type. A reward type without a price row is refused with a cause of
// its own that gives its number.
TEST(BoardDialogs, APanelOpenedWithoutItsArgumentLogsWhyAndOpensNothing) {
    const struct {
        const char* panel;
        UIArgs args;
        const char* cause;
    } cases[] = {
        {"BuySkillPanel", {}, "the reward type on offer is missing"},
        {"BuySkillPanel", {4}, "the reward type on offer is missing"},
        {"BuySkillPanel", {RewardType::Reward00}, "reward type 0 has no row in the booster price table"},
        {"BuySkillPanel", {RewardType::Reward08}, "reward type 8 has no row in the booster price table"},
        {"UnlockPanel", {}, "the booster to introduce is missing"},
        {"UnlockPanel", {std::string("PropsSkill_0")}, "the booster to introduce is missing"},
        {"braskWarnUI", {}, "the toast's text is missing"},
        {"braskWarnUI", {42}, "the toast's text is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel + std::string(" ") + c.cause);
        BoardHarness board(paneltest::Level());
        // The refusal logs an error on purpose, so the harness is told to expect it before the
        // panel is opened.
        board.ExpectError(" opens nothing: ");
        // Emptied before the call, so a matching line found below must come from this case and not
        // from an earlier one.
        engine::Log::ClearRecent();
        MyUiManager::OpenUI(c.panel, c.args);
        board.RunFor(0.3f);
        EXPECT_FALSE(board.PanelShown(c.panel));
        EXPECT_EQ(board.OpenPanel(), "");
        bool shown = false;
        // Toasts are looked up apart from the other panels, since several can exist under one
        // name. An empty or inactive entry does not count as shown.
        for (const auto& p : MyUiManager::_3()["braskWarnUI"]) shown = shown || (p && p->gameObject().activeInHierarchy());
        EXPECT_FALSE(shown);
        const auto& log = engine::Log::Recent();
        // Looks for the whole message, panel name and cause together, so a refusal for another
        // reason does not pass.
        EXPECT_NE(std::find_if(log.begin(), log.end(),
                               [&](const std::string& l) { return l.find(std::string(c.panel) + " opens nothing: " + c.cause) != std::string::npos; }),
                  log.end());
    }
}

// PlayPanel appears twice because the scene decides for it: on the board it stays open, on the map
// the same key closes it.
TEST(BoardDialogs, TheBackKeyLeavesTheFinishedLevelsPanelsOpenButClosesTheMapsStartPanel) {
    const struct {
        const char* panel;
        bool onMap;
        bool stays;
    } cases[] = {
        {"WinPanel", false, true}, {"LosePanel", false, true}, {"PlayPanel", false, true}, {"PlayPanel", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel + std::string(c.onMap ? " on the map" : " on the board"));
        BoardHarness board(paneltest::Level());
        // The harness starts on the board, so the map cases change scene before the panel is
        // opened; a panel opened earlier would belong to the old scene.
        if (c.onMap) engine::SceneManager::LoadSceneNow("velmoraditu");
        board.RunFor(0.5f);
        MyUiManager::OpenUI(c.panel);
        board.RunFor(0.4f);
        board.game().runner().PressKey("escape");
        // Half a second leaves time for a closing panel to slide out, so one that is still shown
        // was really kept.
        board.RunFor(0.5f);
        EXPECT_EQ(board.PanelShown(c.panel), c.stays);
    }
}

// A board with a swap in its top row: the first A swapped with the B lines up three A. Its left half
// lies under no panel's button.
std::string OneMove() {
    // Swapping the first two candies gives B A A A C, three A in a line.
    std::string rows = "A B A A C\n";
    // Each filler row is the one above shifted by one, and they hold only C, D and E. No two equal
    // candies touch in them, so they bring no match of their own that would change the picture.
    for (int r = 0; r < 8; ++r) rows += std::vector<std::string>{"D E C D E\n", "C D E C D\n", "E C D E C\n"}[size_t(r % 3)];
    return BoardHarness::KeysLevel(BoardHarness::Roofed(rows), {.floor = "", .moves = 20});
}

// Plays the same touches with each panel open and once with none. The case without a panel is the
// control: it proves that the touches would make a swap, so an unchanged board in the other cases
// is the panel's doing.
TEST(BoardDialogs, NoPressOrDragReachesTheBoardUnderAPanel) {
    const std::vector<std::pair<const char*, UIArgs>> panels = {
        {"", {}},  // no panel: the same touches swap
        {"ExitPanel", {}},         {"PlayPanel", {}},      {"LosePanel", {}},        {"WinPanel", {}},
        {"LoseBuyStepPanel", {}},  {"BuySkillPanel", {RewardType::Reward01}},          {"Skill4Panel", {}},
        {"VictoryGiftPanel", {}},  {"BuyGoldPanel", {}},   {"BuyLovePanelUI", {}},   {"HotGift1Pane", {}},
        {"HotGift2Pane", {}},      {"UnlockPanel", {PropsSkillType::PropsSkill_0}}, {"HaoPing1Pane", {}},
    };
    for (const auto& [name, args] : panels) {
        SCOPED_TRACE(name);
        BoardHarness board(OneMove());
        // The picture is compared later, so the board must be at rest, playable and with a move
        // left before it is taken.
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.Playable());
        ASSERT_TRUE(board.FindMove());
        const std::string before = board.Picture();
        const int moves = board.MovesLeft();
        // The empty name marks the control case, which opens nothing.
        const bool panel = *name != 0;
        if (panel) MyUiManager::OpenUI(name, args);
        board.RunFor(0.4f);
        ASSERT_EQ(board.PanelShown(name), panel);
        // The pause menu is closed under the exit prompt: only the prompt stands between.
        EXPECT_FALSE(board.ui().isPaused);
        // Row 8 holds the prepared swap. The finger goes down on column 0, moves to column 1 and
        // lifts there, with a frame after each step so that the input sees every stage of the
        // drag.
        board.Press(8, 0);
        board.game().RunFrames(1);
        for (const int col : {0, 1, 1}) {
            board.Drag(8, col);
            board.game().RunFrames(1);
        }
        board.Release(8, 1);
        board.game().RunFrames(1);
        // A plain tap is tried as well, since a panel could stop drags and still let a press
        // through.
        board.Press(8, 2);  // a tap
        board.game().RunFrames(1);
        board.Release(8, 2);
        board.RunFor(1);
        // Reads both ways: with a panel the picture must be the same, without one it must differ.
        // The move count below agrees, one less only in the control case.
        EXPECT_EQ(board.Picture() == before, panel);
        EXPECT_EQ(board.MovesLeft(), panel ? moves : moves - 1);
    }
}

// Both taps must find the button, since the panel is still on screen while it slides away. A tap
// that charged again would leave 3 lives where 4 are expected.
TEST(BoardDialogs, ASecondTapOnPlayOrRetryWhileThePanelClosesSpendsNoSecondLife) {
    for (const char* button : {"Play", "Retry"}) {
        SCOPED_TRACE(button);
        BoardHarness board(paneltest::At(1));
        MyUiManager::OpenUI(std::string(button) == "Play" ? "PlayPanel" : "LosePanel");
        board.RunFor(0.4f);
        ASSERT_TRUE(board.ClickUi(button));
        ASSERT_TRUE(board.ClickUi(button));  // 2 frames later: the panel still slides away
        EXPECT_EQ(board.Lives(), 4);
        ASSERT_TRUE(board.WaitForLevel(1));
        // Asked again once the level has loaded, to catch a life taken late, during the load.
        EXPECT_EQ(board.Lives(), 4);
    }
}

} // namespace
