#pragma once
// One part of the first level map (its first map, or a ring panel of the column above it) with its
// level buttons, numbered upward from a level.
#include <vector>

#include "meta/LevelMapButton.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace game {

class LevelMap : public engine::Component {
public:
    void Init(int num);
    // Buttons i show the levels num + i; nothing for a num below 0.
    void RefreshInit(int num);
    void SetPos(engine::Vec2 pos);
    LevelMapButton* GetBt(int index) const;

    // Set in the scene.
    std::vector<engine::Ref<LevelMapButton>> levelMapButtons;
    // Taken in Init.
    engine::Ref<engine::RectTransform> rect;
};

} // namespace game
