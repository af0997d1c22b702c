#pragma once
// The banner of an armed in-level booster: which booster waits for its target. STAND-IN until the
// booster bar lands: it only remembers the type it was shown for.
#include "data/PropsSkillType.h"
#include "platform/core/Component.h"

namespace game {

class PropsSkillBG : public engine::Component {
public:
    void Show(PropsSkillType type) { currentPropsSkillType = type; }
    bool PD(PropsSkillType type) const { return currentPropsSkillType == type; }

    PropsSkillType currentPropsSkillType = PropsSkillType::PropsSkill_0;
};

} // namespace game
