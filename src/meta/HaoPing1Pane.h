#pragma once
// The rating request. STAND-IN: its title and close; showing it marks today's request, and closing
// destroys it and opens the level start panel. No rating is sent yet.
#include "shell/MyUIBase.h"

namespace game {

class HaoPing1Pane : public MyUIBase {
public:
    static constexpr const char* kUIName = "HaoPing1Pane";

    void Show(const UIArgs& objs) override;
    void Des() override;

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game
