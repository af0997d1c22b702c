#include "shell/jyshowfpsx.h"

#include "platform/Clock.h"

namespace game {

void jyshowfpsx::Start() {
    ShowFPS::Start();
    engine::Clock::SetTargetFrameRate(kTargetFrameRate);
}

} // namespace game
