/*
 * Holds the one display pointer that the board's rules reach through Get, with a silent object as
 * fallback.
 */
#include "play/BoardHud.h"

namespace game {

namespace {
BoardHud silent;
BoardHud* installed = nullptr;
} // namespace

BoardHud& BoardHud::Get() { return installed ? *installed : silent; }

// Only the pointer is kept, so a hud must stay alive while installed.
void BoardHud::Install(BoardHud* hud) { installed = hud; }

void BoardHud::Report(const std::string& key) {
    if (reportWatch) reportWatch(key);
    Get().RefreshTargetNumber_FlyEnd(key);
}

} // namespace game
