#pragma once
// The map's pet button (from the pet's unlock level on): the button sound, then the pet panel.
#include "platform/core/Component.h"

namespace game {

class showdogpanel : public engine::Component {
public:
    void clickshowdogs();
};

} // namespace game
