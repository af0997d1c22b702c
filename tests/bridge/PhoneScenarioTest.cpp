// Scenarios of a player on the phone: callbacks that come twice, late, out of order, without a request
// or never; purchases that fail, or are confirmed after a scene change or a restart; adverts replaced,
// given up or not ready. Each grant comes once, for what was asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board_ui/GameUI.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "board_ui/PanelTestSupport.h"
#include "board_ui/PlayPanel.h"
#include "board_ui/WinPanel.h"
#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/PropsSkillType.h"
#include "data/UserData.h"
#include "meta/TopUIPanel.h"
#include "play/board/DatavelmoraManager.h"
#include "play/flow/GameManager.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "shell/MyUiManager.h"
#include "support/BoardHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::DatavelmoraManager;
using game::MyUiManager;
using game::UserData;
using game::velmorapaymanagers;
using testsupport::BoardHarness;
using testsupport::PhoneSide;

// Every stored value but the count of watched videos.
std::vector<engine::StoredValue> StoredButVideos() {
    // Keeps the order in which the store lists its values, so two results can be compared
    // directly.
    std::vector<engine::StoredValue> out;
    for (const auto& v : engine::Prefs::All())
        if (v.key != "vcount") out.push_back(v);
    return out;
}

// A board on the phone (Android, videos ready), the player holding 100 coins.
struct OnThePhone {
    // Declared before the board because the board's setup is built through it, and members are
    // destroyed in reverse order, so it also outlives the board.
    PhoneSide phone;
    std::optional<BoardHarness> board;
    explicit OnThePhone(BoardHarness::Setup setup = paneltest::At(1)) {
        board.emplace(phone.Before(std::move(setup)));
        // A constructor cannot use the ASSERT macros, which return from the function, so a board
        // that fails to settle is reported but the test goes on.
        EXPECT_TRUE(board->Settle());
        UserData::DB_Coin(100);
    }
    // The board as its moves ran out, the offer of more moves on screen.
    static OnThePhone OutOfMoves() { return OnThePhone(BoardHarness::Setup{.level = paneltest::Level(1)}); }
    // Brings the board by hand to the point where the moves are spent, then opens the offer and
    // gives it half a second to appear. Callers check the returned panel for null.
    game::LoseBuyStepPanel* Offer() {
        DatavelmoraManager::moveStep(0);
        board->ui().RefreshMoveStep();
        board->manager().gamePaused = true;
        auto* panel = MyUiManager::OpenUI<game::LoseBuyStepPanel>();
        board->RunFor(0.5f);
        return panel;
    }
    bool OfferShown() const { return board->PanelShown(game::LoseBuyStepPanel::kUIName); }
};

// The balance is stored as soon as the confirmation arrives, and the bar follows later; the test
// checks the two apart, then the events that go with the purchase.
TEST(PhoneScenario, AConfirmationThatComesTwiceGrantsOnceAndTheBarsCoinsCountUp) {
    OnThePhone p;
    velmorapaymanagers::Pay("Packa");
    EXPECT_EQ(p.phone.Calls("androidpay"), 1);
    EXPECT_EQ(p.phone.host().LastCallOf("androidpay")->args, (engine::PhoneHost::Args{"Packa", "coins_pack_a"}));
    EXPECT_EQ(UserData::DB_Coin(), 100);
    game::TopUIPanel& bar = *game::TopUIPanel::instance;
    // Sets the bar to the old balance first, so the count-up has a known start of 100.
    bar.Refresh();
    p.phone.Paid("Packa");
    // The first confirmation used up the single pending request, so this one finds nothing to
    // grant.
    p.phone.Paid("Packa");
    EXPECT_EQ(UserData::DB_Coin(), 1100);
    EXPECT_EQ(bar.coinText->text(), "100");
    // The display's ten coins burst and fly off; the count-up starts 1.2 s after the confirmation.
    p.board->RunFor(1.1f);
    EXPECT_EQ(bar.coinText->text(), "100");
    // 1.7 s after the confirmation the count-up is half done, so the text is neither its start nor
    // its end.
    p.board->RunFor(0.6f);
    EXPECT_NE(bar.coinText->text(), "100");
    EXPECT_NE(bar.coinText->text(), "1100");
    // This makes 2.25 s in all, just past the 1.2 s wait and the one second of counting.
    p.board->RunFor(0.55f);
    EXPECT_EQ(bar.coinText->text(), "1100");
    EXPECT_EQ(engine::Prefs::GetInt("wulfpay", 0), 1);
    EXPECT_EQ(p.phone.Calls("wulfpay"), 1);
    const auto lines = p.phone.Lines();
    // Matches only the start and the end of a line, leaving the fields between them free to
    // differ.
    const auto count = [&lines](const std::string& name) {
        return std::count_if(lines.begin(), lines.end(), [&name](const std::string& line) {
            return line.starts_with("Type1:Customize|names:" + name + "|") && line.ends_with("|values:Packa|");
        });
    };
    EXPECT_EQ(count("payok"), 1);
    EXPECT_EQ(count("click_pay"), 1);
}

