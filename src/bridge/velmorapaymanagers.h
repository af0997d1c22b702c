#pragma once
// The purchase and advert manager, one per process: it buys shop rows through the phone bridge and
// grants them once the phone confirms, starts rewarded adverts for a reward key and hands a watched
// advert's key to the panel that asked for it, grants reward bundles into the stored values, takes
// the interstitial requests of scene changes and holds the hint's settings. The panels and displays
// live above the bridge, so what a grant does to them is registered by key (SetVideoGrant,
// SetPurchaseStep) and the bundle's display and the top bar's count-up by hook.
#include <functional>
#include <string>
#include <vector>

#include "data/LevelResult.h"
#include "data/RewardControl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class velmorapaymanagers : public engine::Component {
public:
    static inline engine::Ref<velmorapaymanagers> instance;
    // The hint's settings, the same for every player: the frames are shown when tiptype is 2,
    // tiptimes seconds after the last move or drop pass.
    static inline int tiptype = 2;
    static inline float tiptimes = 2.0f;
    // No interstitial advert while the pass level is at or below it.
    static inline int interstitialAdOpenNumber = 12;
    // Every interstitial request of a scene change, in order (No asks nothing and is not kept).
    std::vector<GameEndState> interstitialRequests;

    // An interstitial advert for the given end state, at its place ("Win", "Lose", "ReStart",
    // "Exit"), paced by the bridge; No asks nothing.
    void ShowInterstitialAd(GameEndState state);

    // The analytics lines of the selected level started, won or lost (the loss adds its exit line).
    static void EnterGame();
    static void GameWin();
    static void GameLose();

    // ---- purchases
    // Buys the shop row PayKey with its store product id. A key without a row, or a row with an amount
    // that is no integer, is refused before the phone is asked (logged).
    static void Pay(const std::string& PayKey);
    // A purchase of shop key ID was confirmed: its row is granted with the display. "gift1" and "gift2"
    // end both gift offers first; "JingZhu" credits and shows the saved piggy-bank coins and empties it.
    static void ResultPay(const std::string& ID);
    // The display price of a store product id (a row's GooglePay cell).
    static std::string GetPrice(const std::string& payKey);
    // What a confirmed purchase of a key does with its panel, set by the panel's side: "gift1" and
    // "gift2" close their offer (before the row is granted), "JingZhu" hands over to its panel (after
    // the piggy bank was emptied).
    using PurchaseStep = std::function<void()>;
    static void SetPurchaseStep(const std::string& key, PurchaseStep step);

    // ---- reward grants
    // The bundle of a shop row: each amount above 0 of the columns Reward00 to skillnew1, as reward
    // types 0 to 13. Empty (logged) for a key without a row or an amount that is no integer.
    static RewardControl GetRewardList(const std::string& id);
    // Grants a shop row (nothing, logged, for a key without a row or with a bad amount).
    static void SendReward_ShopKey(const std::string& shopKey, bool anim);
    // Grants a bundle: credited first; then shown by the reward display (anim), or the top bar's coins
    // count up to the new balance over 1 s.
    static void Reward(const RewardControl& rewardControl, bool anim);
    // The crediting step alone: every entry into the stored values, nothing shown.
    static void Credit(const RewardControl& rewardControl);
    // Shows a credited bundle with the reward display, which is handed a copy of its own.
    static void RewardAnim(const RewardControl& rewardControl);
    // The reward display and the top bar's coin count-up over some seconds, set by the layers above.
    static inline std::function<void(RewardControl)> rewardDisplay;
    static inline std::function<void(float)> coinCountUp;

    // ---- rewarded adverts
    // A rewarded video can be shown now (the panels show or hide their advert buttons by it).
    static bool PD_CanShowVideoAd();
    // Shows a rewarded advert for a reward key ("velmora" is dropped from it: "velmoraWinAd" is
    // "WinAd"); it replaces any advert asked for before. The editor, the window and headless runs
    // grant it at once. On Android the phone side shows the video, or the toast when none is ready;
    // elsewhere nothing happens.
    static void ShowVideoAd(const std::string& key);
    // A watched advert's grant. Only the advert the game is waiting for is granted, and only once: a
    // key that is not the pending one (a late or repeated callback) grants nothing. The request ends
    // with it, whether its panel is still there or not.
    static void VideoCallBack(const std::string& key);
    // The game stops waiting for that advert (the asking panel went on without it).
    static void CancelVideoAd(const std::string& key);
    // The advert the game waits for ("" none): from the moment the video was asked of the phone.
    static inline std::string pendingVideo;
    // What a watched advert of a key grants, set by the panel that asks for it (it receives the key).
    // "FreeLive" fills the lives before its grant runs.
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
