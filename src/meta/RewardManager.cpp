#include "meta/RewardManager.h"

#include "data/RewardType.h"
#include "shell/TopBar.h"

namespace game {

void RewardManager::RewardShow(RewardControl& rewardControl) {
    for (size_t i = 0; i < rewardControl.ltype.size(); ++i) {
        if (rewardControl.ltype[i] != int(RewardType::Reward00)) continue;
        rewardControl.ltype.erase(rewardControl.ltype.begin() + long(i));
        rewardControl.lnum.erase(rewardControl.lnum.begin() + long(i));
        break;
    }
    if (TopBar* top = TopBar::Current()) top->RefreshAnim(1);
}

} // namespace game
