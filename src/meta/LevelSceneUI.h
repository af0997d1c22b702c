#pragma once
// The map scene's controller. On its first frame: the free-reward button hidden for the visit when no
// video can be shown, the header with the current level, the last level's end state back to No (the
// map grants nothing from it), the map music, the top bar, the three-page pager's width, and the
// sign-in's red dot. It serves the scene's buttons (settings, crown, free rewards, the pet, the page
// buttons and the level button), flies reward icons to the level button after a sign-in grant, opens
// the rating request after the second day's sign-in, and can start the key event. It holds the pager
// but no level map: the maps start their levels through their own buttons.
#include "data/RewardControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class LevelScrollView;

class LevelSceneUI : public engine::Component {
public:
    // The live controller; callers outside the map scene test it for life.
    static inline engine::Ref<LevelSceneUI> instance;
    // Set by the start button when it routes to the map; nothing reads it.
    static inline bool isLoadInThis = false;
    // Read by the box panels after they close; nothing sets it.
    static inline bool isOpenPlayUI = false;

    // Called by other parts.
    void RefreshSignRedPoint();
    void FlySkillReward(int _rewardType, int count);
    void FlyProp(const RewardControl& rewardControl);
    void HaoPing(int SignCount);
    void RefreshBox();
    void ClcikOpenPlayUI();
    void OpenPlayUI();
    void CloseMask();
    void playmapani();
    void playmapaniover();

    // Button handlers.
    void SettingClick();
    void ClickCrownUI();
    void ClickFreeUI();
    void DownBtClick(int i);
    void ClickCat();
    void ClickSignUI();
    void ClickOpenStarMapPanel();
    void clickdownweiyu();
    // Handlers without the button sound.
    void OpenMask();
    void OpenKeyActive();

    // Set in the scene.
    engine::Ref<LevelScrollView> levelScrollView;
    engine::Ref<engine::RectTransform> rect;  // the pager's content: three pages wide
    engine::Ref<engine::GameObject> freeObj, redPoint_SignObj, levelBtAnim, mask, fingerObj;
    engine::Ref<engine::Text> levelText;
    const engine::Template* propObj = nullptr;  // a flying reward icon: children with the icons
    engine::Ref<engine::Animator> mapani;       // its bool "mapstatic"
    // State.
    bool isMaskIng = false;
    bool isAnimIng = false;  // nothing sets it

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    engine::Routine IEFlySkillReward(int _rewardType, int count);
    engine::Routine OpenHaoPing(int SignCount);
    void SetMapStatic(bool on);
};

} // namespace game
