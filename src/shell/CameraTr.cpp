/*
 * Picks an orthographic size from the board's larger side, so a 5 x 7 board gets 6.77, and applies
 * it to cam when one is set.
 */
#include "shell/CameraTr.h"

#include <algorithm>

#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("CameraTr", [] { CameraTr::instance.Reset(); });
}

void CameraTr::Awake() { instance = this; }

float CameraTr::SizeForBoard(int width, int height) {
    const int m = std::max(width, height);
    if (m >= 8) return 7.77f;
    if (m == 7) return 6.77f;
    return 6.2f;
}

void CameraTr::Init(int width, int height) {
    if (cam) cam->SetOrthographicSize(SizeForBoard(width, height));
}

} // namespace game
