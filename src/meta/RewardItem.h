#pragma once
// One tile of the reward display: a reward's icon with its amount ("+3") or, for a timed booster, its
// time ("30m", "2h"). The tile pops in when it is filled and shrinks away when it is closed.
#include <string>

#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class RewardItem : public engine::Component {
public:
    static constexpr const char* kShowClip = "RewarvelmoradItemShowosrith";
    static constexpr const char* kHideClip = "RewavelmorardItemHideosrith";

    // Fills the tile for reward kind `index` with amount `count` and plays its show clip (i is unused).
    void Init(int index, int count, int i);
    // Hides the amount text and the time holder.
    void start1();
    // Plays the hide clip.
    void Clsoe();

    // The tile texts of a kind and an amount: "+" + count for pieces and lives ("" at 0 or less), whole
    // hours past 60 minutes and minutes up to 60 for the timed boosters.
    static std::string AmountText(int count);
    static std::string TimeText(int minutes);
    // The timed boosters, whose counts are minutes.
    static bool IsTimed(int kind);

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> TimeObj;
    engine::Ref<engine::LegacyAnimation> anim;

protected:
    void OnEnable() override { start1(); }
};

} // namespace game
