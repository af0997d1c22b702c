// The reward grant and the purchases of shop rows on the phone: every reward kind of a row, the grant
// with and without its display, the piggy bank and the gift offers, and the input the grant refuses.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board_ui/PanelTestSupport.h"
#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/PropsSkillType.h"
#include "data/UserData.h"
#include "meta/TopUIPanel.h"
#include "platform/io/Prefs.h"
#include "support/BoardHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::PlayPropsSkvelmoraillType;
using game::PropsSkillType;
using game::RewardControl;
using game::UserData;
using game::velmorapaymanagers;
using testsupport::BoardHarness;
using testsupport::PhoneSide;

// A shop row of one amount in one column (1 to 14), under the key "K" + column.
std::string OneAmount(int column, int amount) {
    // Column 3 with amount 2 gives "K3|0|0|2|0|", then zeros up to column 14, then the product
    // "k_3".
    std::string row = "K" + std::to_string(column);
    for (int c = 1; c <= 14; ++c) row += "|" + std::to_string(c == column ? amount : 0);
    return row + "|k_" + std::to_string(column) + "|";
}

// A board on the phone (Android, videos ready), with extra shop rows, recording what the reward
// display is given.
struct Shop {
    PhoneSide phone;
    std::optional<BoardHarness> board;
    std::vector<RewardControl> shown;
    std::function<void(RewardControl)> display;
    explicit Shop(std::vector<std::string> rows = {}) {
        BoardHarness::Setup setup = paneltest::At(1);
        // The extra rows must be in the setup before the board is made from it.
        for (const std::string& row : rows) setup.rows.push_back({"DataShop", row});
        board.emplace(phone.Before(std::move(setup)));
        // The display is saved before it is replaced, because the wrapper below calls the saved
        // one; read afterwards, it would be the wrapper itself.
        display = velmorapaymanagers::rewardDisplay;
        velmorapaymanagers::rewardDisplay = [this](RewardControl bundle) {
            // Recorded before it is passed on, so the tests see the bundle as the grant delivered
            // it.
            shown.push_back(bundle);
            if (display) display(bundle);
        };
    }
    // The display and the purchase steps are static and would outlive this object, while they hold
    // references to it and to the tests' locals. They are put back or cleared here so that later
    // tests do not call into dead objects.
    ~Shop() {
        velmorapaymanagers::rewardDisplay = display;
        for (const char* key : {"gift1", "gift2", "JingZhu"}) velmorapaymanagers::SetPurchaseStep(key, nullptr);
    }
    // The request must come first, since a confirmation without a pending request grants nothing.
    void Buy(const std::string& key) {
        velmorapaymanagers::Pay(key);
        phone.Paid(key);
    }
    // What the bar shows, which may lag behind the stored balance while it counts up.
    std::string BarCoins() const { return game::TopUIPanel::instance->coinText->text(); }
};

