#include "board_ui/GameUI.h"

#include "platform/core/Statics.h"
#include "shell/AudioManage.h"
#include "shell/Transition.h"

namespace game {

namespace {
engine::StaticReset reset_("GameUI", [] { GameUI::instance.Reset(); });
} // namespace

void GameUI::Awake() {
    instance = this;
    // The board marks itself as the current scene (the start scene may jump here directly).
    Transition::currentSceneType = SceneType::velmoragamein;
}

void GameUI::ClickPaused() {
    AudioManage::Bt();
    pauseMenuShown = !pauseMenuShown;
}

void GameUI::RefreshTargetNumber_FlyEnd(const std::string& key) { flyEndKeys.push_back(key); }

} // namespace game
