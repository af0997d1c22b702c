#pragma once
// The game as the board benchmarks start it: the engine's services in a fresh state (virtual wall
// clock, stored values in memory, a 540 x 960 screen), the game's boot registered, and a level's
// board scene loaded.
#include <string>

namespace engine::headless {
class HeadlessRunner;
}

namespace bench {

// The build's data folder: GAME_DATA, or else the data folder beside the benchmark executable.
std::string ShippedDataFolder();

// The engine reset and the game booted, its data read from `dataFolder`.
void StartGame(const std::string& dataFolder = ShippedDataFolder());

// The game started, `level` selected and its board scene loaded and run for one frame (the board
// built). False if the level did not start.
bool StartLevel(engine::headless::HeadlessRunner& runner, int level);

// The colour (A to E) of a cell in five colours laid so that no three line up and no 2x2 square forms.
inline char NoMatchColour(int row, int col) { return char('A' + (row + 2 * col) % 5); }

} // namespace bench
