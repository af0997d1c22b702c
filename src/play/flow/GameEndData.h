#pragma once
// The rewards of the last level, kept across scene changes with its end state.
namespace game {

struct GameEndData {
    int coin = 0;
    int fish = 0;
    int star = 0;
    int key = 0;
    int jingzhuCoin = 0;
};

} // namespace game
