#pragma once
// A recorded play replayed headless as the game window plays: the build's data folder, the art of
// the source tree, the game booted; the checks are the game's own (game::PlayChecks).
#include "platform/io/PlayLog.h"

namespace testsupport {

// Replays the play in a fresh game harness (which fails the test on an unexpected error line) and
// returns it as recorded anew: the same start and input, the checks of this run.
engine::PlayLog ReplayInGame(const engine::PlayLog& recorded);

} // namespace testsupport
