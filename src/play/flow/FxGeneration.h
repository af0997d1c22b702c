#pragma once
// The board's one-shot effects. Each is a copy of its template under the effects container (which
// shares the board's frame), placed at a board point and destroyed after its fixed lifetime; the
// container's children are the list of what plays, which the level flow waits on. Other parts of the
// board put their own effects (cover breaks, removal animations) under the same container, so the
// test that every effect has ended covers them too. The removal bursts come from their pool.
#include "play/pieces/Obj.h"
#include "play/pieces/SkilltarvinType.h"
#include "platform/core/Component.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class Template;
}

namespace game {

// The effects of the board scene.
class FxGeneration : public engine::Component {
public:
    static inline engine::Ref<FxGeneration> instance;

    // Lifetimes, seconds.
    static constexpr float kBlastLasts = 2.0f;       // line, wrapped, wrapped + wrapped, plane, change, hit
    static constexpr float kTHLasts = 3.0f;          // striped + wrapped
    static constexpr float kCCPlayLasts = 2.8f;      // the double colour bomb's build-up
    static constexpr float kXDownLasts = 1.0f;       // a plane landing
    static constexpr float kRemoveLasts = 1.0f;      // a removal burst, before it goes back to its pool
    static constexpr float kPortalLasts = 1.0f;      // each end of a portal pass
    static constexpr float kPortalExitAfter = 0.3f;
    static constexpr float kSwopLasts = 0.7f;
    static constexpr float kHammerLasts = 0.9f;
    static constexpr float kPottingLasts = 5.0f;
    static constexpr int kOrder = 30;  // effects show over the pieces and covers, under the flights

    // Registers every effect template (the board scene's boot).
    static void RegisterTemplates();
    // The templates, from the registry (the board scene's set-up).
    void FindTemplates();

    // ---- the effects, at board points (x, y)
    // The double colour bomb: its burst and its end (2 s each), its build-up (2.8 s).
    void Fx_CC_Skill2(engine::Vec2 pos);
    void Fx_CC_Play2(engine::Vec2 pos);
    void Fx_CC_Skill3(engine::Vec2 pos);
    // The colour bomb plays: beams to its targets (the swapped piece appended), the targets take the
    // partner's kind, then they are hit and the bomb goes; the copy lives until that ends.
    void Fx_C_Skill(Obj* obj, const ObjList& objs, SkilltarvinType skillType, Obj* targetObj);
    // A row clear, a column clear (the same effect turned 90 degrees); 2 s. The colour is not used:
    // the effects carry their own.
    void Fx_H_Skill(engine::Vec2 pos, int skillColor);
    void Fx_V_Skill(engine::Vec2 pos, int skillColor);
    // Striped + wrapped, turned to the side its partner came from (1 left, 2 right, 3 below, 4 above); 3 s.
    void Fx_TH_Skill(engine::Vec2 pos, int dir);
    // Wrapped + wrapped, a wrapped blast, a plane taking off; 2 s. A plane landing; 1 s.
    void Fx_TT_Skill(engine::Vec2 pos, int skillColor);
    void Fx_T_Skill(engine::Vec2 pos, int skillColor);
    void Fx_Up_X_Skill(engine::Vec2 pos, int skillColor = 0);
    void Fx_XDown_Skill(engine::Vec2 pos);
    // The removal burst of a candy colour at a world point, 1 s, from the pool: colours 0 to 4 play the
    // cascade sound and show it; any other value shows and plays nothing.
    void Fx_ObjRemove(engine::Vec3 pos, int skillColor);
    // A piece goes through a portal: the entry at posDown, 0.3 s later the exit at posUp; 1 s each.
    void Fx_ChuangsongUp(engine::Vec2 posDown, engine::Vec2 posUp);
    // The swap, turned `quaternion` degrees about z (in the world); 0.7 s.
    void Fx_Swop(engine::Vec2 pos, float quaternion);
    // The row and column boosters: the effect at pos_h, its marker at pos_h (row) or pos_v (column,
    // just above the column); 2 s.
    void Fx_PropsH_Skill(engine::Vec2 pos_h, engine::Vec2 pos_v);
    void Fx_PropsV_Skill(engine::Vec2 pos_h, engine::Vec2 pos_v);
    // The hammer booster; 0.9 s.
    void Fx_PropsPointRemove_Skill(engine::Vec2 pos);
    // A piece taken by a pot; 5 s.
    void PottingFx(engine::Vec2 pos);
    // Waffles and drop-down goals show nothing of their own.
    void JamFx(engine::Vec2 pos) {}
    // A flown special lands; a piece became a special; 2 s each.
    void Fx_MoveWinHit(engine::Vec2 pos);
    void RangeChangeSkillFx_Skill(engine::Vec2 pos);
    // The build-up of wrapped + wrapped, gone after `lasts` (the match engine's timing).
    void Fx_TTMAxAni(engine::Vec2 pos, float lasts);
    // Asks for a removal pass.
    void FxEndRemoveObj();

    // True when no child of the effects container is active: every effect has finished.
    bool checkFxingisNull() const;
    // Some effect of the board scene still shows (false without the effects' holder).
    static bool Playing() {
        const FxGeneration* fx = engine::Expect(instance, __func__);
        return fx && !fx->checkFxingisNull();
    }

    engine::Ref<engine::GameObject> fxParent;  // set in the scene
    using Tpl = const engine::Template*;
    Tpl cc_compose_Skill_Template = nullptr, cc_play2_Template = nullptr, cc_end_Skill_Template = nullptr;
    Tpl c_Skill_Template = nullptr;
    Tpl hv_Skill_Template = nullptr;
    Tpl THV_Skill_Template = nullptr;
    Tpl tt_Skill_Template = nullptr, t_Skill_Template = nullptr, fxSkill_X_Template = nullptr, XDown_Template = nullptr;
    Tpl fx_chuangsongUp = nullptr, fx_chuangsongDown = nullptr;
    Tpl fx_Swop = nullptr;
    Tpl h_PropsSkill_Template = nullptr, hv_PropsSkill_Template = nullptr;
    Tpl props_1 = nullptr;
    Tpl rangeChangeSkillFx_Template = nullptr;
    Tpl winMoveHite_Template = nullptr;
    Tpl potting_Template = nullptr;
    Tpl TTMAxAni = nullptr;
    // Declared in the scene and never shown.
    Tpl cc_swop_Skill_Template = nullptr, createskill_Template = nullptr, jam_Template = nullptr,
      fx_jelly_Template = nullptr, props_3 = nullptr;

protected:
    void Awake() override { instance = this; }

private:
    // A copy of the template under the effects container at (pos, 0), turned `degrees` about z,
    // destroyed after `lasts`; none without the template.
    engine::GameObject* Show(Tpl tpl, engine::Vec2 pos, float lasts, float degrees = 0);
    // The boosters' effects: made at the world point (pos, 0), then kept there with depth 0.
    engine::GameObject* ShowAtWorld(Tpl tpl, engine::Vec2 pos, float lasts);
    void ShowPropsHV(Tpl tpl, engine::Vec2 pos_h, engine::Vec2 marker);
};

} // namespace game