// Every case uses a row with a single filled column, so a gain can only come from the kind being
// tested.
TEST(RewardGrant, EachKindOfARowLandsInItsStoredValue) {
    // Returns a reader for one booster; the 0 added leaves the amount unchanged.
    const auto props = [](PropsSkillType t) { return [t] { return UserData::DB_PropsSkill(t, false, 0); }; };
    const auto play = [](int t) { return [t] { return UserData::DB_PlayPropsSkill(PlayPropsSkvelmoraillType(t), false, 0); }; };
    const auto timed = [](int id) { return [id] { return UserData::GetSkillTime(id); }; };
    const struct {
        int column, amount;
        std::function<int()> read;
        int gain;
    } cases[] = {
        {1, 250, [] { return UserData::DB_Coin(); }, 250},
        {2, 2, props(PropsSkillType::PropsSkill_0), 2},
        {3, 2, props(PropsSkillType::PropsSkill_1), 2},
        {4, 2, props(PropsSkillType::PropsSkill_2), 2},
        {5, 1, play(0), 1},
        {6, 1, play(1), 1},
        {7, 1, play(2), 1},
        {8, 3, [] { return UserData::GetUserLoveCount(); }, 3},  // above five
        {9, 2, [] { return UserData::GetLoveInfinite(); }, 3600},
        {10, 2, [] { return UserData::GetLoveInfinite(); }, 7200},
        {11, 15, timed(10), 900},
        {12, 15, timed(11), 900},
        {13, 15, timed(12), 900},
        {14, 1, props(PropsSkillType::PropsSkill_3), 1},
    };
    // The rows are built from the cases themselves, so each column tested has its row in the shop
    // before the board loads.
    std::vector<std::string> rows;
    for (const auto& c : cases) rows.push_back(OneAmount(c.column, c.amount));
    Shop shop(rows);
    for (const auto& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column));
        // Lives start full each time, so the three of column 8 must be added on top and not cut
        // off at the limit.
        UserData::AddLoveFull();
        // Earlier grants remain stored, so each case is judged by its difference. Column 10 adds
        // to the endless lives that column 9 has already given.
        const int before = c.read();
        velmorapaymanagers::SendReward_ShopKey("K" + std::to_string(c.column), false);
        // Time is stored in seconds, with a unit for each column: column 9 gives 2 x 1800 = 3600,
        // column 10 gives 2 x 3600 = 7200, and column 11 gives 15 x 60 = 900.
        EXPECT_EQ(c.read() - before, c.gain);
        const RewardControl list = velmorapaymanagers::GetRewardList("K" + std::to_string(c.column));
        // The kinds in a bundle count from 0, the columns from 1, so column 8 is kind 7.
        EXPECT_EQ(list.ltype, std::vector<int>{c.column - 1});
        // The bundle keeps the row's own number, 15 and not 900; the conversion to seconds belongs
        // to the grant.
        EXPECT_EQ(list.lnum, std::vector<int>{c.amount});
    }
    EXPECT_TRUE(shop.shown.empty());  // granted without the display
    // A row's bundle keeps the column order and leaves out what is 0.
    const RewardControl gift2 = velmorapaymanagers::GetRewardList("gift2");
    // Kinds 0 to 3, 9 and 13 stand for columns 1 to 4, 10 and 14.
    EXPECT_EQ(gift2.ltype, (std::vector<int>{0, 1, 2, 3, 9, 13}));
    EXPECT_EQ(gift2.lnum, (std::vector<int>{3000, 3, 3, 3, 2, 2}));
}

TEST(RewardGrant, WithoutItsDisplayTheBarsCoinsCountUpOverASecondAndTheDisplayGetsACopyOfItsOwn) {
    for (const bool anim : {false, true}) {
        SCOPED_TRACE(anim ? "with the display" : "without");
        Shop shop;
        UserData::DB_Coin(1000);
        game::TopUIPanel::instance->Refresh();
        RewardControl bundle;
        bundle.Add(0, 500);
        // A second kind beside the coins shows that the bar and the display treat only the coins
        // apart.
        bundle.Add(7, 1);
        velmorapaymanagers::Reward(bundle, anim);
        EXPECT_EQ(UserData::DB_Coin(), 1500);  // final before anything is shown
        EXPECT_EQ(shop.BarCoins(), "1000");
        // The display counts up once its 50 coins have flown off: 2.5 s of burst, 0.5 s, ten groups.
        shop.board->RunFor(anim ? 3.9f : 0.f);
        EXPECT_EQ(shop.BarCoins(), "1000");
        // Half a second or so into the count, the bar must lie between the old and the new
        // balance.
        shop.board->RunFor(anim ? 0.6f : 0.5f);
        EXPECT_NE(shop.BarCoins(), "1000");
        EXPECT_NE(shop.BarCoins(), "1500");
        shop.board->RunFor(0.55f);
        EXPECT_EQ(shop.BarCoins(), "1500");
        ASSERT_EQ(shop.shown.size(), anim ? 1u : 0u);
        if (anim) EXPECT_EQ(shop.shown[0].ltype, (std::vector<int>{0, 7}));
        EXPECT_EQ(bundle.ltype, (std::vector<int>{0, 7}));  // the display took the coins out of its copy only
    }
}

