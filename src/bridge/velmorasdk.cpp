#include "bridge/velmorasdk.h"

#include "bridge/velmorapaymanagers.h"

namespace game {

void velmorasdk::googleeventone(const std::string& name) {
    velmorapaymanagers::Ensure().analytics.push_back("googleeventone " + name);
}

} // namespace game
