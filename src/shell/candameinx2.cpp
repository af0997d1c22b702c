/*
 * Deactivates gg once at start, but only if assigned and number is below 1.
 */
#include "shell/candameinx2.h"

namespace game {

void candameinx2::Start() {
    if (gg && number < 1) gg->SetActive(false);
}

} // namespace game
