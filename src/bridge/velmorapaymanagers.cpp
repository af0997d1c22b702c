/*
 * Turns shop rows and watched advert keys into stored values. Purchases leave through Pay and come
 * back through ResultPay; adverts leave through ShowVideoAd and come back through VideoCallBack,
 * with pendingVideo as the one request that may still pay. Shop rows are read by ShopRow, and
 * bundles are written into the stored values by Credit. Panels and displays are reached through
 * registered functions, which may be unset, so a grant does not depend on a panel being there.
 */
#include "bridge/velmorapaymanagers.h"

#include <exception>
#include <map>

#include "bridge/velmorasdk.h"
#include "data/DataShop.h"
#include "data/PropsSkillType.h"
#include "data/RewardType.h"
#include "data/UserData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
// Wiring rather than state: set by the boots of the layers above, kept across the statics reset.
std::map<std::string, velmorapaymanagers::VideoGrant>& Grants() {
    // A local static is built on first use, so a registration made during the static
    // initialisation of another source file already finds a map.
    static std::map<std::string, velmorapaymanagers::VideoGrant> grants;
    return grants;
}
std::map<std::string, velmorapaymanagers::PurchaseStep>& PurchaseSteps() {
    static std::map<std::string, velmorapaymanagers::PurchaseStep> steps;
    return steps;
}

// Emptying pendingVideo with the rest means that an advert asked for before the reset is no longer
// awaited after it.
engine::StaticReset reset_("velmorapaymanagers", [] {
    velmorapaymanagers::instance.Reset();
    velmorapaymanagers::tiptype = 2;
    velmorapaymanagers::tiptimes = 2.0f;
    velmorapaymanagers::interstitialAdOpenNumber = 12;
    velmorapaymanagers::pendingVideo.clear();
});

// The advert keys in the order the grant tests them; the first names a family ("FreeReward" + index).
const char* const kVideoKeys[] = {"FreeReward", "SignDayVideo", "StarBox", "KeyBox",  "LevelBox",
                                  "PLay",       "LoseBuyStep",  "FreeLive", "WinAd", "AdFreeC_Skill"};

// The editor, the window and headless runs grant an advert at once, as a desktop player does.
bool GrantsAtOnce() {
    // Must agree with ShowVideoAd: on these platforms the bridge is not asked at all, on the
    // others the grant has to come back from it.
    const velmorasdk::Platform platform = velmorasdk::CurrentPlatform();
    return platform == velmorasdk::Platform::Editor || platform == velmorasdk::Platform::Desktop;
}

// The bundle of a shop row, or false (logged) when the key has no row or an amount is no integer:
// nothing is paid or granted that cannot be granted whole.
bool ShopRow(const std::string& id, const char* what, RewardControl& bundle) {
    // The row is collected in a local bundle and handed over after the last column. An exception
    // halfway therefore leaves the caller's bundle as it was, not partly filled.
    try {
        const DataShop& shop = DataShop::Instance();
        RewardControl read;
        for (int c = int(DataShopType::Reward00); c <= int(DataShopType::skillnew1); ++c) {
            const int amount = shop.GetKeyAndType_Int(id, DataShopType(c));
            // The column number less one is the reward type, so column 1 (Reward00) becomes type
            // 0. Amounts of 0 or less add no entry.
            if (amount > 0) read.Add(c - 1, amount);
        }
        bundle = read;
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(what) + " of shop key \"" + id + "\" refused: " + e.what());
        return false;
    }
}

void RunPurchaseStep(const std::string& key) {
    auto it = PurchaseSteps().find(key);
    // A key may have no step, or an empty one; calling an empty std::function would throw.
    if (it != PurchaseSteps().end() && it->second) it->second();
}

// The place of an interstitial advert by the end state that asks for it ("" none).
const char* InterstitialPlace(GameEndState state) {
    switch (state) {
    case GameEndState::Win: return "Win";
    case GameEndState::Lose: return "Lose";
    case GameEndState::Restart: return "ReStart";
    case GameEndState::Exit: return "Exit";
    default: return "";
    }
}
} // namespace

