#pragma once
// One in-level booster button under the board: its icon and stock, locked below its unlock level, free
// on that level, and armed (highlighted) while its booster waits for a cell. A tap arms or disarms the
// booster, confirms the board shuffle in its panel, or opens the booster shop when the stock is out.
#include <string>

#include "data/PropsSkillType.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class PropsSkill : public engine::Component {
public:
    static constexpr int kHighLayer = 10;  // the sorting order of a lifted button (over the tutorial's mask)
    static constexpr int kFewMoves = 6;    // below this many moves left the idle clip rests

    // Redraws the button from the stored stock, unlock level and opened flag.
    void RefreshCount();
    // "PropsSkillAnim" (active) or "PropsSkillIdleAnim" (idle).
    void PlayAnim(const std::string& name);
    // Released: redrawn, idle, no highlight.
    void ClosePropsClick();
    // A tap on the button (ignored while the level is won, paused or waits for a move to end).
    void ClickPropsSkill();
    // The tutorial's highlight lifts the button over its mask, and lowers it again.
    void SetHightLayer();
    void ClearHightLayer();

    // Builds a button of the type under the parent, centred at `at`.
    static PropsSkill* Build(engine::GameObject* parent, PropsSkillType type, engine::Vec2 at);

    PropsSkillType propsSkillType = PropsSkillType::PropsSkill_0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> countText, lvText;
    engine::Ref<engine::GameObject> addObj, lockObj, fx_Obj, redObj, unObj;
    engine::Ref<engine::Canvas> canvas;
    bool isUn = false;  // the unlock level: the booster is free here
    engine::Ref<engine::LegacyAnimation> anim;

protected:
    void Start() override;

private:
    bool Tappable() const;
};

} // namespace game
