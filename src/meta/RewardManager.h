#pragma once
// The display of a granted bundle, one per process on its own canvas above the panels (and below the
// loading screen): coins burst out and fly to the top bar's coin counter, the other rewards pop in one
// by one as tiles over a dimming mask. It credits nothing: the grant has credited the bundle already.
#include <vector>

#include "data/RewardControl.h"
#include "meta/RewardItem.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

namespace game {

class RewardManager : public engine::Component {
public:
    static inline engine::Ref<RewardManager> instance;
    static constexpr int kSlots = 6;
    // Its canvas: above the panels and the raised top bar, below the loading screen.
    static constexpr int kSortingOrder = 1000;

    // The display, made when there is none (the map scene's builder and the grant's display step).
    static RewardManager& Ensure();
    // Shows a bundle that was credited already; its coin entry is taken out of it.
    static void RewardShow(RewardControl& rewardControl);

    // The number of flying coins for an amount: a tenth below 510, else 10.
    static int CoinSprites(int coins);

    void MaskShow();
    engine::Routine MaskClose(float t);
    engine::Routine ShowItemIE(RewardControl rewardControl);
    engine::Routine FlyCoinIE(int count);
    // One coin's flight to a world point; it is destroyed where it lands.
    void Fly(engine::GameObject* coin, engine::Vec3 target);

    static void BuildTemplate(engine::GameObject& root);

    std::vector<engine::Ref<RewardItem>> rewardItems;
    engine::Ref<engine::GameObject> coin;  // the template the flying coins copy, inactive
    engine::Ref<engine::Image> mask;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(RewardControl& rewardControl);
    engine::GameObject* MakeCoin();
};

} // namespace game
