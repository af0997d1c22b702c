#pragma once
// The coin shop. STAND-IN of the shop panels: its title and close; no coin packs are sold yet.
#include "shell/MyUIBase.h"

namespace game {

class BuyGoldPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "BuyGoldPanel";
    static inline engine::Ref<BuyGoldPanel> instance;  // while it shows

    void Show(const UIArgs& objs) override;
    // On the map the top bar shows again above the panels; on the board it stays hidden.
    void Close() override;

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game
