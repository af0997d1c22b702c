/*
 * Deactivates acandy1 once at start and does nothing when it is unassigned.
 */
#include "shell/x1osrithss.h"

namespace game {

void x1osrithss::Start() {
    if (acandy1) acandy1->SetActive(false);
}

} // namespace game
