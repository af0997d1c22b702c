/*
 * Switches a list of parts so that at most one is active. The static functions do the work for the
 * component's own list and for other callers' lists.
 */
#include "play/flow/fxLayer.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
std::set<std::string> reported;  // the callers whose bad index was logged
engine::StaticReset reset_("fxLayer", [] { reported.clear(); });
} // namespace

void fxLayer::HideAll(const Parts& parts) {
    for (const engine::Ref<engine::GameObject>& ref : parts)
        if (engine::GameObject* part = ref.TryGet()) part->SetActive(false);
}

void fxLayer::ShowOnly(const Parts& parts, int index, const std::string& caller) {
    HideAll(parts);
    // The sign is tested before the cast, since -1 as size_t would be a huge number.
    if (index >= 0 && size_t(index) < parts.size()) {
        if (engine::GameObject* part = parts[size_t(index)].TryGet()) part->SetActive(true);
        return;
    }
    // insert reports true just the first time a caller is added, which limits the log to one line
    // each.
    if (reported.insert(caller).second)
        engine::Log::Error(caller + ": no part " + std::to_string(index) + " among " + std::to_string(parts.size()) +
                           ", none shown");
}

void fxLayer::ShowIndex(int index) { ShowOnly(blast_partx, index, "fxLayer::ShowIndex"); }
void fxLayer::hideall() { HideAll(blast_partx); }

} // namespace game
