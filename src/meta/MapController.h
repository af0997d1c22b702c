#pragma once
// The page map: a vertical stack of 720 x 1280 map pages, one per 13 levels, level 1 at the bottom,
// served by six page objects of a looping scroller. At start it lays the button positions out from
// the map button table (four pages' layouts, repeating every 52 levels) and scrolls to the current
// level's page.
#include <vector>

#include "meta/MapBtn.h"
#include "meta/ScrollLoopController.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace game {

class MapController : public engine::Component {
public:
    // Set on its first frame; the pages read it when they are set up.
    static inline engine::Ref<MapController> controller;
    static constexpr int kLevelsPerPage = 13;
    static constexpr int kTableRows = 52;
    static constexpr float kPageWidth = 720, kPageHeight = 1280;

    // Handlers bound in the scene.
    void SetMapPos();
    void OpenNextLevelBtn();
    bool PD_SetMapPos() const { return true; }
    // The pages are set up: scrolling on again, and the cloud over the view opens.
    void OpenClouds();

    // Set in the scene.
    engine::Ref<ScrollLoopController> scroll;
    engine::Ref<engine::RectTransform> MapScrollView;  // the scrolled object
    std::vector<engine::SpriteRef> MapBtnType1, MapBtnType2;  // [0]: an open level, a locked one
    engine::Ref<engine::GameObject> PeopleObjIcon;
    engine::Ref<MapBtn> NextLevelBtn, TempSaveNowPassBtn;
    const engine::Template* LeveStarsAniObj = nullptr;
    const engine::Template* parUI_levelSelectObj = nullptr;
    const engine::Template* parUI_levelUnlockObj = nullptr;
    engine::Ref<engine::SkeletonGraphic> loadCloudUP, loadCloudDown;
    // State.
    int maxLevel = 0, mapCount = 0;
    std::vector<engine::Vec2> mapposTmp2;  // [1] to [52]: the table's positions
    std::vector<engine::Vec2> mapposTmp;   // [L]: the button position of level L
    int LoadMapCount = 0, mapLoadEndCount = 0;

protected:
    void Start() override;

private:
    engine::Routine IEBtn();
    void ScrollTo(int m, float y);
};

} // namespace game
