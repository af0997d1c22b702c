// The shop panels: the offers' count-down, the lives shop's sale, its "Full" and its buttons, the coin
// shop's packs through the phone's store, the piggy bank's lock and the map's piggy and offer icons,
// and where closing a gift offer leads.
#include <gtest/gtest.h>

#include "board_ui/LosePanel.h"
#include "bridge/velmorapaymanagers.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "meta/BuyGoldPanel.h"
#include "meta/BuyJingZhuPanel.h"
#include "meta/BuyLovePanelUI.h"
#include "meta/HotGift1Pane.h"
#include "meta/HotGift2Pane.h"
#include "meta/HotIcon.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/MyUiManager.h"
#include "support/MapHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::MyUiManager;
using game::UserData;
using testsupport::BoardHarness;
using testsupport::MapHarness;

// The offer icons shown, as the sum of their offers' numbers.
int OfferIcons() {
    // The result is 0 with no icon, 2 with offer 2 alone and 3 with both offers. A place that is
    // absent or holds no icon adds nothing.
    int shown = 0;
    for (const char* place : {"HotIcon1", "HotIcon2"})
        if (MapHarness::Find(place) && MapHarness::Find(place)->GetComponentInChildren<game::HotIcon>())
            shown += MapHarness::Find(place)->GetComponentInChildren<game::HotIcon>()->hotType;
    return shown;
}

// Opens a panel by its type and lets half a second pass. Tests that watch a clock must count that
// half second in.
template <class P>
P& Open(MapHarness& map, const game::UIArgs& args = {}) {
    auto* panel = MyUiManager::OpenUI<P>(args);
    map.RunFor(0.5f);
    return *panel;
}

