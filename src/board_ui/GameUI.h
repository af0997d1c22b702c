#pragma once
// The board scene's display. For now it holds the pause menu toggle that the back key reaches; the
// board interface fills in the rest.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class GameUI : public engine::Component {
public:
    static inline engine::Ref<GameUI> instance;
    bool pauseMenuShown = false;

    // Toggles the in-level pause menu.
    void ClickPaused();

protected:
    void Awake() override;
};

} // namespace game
