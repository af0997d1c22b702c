#pragma once
// The map's sign-in button: opens the seven-day sign-in.
#include "platform/core/Component.h"

namespace game {

class qiandvelmoramap : public engine::Component {
public:
    void clickqiandaovelmorajiangli();
};

} // namespace game
