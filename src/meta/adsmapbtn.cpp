/*
 * A click handler that asks MyUiManager to open "FreeRewardPanel" by name.
 */
#include "meta/adsmapbtn.h"

#include "shell/MyUiManager.h"

namespace game {

void adsmapbtn::clickshowads() {
    MyUiManager::OpenUI("FreeRewardPanel");
}

} // namespace game
