#pragma once
// The map's quit panel: its button quits the game.
#include "shell/MyUIBase.h"

namespace game {

class ExitGamePanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "ExitGamePanel";

    void ExitGame();

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game
