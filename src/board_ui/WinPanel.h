#pragma once
// The panel of a won level: the stars reached and the level's coins; continue credits the coins once,
// and 3 s later the panel closes and the map follows. STAND-IN in part: no advert to double the coins,
// no flying coins, and always the map after it (the next level's start and the unlock and rating
// panels are still to come).
#include <vector>

#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class WinPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "WinPanel";
    static inline engine::Ref<WinPanel> action;

    void Show(const UIArgs& objs) override;
    void clickcontinue();
    // Credits the coins and starts the closing.
    void FlyCoin(int coin);
    engine::Routine IEClose();
    void myclose();

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::Text> overtext, coinText, reward1text;
    std::vector<engine::Ref<engine::GameObject>> stars;  // lit up to the stars reached
    engine::Ref<engine::GameObject> continuebtn;
    bool clickcontine = false;  // a choice has been made
};

} // namespace game
