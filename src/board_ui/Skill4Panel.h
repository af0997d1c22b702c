#pragma once
// The board-shuffle booster's prompt: confirming shuffles the board, and the booster is spent only
// when the shuffle really starts.
#include "shell/MyUIBase.h"

namespace game {

class Skill4Panel : public MyUIBase {
public:
    static constexpr const char* kUIName = "Skill4Panel";

    void ClickOKUseSKill();

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game
