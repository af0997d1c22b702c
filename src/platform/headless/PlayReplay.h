#pragma once
// Plays a recorded play again, headless, and says where it went otherwise.
#include <functional>
#include <string>

#include "platform/host/PlayRecorder.h"
#include "platform/io/PlayLog.h"

namespace engine::headless {

// Plays `log` again on a fresh engine: the stored values, wall clock, screen, platform and language it
// began with are set, `boot` readies the game (its registrations and folders), the start scene loads
// with the recorded seed, and every frame runs with its recorded step after its recorded input. The
// replay records itself as it goes: the log returned has the same start and input, and the checks
// (`checks`) of this run.
PlayLog Replay(const PlayLog& log, const std::function<void()>& boot, const PlayRecorder::Checks& checks);

// The first check at which two plays differ, as a message naming the move and the values that
// differ ("after move 7, frame 812: board 9f3a... where the play had 1b2c..."); "" when they agree.
std::string FirstDifference(const PlayLog& recorded, const PlayLog& replayed);

} // namespace engine::headless
