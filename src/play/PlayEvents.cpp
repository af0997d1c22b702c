/*
 * Keeps one list of listeners for the whole program, sorted by rank, and passes each event along
 * it before the raising call returns. Listen finds a listener's place in the list, and each event
 * function hands Raise a lambda that calls the matching virtual method. The list holds plain
 * pointers and nothing here takes one out, so a listener must outlive the last event raised.
 */
#include "play/PlayEvents.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {
struct Entry {
    PlayListener* listener;
    int rank;
};
// Reached through a function: the components' boots listen while the program starts.
std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

template <class Call>
void Raise(Call call) {
    const std::vector<Entry>& all = Listeners();
    // The index and the size read anew each round stay usable when an insertion reallocates the
    // vector, where an iterator would dangle.
    for (size_t i = 0; i < all.size(); ++i) call(*all[i].listener);  // a listener may add one while it hears
}
} // namespace

void PlayEvents::Listen(PlayListener& listener, int rank) {
    std::vector<Entry>& all = Listeners();
    // A listener is known by its address alone: a second call with another rank is ignored and the
    // first rank stays.
    if (std::any_of(all.begin(), all.end(), [&listener](const Entry& e) { return e.listener == &listener; })) return;
    // upper_bound places a newcomer behind listeners of equal rank, so those hear events in the
    // order they joined: with ranks 0 and 1 listed, another 0 goes in between.
    const auto at = std::upper_bound(all.begin(), all.end(), rank, [](int r, const Entry& e) { return r < e.rank; });
    all.insert(at, {&listener, rank});
}

void PlayEvents::BoardBuilding() { Raise([](PlayListener& l) { l.BoardBuilding(); }); }
void PlayEvents::PieceRemoved(const std::string& key) { Raise([&key](PlayListener& l) { l.PieceRemoved(key); }); }
void PlayEvents::SpecialFired() { Raise([](PlayListener& l) { l.SpecialFired(); }); }
void PlayEvents::BoosterUsed() { Raise([](PlayListener& l) { l.BoosterUsed(); }); }
void PlayEvents::LevelStarted() { Raise([](PlayListener& l) { l.LevelStarted(); }); }
void PlayEvents::LevelWon() { Raise([](PlayListener& l) { l.LevelWon(); }); }
void PlayEvents::LevelLost() { Raise([](PlayListener& l) { l.LevelLost(); }); }
void PlayEvents::StarsCounted(int star) { Raise([star](PlayListener& l) { l.StarsCounted(star); }); }

} // namespace game
