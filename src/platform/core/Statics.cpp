#include "platform/core/Statics.h"

#include <vector>

namespace engine {

namespace {
struct Entry {
    std::string owner;
    std::function<void()> reset;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

void Statics::Register(const std::string& owner, std::function<void()> reset) {
    Entries().push_back({owner, std::move(reset)});
}

void Statics::ResetAll() {
    for (auto& e : Entries()) e.reset();
}

} // namespace engine
