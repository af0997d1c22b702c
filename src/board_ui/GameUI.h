#pragma once
// The board scene's display. For now it holds the pause menu toggle that the back key reaches, the
// optional debug labels of the assist meter and a STAND-IN target count that records the keys it is
// given; the board interface fills in the rest.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace game {

class GameUI : public engine::Component {
public:
    static inline engine::Ref<GameUI> instance;
    bool pauseMenuShown = false;

    // Toggles the in-level pause menu.
    void ClickPaused();
    // Counts one target off for a key (stand-in: records the key).
    void RefreshTargetNumber_FlyEnd(const std::string& key);

    // Labels set up in the scene, each optional: the assist gain per move and the assist meter.
    engine::Ref<engine::Text> nd;
    engine::Ref<engine::Text> DropCreateSkill;
    std::vector<std::string> flyEndKeys;  // the keys counted off, in order (stand-in)

protected:
    void Awake() override;
};

} // namespace game
