#pragma once
// The gift offer 2. STAND-IN of the shop panels: its title and close, and its close as the offers
// have it: after a given-up level it records the loss and opens the loss panel; on the board otherwise
// the level start panel follows.
#include "shell/MyUIBase.h"

namespace game {

class HotGift2Pane : public MyUIBase {
public:
    static constexpr const char* kUIName = "HotGift2Pane";

    void Close() override;

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game
