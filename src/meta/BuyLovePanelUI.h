#pragma once
// The lives shop: five lives for 900 coins (the coin shop instead when coins are short), or full lives
// for a rewarded advert; the next life's count-down, "Full" at five lives or while lives are infinite,
// and the buy buttons only while lives are below five.
#include <vector>

#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class BuyLovePanelUI;

// The shop's content: its buttons, the time text and the refresh routine.
class BuyLovePanel : public engine::Component {
public:
    static constexpr int kPrice = 900;
    static constexpr int kLives = 5;
    static constexpr const char* kVideoKey = "velmoraFreeLive";

    void ClickBuyLive1();
    void ClickBuyLive3();
    // Buttons on or off by the lives, then the routine that redraws the time every second.
    void RefreshStart();

    std::vector<engine::Ref<engine::Button>> bts;
    bool o = false;
    engine::Ref<engine::Text> timeText;
    engine::Ref<BuyLovePanelUI> panelUI;

protected:
    void Start() override { RefreshStart(); }

private:
    void SetButtons(bool on);
    engine::Routine enumerator();
    engine::RoutineHandle cor_;
};

class BuyLovePanelUI : public MyUIBase {
public:
    static constexpr const char* kUIName = "BuyLovePanelUI";
    static inline engine::Ref<BuyLovePanelUI> instance;  // while it shows

    void Show(const UIArgs& objs) override;
    // On the map the top bar shows again; on the board it stays hidden.
    void Close() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::GameObject> adsbtb;
    engine::Ref<BuyLovePanel> BuyLovePanelsss;
};

} // namespace game
