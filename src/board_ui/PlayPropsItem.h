#pragma once
// One pre-level booster slot of the start panel: its icon and stock, locked until the boosters unlock,
// switched on and off by a tap, and the count-down of a timed booster of its kind (which takes no taps
// while it runs). A tap with no stock opens the booster shop.
#include "data/PropsSkillType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class PlayPanel;

class PlayPropsItem : public engine::Component {
public:
    static constexpr int kUnlockLevel = 11;  // the pass level at which the pre-level boosters unlock

    // Redraws the slot for booster i; Refresh 1 switches it off.
    void Init(PlayPanel* playPanel, int i, int Refresh);
    void InitTimeSkill(int index);
    engine::Routine UpdateTime(int time);
    // The unlock's burst of the lock, then the slot drawn afresh.
    void UnLock(PlayPanel* playPanel, int type);
    // A pointer click on the slot.
    void Click();

    // "mm:ss", or "hh:mm:ss" with the hours counting whole days too.
    static std::string TimeText(int seconds);

    engine::Ref<PlayPanel> playPanel;
    PlayPropsSkvelmoraillType playPropsSkillType = PlayPropsSkvelmoraillType::PlayPropsSkill_0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> lockObj, addObj, numObj, useObj, timeObj, par;
    engine::Ref<engine::Text> numText, TimeText_;
    bool useIng = false;     // switched on for the next level
    bool timeState = false;  // a timed booster of this kind runs

private:
    engine::RoutineHandle timeCor_;
};

} // namespace game
