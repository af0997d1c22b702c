#pragma once
// The lives shop. STAND-IN of the shop panels: its title and close; no lives are sold yet.
#include "shell/MyUIBase.h"

namespace game {

class BuyLovePanelUI : public MyUIBase {
public:
    static constexpr const char* kUIName = "BuyLovePanelUI";
    static inline engine::Ref<BuyLovePanelUI> instance;  // while it shows

    void Show(const UIArgs& objs) override;
    // On the map the top bar shows again; on the board it stays hidden.
    void Close() override;

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game