TEST(PhoneScenario, CallbacksWithoutARequestChangeNothingStoredButTheVideoCount) {
    const struct {
        const char* what;
        std::function<void(PhoneSide&)> send;
        int videos;
    } cases[] = {
        {"a purchase confirmed", [](PhoneSide& phone) { phone.Paid("Packc"); }, 0},
        {"a video watched", [](PhoneSide& phone) { phone.Watched(); }, 1},
        {"a video watched with its key", [](PhoneSide& phone) { phone.Send("VideoAdCallBackTest", "WinAd"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OnThePhone p;
        // Gives the win panel coins to double, so a grant made without a request would show up in
        // the stored balance.
        game::GameManager::gameEndData.coin = 40;
        MyUiManager::OpenUI<game::WinPanel>();  // a panel whose advert would double its coins
        p.board->RunFor(0.4f);
        // Taken once the panel is open, so that whatever opening it stores is not mistaken for an
        // effect of the callback.
        const auto stored = StoredButVideos();
        const int videos = engine::Prefs::GetInt("vcount", 0);
        c.send(p.phone);
        // Leaves time for a delayed grant to happen before the values are compared.
        p.board->RunFor(0.5f);
        EXPECT_EQ(StoredButVideos(), stored);
        // A watched video is counted even when no advert was asked for; a purchase confirmation
        // leaves this count alone.
        EXPECT_EQ(engine::Prefs::GetInt("vcount", 0), videos + c.videos);
    }
}

TEST(PhoneScenario, PurchasesConfirmedInReverseOrderAreEachGrantedOnce) {
    OnThePhone p;
    // Adding 0 turns the call into a read of the current amount.
    const int boosters = UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_0, false, 0);
    velmorapaymanagers::Pay("Packa");
    velmorapaymanagers::Pay("gift1");
    p.phone.Paid("gift1");
    p.phone.Paid("Packa");
    p.phone.Paid("gift1");
    p.phone.Paid("Packa");
    // Both products carry 1000 coins, so the sum shows that each was granted once and neither
    // repeat paid again.
    EXPECT_EQ(UserData::DB_Coin(), 100 + 1000 + 1000);
    EXPECT_EQ(UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_0, false, 0), boosters + 1);
    // The repeated confirmations must leave the pending counts at zero and not push them below it.
    EXPECT_EQ(game::velmorasdk::PendingPurchases("Packa"), 0);
    EXPECT_EQ(game::velmorasdk::PendingPurchases("gift1"), 0);
}

TEST(PhoneScenario, AFailedPurchaseChangesNothingAndALateConfirmationStillGrantsOnce) {
    OnThePhone p;
    velmorapaymanagers::Pay("Packb");
    // Taken after the request, so it includes the pending purchase. The failure must leave that in
    // place, or the late confirmation would have nothing to match.
    const auto stored = engine::Prefs::All();
    p.phone.Failed("Packb");
    EXPECT_EQ(engine::Prefs::All(), stored);
    p.board->RunFor(30);
    p.phone.Paid("Packb");
    p.phone.Paid("Packb");
    EXPECT_EQ(UserData::DB_Coin(), 100 + 5500);
}

TEST(PhoneScenario, APurchaseConfirmedAfterASceneChangeOrARestartStillGrants) {
    {
        OnThePhone p;
        velmorapaymanagers::Pay("Packa");
        // The request was made on the board and is confirmed in the map scene, so it must not
        // depend on objects of the old scene.
        engine::SceneManager::LoadSceneNow("velmoraditu");
        p.board->RunFor(0.5f);
        p.phone.Paid("Packa");
        EXPECT_EQ(UserData::DB_Coin(), 1100);
    }
    // Lives outside both blocks to carry the values from the first run into the second.
    std::vector<engine::StoredValue> stored;
    {
        OnThePhone p;
        velmorapaymanagers::Pay("Packb");
        stored = engine::Prefs::All();
    }
    // The next run finds the request in the stored values.
    PhoneSide phone;
    BoardHarness::Setup setup = paneltest::At(1);
    // The values have to be back before the scene loads, as they would be when a real run starts.
    setup.beforeScene = [&stored] {
        for (const auto& v : stored) engine::Prefs::Set(v);
    };
    BoardHarness board(phone.Before(std::move(setup)));
    phone.Paid("Packb");
    // The 100 coins also come from the restored values, since this board is built without the
    // helper that sets them.
    EXPECT_EQ(UserData::DB_Coin(), 100 + 5500);
    EXPECT_EQ(game::velmorasdk::PendingPurchases("Packb"), 0);
}

TEST(PhoneScenario, AnAdvertReplacedByAnotherGrantsOnlyTheLastOne) {
    OnThePhone p = OnThePhone::OutOfMoves();
    const int lives = UserData::GetUserLoveCount();
    game::LoseBuyStepPanel* offer = p.Offer();
    ASSERT_TRUE(offer);
    // The start panel's advert asked first: its grant would start the level without a life.
    auto* start = MyUiManager::OpenUI<game::PlayPanel>();
    ASSERT_TRUE(start);
    p.board->RunFor(0.5f);
    start->ClickPlay_Ads();
    EXPECT_EQ(velmorapaymanagers::pendingVideo, "PLay");
    offer->ClickLookStepAds();
    // There is one slot for the advert asked for, so the second request overwrites the first.
    EXPECT_EQ(velmorapaymanagers::pendingVideo, "LoseBuyStep");
    p.phone.Watched();
    // The first callback emptied the slot, so this one must not add another five moves.
    p.phone.Watched();
    p.board->RunFor(0.5f);
    EXPECT_EQ(DatavelmoraManager::moveStep(), 5);
    EXPECT_TRUE(p.board->PanelShown(game::PlayPanel::kUIName));  // not played from the advert
    EXPECT_EQ(UserData::GetUserLoveCount(), lives);
    // Both adverts were asked of the phone; only the grant of the first was lost.
    EXPECT_EQ(p.phone.Calls("ShowAdVideo"), 2);
}

TEST(PhoneScenario, AnAdvertWhosePanelClosedGrantsNothingAndEndsTheRequest) {
    OnThePhone p = OnThePhone::OutOfMoves();
    ASSERT_TRUE(p.Offer());
    ASSERT_TRUE(p.board->ClickUi("LookStepAds"));
    ASSERT_TRUE(p.board->GiveUp());
    p.board->RunFor(0.5f);
    p.phone.Watched();
    // The request ends with the callback even though its panel was gone and nothing was granted.
    EXPECT_EQ(velmorapaymanagers::pendingVideo, "");
    // Naming the key directly must not help either: with the panel closed, there is nothing left
    // to receive the moves.
    velmorapaymanagers::VideoCallBack("LoseBuyStep");
    EXPECT_EQ(DatavelmoraManager::moveStep(), 0);
    EXPECT_TRUE(p.board->PanelShown("LosePanel"));
}

TEST(PhoneScenario, AnAdvertThatNeverPaysGrantsNothingAndTheOfferStillSellsItsMoves) {
    OnThePhone p = OnThePhone::OutOfMoves();
    UserData::DB_Coin(1000);
    ASSERT_TRUE(p.Offer());
    ASSERT_TRUE(p.board->ClickUi("LookStepAds"));
    // A minute passes without a callback, and the offer must neither close nor give its moves.
    p.board->RunFor(60);
    EXPECT_EQ(DatavelmoraManager::moveStep(), 0);
    EXPECT_TRUE(p.OfferShown());
    ASSERT_TRUE(p.board->BuyMoves());
    EXPECT_EQ(DatavelmoraManager::moveStep(), 5);
    // The five moves cost 200 of the 1000 coins, so the unanswered advert did not block the
    // ordinary sale.
    EXPECT_EQ(UserData::DB_Coin(), 800);
}

TEST(PhoneScenario, WithoutAVideoReadyTheOfferShowsNoAdvertAndAskingAnywayWarnsAndGrantsNothing) {
    OnThePhone p = OnThePhone::OutOfMoves();
    // Set before the offer opens, so that the panel already finds no video when it decides whether
    // to show its button.
    p.phone.Videos(false);
    game::LoseBuyStepPanel* offer = p.Offer();
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->bt1->activeSelf());
    // Called directly because the hidden button cannot be clicked; the method must make its own
    // check.
    offer->ClickLookStepAds();
    EXPECT_EQ(MyUiManager::_3().count("braskWarnUI"), 1u);
    EXPECT_EQ(p.phone.Calls("ShowAdVideo"), 0);
    p.phone.Watched();
    // No request was left pending by the refused click, so a watched video has nothing to grant.
    EXPECT_EQ(DatavelmoraManager::moveStep(), 0);
    EXPECT_TRUE(p.OfferShown());
}

} // namespace
