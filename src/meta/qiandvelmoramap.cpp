/*
 * A click handler that asks MyUiManager to open "SignDayPanel" by name.
 */
#include "meta/qiandvelmoramap.h"

#include "shell/MyUiManager.h"

namespace game {

void qiandvelmoramap::clickqiandaovelmorajiangli() {
    MyUiManager::OpenUI("SignDayPanel");
}

} // namespace game
