// The phone host: outgoing calls by name, and callbacks delivered between frames, in order.
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Clock.h"
#include "platform/host/DesktopPhoneHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/host/RecordingPhoneHost.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
// Stands in for the game's bridge object: notes "<method>(<arg>)@<frame>" for each callback.
class Bridge : public Component {
public:
    std::vector<std::string> got;

protected:
    void Awake() override {
        // The name is kept as a string inside each closure. The frame number is read when the
        // callback arrives, not when it was sent.
        for (const char* m : {"velmorapayok", "candyvideoreward", "setuserid"})
            DefineMethod(m, [this, name = std::string(m)](const std::string& arg) {
                got.push_back(name + "(" + arg + ")@" + std::to_string(Clock::FrameCount()));
            });
    }
};

// Sends phone callbacks from its every-frame hook on one frame.
class Sender : public Component {
public:
    // Not owned. The test sets host, frame and bridge before the first frame runs, since Update
    // uses host as soon as the frame number matches.
    RecordingPhoneHost* host = nullptr;
    int64_t frame = 0;
    Bridge* bridge = nullptr;
    // How many callbacks the bridge had received by LateUpdate of the sending frame.
    size_t seenInFrame = 0;

protected:
    void Update() override {
        if (Clock::FrameCount() != frame) return;
        host->SendCallback("velmorasdk", "velmorapayok", "shop1");
        host->SendCallback("velmorasdk", "candyvideoreward");
        host->SendCallback("velmorasdk", "setuserid", "u42");
    }
    void LateUpdate() override {
        if (Clock::FrameCount() == frame) seenInFrame = bridge->got.size();
    }
};

RecordingPhoneHost& InstallRecording() {
    auto host = std::make_unique<RecordingPhoneHost>();
    // The reference is taken before the move, which leaves the unique_ptr empty. PhoneHost owns
    // the recorder from then on.
    RecordingPhoneHost& ref = *host;
    PhoneHost::Install(std::move(host));
    return ref;
}
} // namespace

TEST(PhoneHostTest, CallbacksSentDuringAFrameArriveBetweenFramesInOrder) {
    testsupport::GameHarness game;
    RecordingPhoneHost& host = InstallRecording();
    auto* bridge = GameObject::Create("velmorasdk")->AddComponent<Bridge>();
    auto* sender = GameObject::Create("phone")->AddComponent<Sender>();
    sender->host = &host;
    // Frame 5 is the last of the five frames run below, so the callbacks are still waiting when
    // the run ends.
    sender->frame = 5;
    sender->bridge = bridge;
    game.RunFrames(5);
    EXPECT_EQ(sender->seenInFrame, 0u);  // not within the frame that sent them
    EXPECT_EQ(PhoneHost::PendingCallbacks(), 3u);
    // The sixth frame delivers the queue before the frame counter moves on, which is why the
    // entries read @5 and not @6.
    game.RunFrames(1);
    EXPECT_EQ(bridge->got, (std::vector<std::string>{"velmorapayok(shop1)@5", "candyvideoreward()@5",
                                                     "setuserid(u42)@5"}));
    EXPECT_EQ(PhoneHost::PendingCallbacks(), 0u);
}

TEST(PhoneHostTest, CallbacksFromAnotherThreadAndToMissingTargetsAreSafe) {
    testsupport::GameHarness game;
    auto* bridge = GameObject::Create("velmorasdk")->AddComponent<Bridge>();
    auto* holder = GameObject::Create("holder");
    // Same name as the root object but placed under a holder, so a lookup by name alone could hit
    // the wrong one.
    auto* child = GameObject::Create("velmorasdk", holder)->AddComponent<Bridge>();
    std::thread phone([] {
        for (int i = 0; i < 100; ++i) PhoneHost::QueueCallback("velmorasdk", "setuserid", std::to_string(i));
        PhoneHost::QueueCallback("nobody", "setuserid", "x");
        PhoneHost::QueueCallback("velmorasdk", "noSuchMethod", "x");
    });
    // Joining before the frame runs puts all 102 callbacks in the queue first, which makes the
    // count and the order below certain.
    phone.join();
    // Cleared here so that the count at the end covers just what delivery logs.
    Log::ClearRecent();
    game.RunFrames(1);
    // An assertion, because front() and back() on an empty vector would be undefined.
    ASSERT_EQ(bridge->got.size(), 100u);
    EXPECT_EQ(bridge->got.front(), "setuserid(0)@0");
    EXPECT_EQ(bridge->got.back(), "setuserid(99)@0");
    EXPECT_TRUE(child->got.empty());  // only root objects are addressed
    EXPECT_EQ(Log::Recent().size(), 2u);  // the two undeliverable callbacks
}

