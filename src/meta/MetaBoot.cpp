// The meta-game's part of the boot: the map scene and the page map's own scene, the top bar, the shop,
// unlock and rating panels, the display of granted rewards, and the pet's task tracker, which the board
// scene holds and which counts what the board tells it. The shell runs it from GameBoot::RegisterAll
// without including this layer.
#include "bridge/velmorapaymanagers.h"
#include "meta/BuyGoldPanel.h"
#include "meta/BuyJingZhuPanel.h"
#include "meta/CatPanel.h"
#include "meta/CatWarnPanel.h"
#include "meta/CrownPanel.h"
#include "meta/BuyLovePanelUI.h"
#include "meta/DebugPanel.h"
#include "meta/DogrenwuManager.h"
#include "meta/FreeRewardPanel.h"
#include "meta/KeyBoxPanel.h"
#include "meta/LevelBoxPanel.h"
#include "meta/HaoPing1Pane.h"
#include "meta/HotGift1Pane.h"
#include "meta/HotGift2Pane.h"
#include "meta/LevelSceneUI.h"
#include "meta/MapBScene.h"
#include "meta/MapScene.h"
#include "meta/PhbUI.h"
#include "meta/RewardManager.h"
#include "meta/SettingPanel.h"
#include "meta/SignDayPanel.h"
#include "meta/StarBoxPanel.h"
#include "meta/TopUIPanel.h"
#include "meta/UnlockPanel.h"
#include "play/PlayEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "shell/GameBoot.h"
#include "shell/MyUiManager.h"

namespace game {

namespace {
// The board's events as the pet's tasks count them.
class PetTasks : public PlayListener {
public:
    void BoardBuilding() override { engine::GameObject::Create("DogrenwuManager")->AddComponent<DogrenwuManager>(); }
    void PieceRemoved(const std::string& key) override {
        if (DogrenwuManager* pet = DogrenwuManager::instance.TryGet()) pet->RemoveObj(key);
    }
    void SpecialFired() override {
        if (DogrenwuManager* pet = DogrenwuManager::instance.TryGet()) pet->TriggerSkill();
    }
    void BoosterUsed() override {
        if (DogrenwuManager* pet = DogrenwuManager::instance.TryGet()) pet->UseProp();
    }
    void StarsCounted(int star) override {
        if (DogrenwuManager* pet = DogrenwuManager::instance.TryGet()) pet->GetStar(star);
    }
};

PetTasks petTasks;

// The panel of that name while it is shown and not closing.
MyUIBase* OpenPanel(const std::string& name) {
    MyUIBase* panel = MyUiManager::GetUI(name);
    return panel && panel->gameObject().activeInHierarchy() && !panel->isClosing() ? panel : nullptr;
}

void Boot() {
    MapScene::Register();
    MapBScene::Register();
    MyUiManager::RegisterTemplate<TopUIPanel>();
    MyUiManager::RegisterTemplate<BuyGoldPanel>();
    MyUiManager::RegisterTemplate<BuyLovePanelUI>();
    MyUiManager::RegisterTemplate<BuyJingZhuPanel>();
    MyUiManager::RegisterTemplate<HotGift1Pane>();
    MyUiManager::RegisterTemplate<HotGift2Pane>();
    MyUiManager::RegisterTemplate<UnlockPanel>();
    MyUiManager::RegisterTemplate<HaoPing1Pane>();
    MyUiManager::RegisterTemplate<SignDayPanel>();
    MyUiManager::RegisterTemplate<CrownPanel>();
    MyUiManager::RegisterTemplate<FreeRewardPanel>();
    MyUiManager::RegisterTemplate<StarBoxPanel>();
    MyUiManager::RegisterTemplate<KeyBoxPanel>();
    MyUiManager::RegisterTemplate<LevelBoxPanel>();
    engine::Templates::Register(BoxPanelBase::kRewardObjPath, BoxPanelBase::BuildRewardObjTemplate);
    MyUiManager::RegisterTemplate<DebugPanel>();
    MyUiManager::RegisterTemplate<CatPanel>();
    MyUiManager::RegisterTemplate<CatWarnPanel>();
    MyUiManager::RegisterTemplate<SettingPanel>();
    MyUiManager::RegisterTemplate<PhbNamePanel>();
    PlayEvents::Listen(petTasks, PlayEvents::kPet);
    velmorapaymanagers::rewardDisplay = [](RewardControl bundle) { RewardManager::RewardShow(bundle); };
    // A watched advert reaches the panel that asked for it while that panel is open.
    velmorapaymanagers::SetVideoGrant(SignDayPanel::kVideoKey, [](const std::string&) {
        if (SignDayPanel* panel = SignDayPanel::Showing()) panel->AdsSignBtnReward();
    });
    velmorapaymanagers::SetVideoGrant(FreeRewardPanel::kVideoKey, [](const std::string& key) {
        if (FreeRewardPanel* panel = FreeRewardPanel::Showing()) panel->Reward(key);
    });
    // The chests' second draw, through the panel that shows.
    velmorapaymanagers::SetVideoGrant(StarBoxPanel::kVideoKey, [](const std::string&) {
        if (StarBoxPanel* panel = StarBoxPanel::instance.TryGet()) panel->FreeReward();
    });
    velmorapaymanagers::SetVideoGrant(velmorapaymanagers::AdvertKey(KeyBoxPanel::kVideoKey), [](const std::string&) {
        if (KeyBoxPanel* panel = KeyBoxPanel::instance.TryGet()) panel->FreeReward();
    });
    velmorapaymanagers::SetVideoGrant(LevelBoxPanel::kVideoKey, [](const std::string&) {
        if (LevelBoxPanel* panel = LevelBoxPanel::instance.TryGet()) panel->FreeReward();
    });
    // Lives refilled by an advert close the lives shop; a bought offer closes its panel; a bought piggy
    // bank hands over to its panel, once the bridge has paid out and emptied it.
    velmorapaymanagers::SetVideoGrant("FreeLive", [](const std::string&) {
        if (BuyLovePanelUI* shop = BuyLovePanelUI::instance.TryGet()) shop->Close();
    });
    for (const char* offer : {HotGift1Pane::kShopKey, HotGift2Pane::kShopKey}) {
        const std::string panel = offer == std::string(HotGift1Pane::kShopKey) ? HotGift1Pane::kUIName : HotGift2Pane::kUIName;
        velmorapaymanagers::SetPurchaseStep(offer, [panel] {
            if (MyUIBase* open = OpenPanel(panel)) open->Close();
            if (LevelSceneUI* map = LevelSceneUI::instance.TryGet()) map->RefreshBox();
        });
    }
    velmorapaymanagers::SetPurchaseStep(BuyJingZhuPanel::kShopKey, [] {
        if (auto* piggy = dynamic_cast<BuyJingZhuPanel*>(OpenPanel(BuyJingZhuPanel::kUIName))) piggy->Reward();
    });
}

[[maybe_unused]] const bool added_ = GameBoot::AddLayerBoot(Boot);
} // namespace

} // namespace game

// Named by the build (CMakeLists.txt), so that every program linking the game links this file, and
// with it the boot above, although nothing calls into it.
extern "C" void game_meta_boot() {}
