#pragma once
// One of the pet's five tasks of the day in the pet panel: its text, progress and bar, its reward
// text, and the claim button once the target is reached (the claimed mark once claimed).
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class CatPanel;

class TaskItem : public engine::Component {
public:
    static constexpr int kReward = 2;  // food a claim gives, whatever the reward text shows

    void Init(CatPanel* catPanel, int i);
    void Click();    // the claim button
    void ClickNo();  // a tap on an unfinished task

    engine::Ref<engine::Text> contentText, fillText, rewardCount;
    engine::Ref<engine::Image> fillImg;
    engine::Ref<engine::GameObject> claimButton, yesObj, noObj;
    int i = 0;
    std::string key;
    engine::Ref<CatPanel> catPanel;
};

} // namespace game