void velmorapaymanagers::Awake() {
    // A second copy removes itself and must not touch instance. The copy made by Ensure is already
    // registered when it wakes in a scene build, so it passes this test and stays.
    if (instance && instance.Get() != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().DontDestroyOnLoad();
}

velmorapaymanagers& velmorapaymanagers::Ensure() {
    if (!instance) {
        // Set here too: inside a scene build the component wakes only when the build ends.
        auto* manager = engine::GameObject::Create("velmorapaymanagers")->AddComponent<velmorapaymanagers>();
        instance = manager;
        manager->gameObject().DontDestroyOnLoad();
    }
    return *instance.Get();
}

void velmorapaymanagers::ShowInterstitialAd(GameEndState state) {
    const std::string place = InterstitialPlace(state);
    // States without a place end here, before the request is recorded, so interstitialRequests
    // holds just those that reached the bridge.
    if (place.empty()) return;
    interstitialRequests.push_back(state);
    velmorasdk::showinscandy2(place);
}

void velmorapaymanagers::EnterGame() { velmorasdk::GAengterlevel(UserData::DB_SelectLevel()); }
void velmorapaymanagers::GameWin() { velmorasdk::GACompletelevel(UserData::DB_SelectLevel()); }
void velmorapaymanagers::GameLose() {
    velmorasdk::GAFaillevel(UserData::DB_SelectLevel());
    velmorasdk::ExitAndLose("Lose");
}

// ---- purchases

void velmorapaymanagers::Pay(const std::string& PayKey) {
    RewardControl bundle;
    // The bundle serves as a check here and is dropped. ResultPay reads the row again when the
    // purchase is confirmed, and that reading is what gets credited.
    if (!ShopRow(PayKey, "purchase", bundle)) return;
    const DataShop& shop = DataShop::Instance();
    velmorasdk::Pay(PayKey, shop.GetKeyAndType(PayKey, DataShopType::GooglePay),
                    shop.GetKeyAndType(PayKey, DataShopType::appstore));
}

void velmorapaymanagers::ResultPay(const std::string& ID) {
    RewardControl bundle;
    if (!ShopRow(ID, "confirmed purchase", bundle)) return;
    UserData::DB_BraskPayIsSuccess(true);
    if (ID == "gift1" || ID == "gift2") {
        UserData::ClearHot();
        // The step runs before Reward, so the offer is closed by the time the reward display
        // opens.
        RunPurchaseStep(ID);
        Reward(bundle, true);
        return;
    }
    // The coins come from the stored bank, not from the row, whose bundle was read just to
    // validate the key. With 1000 coins and 300 saved, the balance becomes 1300, the display shows
    // 300 and the bank goes to 0.
    if (ID == "JingZhu") {
        // Every success empties the piggy bank, so that the next purchase does not pay it again.
        const int saved = UserData::DB_JingZhuCoinCount();
        UserData::DB_Coin(UserData::DB_Coin() + saved);
        RewardControl shown;
        shown.Add(int(RewardType::Reward00), saved);
        RewardAnim(shown);
        UserData::DB_JingZhuCoinCount(0);
        // Last, so that the panel's step reads the new balance and an empty bank.
        RunPurchaseStep(ID);
        return;
    }
    Reward(bundle, true);
}

std::string velmorapaymanagers::GetPrice(const std::string& payKey) { return velmorasdk::GetPayPrice(payKey); }

void velmorapaymanagers::SetPurchaseStep(const std::string& key, PurchaseStep step) {
    PurchaseSteps()[key] = std::move(step);
}

// ---- reward grants

RewardControl velmorapaymanagers::GetRewardList(const std::string& id) {
    RewardControl bundle;
    // The result is not tested: a refused row leaves the bundle empty, which is the answer callers
    // get.
    ShopRow(id, "reward list", bundle);
    return bundle;
}

void velmorapaymanagers::SendReward_ShopKey(const std::string& shopKey, bool anim) {
    RewardControl bundle;
    if (ShopRow(shopKey, "grant", bundle)) Reward(bundle, anim);
}

void velmorapaymanagers::Reward(const RewardControl& rewardControl, bool anim) {
    // Crediting comes first, so the display and the count-up both start with the new balance
    // stored. With neither hook set the values are credited all the same.
    Credit(rewardControl);
    if (anim) RewardAnim(rewardControl);
    else if (coinCountUp) coinCountUp(1);
}

void velmorapaymanagers::Credit(const RewardControl& rewardControl) {
    // Types and amounts are parallel lists; the shorter one sets the end, so an entry without its
    // partner is skipped.
    for (size_t i = 0; i < rewardControl.ltype.size() && i < rewardControl.lnum.size(); ++i) {
        const int type = rewardControl.ltype[i];
        const int n = rewardControl.lnum[i];
        switch (RewardType(type)) {
        case RewardType::Reward00: UserData::DB_Coin(UserData::DB_Coin() + n); break;
        case RewardType::Reward01:
        case RewardType::Reward02:
        // Each skill enum counts from its own start: type 1 less 1 is skill 0 here, and type 4
        // less 4 is play skill 0 below.
        case RewardType::Reward03: UserData::DB_PropsSkill(PropsSkillType(type - 1), true, n); break;
        case RewardType::Reward04:
        case RewardType::Reward05:
        case RewardType::Reward06: UserData::DB_PlayPropsSkill(PlayPropsSkvelmoraillType(type - 4), true, n); break;
        case RewardType::Reward07: UserData::AddLoveCount(n); break;
        // The two kinds differ in their unit: 2 of this one add 3600, the same as 1 of the next.
        case RewardType::Reward08: UserData::AddLoveInfinite(n * 1800); break;
        case RewardType::Reward09: UserData::AddLoveInfinite(n * 3600); break;
        case RewardType::TimeSkill10:
        case RewardType::TimeSkill11:
        case RewardType::TimeSkill12: UserData::addTimeSkill(type, n); break;
        // The skill is named outright, because this type does not follow the "type less 1"
        // numbering above.
        case RewardType::Reward044: UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3, true, n); break;
        default: break;  // no such kind: ignored
        }
    }
}

