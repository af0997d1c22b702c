#pragma once
// A day of the seven-day sign-in with several rewards (the seventh): one icon and amount per reward.
#include <vector>

#include "meta/DayObjInit.h"

namespace game {

class DayObjInit_Mul : public DayObjInit {
public:
    void InitSignDay(int index) override;
    void CheckIsSign() override;
    void Reward() override;
    void RewardAds() override;
    void ShowHide(bool o);

    // An amount of a several-reward slot: minutes between 21 and 199, else "x" + amount.
    static std::string AmountText(int amount);

    std::vector<engine::Ref<engine::Image>> iconImage;
    std::vector<engine::Ref<engine::Text>> iconCountText;

    std::vector<int> rewardType, rewardNum, adsrewardNum;

private:
    void Grant(const std::vector<int>& amounts, bool showAmounts);
};

} // namespace game
