/*
 * Plays the phone for the game under test: settings kept here go into a recording host at install,
 * the game's calls are read back from that host, and callbacks go to the bridge object by name.
 * Reading calls or sending a callback before the install throws.
 */
#include "support/PhoneSide.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "bridge/velmorasdk.h"

namespace testsupport {

PhoneSide::PhoneSide(std::string platform, bool activity) : platform_(std::move(platform)), activity_(activity) {}

void PhoneSide::Install() {
    if (game::velmorasdk::Instance)
        throw std::logic_error("the phone is installed before the bridge is made (it takes the activity once)");
    auto host = std::make_unique<engine::RecordingPhoneHost>();
    // The engine takes ownership in the move below, so the plain pointer is taken first and kept
    // for later queries.
    host_ = host.get();
    host_->SetHasActivity(activity_);
    host_->SetBoolResult("velmorackv", videos_);
    engine::PhoneHost::Install(std::move(host));
    engine::Application::SetPlatform(platform_);
}

BoardHarness::Setup PhoneSide::Before(BoardHarness::Setup setup) {
    // The hook holds this object's address, so the object must outlive the scene load; a hook
    // already in the setup runs after the install.
    setup.beforeScene = [this, before = std::move(setup.beforeScene)] {
        Install();
        if (before) before();
    };
    return setup;
}

engine::RecordingPhoneHost& PhoneSide::host() const {
    if (!host_) throw std::logic_error("the phone is not installed");
    return *host_;
}

int PhoneSide::Calls(const std::string& method) const { return host().CountOf(method); }

std::vector<std::string> PhoneSide::Lines() const {
    std::vector<std::string> lines;
    for (const auto& call : host().calls())
        if (call.method == "braskaliylumo" && !call.args.empty()) lines.push_back(call.args[0]);
    return lines;
}

bool PhoneSide::Sent(const std::string& prefix, const std::string& suffix) const {
    // The length check keeps prefix and suffix from sharing characters: "ab" and "bc" do not match
    // "abc", as 3 < 4.
    for (const std::string& line : Lines())
        if (line.starts_with(prefix) && line.ends_with(suffix) && line.size() >= prefix.size() + suffix.size())
            return true;
    return false;
}

void PhoneSide::Videos(bool ready) {
    videos_ = ready;
    // Before the install the answer is only remembered, and Install passes it on.
    if (host_) host_->SetBoolResult("velmorackv", ready);
}

void PhoneSide::Watched() { Send("candyvideoreward"); }
void PhoneSide::Paid(const std::string& key) { Send("velmorapayok", key); }
void PhoneSide::Failed(const std::string& key) { Send("PayFailureCallBack", key); }
void PhoneSide::Prices(const std::string& text) { Send("googlejiage", text); }

void PhoneSide::Send(const std::string& method, const std::string& argument) {
    host().SendCallback("velmorasdk", method, argument);
    engine::PhoneHost::DeliverCallbacks();
}

} // namespace testsupport
