// The meta-game's part of the boot: the map scene, the top bar and the shop, unlock and rating panels.
// The shell runs it from GameBoot::RegisterAll without including this layer.
#include "meta/BuyGoldPanel.h"
#include "meta/BuyLovePanelUI.h"
#include "meta/HaoPing1Pane.h"
#include "meta/HotGift1Pane.h"
#include "meta/HotGift2Pane.h"
#include "meta/MapScene.h"
#include "meta/TopUIPanel.h"
#include "meta/UnlockPanel.h"
#include "shell/GameBoot.h"
#include "shell/MyUiManager.h"

namespace game {

namespace {

void Boot() {
    MapScene::Register();
    MyUiManager::RegisterTemplate<TopUIPanel>();
    MyUiManager::RegisterTemplate<BuyGoldPanel>();
    MyUiManager::RegisterTemplate<BuyLovePanelUI>();
    MyUiManager::RegisterTemplate<HotGift1Pane>();
    MyUiManager::RegisterTemplate<HotGift2Pane>();
    MyUiManager::RegisterTemplate<UnlockPanel>();
    MyUiManager::RegisterTemplate<HaoPing1Pane>();
}

[[maybe_unused]] const bool added_ = GameBoot::AddLayerBoot(Boot);

} // namespace

} // namespace game

// Named by the build (CMakeLists.txt), so that every program linking the game links this file, and
// with it the boot above, although nothing calls into it.
extern "C" void game_meta_boot() {}
