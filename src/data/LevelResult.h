#pragma once
// The outcome of the last level and its rewards, and the losses of this run: written by the board and
// its panels, read by the scene change (which interstitial), the map and the phone bridge. It outlives
// the board scene.
namespace game {

enum class GameEndState { No = 0, Win = 1, Lose = 2, Restart = 3, Exit = 4 };

// The rewards of the last level.
struct GameEndData {
    int coin = 0;
    int fish = 0;
    int star = 0;
    int key = 0;
    int jingzhuCoin = 0;
};

class LevelResult {
public:
    LevelResult() = delete;

    // Defined in LevelResult.cpp with their reset, so that whatever uses them links the reset too.
    static GameEndState gameEndState;
    static GameEndData gameEndData;
    static bool isLose;      // some level of this run was lost
    static int isLoseCount;  // levels lost in this run
};

} // namespace game
