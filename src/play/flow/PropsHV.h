#pragma once
// The marker of the row and column boosters' effect: a child that stands where the booster strikes
// from (the torpedo on its row, the anchor above its column).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

// A booster effect's marker.
class PropsHV : public engine::Component {
public:
    // The effect's look and its marker's, both skeletons by name.
    static void BuildTemplate(engine::GameObject& g, const std::string& look, const std::string& marker, int order);

    // Puts the marker at the world point pos_v; pos_h plays no part.
    void Init(engine::Vec2 pos_h, engine::Vec2 pos_v);

    engine::Ref<engine::GameObject> _v;
};

} // namespace game
