/*
 * Runs the base counter's start first, then sets the engine clock's target frame rate.
 */
#include "shell/jyshowfpsx.h"

#include "platform/core/Clock.h"

namespace game {

void jyshowfpsx::Start() {
    ShowFPS::Start();
    engine::Clock::SetTargetFrameRate(kTargetFrameRate);
}

} // namespace game
