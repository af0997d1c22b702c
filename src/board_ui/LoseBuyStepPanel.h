#pragma once
// The out-of-moves offer: five more moves and a plane special, for coins (dearer with each offer in a
// level and with the player's progress) or for a rewarded advert; giving up loses the level, through
// an active shop offer first above level 20.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class LoseBuyStepPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "LoseBuyStepPanel";
    static constexpr int kMoves = 5;  // moves an offer gives
    static constexpr int kGiftLevel = 20;  // above it, giving up shows an active shop offer first
    // Offers made in this level; the level's start sets it to 0.
    static inline int showCount = 0;

    // The price of the k-th offer of a level for a player who has passed `passLevel` levels: 100 k +
    // 100, or + 200 above level 50, + 300 above level 100.
    static int Price(int k, int passLevel);

    // Each showing is a new offer at a new price.
    void Show(const UIArgs& objs) override;
    // The coin buttons of the two groups: with enough coins they are spent and the moves granted; else
    // the coin shop opens over the offer.
    void ClickBuyStep();
    void ClickBuyStep2();
    // The advert button.
    void ClickLookStepAds();
    // The moves granted: five more and a plane special, the offer closes and play goes on, the hint
    // started again.
    void Reward();
    // Give up: the level ends as lost; the board stays paused.
    void ClickClose();
    // Only the coin choice.
    void hidead();
    // The in-level boosters the player holds (hammer, column, row).
    static int getskillingame();

    static void BuildTemplate(engine::GameObject& root);

    int coin = 0;  // the price on screen
    engine::Ref<engine::GameObject> bt1, bt2;           // both choices; the coin choice only
    std::vector<engine::Ref<engine::Text>> coinTexts;  // the price labels
    engine::Ref<engine::Text> MycoinTexts;              // the player's coins
};

} // namespace game
