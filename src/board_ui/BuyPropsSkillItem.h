#pragma once
// One offer row of the booster shop: 3 (index + 1) of the goods for the price of its column.
#include "data/RewardType.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class BuySkillPanel;

class BuyPropsSkillItem : public engine::Component {
public:
    void Init(BuySkillPanel* panel, int i, RewardType rewardType);
    // The row's buy button: with enough coins they are spent, the goods added and the shop closed;
    // else the coin shop opens and nothing is spent.
    void ClickBuy();
    int Count() const { return 3 * index + 3; }

    engine::Ref<BuySkillPanel> buySkillPanel;
    int index = 0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> texts, countText;
    int neetCoin = 0;
};

} // namespace game
