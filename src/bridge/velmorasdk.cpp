#include "bridge/velmorasdk.h"

#include "bridge/velmorapaymanagers.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("velmorasdk", [] { velmorasdk::debug = 0; });
} // namespace

void velmorasdk::googleeventone(const std::string& name) {
    velmorapaymanagers::Ensure().analytics.push_back("googleeventone " + name);
}

} // namespace game
