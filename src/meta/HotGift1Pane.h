#pragma once
// The gift offer 1. STAND-IN of the shop panels: its title and close, and its close as the offers
// have it: after a given-up level it records the loss and opens the loss panel; on the board otherwise
// the level start panel follows.
#include "shell/MyUIBase.h"

namespace game {

class HotGift1Pane : public MyUIBase {
public:
    static constexpr const char* kUIName = "HotGift1Pane";

    void Close() override;
    // What closing either gift offer leads to: the loss it interrupted, or on the board the start panel.
    static void LeadOn();

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game
