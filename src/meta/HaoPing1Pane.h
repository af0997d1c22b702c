#pragma once
// The rating request: its rate button passes the first tap ever to the phone's first rating request
// and every later one to the second; showing it marks today's request, and closing it (rated or not)
// destroys it and opens the level start panel.
#include "shell/MyUIBase.h"

namespace game {

class HaoPing1Pane : public MyUIBase {
public:
    static constexpr const char* kUIName = "HaoPing1Pane";
    static constexpr const char* kTodayKey = "VelmoratodayHaoping";

    void Show(const UIArgs& objs) override;
    void Click() override;
    void Des() override;

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game
