#pragma once
// What a recorded play checks before each press and at its end (see engine::PlayRecorder): the scene,
// the moves used and left, the score and stars, the level's end state, and a hash of the board.
#include <cstdint>

#include "platform/io/PlayLog.h"

namespace game {

class PlayChecks {
public:
    PlayChecks() = delete;

    // The values of a check, now.
    static engine::PlayLog::Values Now();
    // Per cell, bottom row first: the piece's key and special, the cover's key, and the tile and the buried
    // collectable where the cell has one (0 when no board is built).
    static uint64_t BoardHash();
};

} // namespace game
