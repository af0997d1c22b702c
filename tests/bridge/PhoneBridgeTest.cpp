// The phone bridge on each platform: which host calls it makes (only Android's, and only with the host
// activity), what its answers are where no phone stands behind it, the debug switch, the store's prices,
// the player id, the once-per-install events, and the single persistent bridge object.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/UserData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/host/Application.h"
#include "platform/io/Prefs.h"
#include "support/GameHarness.h"
#include "support/PhoneSide.h"

namespace {

using engine::Application;
using engine::Prefs;
using game::UserData;
using game::velmorapaymanagers;
using game::velmorasdk;
using testsupport::PhoneSide;

struct Platform {
    const char* name;
    const char* platform;
    bool activity;
};
const Platform kPlatforms[] = {
    {"Android", Application::kAndroid, true},  {"Android without its activity", Application::kAndroid, false},
    {"iPhone", Application::kIPhone, true},    {"editor", Application::kEditor, true},
    {"desktop", Application::kDesktop, true},  {"headless", Application::kHeadless, true},
    {"another platform", "Console", true},
};

// A fresh game on a platform, with the phone installed first and then the bridge made (as the first
// scene makes it), its first frame run.
struct Bridge {
    testsupport::GameHarness game;
    PhoneSide phone;
    std::vector<std::string> granted, warned;
    explicit Bridge(const Platform& p) : phone(p.platform, p.activity) {
        phone.Install();
        velmorapaymanagers::Ensure();
        velmorasdk::Ensure();
        game.RunFrames(1);
        velmorapaymanagers::SetVideoGrant("WinAd", [this](const std::string& k) { granted.push_back(k); });
        velmorasdk::ShowWarn = [this](const std::string& text) { warned.push_back(text); };
    }
    ~Bridge() { velmorasdk::ShowWarn = nullptr; }
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const auto& c : phone.host().calls()) out.push_back(c.method);
        return out;
    }
};

TEST(PhoneBridge, EachPlatformCallsTheHostOnlyOnAndroidWithItsActivityAndAnswersForItself) {
    const struct {
        bool checkad;
        const char* advert;  // what a rewarded advert does: "video", "toast", "granted" or "nothing"
        bool bought;         // a purchase reaches the store (and waits there)
        const char* price;   // the price shown once the store sent "coins_pack_a#$0.99"
        bool flagged;        // a once-per-install event is flagged
        std::vector<std::string> calls;
    } expected[] = {
        {true, "video", true, "$0.99", true,
         {"velmoragetcycode", "velmorackv", "ShowAdVideo", "wulfpayclick", "braskaliylumo", "androidpay", "prynd3",
          "candyreads"}},
        {false, "toast", false, "$0.99", true, {}},
        {false, "nothing", false, "...", false, {}},
        {true, "granted", false, "...", false, {}},
        {false, "granted", false, "...", false, {}},
        {false, "granted", false, "...", false, {}},
        {false, "nothing", false, "...", false, {}},
    };
    for (size_t i = 0; i < std::size(kPlatforms); ++i) {
        SCOPED_TRACE(kPlatforms[i].name);
        const auto& e = expected[i];
        Bridge b(kPlatforms[i]);
        const int coins = UserData::DB_Coin();
        EXPECT_EQ(velmorapaymanagers::PD_CanShowVideoAd(), e.checkad);

        velmorapaymanagers::ShowVideoAd("velmoraWinAd");
        const std::string advert = !b.granted.empty()                            ? "granted"
                                   : !b.warned.empty()                           ? "toast"
                                   : velmorapaymanagers::pendingVideo == "WinAd" ? "video"
                                                                                 : "nothing";
        EXPECT_EQ(advert, e.advert);

        velmorapaymanagers::Pay("Packa");
        EXPECT_EQ(velmorasdk::PendingPurchases("Packa"), e.bought ? 1 : 0);
        EXPECT_EQ(UserData::DB_Coin(), coins);  // nothing is granted before the store confirms

        b.phone.Prices("coins_pack_a#$0.99");
        EXPECT_EQ(velmorapaymanagers::GetPrice("coins_pack_a"), e.price);

        velmorasdk::googleeventone("prynd3");
        velmorasdk::googleeventone("prynd3");  // once per install
        EXPECT_EQ(Prefs::GetInt("prynd3", 0), e.flagged ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt("wulfpayclick", 0), e.flagged ? 1 : 0);

        velmorasdk::readPay();
        EXPECT_EQ(b.Calls(), e.calls);
    }
}