TEST(Shop, TheOffersCountDownInHoursMinutesAndSeconds) {
    // Hours do not roll over into days: 90061 = 25 * 3600 + 60 + 1 reads "25:01:01". Minutes and
    // seconds are padded to two digits, hours are not, and an offer with no time left gives an
    // empty text.
    const std::pair<int64_t, const char*> cases[] = {
        {3600, "1:00:00"}, {3599, "0:59:59"}, {1, "0:00:01"}, {0, ""}, {-5, ""}, {90061, "25:01:01"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(game::HotIcon::TimeText(left), text) << left;

    MapHarness map;
    // The store keeps the moment the offer ends, not the time left, so an hour to run is written
    // as now plus 3600.
    UserData::DB_HotPackLastTime(game::Ulti::GetCurrentSecond() + 3600);
    Open<game::HotGift1Pane>(map);
    EXPECT_EQ(map.Text("timetext"), "1:00:00");  // written at once, then every second
    // Now 1.1 s after the opening, so one tick has passed; at 0.5 s the text still showed its
    // first value.
    map.RunFor(0.6f);
    EXPECT_EQ(map.Text("timetext"), "0:59:59");
}

TEST(Shop, FiveLivesForNineHundredCoinsAddToFourMakingNine) {
    MapHarness map({.store = [] { UserData::DB_Coin(1000); }});
    map.RunFor(0.5f);
    // Lives start at five, and with one spent the shop is not in its "Full" state, where its
    // buttons would be off.
    UserData::DelLoveCount(1);
    ASSERT_EQ(map.Lives(), 4);
    auto& shop = Open<game::BuyLovePanelUI>(map);
    EXPECT_TRUE(shop.BuyLovePanelsss->o);
    ASSERT_TRUE(map.ClickUi("BuyLive1"));
    // The bought lives are added and not capped at five: 4 + 5 = 9, and the price leaves 1000 -
    // 900 = 100 coins.
    EXPECT_EQ(map.Lives(), 9);
    EXPECT_EQ(UserData::DB_Coin(), 100);
    // The instance is cleared within the tap itself, before any time runs; the open panel is
    // checked half a second later.
    EXPECT_FALSE(game::BuyLovePanelUI::instance);
    map.RunFor(0.5f);
    EXPECT_EQ(map.OpenPanel(), "");
    // Under 900 coins the coin shop opens instead.
    UserData::DelLoveCount(5);
    // Nine lives less five leave four, so the buttons are on again, but the 100 coins left do not
    // cover the price. The refused sale must not touch them.
    Open<game::BuyLovePanelUI>(map);
    ASSERT_TRUE(map.ClickUi("BuyLive1"));
    map.RunFor(0.5f);
    EXPECT_EQ(map.OpenPanel(), "BuyGoldPanel");
    EXPECT_EQ(UserData::DB_Coin(), 100);
}

TEST(Shop, AWatchedLivesAdvertFillsTheLivesAndClosesTheShop) {
    MapHarness map;  // the desktop player: an advert is granted at once
    map.RunFor(0.5f);
    UserData::DelLoveCount(3);
    auto& shop = Open<game::BuyLovePanelUI>(map);
    EXPECT_FALSE(shop.adsbtb->activeSelf());  // no video can be shown off the phone
    // The handler is called directly because its button is hidden and could not be tapped. Two
    // lives are left at this point, and the advert brings them back to five.
    shop.BuyLovePanelsss->ClickBuyLive3();
    EXPECT_EQ(map.Lives(), 5);
    EXPECT_FALSE(game::BuyLovePanelUI::instance);
    map.RunFor(0.5f);
    EXPECT_EQ(map.OpenPanel(), "");
}

TEST(Shop, AtFullLivesOrWhileLivesAreInfiniteTheShopReadsFullWithItsButtonsOff) {
    // Both reasons for "Full" start from the same five lives; they part only when a life is spent.
    for (const bool infinite : {false, true}) {
        SCOPED_TRACE(infinite);
        MapHarness map({.store = [infinite] {
            if (infinite) UserData::AddLoveInfinite(30);
        }});
        map.RunFor(0.5f);
        auto& shop = Open<game::BuyLovePanelUI>(map);
        // Longer than a second, so the panel has had at least one tick to write its text and set
        // its buttons.
        map.RunFor(1.1f);
        EXPECT_EQ(map.Text("timeText"), "Full");
        for (auto& b : shop.BuyLovePanelsss->bts) EXPECT_FALSE(b->interactable());
        // A life spent: the count-down of the next one (unless lives are infinite), buttons on.
        UserData::DelLoveCount(1);
        // The shop stays open over the lost life and has to notice it at its own tick. With
        // infinite lives the loss must leave the text as it was.
        map.RunFor(1.1f);
        if (!infinite) {
            // The exact time left is not compared, only that some count-down stands in place of
            // "Full".
            EXPECT_NE(map.Text("timeText"), "Full");
            EXPECT_FALSE(map.Text("timeText").empty());
            for (auto& b : shop.BuyLovePanelsss->bts) EXPECT_TRUE(b->interactable());
        } else {
            EXPECT_EQ(map.Text("timeText"), "Full");
        }
    }
}

TEST(Shop, ACoinPackIsGrantedWithTheDisplayWhenTheStoreConfirmsItAndNotWithoutAStore) {
    // The Android phone has the store; the iPhone run is the case without one, where the same tap
    // must send no payment call and grant nothing.
    for (const char* platform : {engine::Application::kAndroid, engine::Application::kIPhone}) {
        SCOPED_TRACE(platform);
        testsupport::PhoneSide phone(platform);
        MapHarness map({.store = [&phone] { phone.Install(); }});
        map.RunFor(0.5f);
        // The price list is one string, with "#" between a pack and its price and "|" between
        // packs. It is sent before the shop opens, and the first button must then read "$0.99".
        phone.Prices("coins_pack_a#$0.99|coins_pack_b#$4.99|coins_pack_c#$9.99");
        auto& shop = Open<game::BuyGoldPanel>(map);
        shop.content->WritePrices();
        const int coins = UserData::DB_Coin();
        int shown = 0;
        // The display hook is kept so that the wrapper below can pass each bundle on to it: the
        // shows are counted and the real display still runs.
        const auto display = game::velmorapaymanagers::rewardDisplay;
        game::velmorapaymanagers::rewardDisplay = [&shown, display](game::RewardControl bundle) {
            ++shown;
            display(bundle);
        };
        ASSERT_TRUE(map.ClickUi("Buy0"));
        const bool android = std::string(platform) == engine::Application::kAndroid;
        EXPECT_EQ(phone.Calls("androidpay"), android ? 1 : 0);
        // The tap alone only asks the phone to charge. The 1000 coins and the single display come
        // once the phone reports the payment.
        if (android) phone.Paid("Packa");
        map.RunFor(0.1f);
        EXPECT_EQ(UserData::DB_Coin(), coins + (android ? 1000 : 0));
        EXPECT_EQ(shown, android ? 1 : 0);
        // The hook outlives this round while the wrapper refers to the local counter, so it has to
        // be put back before the counter goes out of scope.
        game::velmorapaymanagers::rewardDisplay = display;
        EXPECT_TRUE(game::BuyGoldPanel::instance);  // the shop stays open
        if (android) EXPECT_EQ(map.Text("Price"), "$0.99");
    }
}

TEST(Shop, ThePiggyBankOpensFrom4500CoinsAndItsIconFromPassLevel35) {
    // The rows sit on both sides of each limit: pass level 34 against 35 for the icon, and 4499
    // against 4500 coins for the lock. The two limits are independent, so at 35 with 4499 the icon
    // shows but the bank stays locked.
    const struct {
        int pass, saved;
        bool icon, locked;
        const char* text;
        const char* stand;
    } cases[] = {{34, 0, false, true, "Save at least 4500 coins to open your piggy bank.", "jinzhu_stand"},
                 {35, 4499, true, true, "Save at least 4500 coins to open your piggy bank.", "jinzhu_stand"},
                 {35, 4500, true, false, "Piggy Bank is full. Open it to collect your earnings!", "jinzhu_stand_full"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pass) + " " + std::to_string(c.saved));
        MapHarness map({.passLevel = c.pass, .store = [&c] { UserData::DB_JingZhuCoinCount(c.saved); }});
        map.RunFor(0.5f);
        EXPECT_EQ(MapHarness::Find("JingZhuBt") != nullptr, c.icon);
        if (c.icon) {
            // The icon's own count (the chests beside it have texts of that name too).
            engine::GameObject* count = MapHarness::Find("JingZhuBt")->FindChild("text");
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->GetComponent<engine::Text>()->text(), std::to_string(c.saved) + "/6000");
            ASSERT_TRUE(map.ClickUi("JingZhuBt"));
        } else {
            // Below level 35 there is no icon to tap, so the panel is opened through the manager
            // to check its locked state all the same.
            MyUiManager::OpenUI<game::BuyJingZhuPanel>();
        }
        map.RunFor(0.5f);
        ASSERT_EQ(map.OpenPanel(), "BuyJingZhuPanel");
        // The cast is unchecked and relies on the ASSERT just before it, which has matched the
        // open panel's name.
        auto* piggy = static_cast<game::BuyJingZhuPanel*>(MyUiManager::GetUI("BuyJingZhuPanel"));
        EXPECT_EQ(map.Text("contenttext"), c.text);
        EXPECT_EQ(map.Text("coinText"), std::to_string(c.saved) + "/6000");
        EXPECT_EQ(piggy->unlockObj->activeSelf(), c.locked);
        // Gives the pig a second to reach its standing animation on track 0; the full bank stands
        // differently from one still being filled.
        map.RunFor(1);
        EXPECT_EQ(piggy->anim->GetCurrent(0)->animationName(), c.stand);
        // Under the lock the buy button takes no tap.
        ASSERT_TRUE(map.ClickUi("BuyBt") || c.locked);
    }
}

