#pragma once
// The map's free-rewards button: opens the free rewards.
#include "platform/core/Component.h"

namespace game {

class adsmapbtn : public engine::Component {
public:
    void clickshowads();
};

} // namespace game
