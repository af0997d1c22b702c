// Rewarded adverts through the bridge: the window's way (granted at once), the phone's (a readiness
// question, the video, the watched-video callback by name, the toast when none is ready), and the rule
// that only the advert the game waits for is granted, once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/UserData.h"
#include "platform/host/Application.h"
#include "platform/host/RecordingPhoneHost.h"
#include "platform/io/Prefs.h"
#include "support/GameHarness.h"
#include "support/PhoneSide.h"

namespace {

using engine::Application;
using game::velmorapaymanagers;
using game::velmorasdk;

// A harness with the advert manager and the grants of two keys, recording what they were given.
struct Adverts {
    testsupport::GameHarness game;
    std::optional<testsupport::PhoneSide> phone;
    std::vector<std::string> granted, warned;
    Adverts() {
        velmorapaymanagers::Ensure();
        game.RunFrames(1);
        for (const char* key : {"WinAd", "FreeReward", "LoseBuyStep"})
            velmorapaymanagers::SetVideoGrant(key, [this](const std::string& k) { granted.push_back(k); });
        velmorasdk::ShowWarn = [this](const std::string& text) { warned.push_back(text); };
    }
    ~Adverts() { velmorasdk::ShowWarn = nullptr; }
    void OnThePhone(bool ready, bool activity = true, const char* platform = Application::kAndroid) {
        phone.emplace(platform, activity);
        phone->Videos(ready);
        phone->Install();
        velmorasdk::Ensure();
    }
    engine::RecordingPhoneHost& host() { return phone->host(); }
    // The phone side's callback, as it comes: by name, between frames.
    void Watched() {
        phone->Watched();
        game.RunFrames(1);
    }
};

TEST(Adverts, TheWindowGrantsAnAdvertAtOnceToItsKeyWithVelmoraTakenOut) {
    for (const char* platform : {Application::kHeadless, Application::kDesktop, Application::kEditor}) {
        SCOPED_TRACE(platform);
        Adverts a;
        Application::SetPlatform(platform);
        velmorapaymanagers::ShowVideoAd("velmoraWinAd");
        velmorapaymanagers::ShowVideoAd("WinAd");
        velmorapaymanagers::ShowVideoAd("FreeReward3");
        velmorapaymanagers::ShowVideoAd("velmoraKeyBox");  // no grant set for it: nothing
        EXPECT_EQ(a.granted, (std::vector<std::string>{"WinAd", "WinAd", "FreeReward3"}));
        EXPECT_EQ(velmorapaymanagers::pendingVideo, "");
        EXPECT_EQ(velmorasdk::checkad(), std::string(platform) == Application::kEditor);
    }
}

TEST(Adverts, AGrantComesOnlyForTheAdvertAskedForAndOnlyOnce) {
    Adverts a;
    a.OnThePhone(true);
    velmorapaymanagers::VideoCallBack("WinAd");  // nothing asked for
    a.Watched();                                // a callback before any request: the key "a"
    EXPECT_TRUE(a.granted.empty());
    velmorapaymanagers::ShowVideoAd("velmoraLoseBuyStep");
    EXPECT_EQ(a.host().CountOf("ShowAdVideo"), 1);
    EXPECT_EQ(velmorapaymanagers::pendingVideo, "LoseBuyStep");
    velmorapaymanagers::VideoCallBack("WinAd");  // another key
    EXPECT_TRUE(a.granted.empty());
    a.Watched();
    a.Watched();  // the same video reported twice
    EXPECT_EQ(a.granted, std::vector<std::string>{"LoseBuyStep"});
    EXPECT_EQ(engine::Prefs::GetInt("vcount", 0), 3);
    // A request given up before its video paid grants nothing.
    velmorapaymanagers::ShowVideoAd("velmoraWinAd");
    velmorapaymanagers::CancelVideoAd("velmoraWinAd");
    a.Watched();
    EXPECT_EQ(a.granted, std::vector<std::string>{"LoseBuyStep"});
}

TEST(Adverts, OnThePhoneWithoutAVideoReadyTheToastShowsAndNothingWaits) {
    Adverts a;
    a.OnThePhone(false);
    velmorapaymanagers::ShowVideoAd("velmoraWinAd");
    EXPECT_EQ(a.warned, std::vector<std::string>{"ADS is loading..."});
    EXPECT_EQ(a.host().CountOf("ShowAdVideo"), 0);
    EXPECT_EQ(velmorapaymanagers::pendingVideo, "");
    a.Watched();
    EXPECT_TRUE(a.granted.empty());
    // The phone is asked at every test while it answers no; a yes is remembered until a video shows.
    const int asked = a.host().CountOf("velmorackv");
    velmorasdk::checkad();
    EXPECT_EQ(a.host().CountOf("velmorackv"), asked + 1);
    a.host().SetBoolResult("velmorackv", true);
    EXPECT_TRUE(velmorasdk::checkad());
    EXPECT_TRUE(velmorasdk::checkad());
    EXPECT_EQ(a.host().CountOf("velmorackv"), asked + 2);
    velmorapaymanagers::ShowVideoAd("velmoraWinAd");
    a.host().SetBoolResult("velmorackv", false);
    EXPECT_FALSE(velmorasdk::checkad());  // shown: asked again
}

TEST(Adverts, WithoutTheHostsActivityOrOnAnIPhoneNothingIsShownOrGranted) {
    for (const bool iPhone : {false, true}) {
        SCOPED_TRACE(iPhone ? "iPhone" : "Android without its activity");
        Adverts a;
        a.OnThePhone(true, iPhone, iPhone ? Application::kIPhone : Application::kAndroid);
        EXPECT_FALSE(velmorasdk::checkad());
        velmorapaymanagers::ShowVideoAd("velmoraWinAd");
        EXPECT_TRUE(a.host().calls().empty());
        EXPECT_EQ(velmorasdk::lastid, "WinAd");
        EXPECT_EQ(velmorapaymanagers::pendingVideo, "");
        a.Watched();
        EXPECT_TRUE(a.granted.empty());
    }
}

TEST(Adverts, EachKeyReachesItsOwnGrantOnceAndTheLivesAdvertFillsTheLivesEvenWithoutOne) {
    const char* const keys[] = {"velmoraFreeReward2", "SignDayVideo", "StarBox",  "velmoraKeyBox", "LevelBox",
                                "velmoraPLay",        "LoseBuyStep",  "velmoraFreeLive", "WinAd", "velmoraAdFreeC_Skill"};
    // The grants are the process's wiring: the last pass leaves them all unset again.
    for (const bool registered : {true, false}) {
        Adverts a;
        std::vector<std::string> reached;
        for (const char* family : {"FreeReward", "SignDayVideo", "StarBox", "KeyBox", "LevelBox", "PLay", "LoseBuyStep",
                                   "FreeLive", "WinAd", "AdFreeC_Skill"})
            velmorapaymanagers::SetVideoGrant(family, registered ? velmorapaymanagers::VideoGrant(
                                                                       [&reached, family](const std::string& k) {
                                                                           reached.push_back(std::string(family) + ":" + k);
                                                                       })
                                                                 : nullptr);
        a.OnThePhone(true);
        for (const char* key : keys) {
            SCOPED_TRACE(key);
            game::UserData::BraskLoveCount(2);
            const size_t before = reached.size();
            velmorapaymanagers::ShowVideoAd(key);
            a.Watched();
            a.Watched();
            EXPECT_EQ(reached.size(), before + (registered ? 1 : 0));
            const bool lives = std::string(key) == "velmoraFreeLive";
            EXPECT_EQ(game::UserData::GetUserLoveCount(), lives ? 5 : 2);
        }
        if (registered)
            EXPECT_EQ(reached, (std::vector<std::string>{"FreeReward:FreeReward2", "SignDayVideo:SignDayVideo",
                                                         "StarBox:StarBox", "KeyBox:KeyBox", "LevelBox:LevelBox",
                                                         "PLay:PLay", "LoseBuyStep:LoseBuyStep", "FreeLive:FreeLive",
                                                         "WinAd:WinAd", "AdFreeC_Skill:AdFreeC_Skill"}));
    }
}

TEST(Adverts, TheKeyedCallbackAndTheDebugVideoGrantOnlyTheAdvertTheGameWaitsFor) {
    Adverts a;
    a.OnThePhone(true);
    a.phone->Send("VideoAdCallBackTest", "velmoraWinAd");  // nothing asked for
    velmorapaymanagers::ShowVideoAd("velmoraLoseBuyStep");
    a.phone->Send("VideoAdCallBackTest", "velmoraWinAd");  // another key than the one waited for
    EXPECT_TRUE(a.granted.empty());
    EXPECT_EQ(velmorasdk::lastid, "LoseBuyStep");  // it sets no key
    a.phone->Send("VideoAdCallBackTest", "velmoraLoseBuyStep");
    a.phone->Send("VideoAdCallBackTest", "LoseBuyStep");
    EXPECT_EQ(a.granted, std::vector<std::string>{"LoseBuyStep"});
    EXPECT_EQ(engine::Prefs::GetInt("vcount", 0), 4);
    // The developer's video shows one without a request: watching it grants nothing, not even the last key.
    velmorasdk::debugv();
    EXPECT_EQ(a.host().CountOf("ShowAdVideo"), 2);
    a.Watched();
    EXPECT_EQ(a.granted, std::vector<std::string>{"LoseBuyStep"});
    EXPECT_TRUE(a.phone->Lines().back().starts_with("Type1:Customize|names:VideoAdCallBack|"));
    EXPECT_TRUE(a.phone->Lines().back().ends_with("|values:a|"));
}

} // namespace
