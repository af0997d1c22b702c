#pragma once
// The phone side of a test: the engine's recording phone host installed on a platform (Android unless
// told), rewarded videos ready or not, and the callbacks the phone sends, delivered at once to the
// bridge's object by name, as between two frames.
//
// The bridge takes the host's activity once, when it is first made, so the phone is installed before
// the game's first scene: right after a GameHarness is made (Install), or for a board through its
// setup (Before):
//
//   testsupport::PhoneSide phone;
//   testsupport::BoardHarness board(phone.Before(paneltest::At(1)));
//   game::velmorapaymanagers::Pay("Packa");
//   phone.Paid("Packa");
#include <string>
#include <vector>

#include "platform/host/Application.h"
#include "platform/host/RecordingPhoneHost.h"
#include "support/BoardHarness.h"

namespace testsupport {

class PhoneSide {
public:
    // The phone of that platform, with or without its host activity; videos are ready.
    explicit PhoneSide(std::string platform = engine::Application::kAndroid, bool activity = true);

    // Installs the host and sets the platform now; throws std::logic_error when the bridge exists.
    void Install();
    // The setup with the phone installed just before the board scene first loads.
    BoardHarness::Setup Before(BoardHarness::Setup setup);

    engine::RecordingPhoneHost& host() const;
    // How many times the game called a host method.
    int Calls(const std::string& method) const;
    // The analytics lines the game sent, in order ("braskaliylumo"), and whether one of them starts
    // with `prefix` and ends with `suffix`.
    std::vector<std::string> Lines() const;
    bool Sent(const std::string& prefix, const std::string& suffix = "") const;
    // Whether the phone answers that a rewarded video is ready.
    void Videos(bool ready);

    // The phone's callbacks: a video watched to the end, a purchase confirmed or failed, the store's
    // prices ("id#price|id#price"), or any other by name.
    void Watched();
    void Paid(const std::string& key);
    void Failed(const std::string& key);
    void Prices(const std::string& text);
    void Send(const std::string& method, const std::string& argument = "");

private:
    std::string platform_;
    bool activity_ = true;
    bool videos_ = true;
    engine::RecordingPhoneHost* host_ = nullptr;
};

} // namespace testsupport
