#include "bridge/velmorapaymanagers.h"

#include "bridge/velmorasdk.h"
#include "data/UserData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/host/Application.h"

namespace game {

namespace {
std::map<std::string, velmorapaymanagers::VideoGrant>& Grants() {
    static std::map<std::string, velmorapaymanagers::VideoGrant> grants;
    return grants;
}

engine::StaticReset reset_("velmorapaymanagers", [] {
    velmorapaymanagers::instance.Reset();
    velmorapaymanagers::tiptype = 2;
    velmorapaymanagers::tiptimes = 2.0f;
    velmorapaymanagers::pendingVideo.clear();
});

// The advert keys in the order the grant tests them; the first names a family ("FreeReward" + index).
const char* const kVideoKeys[] = {"FreeReward", "SignDayVideo", "StarBox", "KeyBox",  "LevelBox",
                                  "PLay",       "LoseBuyStep",  "FreeLive", "WinAd", "AdFreeC_Skill"};

// The window and headless runs grant an advert at once, as a desktop player does.
bool GrantsAtOnce() {
    using engine::Application;
    return Application::IsPlatform(Application::kEditor) || Application::IsPlatform(Application::kDesktop) ||
           Application::IsPlatform(Application::kHeadless);
}
} // namespace

void velmorapaymanagers::Awake() {
    if (instance && instance.Get() != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().DontDestroyOnLoad();
    // The phone side's watched-video callback, by name.
    DefineMethod("candyvideoreward", [] { velmorasdk::candyvideoreward(); });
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
    if (state == GameEndState::No) return;
    interstitialRequests.push_back(state);
}

namespace {
void Record(const char* event) {
    velmorapaymanagers::Ensure().analytics.push_back(std::string(event) + " " +
                                                     std::to_string(UserData::DB_SelectLevel()));
}
} // namespace

void velmorapaymanagers::EnterGame() { Record("EnterGame"); }
void velmorapaymanagers::GameWin() { Record("GameWin"); }
void velmorapaymanagers::GameLose() {
    Record("GameLose");
    velmorasdk::ExitAndLose("Lose");
}

// ---- rewarded adverts

bool velmorapaymanagers::PD_CanShowVideoAd() { return velmorasdk::checkad(); }

std::string velmorapaymanagers::AdvertKey(const std::string& key) {
    std::string out = key;
    for (size_t at; (at = out.find("velmora")) != std::string::npos;) out.erase(at, 7);
    return out;
}

void velmorapaymanagers::ShowVideoAd(const std::string& key) {
    const std::string k = AdvertKey(key);
    if (GrantsAtOnce()) {
        pendingVideo = k;
        VideoCallBack(k);
        return;
    }
    if (velmorasdk::ShowVideoAd(k)) pendingVideo = k;
}

void velmorapaymanagers::VideoCallBack(const std::string& key) {
    if (pendingVideo.empty() || key != pendingVideo) return;
    pendingVideo.clear();
    for (const char* name : kVideoKeys) {
        const bool family = std::string(name) == "FreeReward";
        if (family ? key.find(name) == std::string::npos : key != name) continue;
        if (auto it = Grants().find(name); it != Grants().end() && it->second) it->second(key);
        return;
    }
}

void velmorapaymanagers::CancelVideoAd(const std::string& key) {
    if (pendingVideo == AdvertKey(key)) pendingVideo.clear();
}

void velmorapaymanagers::SetVideoGrant(const std::string& key, VideoGrant grant) { Grants()[key] = std::move(grant); }

} // namespace game
