#pragma once
// One button of the map list: a map's icon, or its locked icon with the lock while the stored map id
// is below the button's index.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace game {

class MapOpenBtn : public engine::Component {
public:
    static constexpr const char* kMapIdKey = "VelmoraNewMapID";  // read, never written

    void initmapbtn(int index);
    void resBtn();
    void clickMapbtn();

    // Set in the scene.
    engine::Ref<engine::Image> MapIcon;
    std::vector<engine::SpriteRef> MapIconList, MapNOList;
    engine::Ref<engine::GameObject> suoObj;
    int index = 0;
};

} // namespace game
