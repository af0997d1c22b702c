#pragma once
// The introduction of an in-level booster at its unlock level: it marks the booster unlocked and adds
// five of it each time it shows; closed on the board, the level start panel follows.
#include "data/PropsSkillType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class UnlockPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "UnlockPanel";
    static constexpr int kGift = 5;

    // objs[0] is the PropsSkillType; without it nothing opens.
    void Show(const UIArgs& objs) override;
    void Close() override;

    static void BuildTemplate(engine::GameObject& root);

    PropsSkillType currentPropsSkillType = PropsSkillType::PropsSkill_0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> titletext;
};

} // namespace game
