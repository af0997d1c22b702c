#pragma once
// Records a play as it happens (the window's --record, and every replay, which records itself anew to
// compare): the start as it is when recording begins, then each frame's step, every input event as
// the backend queues it with the frame it belongs to, a change of the screen's size, and the game's
// checks before each press and at the end. One recording at a time.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/io/PlayLog.h"

namespace engine {

class PlayRecorder {
public:
    // What the game shows at a check (the board's hash, the moves, the score...).
    using Checks = std::function<PlayLog::Values()>;

    // Starts recording: the stored values, the wall clock, the screen, the platform and language as
    // they are now, the generator seeded with `seed`, and `scene` named as the start. Call it just
    // before the start scene loads.
    static void Begin(const std::string& scene, uint32_t seed, Checks checks);
    static bool Recording();
    // The play so far with its end check (the game's checks and a hash of the stored values); the
    // recording stops.
    static PlayLog Finish();

    // A hash of every stored value, as the end check gives it.
    static std::string StoredHash();
};

} // namespace engine
