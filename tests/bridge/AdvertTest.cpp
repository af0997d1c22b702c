// Rewarded adverts through the bridge: the window's way (granted at once), the phone's (a readiness
// question, the video, the watched-video callback by name, the toast when none is ready), and the rule
// that only the advert the game waits for is granted, once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "platform/host/Application.h"
#include "platform/host/RecordingPhoneHost.h"
#include "platform/io/Prefs.h"
#include "support/GameHarness.h"

namespace {

using engine::Application;
using game::velmorapaymanagers;
using game::velmorasdk;

// A harness with the advert manager and the grants of two keys, recording what they were given.
struct Adverts {
    testsupport::GameHarness game;
    std::vector<std::string> granted, warned;
    engine::RecordingPhoneHost* host = nullptr;
    Adverts() {
        velmorapaymanagers::Ensure();
        game.RunFrames(1);
        for (const char* key : {"WinAd", "FreeReward", "LoseBuyStep"})
            velmorapaymanagers::SetVideoGrant(key, [this](const std::string& k) { granted.push_back(k); });
        velmorasdk::ShowWarn = [this](const std::string& text) { warned.push_back(text); };
    }
    ~Adverts() { velmorasdk::ShowWarn = nullptr; }
    void OnThePhone(bool ready, bool activity = true) {
        auto recording = std::make_unique<engine::RecordingPhoneHost>();
        host = recording.get();
        host->SetBoolResult("velmorackv", ready);
        host->SetHasActivity(activity);
        engine::PhoneHost::Install(std::move(recording));
        Application::SetPlatform(Application::kAndroid);
    }
    // The phone side's callback, as it comes: by name, between frames.
    void Watched() {
        host->SendCallback("velmorapaymanagers", "candyvideoreward");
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
    EXPECT_EQ(a.host->CountOf("ShowAdVideo"), 1);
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
    EXPECT_EQ(a.host->CountOf("ShowAdVideo"), 0);
    EXPECT_EQ(velmorapaymanagers::pendingVideo, "");
    a.Watched();
    EXPECT_TRUE(a.granted.empty());
    // The phone is asked at every test while it answers no; a yes is remembered until a video shows.
    const int asked = a.host->CountOf("velmorackv");
    velmorasdk::checkad();
    EXPECT_EQ(a.host->CountOf("velmorackv"), asked + 1);
    a.host->SetBoolResult("velmorackv", true);
    EXPECT_TRUE(velmorasdk::checkad());
    EXPECT_TRUE(velmorasdk::checkad());
    EXPECT_EQ(a.host->CountOf("velmorackv"), asked + 2);
    velmorapaymanagers::ShowVideoAd("velmoraWinAd");
    a.host->SetBoolResult("velmorackv", false);
    EXPECT_FALSE(velmorasdk::checkad());  // shown: asked again
}

TEST(Adverts, WithoutTheHostsActivityOrOnAnIPhoneNothingIsShownOrGranted) {
    for (const bool iPhone : {false, true}) {
        SCOPED_TRACE(iPhone ? "iPhone" : "Android without its activity");
        Adverts a;
        a.OnThePhone(true, false);
        if (iPhone) Application::SetPlatform(Application::kIPhone);
        EXPECT_FALSE(velmorasdk::checkad());
        velmorapaymanagers::ShowVideoAd("velmoraWinAd");
        EXPECT_TRUE(a.host->calls().empty());
        EXPECT_EQ(velmorasdk::lastid, "WinAd");
        EXPECT_EQ(velmorapaymanagers::pendingVideo, "");
        a.Watched();
        EXPECT_TRUE(a.granted.empty());
    }
}

} // namespace
