#pragma once
// The help panel of the crown streak: what the crowns are and what they give.
#include "shell/MyUIBase.h"

namespace game {

class VictoryGiftPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "VictoryGiftPanel";

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game
