#pragma once
// One level button of the first level map: its number, its stars (a level below the current one) and
// the picture of a passed, the current or a locked level. A tap selects an unlocked level and opens
// its start panel.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class LevelMapButton : public engine::Component {
public:
    enum Type { Passed = 0, Current = 1, Locked = 2 };

    // Shows the button as level num of a type with its picture.
    void Init(int num, int type, engine::SpriteRef sprite);
    void Click();

    // Set in the scene.
    engine::Ref<engine::Text> text;
    std::vector<engine::Ref<engine::GameObject>> starObjs;
    engine::Ref<engine::GameObject> starObj;
    engine::Ref<engine::Image> image;
    // State.
    int num = 0;
};

} // namespace game