TEST(PhoneBridge, TheDebugSwitchFollowsThePlatformTheStoredSwitchAndThePhonesAnswer) {
    const struct {
        size_t platform;  // of kPlatforms
        const char* stored;  // "Caegmopen1"
        int answer;          // the phone's answer to "velmorabraskGetDebug"
        bool iosdebug;
        int on;
        bool asked;
    } cases[] = {
        {0, "0", 0, false, 0, true},  {0, "0", 7, false, 1, true},  {0, "1", 0, false, 1, false},
        {1, "0", 1, false, 0, false}, {1, "1", 0, false, 1, false}, {2, "0", 1, false, 0, false},
        {2, "0", 0, true, 1, false},  {2, "1", 0, false, 1, false}, {3, "0", 0, false, 1, false},
        {4, "0", 1, false, 0, false}, {4, "1", 0, false, 1, false}, {5, "0", 1, false, 0, false},
        {5, "1", 0, false, 1, false}, {6, "0", 1, false, 0, false}, {6, "1", 0, false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kPlatforms[c.platform].name) + ", stored " + c.stored + ", phone " +
                     std::to_string(c.answer) + (c.iosdebug ? ", the iPhone's switch on" : ""));
        Bridge b(kPlatforms[c.platform]);
        Prefs::SetString(velmorasdk::kDebugKey, c.stored);
        b.phone.host().SetIntResult("velmorabraskGetDebug", c.answer);
        if (c.iosdebug) b.phone.Send("setiosdebug");
        EXPECT_EQ(velmorasdk::getDebug(), c.on);
        EXPECT_EQ(b.phone.Calls("velmorabraskGetDebug"), c.asked ? 1 : 0);
    }
}

TEST(PhoneBridge, WatchedVideosAreCountedAndTheFifthTenthTwentiethAndFiftiethSendTheirEventOnce) {
    Bridge b(kPlatforms[0]);
    for (int i = 0; i < 50; ++i) b.phone.Send("candyvideoreward", i % 2 ? "an ignored argument" : "");
    EXPECT_EQ(Prefs::GetInt("vcount", 0), 50);
    std::vector<std::string> events;
    for (const auto& c : b.phone.host().calls())
        if (c.method.rfind("shipprynd", 0) == 0) events.push_back(c.method);
    EXPECT_EQ(events, (std::vector<std::string>{"shipprynd5", "shipprynd10", "shipprynd20", "shipprynd50"}));
    Prefs::SetInt("vcount", 4);  // the flag stays: a fifth video again sends nothing
    b.phone.Watched();
    EXPECT_EQ(b.phone.Calls("shipprynd5"), 1);
    EXPECT_TRUE(b.granted.empty());  // no advert was asked for
}

