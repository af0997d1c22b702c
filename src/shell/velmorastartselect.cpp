/*
 * Starts the music and chooses between the board and the map from two separate stored marks. The
 * start animation's event reaches goVelmorastart through the shared acandy reference, which Start
 * fills, so an event arriving before that does nothing. The button asks UserData instead and loads
 * through Transition.
 */
#include "shell/velmorastartselect.h"

#include "data/UserData.h"
#include "meta/LevelSceneUI.h"
#include "platform/io/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "shell/AudioManage.h"
#include "shell/SceneType.h"
#include "shell/Transition.h"

namespace game {

namespace {
engine::StaticReset reset_("velmorastartselect", [] { velmorastartselect::acandy.Reset(); });
} // namespace

void velmorastartselect::Start() {
    acandy = this;
    AudioManage::PlayM(std::string("velmorasoundbg_music_game") + "1", true);
}

void velmorastartselect::goVelmorastart() {
    // Direct loads: no loading screen, no advert, the current scene type unchanged.
    if (engine::Prefs::GetInt(kFirstLaunchKey, 0) == 0) {
        // Stored before the load, so the next launch reads 1 and goes to the map.
        engine::Prefs::SetInt(kFirstLaunchKey, 1);
        engine::SceneManager::LoadScene(SceneName(SceneType::velmoragamein));
    } else {
        engine::SceneManager::LoadScene(SceneName(SceneType::velmoraditu));
    }
}

void AnimEvents::Awake() {
    // Registers the method under the name the animation event calls, so both strings must stay
    // equal.
    DefineMethod("candystart", [this] { candystart(); });
}

void AnimEvents::candystart() {
    if (velmorastartselect::acandy) velmorastartselect::acandy->goVelmorastart();
}

void home::click() {
    if (UserData::DB_InitInGame()) {
        LevelSceneUI::isLoadInThis = true;
        Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
    } else {
        UserData::DB_InitInGame(true);
        Transition::LoadLevel(SceneType::velmoragamein, 1, nullptr, true);
    }
}

} // namespace game
