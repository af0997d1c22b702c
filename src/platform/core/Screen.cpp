/*
 * Keeps the size in two shared ints, each at least 1: SetSize(0, 1280) gives 1 x 1280.
 */
#include "platform/core/Screen.h"

namespace engine {

namespace {
int w = 720, h = 1280;
}

int Screen::width() { return w; }
int Screen::height() { return h; }
void Screen::SetSize(int widthPixels, int heightPixels) {
    w = widthPixels > 0 ? widthPixels : 1;
    h = heightPixels > 0 ? heightPixels : 1;
}
void Screen::Reset() { w = 720, h = 1280; }

} // namespace engine
