#pragma once
// What the board tells the components above it: its scene being made, a piece leaving the board, a
// special firing, a booster used, a level started, won or lost, the stars of a win counted. Listeners
// (the pet's task tracker, the analytics lines) hear each event by their rank, lowest first; the
// board's rules and its display raise them where the game makes those calls.
#include <string>

namespace game {

class PlayListener {
public:
    virtual ~PlayListener() = default;
    // The board scene's own objects are being made: a listener adds the objects it keeps there.
    virtual void BoardBuilding() {}
    virtual void PieceRemoved(const std::string& key) {}
    virtual void SpecialFired() {}
    virtual void BoosterUsed() {}
    virtual void LevelStarted() {}
    virtual void LevelWon() {}
    virtual void LevelLost() {}
    virtual void StarsCounted(int star) {}
};

class PlayEvents {
public:
    PlayEvents() = delete;

    // The ranks of the listeners: the analytics lines hear an event before the pet.
    static constexpr int kAnalytics = 0;
    static constexpr int kPet = 1;

    // Adds a listener (once: listening again changes nothing).
    static void Listen(PlayListener& listener, int rank);

    static void BoardBuilding();
    static void PieceRemoved(const std::string& key);
    static void SpecialFired();
    static void BoosterUsed();
    static void LevelStarted();
    static void LevelWon();
    static void LevelLost();
    static void StarsCounted(int star);
};

} // namespace game
