#pragma once
// One page of the page map: one of four page images and the 13 level buttons of its levels, laid out
// from the map button table; the last page shows only its cloud cover. Its buttons stand in a container
// under the scrolled content, over every page, moved to the page's place each time the page is shown.
#include <string>
#include <vector>

#include "meta/MapBtn.h"
#include "meta/ScrollCell.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace game {

class MapCell : public ScrollCell {
public:
    static constexpr int kButtons = 13;

    void InitBtn();
    void UpBtns();
    void UpBtn(float x, float y, int level, int index);
    // A page image by name, cut from its texture (isAddCount is not used).
    static engine::SpriteRef GetAssetBundleObj(const std::string& objName, int isAddCount);
    engine::Routine closeCloud();

    // Set in the scene.
    const engine::Template* BtnObj = nullptr;
    const engine::Template* MapBtnParObj = nullptr;
    engine::Ref<engine::Image> image;  // the page image
    engine::Ref<engine::GameObject> LastCloud;
    // State.
    engine::Ref<engine::GameObject> MapBtnPar;
    std::vector<engine::Ref<MapBtn>> Btns;
    bool initBtn = false;

protected:
    void configureCellData() override;
};

} // namespace game
