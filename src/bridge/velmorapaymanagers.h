#pragma once
// The purchase and advert manager, one per process. For now it takes the interstitial requests of scene
// changes and the level analytics (recorded, not sent); the phone bridge fills in pacing, purchases,
// rewards and the analytics lines.
#include <string>
#include <vector>

#include "data/LevelResult.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class velmorapaymanagers : public engine::Component {
public:
    static inline engine::Ref<velmorapaymanagers> instance;
    // The hint's settings, the same for every player until the bridge's remote settings: the frames
    // are shown when tiptype is 2, tiptimes seconds after the last move or drop pass.
    static inline int tiptype = 2;
    static inline float tiptimes = 2.0f;
    // Every request made, in order (read by tests and the debug tools).
    std::vector<GameEndState> interstitialRequests;

    // Every analytics event, in order: "EnterGame 3", "GameWin 3", "GameLose 3" (the selected level),
    // "googleeventone prynd5".
    std::vector<std::string> analytics;

    // Asks for an interstitial advert for the given end state; No asks nothing.
    void ShowInterstitialAd(GameEndState state);

    // Analytics of a level started, won or lost. STAND-IN: recorded until the bridge sends them.
    static void EnterGame();
    static void GameWin();
    static void GameLose();

    // Makes the single persistent manager when there is none.
    static velmorapaymanagers& Ensure();

protected:
    void Awake() override;
};

} // namespace game
