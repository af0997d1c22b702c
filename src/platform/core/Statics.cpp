/*
 * Collects reset functions in one list and runs either all of them or just the level ones.
 */
#include "platform/core/Statics.h"

#include <vector>

namespace engine {

namespace {
struct Entry {
    std::string owner;
    std::function<void()> reset;
    StaticScope scope;
};
std::vector<Entry>& Entries() {
    // Built on first use, so StaticReset objects in other files can register during static
    // initialization in whatever order they run.
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

void Statics::Register(const std::string& owner, std::function<void()> reset, StaticScope scope) {
    Entries().push_back({owner, std::move(reset), scope});
}

void Statics::ResetAll() {
    for (auto& e : Entries()) e.reset();
}

void Statics::ResetLevel() {
    for (auto& e : Entries())
        if (e.scope == StaticScope::Level) e.reset();
}

} // namespace engine
