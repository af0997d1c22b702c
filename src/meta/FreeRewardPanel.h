#pragma once
// Five free rewards, one after the other, each for a watched rewarded video: only the current offer can
// be taken, the next one three minutes after a reward, and after the fifth the turn goes back to the
// first. The rewards are the shop rows "FreeReward0" to "FreeReward4", shown with the reward display.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class FreeRewardPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "FreeRewardPanel";
    static constexpr const char* kVideoKey = "FreeReward";
    static constexpr int kOffers = 5;
    static constexpr int kWaitSeconds = 180;

    void Show(const UIArgs& objs) override;
    void Click(int index);
    // The advert of `key` ("FreeReward" + index) was watched with the panel open.
    void Reward(const std::string& key);
    // The buttons for a remaining wait in milliseconds.
    void Refresh(int64_t waitMs);

    // The stored time's one form on every device: local "yyyy-MM-dd HH:mm:ss".
    static std::string TimeText(int64_t localMs);
    static bool ParseTime(const std::string& text, int64_t& localMs);
    // Whole seconds of a wait, toward zero; the offer can be taken from 2 s after the stored time.
    static int64_t WaitSeconds(int64_t waitMs) { return waitMs / 1000; }
    static bool Available(int64_t waitMs) { return WaitSeconds(waitMs) + 1 < 0; }

    static FreeRewardPanel* Showing();
    static void BuildTemplate(engine::GameObject& root);

    std::vector<engine::Ref<engine::GameObject>> bts;
    std::vector<engine::Ref<engine::Text>> freeTimeText;
    std::vector<engine::Ref<engine::GameObject>> freeText;
    engine::Ref<engine::GameObject> timeObj_No;
    bool click = false;
    std::vector<engine::Ref<engine::Image>> icons;  // what each offer grants
    std::vector<engine::Ref<engine::Text>> amounts;

private:
    void ShowOffers();
    engine::Routine Tick();
    void ShowAvailable();
};

} // namespace game
