/*
 * A click handler that plays the button sound before opening "CatPanel" by name.
 */
#include "meta/showdogpanel.h"

#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"

namespace game {

void showdogpanel::clickshowdogs() {
    AudioManage::Bt();
    MyUiManager::OpenUI("CatPanel");
}

} // namespace game
