/*
 * Counts frames and turns them into a rate once per interval, which LateUpdate writes to the text.
 */
#include "shell/ShowFPS.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Clock.h"

namespace game {

std::string ShowFPS::Format(float fps) {
    // Halves round away from zero, as the game's number format does.
    char buf[32];
    // Rounding first settles ties: 0.125 becomes 12.5, then 13, and prints 0.13.
    std::snprintf(buf, sizeof buf, "%.2f", std::round(double(fps) * 100) / 100);
    return buf;
}

void ShowFPS::Start() {
    f_LastInterval = float(engine::Clock::RealTimeSinceStartup());
    i_Frames = 0;
}

void ShowFPS::Update() {
    ++i_Frames;
    const float now = float(engine::Clock::RealTimeSinceStartup());
    if (now > f_LastInterval + f_UpdateInterval) {
        // Divides by the time really elapsed: 31 frames in 0.52 s give about 59.6.
        f_Fps = float(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
}

void ShowFPS::LateUpdate() {
    if (FPSTEXT) FPSTEXT->SetText(Format(f_Fps));
}

} // namespace game
