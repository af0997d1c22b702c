#pragma once
// The booster shop: three packs (3, 6 and 9) of one booster, or of lives, for coins at the prices of
// the booster price table. Opened with the reward type on offer; the top bar stands above it while it
// shows.
#include <vector>

#include "data/RewardType.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class BuyPropsSkillItem;

class BuySkillPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "BuySkillPanel";
    static inline engine::Ref<BuySkillPanel> instance;  // while it shows

    // The price table's row of a reward type ("Reward01" ... "Reward07", "Reward044"); "" for a type
    // the shop does not sell.
    static std::string PriceRow(RewardType type);

    // objs[0] is the RewardType on offer. Without it, or for a type without a price row, nothing opens.
    void Show(const UIArgs& objs) override;
    void Close() override;
    // Adds `count` of the goods on offer.
    void Buy(int count);

    static void BuildTemplate(engine::GameObject& root);

    RewardType rewardType = RewardType::Reward00;
    std::vector<engine::Ref<BuyPropsSkillItem>> buyPropsSkillItems;
    engine::Ref<engine::Text> title;  // the goods' name
};

} // namespace game
