#pragma once
// The outcome of the last level, kept across scene changes.
namespace game {

enum class GameEndState { No = 0, Win = 1, Lose = 2, Restart = 3, Exit = 4 };

} // namespace game
