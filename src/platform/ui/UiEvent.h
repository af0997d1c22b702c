#pragma once
// A list of handlers that a widget calls when something happens (a click, a new value, the end of an
// edit). Handlers run in the order they were added; one that throws is logged and the others still run.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/World.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; the returned id removes it again.
    int Add(Handler handler) {
        entries_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void Remove(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
    void Clear() { entries_.clear(); }
    int count() const { return int(entries_.size()); }

    // Calls every handler with the arguments (a handler may add or remove handlers meanwhile).
    void Invoke(Args... args) const {
        auto copy = entries_;
        for (auto& e : copy)
            World::Guard("ui event handler", nullptr, [&] { e.fn(args...); });
    }

private:
    struct Entry {
        int id = 0;
        Handler fn;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

} // namespace engine
