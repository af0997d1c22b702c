#pragma once
// The purchase and advert manager, one per process. For now it takes the interstitial requests of scene
// changes; the phone bridge fills in pacing, purchases and rewards.
#include <vector>

#include "flow/GameEndState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class velmorapaymanagers : public engine::Component {
public:
    static inline engine::Ref<velmorapaymanagers> instance;
    // Every request made, in order (read by tests and the debug tools).
    std::vector<GameEndState> interstitialRequests;

    // Asks for an interstitial advert for the given end state; No asks nothing.
    void ShowInterstitialAd(GameEndState state);

    // Makes the single persistent manager when there is none.
    static velmorapaymanagers& Ensure();

protected:
    void Awake() override;
};

} // namespace game
