#pragma once
// One wardrobe item of the pet panel: worn or not, locked below its pet level, and a tap wears it or
// takes it off.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class CatPanel;

class SkinItem : public engine::Component {
public:
    // index: the worn index of the item's kind; level: the pet's level.
    void Init(CatPanel* catPanel, int index, int level);
    void ClickSkin();

    int skinType = 0;  // 0 hat, 1 scarf, 2 clothes
    int skinIndex = 1;
    int openLevel = 1;
    std::vector<engine::SpriteRef> bgSprite;  // [0] not worn, [1] worn
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<CatPanel> catPanel;
};

} // namespace game