TEST(PhoneBridge, ThePriceListStoresOnlyTheShopsProductsAndSkipsWhatItCannotRead) {
    Bridge b(kPlatforms[0]);
    engine::Log::ClearRecent();
    const int coins = UserData::DB_Coin();
    b.phone.Prices("coins_pack_a#$0.99|x|coins_pack_b#|gift_offer_1|#$1.99|VelmoraCoincd1#99999|piggy_bank#$4.99#x");
    EXPECT_EQ(velmorapaymanagers::GetPrice("coins_pack_a"), "$0.99");
    EXPECT_EQ(velmorapaymanagers::GetPrice("coins_pack_b"), "$...");  // sent empty
    EXPECT_EQ(velmorapaymanagers::GetPrice("gift_offer_1"), "...");   // no "#": skipped
    EXPECT_EQ(velmorapaymanagers::GetPrice("piggy_bank"), "$4.99");
    EXPECT_EQ(UserData::DB_Coin(), coins);  // a stored value that is no product is never written
    EXPECT_FALSE(Prefs::HasKey(""));
    EXPECT_FALSE(Prefs::HasKey("x"));
    int skipped = 0;
    for (const std::string& line : engine::Log::Recent()) skipped += line.find("price \"") != std::string::npos;
    EXPECT_EQ(skipped, 3);
    // A later list changes the prices it names and keeps the others.
    b.phone.Prices("coins_pack_b#$2.99");
    EXPECT_EQ(velmorapaymanagers::GetPrice("coins_pack_a"), "$0.99");
    EXPECT_EQ(velmorapaymanagers::GetPrice("coins_pack_b"), "$2.99");
}

TEST(PhoneBridge, ThePlayerIdIsMadeOnceFromThePhonesFirstIdAndKeptForGood) {
    std::string first;
    {
        Bridge b(kPlatforms[0]);
        b.phone.Send("setuserid", "u42");
        first = velmorasdk::Instance->useriddb;
        ASSERT_EQ(first.rfind("u42_", 0), 0u) << first;
        const int n = std::stoi(first.substr(4));
        EXPECT_GE(n, 100);
        EXPECT_LE(n, 998);
        EXPECT_EQ(Prefs::GetString("Velmorauseriddb"), first);
        b.phone.Send("setuserid", "u77");
        EXPECT_EQ(velmorasdk::Instance->useriddb, first);
        EXPECT_EQ(Prefs::GetString("Velmorauseriddb"), first);
    }
    // A later run: nothing until the phone sends an id, then the stored one.
    Bridge b(kPlatforms[0]);
    Prefs::SetString("Velmorauseriddb", first);
    EXPECT_EQ(velmorasdk::Instance->useriddb, "");
    b.phone.Send("setuserid", "u99");
    EXPECT_EQ(velmorasdk::Instance->useriddb, first);
}

TEST(PhoneBridge, ACopyInALaterSceneSetsTheFrameRateAndGoesTheFirstKeepsItsActivityAndFields) {
    Bridge b(kPlatforms[0]);
    velmorasdk* first = velmorasdk::Instance.Get();
    EXPECT_TRUE(velmorasdk::hostActivity);
    b.phone.Send("VelmoraSity", "Lyon");
    EXPECT_TRUE(velmorasdk::checkad());  // the ready answer is remembered
    b.phone.host().SetHasActivity(false);
    Application::SetTargetFrameRate(30);
    const engine::Ref<velmorasdk> copy = engine::GameObject::Create("velmorasdk")->AddComponent<velmorasdk>();
    b.game.RunFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(velmorasdk::Instance.Get(), first);
    EXPECT_TRUE(velmorasdk::hostActivity);  // taken once, never refreshed
    EXPECT_EQ(first->mycity, "Lyon");
    EXPECT_TRUE(first->isvideo);
    EXPECT_EQ(b.phone.Calls("velmoragetcycode"), 1);  // the copy had no first frame of its own
}

TEST(PhoneBridge, CallbacksWithoutEffectChangeNoStoredValueAndUnknownOnesAreDropped) {
    Bridge b(kPlatforms[0]);
    const auto stored = Prefs::All();
    for (const char* method : {"PayFailureCallBack", "toDDBcitycode", "googlewin", "initpayprice", "changeNewCrush",
                               "ioshaoping"})
        b.phone.Send(method, "Packa");
    b.phone.Send("noSuchCallback", "x");  // logged as undeliverable, nothing else
    EXPECT_EQ(Prefs::All(), stored);
    EXPECT_EQ(velmorasdk::Instance->mycity, "world1");
}

} // namespace
