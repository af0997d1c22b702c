#pragma once
// The banner over the board while an armed booster waits for its cell: the booster's icon, its name
// and what it does.
#include "data/PropsSkillType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class PropsSkillBG : public engine::Component {
public:
    // The banner shows for the booster (the board shuffle has no title or text of its own).
    void Show(PropsSkillType type);
    // The banner is for this booster.
    bool PD(PropsSkillType type) const { return currentPropsSkillType == type; }
    bool Visible() const;
    void Hide();

    // Builds the banner, hidden, under the parent, centred at `at`.
    static PropsSkillBG* Build(engine::GameObject* parent, engine::Vec2 at);

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> titletext, text;
    PropsSkillType currentPropsSkillType = PropsSkillType::PropsSkill_0;
};

} // namespace game
