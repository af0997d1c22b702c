#include "bridge/velmorapaymanagers.h"

#include "data/UserData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("velmorapaymanagers", [] {
    velmorapaymanagers::instance.Reset();
    velmorapaymanagers::tiptype = 2;
    velmorapaymanagers::tiptimes = 2.0f;
});
} // namespace

void velmorapaymanagers::Awake() {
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
void velmorapaymanagers::GameLose() { Record("GameLose"); }

} // namespace game
