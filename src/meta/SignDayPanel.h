#pragma once
// The seven-day sign-in: once a day the player claims the next day of the cycle, plainly or, after a
// rewarded advert, with the day's advert amounts. A missed day only postpones the next one; after the
// seventh the next day's opening starts a new cycle.
#include <vector>

#include "meta/DayObjInit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class SignDayPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "SignDayPanel";
    static constexpr const char* kVideoKey = "SignDayVideo";

    void Show(const UIArgs& objs) override;
    void Close() override;
    void LastClose() override;

    void ClickSignBtn();
    void ClickAdsSignBtn();
    // The advert claim, after the "SignDayVideo" advert was watched with the panel open.
    void AdsSignBtnReward();
    void InitSignBtn();
    void CloseButton();

    // The panel on screen and not closing, or none.
    static SignDayPanel* Showing();

    static void BuildTemplate(engine::GameObject& root);

    std::vector<engine::Ref<engine::GameObject>> SignList;  // the seven days in order
    engine::Ref<engine::GameObject> SignButton, SignButtonPanelAds;
    engine::Ref<engine::Text> text;
    bool isOpenHap = false;

private:
    void Claim(bool advert);
    DayObjInit* Day(int d) const;
};

} // namespace game