TEST(Shop, APiggyPurchasePaysOutEmptiesItAndClosesThePanel) {
    testsupport::PhoneSide phone;
    // Level 40 and 5800 coins lie above both limits, so the icon is there and the buy button is
    // not under the lock.
    MapHarness map({.passLevel = 40, .store = [&phone] {
        phone.Install();
        UserData::DB_JingZhuCoinCount(5800);
    }});
    map.RunFor(0.5f);
    const int coins = UserData::DB_Coin();
    ASSERT_TRUE(map.ClickUi("JingZhuBt"));
    map.RunFor(0.5f);
    ASSERT_TRUE(map.ClickUi("BuyBt"));
    phone.Paid("JingZhu");
    map.RunFor(0.5f);
    // The payout is whatever was saved, 5800, and not the 6000 the panel shows as its maximum.
    EXPECT_EQ(UserData::DB_Coin(), coins + 5800);
    EXPECT_EQ(UserData::DB_JingZhuCoinCount(), 0);
    // The panel's own text can no longer be found, which shows that the panel has gone.
    EXPECT_FALSE(MapHarness::Find("contenttext"));
}

TEST(Shop, AnOfferIconShowsWhileItsOfferRunsAndHidesAtItsNextTickAfterAPurchase) {
    testsupport::PhoneSide phone;
    MapHarness map({.passLevel = 30, .store = [&phone] {
        phone.Install();
        // Clearing first makes offer 2 the only one running, so the sum of the icons can be read
        // without doubt.
        UserData::ClearHot();
        UserData::StartHot2();
    }});
    map.RunFor(0.5f);
    EXPECT_EQ(OfferIcons(), 2);  // only offer 2's icon
    game::velmorapaymanagers::Pay("gift2");
    phone.Paid("gift2");
    map.RunFor(0.2f);
    // The purchase does not reach the icon directly. The icon looks at its offer once a second, so
    // it may outlast the payment by up to a second; the full second run next is sure to contain a
    // tick.
    EXPECT_EQ(OfferIcons(), 2);  // not before its next tick
    map.RunFor(1);
    EXPECT_EQ(OfferIcons(), 0);
}

