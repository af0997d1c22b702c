#include "bridge/velmorasdk.h"

#include "bridge/velmorapaymanagers.h"
#include "platform/core/Statics.h"
#include "platform/io/Prefs.h"

namespace game {

namespace {
engine::StaticReset reset_("velmorasdk", [] { velmorasdk::debug = 0; });
} // namespace

int velmorasdk::getDebug() { return debug != 0 || engine::Prefs::GetString(kDebugKey, "0") == "1" ? 1 : 0; }

void velmorasdk::googleeventone(const std::string& name) {
    velmorapaymanagers::Ensure().analytics.push_back("googleeventone " + name);
}

} // namespace game
