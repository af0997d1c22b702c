#pragma once
// The in-level exit prompt of the pause menu: leaving loses the level and leads to the loss panel.
#include "shell/MyUIBase.h"

namespace game {

class ExitPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "ExitPanel";

    void Exit();

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game
