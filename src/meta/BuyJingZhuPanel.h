#pragma once
// The piggy bank: the coins saved out of 6000 and its price; from 4500 coins on it can be opened (bought),
// below that its lock lies over the buy button. A purchase pays out the saved coins and empties it.
#include <vector>

#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class BuyJingZhuPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "BuyJingZhuPanel";
    static constexpr const char* kShopKey = "JingZhu";
    static constexpr const char* kSkeleton = "jinzhu";
    static constexpr int kOpenCoins = 4500;
    // The texts of a full and of a not yet full piggy bank (keys of the language table; "*" the coins).
    static constexpr const char* kFullText = "Piggy Bank is full. Open it to collect your earnings!";
    static constexpr const char* kSaveText = "Save at least * coins to open your piggy bank.";

    void Show(const UIArgs& objs) override;
    void ClickBuy();
    void ClickUnlock();
    // After a purchase (the coins are already paid out): the piggy bank empties and the panel closes.
    void Reward();

    static void BuildTemplate(engine::GameObject& root);

    std::vector<engine::Ref<engine::Text>> text;  // price texts
    engine::Ref<engine::Text> contenttext, coinText;
    engine::Ref<engine::GameObject> unlockObj, animObj;
    engine::Ref<engine::SkeletonGraphic> anim;
};

} // namespace game