// Giving up a level above 20: the running offer's panel first, whose close records the loss; without a
// given-up level its close leads to the start panel on the board and to nothing on the map.
TEST(Shop, ClosingAGiftOfferLeadsToTheLossAfterAGivenUpLevelElseToTheStartPanelOnTheBoard) {
    for (const int offer : {1, 2}) {
        SCOPED_TRACE(offer);
        // A target of 500 is out of reach in two moves, so both swaps are spent and the level ends
        // in an offer that can be given up. Number 21 is the first level above 20, and the fixed
        // seed keeps the board the same in each run.
        BoardHarness board(BoardHarness::Setup{
            .level = BoardHarness::LevelJson({.floor = BoardHarness::Uniform(9, 9), .moves = 2, .targets = R"([{"A": 500}])"}),
            .number = 21, .seed = 3});
        UserData::ClearHot();
        // Only the offer under test is started, so the panel that opens after giving up must be
        // its own.
        offer == 1 ? UserData::StartHot1() : UserData::StartHot2();
        ASSERT_TRUE(board.PlaySwaps(2));
        ASSERT_TRUE(board.game().RunUntil([&] { return board.Offer().open; }, 10));
        board.RunFor(0.5f);
        ASSERT_TRUE(board.GiveUp());
        // The gift panel comes before the loss: LosePanel opens, and the end state is checked,
        // only after its close.
        ASSERT_EQ(board.OpenPanel(), offer == 1 ? "HotGift1Pane" : "HotGift2Pane");
        board.RunFor(0.5f);
        ASSERT_TRUE(board.ClickUi("Close"));
        EXPECT_EQ(board.OpenPanel(), "LosePanel");
        EXPECT_EQ(board.EndState(), game::GameEndState::Lose);
    }
    {
        // The same level number but nothing given up: the panel is opened by hand, so its close
        // must lead to the start panel and not to a loss. The block ends this board before the map
        // is built.
        BoardHarness board(BoardHarness::Setup{.level = BoardHarness::LevelJson({.floor = BoardHarness::Uniform(5, 5)}), .number = 21});
        MyUiManager::OpenUI<game::HotGift2Pane>();
        board.RunFor(0.5f);
        ASSERT_TRUE(board.ClickUi("Close"));
        board.RunFor(0.5f);
        EXPECT_EQ(board.OpenPanel(), "PlayPanel");
    }
    // On the map there is no level to go back to, and the same close leaves no panel open.
    MapHarness map;
    Open<game::HotGift1Pane>(map);
    ASSERT_TRUE(map.ClickUi("Close"));
    map.RunFor(0.5f);
    EXPECT_EQ(map.OpenPanel(), "");
}

} // namespace