// The three cases are a full bank with the panel open, a full bank with it closed, and an empty
// bank.
TEST(Purchases, ThePiggyBankCreditsShowsAndEmptiesItsCoinsWithItsPanelOpenOrClosed) {
    const struct {
        bool open;
        int saved;
    } cases[] = {{true, 5800}, {false, 5800}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.open ? "open, " : "closed, ") + std::to_string(c.saved));
        Shop shop;
        UserData::DB_Coin(100);
        UserData::DB_JingZhuCoinCount(c.saved);
        std::vector<std::pair<int, int>> handedOver;  // coins and saved coins when the panel takes over
        if (c.open)
            velmorapaymanagers::SetPurchaseStep("JingZhu", [&handedOver] {
                // Records what the panel would read when it takes over. With 5800 saved that must
                // be 5900 coins and an empty bank, so the credit comes before the step.
                handedOver.push_back({UserData::DB_Coin(), UserData::DB_JingZhuCoinCount()});
            });
        shop.Buy("JingZhu");
        EXPECT_EQ(UserData::DB_Coin(), 100 + c.saved);
        EXPECT_EQ(UserData::DB_JingZhuCoinCount(), 0);
        EXPECT_TRUE(UserData::DB_BraskPayIsSuccess());
        ASSERT_EQ(shop.shown.size(), 1u);
        EXPECT_EQ(shop.shown[0].ltype, std::vector<int>{0});
        // An empty bank still hands the display a coin entry of 0, unlike a shop row's bundle,
        // which leaves zeros out.
        EXPECT_EQ(shop.shown[0].lnum, std::vector<int>{c.saved});
        using Handed = std::vector<std::pair<int, int>>;
        const Handed expected = c.open ? Handed{{100 + c.saved, 0}} : Handed{};
        EXPECT_EQ(handedOver, expected);
        shop.Buy("JingZhu");  // the next purchase pays only what was saved since
        // The bank was emptied by the first purchase and nothing was saved since, so the second
        // adds 0.
        EXPECT_EQ(UserData::DB_Coin(), 100 + c.saved);
    }
}

TEST(Purchases, AGiftEndsBothOffersLetsItsPanelCloseAndThenGrantsItsRowWithTheDisplay) {
    for (const char* gift : {"gift1", "gift2"}) {
        SCOPED_TRACE(gift);
        Shop shop;
        UserData::DB_Coin(0);
        UserData::StartHot1();
        // A value no balance can have, so that the 0 expected below proves the step really ran.
        int coinsAtClose = -1;
        velmorapaymanagers::SetPurchaseStep(gift, [&coinsAtClose] { coinsAtClose = UserData::DB_Coin(); });
        shop.Buy(gift);
        EXPECT_FALSE(UserData::DB_Hot1_OpenState());
        EXPECT_FALSE(UserData::DB_Hot2_OpenState());
        EXPECT_EQ(UserData::DB_HotPackLastTime(), 0);
        // The step ran while the balance was still 0, so the panel closes before the row is
        // granted.
        EXPECT_EQ(coinsAtClose, 0);
        const RewardControl row = velmorapaymanagers::GetRewardList(gift);
        // The first two entries of both gift rows are the coins and the first booster; both totals
        // are compared directly because they start from zero.
        EXPECT_EQ(UserData::DB_Coin(), row.lnum.at(0));
        EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0, false, 0), row.lnum.at(1));
        ASSERT_EQ(shop.shown.size(), 1u);
        EXPECT_EQ(shop.shown[0].ltype, row.ltype);
    }
}

TEST(Purchases, AnUnknownShopKeyOrARowWithABadAmountIsRefusedLoggedAndGrantsNothing) {
    // The first amount, 10, can be read and the second cannot, so a grant that worked column by
    // column would pay ten coins before it failed.
    Shop shop({"Bad|10|x|0|0|0|0|0|0|0|0|0|0|0|0|bad_row|"});
    shop.board->ExpectError("refused");
    // Holds the balance and any pending purchases, so a refused request that was still recorded
    // would be noticed.
    const auto stored = engine::Prefs::All();
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"a purchase of a key without a row", [] { velmorapaymanagers::Pay("Nope"); }},
        {"a purchase of a row with a bad amount", [] { velmorapaymanagers::Pay("Bad"); }},
        {"a confirmation of a key without a row", [] { velmorapaymanagers::ResultPay("Nope"); }},
        {"a confirmation of a row with a bad amount", [] { velmorapaymanagers::ResultPay("Bad"); }},
        {"a grant of a row with a bad amount", [] { velmorapaymanagers::SendReward_ShopKey("Bad", true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t errors = shop.board->game().Errors().size();
        c.act();
        // One error for each refusal: none passes silently, and none is logged twice on its way
        // through the calls.
        EXPECT_EQ(shop.board->game().Errors().size(), errors + 1);
        EXPECT_EQ(engine::Prefs::All(), stored);
    }
    EXPECT_EQ(shop.phone.Calls("androidpay"), 0);
    EXPECT_TRUE(shop.shown.empty());
    // A row with one bad amount gives an empty bundle, not the part that could be read.
    EXPECT_TRUE(velmorapaymanagers::GetRewardList("Bad").ltype.empty());
}

} // namespace