void velmorapaymanagers::RewardAnim(const RewardControl& rewardControl) {
    if (rewardDisplay) rewardDisplay(rewardControl);
}

// ---- rewarded adverts

bool velmorapaymanagers::PD_CanShowVideoAd() { return velmorasdk::checkad(); }

std::string velmorapaymanagers::AdvertKey(const std::string& key) {
    std::string out = key;
    // The search starts over after each removal, so a word formed by the join goes too:
    // "velvelmoramora" becomes "velmora" and then "".
    for (size_t at; (at = out.find("velmora")) != std::string::npos;) out.erase(at, 7);
    return out;
}

void velmorapaymanagers::ShowVideoAd(const std::string& key) {
    const std::string k = AdvertKey(key);
    pendingVideo.clear();  // a new request replaces the one before
    if (GrantsAtOnce()) {
        // Set before the call, since VideoCallBack rejects a key that is not pending. The copy k
        // is passed, not pendingVideo, because the callee clears that string and goes on reading
        // its key.
        pendingVideo = k;
        VideoCallBack(k);
        return;
    }
    // When the bridge reports that no video was started, pendingVideo stays empty and a later
    // callback pays nothing.
    if (velmorasdk::ShowVideoAd(k)) pendingVideo = k;
}

void velmorapaymanagers::VideoCallBack(const std::string& key) {
    if (pendingVideo.empty() || key != pendingVideo) return;
    // Cleared before the grant runs, so a grant may ask for another advert without having its new
    // request wiped here.
    pendingVideo.clear();
    for (const char* name : kVideoKeys) {
        const bool family = std::string(name) == "FreeReward";
        // The family matches anywhere in the key: "FreeReward3" runs the grant stored under
        // "FreeReward" and hands it the full key. The other names must match exactly. A key that
        // fits no name uses up the request and grants nothing.
        if (family ? key.find(name) == std::string::npos : key != name) continue;
        if (key == "FreeLive") UserData::AddLoveFull();  // needs no panel
        if (auto it = Grants().find(name); it != Grants().end() && it->second) it->second(key);
        return;
    }
}

void velmorapaymanagers::CancelVideoAd(const std::string& key) {
    // Compared in the same stripped form that ShowVideoAd stores. If another advert has been asked
    // for since, that one stays pending.
    if (pendingVideo == AdvertKey(key)) pendingVideo.clear();
}

// A later registration replaces the earlier one. VideoCallBack looks grants up by the names in
// kVideoKeys, so the key has to be one of those, with the bare "FreeReward" for the whole family.
void velmorapaymanagers::SetVideoGrant(const std::string& key, VideoGrant grant) { Grants()[key] = std::move(grant); }

} // namespace game