TEST(PhoneHostTest, RecordingHostRecordsCallsAndAnswersAsScripted) {
    testsupport::GameHarness game;
    RecordingPhoneHost& host = InstallRecording();
    EXPECT_EQ(&PhoneHost::Current(), &host);
    EXPECT_TRUE(host.HasActivity());
    game.RunFrames(2);
    host.CallVoid("androidpay", {"shop1", "com.game.coins1"});
    // Nothing is scripted for this name yet, and an unscripted bool answers false.
    EXPECT_FALSE(host.CallBool("velmorackv"));
    host.SetBoolResult("velmorackv", true);
    // SetBoolResult gives a standing answer, and QueueBoolResult one that is used up by a single
    // call. The next two calls therefore give false, then true.
    host.QueueBoolResult("velmorackv", false);
    EXPECT_FALSE(host.CallBool("velmorackv"));  // the queued answer first
    EXPECT_TRUE(host.CallBool("velmorackv"));
    host.SetIntResult("velmorabraskGetDebug", 1);
    EXPECT_EQ(host.CallInt("velmorabraskGetDebug"), 1);

    // One androidpay, three velmorackv and one velmorabraskGetDebug; scripting an answer is not a
    // call.
    EXPECT_EQ(host.calls().size(), 5u);
    EXPECT_EQ(host.CountOf("velmorackv"), 3);
    const auto* pay = host.LastCallOf("androidpay");
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->args, (PhoneHost::Args{"shop1", "com.game.coins1"}));
    // Two frames had run before the call was made.
    EXPECT_EQ(pay->frame, 2);
    EXPECT_EQ(pay->kind, RecordingPhoneHost::Kind::Void);
    EXPECT_EQ(host.LastCallOf("ShowAdVideo"), nullptr);

    // A scripted phone side: a purchase is confirmed by callback.
    auto* bridge = GameObject::Create("velmorasdk")->AddComponent<Bridge>();
    // The hook runs within CallVoid, but its callback is only queued there. It reaches the bridge
    // in the next RunFrames, still stamped with frame 2.
    host.onCall = [&host](const RecordingPhoneHost::Call& c) {
        if (c.method == "androidpay") host.SendCallback("velmorasdk", "velmorapayok", c.args.at(0));
    };
    host.CallVoid("androidpay", {"shop7", "x"});
    game.RunFrames(1);
    EXPECT_EQ(bridge->got, std::vector<std::string>{"velmorapayok(shop7)@2"});
}

TEST(PhoneHostTest, DesktopHostAnswersNothingAndIsTheDefault) {
    {
        // This harness ends with a recording host installed and a callback undelivered; the next
        // one has to start without either.
        testsupport::GameHarness game;
        InstallRecording();
        PhoneHost::QueueCallback("velmorasdk", "setuserid", "left over");
    }
    testsupport::GameHarness game;
    // Casting the pointer gives null for another host type, so a mismatch fails the expectation
    // instead of throwing.
    EXPECT_NE(dynamic_cast<DesktopPhoneHost*>(&PhoneHost::Current()), nullptr);
    EXPECT_EQ(PhoneHost::PendingCallbacks(), 0u);
    PhoneHost& host = PhoneHost::Current();
    host.CallVoid("ShowAdVideo");
    EXPECT_FALSE(host.CallBool("velmorackv"));
    EXPECT_EQ(host.CallInt("velmorabraskGetDebug"), 0);
    EXPECT_FALSE(host.HasActivity());
}
