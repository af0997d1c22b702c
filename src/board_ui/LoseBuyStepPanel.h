#pragma once
// The out-of-moves offer: five more moves for coins, dearer with each offer in a level and with the
// player's progress; giving up loses the level. STAND-IN in part: no advert choice, no coin shop when
// the coins are short (the offer just stays), no plane special with the moves, and the loss panel at
// once on every level (the shop offers before it come later).
#include <vector>

#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class LoseBuyStepPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "LoseBuyStepPanel";
    static constexpr int kMoves = 5;  // moves an offer gives
    // Offers made in this level; the level's start sets it to 0.
    static inline int showCount = 0;

    // The price of the k-th offer of a level for a player who has passed `passLevel` levels: 100 k +
    // 100, or + 200 above level 50, + 300 above level 100.
    static int Price(int k, int passLevel);

    // Each showing is a new offer at a new price.
    void Show(const UIArgs& objs) override;
    // The coin button: with enough coins they are spent and the moves granted; else nothing.
    void ClickBuyStep();
    // The moves granted: five more, the offer closes and play goes on, the hint started again.
    void Reward();
    // Give up: the level ends as lost, the loss panel follows; the board stays paused.
    void ClickClose();

    static void BuildTemplate(engine::GameObject& root);

    int coin = 0;  // the price on screen
    std::vector<engine::Ref<engine::Text>> coinTexts;  // the price labels
    engine::Ref<engine::Text> MycoinTexts;              // the player's coins
};

} // namespace game
