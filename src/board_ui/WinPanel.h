#pragma once
// The panel of a won level: the stars reached and the level's coins, which a rewarded advert doubles.
// The choice flies the coins to the counter and credits them once; 3 s later the panel closes and
// leads on: a booster's introduction, the rating request, the next level at once (up to level 20) or
// the next level's start panel.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class WinPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "WinPanel";
    static inline engine::Ref<WinPanel> action;
    static constexpr int kAdLevel = 3;        // the advert is offered above this pass level
    static constexpr float kAdPatience = 3;   // seconds of waiting for an advert before continue shows again
    static constexpr int kDirectLevel = 20;   // up to this level the next one starts at once

    void Show(const UIArgs& objs) override;
    void clickcontinue();
    void clickreward();
    // The advert's grant: the coins doubled. Only while this panel waits for its own advert, once.
    void Reward();
    // Credits the coins (all of them, at once), flies them and starts the closing.
    void FlyCoin(int coin);
    engine::Routine FlyCoinIE(int i);
    engine::Routine IEClose();
    void myclose();
    // Waiting for the advert.
    bool WaitsForAdvert() const { return waitingAd_; }

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::Text> overtext, coinText, reward1text, reward2text;
    std::vector<engine::Ref<engine::GameObject>> stars;  // lit up to the stars reached
    engine::Ref<engine::GameObject> coinTemplate;        // one flying coin; copies fly under its parent
    engine::Ref<engine::GameObject> coinTargetObj;       // where the coins land
    engine::Ref<engine::GameObject> btAdObj, continuebtn;
    bool clickcontine = false;  // a choice has been made

private:
    engine::Routine AdvertPatience();
    bool waitingAd_ = false;    // the advert was asked for and has not paid
    bool adOverdue_ = false;    // ... for longer than kAdPatience: continue shows again
    engine::RoutineHandle patience_;
};

} // namespace game
