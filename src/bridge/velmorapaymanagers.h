#pragma once
// The purchase and advert manager, one per process. It takes the interstitial requests of scene
// changes, starts rewarded adverts for a reward key and hands a watched advert's key to the panel
// that asked for it, and records the level analytics. STAND-IN in part: no purchases and no reward
// grant yet, the analytics are recorded rather than sent, and the panels' grants are registered by
// key (the panels live above the bridge).
#include <functional>
#include <map>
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
    // "googleeventone prynd5", "clog loseclose_1 7", "candylogs 3 0 0", "ExitAndLose Exit".
    std::vector<std::string> analytics;

    // Asks for an interstitial advert for the given end state; No asks nothing.
    void ShowInterstitialAd(GameEndState state);

    // Analytics of a level started, won or lost (the loss adds its exit line). STAND-IN: recorded
    // until the bridge sends them.
    static void EnterGame();
    static void GameWin();
    static void GameLose();

    // ---- rewarded adverts
    // A rewarded video can be shown now (the panels show or hide their advert buttons by it).
    static bool PD_CanShowVideoAd();
    // Shows a rewarded advert for a reward key ("velmora" is dropped from it: "velmoraWinAd" is
    // "WinAd"). The window and headless runs take the desktop player's way: granted at once. On
    // Android the phone side shows the video, or the toast when none is ready; on an iPhone nothing
    // happens.
    static void ShowVideoAd(const std::string& key);
    // A watched advert's grant. Only the advert the game is waiting for is granted, and only once: a
    // key that is not the pending one (a late or repeated callback) grants nothing.
    static void VideoCallBack(const std::string& key);
    // The game stops waiting for that advert (the asking panel went on without it).
    static void CancelVideoAd(const std::string& key);
    // The advert the game waits for ("" none).
    static inline std::string pendingVideo;
    // What a watched advert of a key grants, set by the panel that asks for it (it receives the key).
    using VideoGrant = std::function<void(const std::string& key)>;
    static void SetVideoGrant(const std::string& key, VideoGrant grant);
    // The key with every "velmora" removed.
    static std::string AdvertKey(const std::string& key);

    // Makes the single persistent manager when there is none.
    static velmorapaymanagers& Ensure();

protected:
    void Awake() override;
};

} // namespace game
