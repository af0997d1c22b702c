#pragma once
// The display of a granted bundle. STAND-IN of the reward display: no coins fly and no tiles show;
// the top bar's coins count up to the balance over 1 s.
#include "data/RewardControl.h"

namespace game {

class RewardManager {
public:
    RewardManager() = delete;

    // Shows a bundle that was credited already; its coin entry is taken out of it.
    static void RewardShow(RewardControl& rewardControl);
};

} // namespace game
