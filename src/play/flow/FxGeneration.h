#pragma once
// The board's effects. STAND-IN until the level flow's effects land: each effect is a plain object that
// lives its time under the effects container (the swap, the portal pair, the change into a special, the
// removal particle, the specials' blasts), and the test that every effect is done. The removal
// particle still plays the cascade sound; the colour bomb's effect does its whole timed work.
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

// Effects of the board (stand-in).
class FxGeneration : public engine::Component {
public:
    static inline engine::Ref<FxGeneration> instance;

    // A piece goes through a portal: the entry effect at posDown for 1 s, 0.3 s later the exit effect
    // at posUp for 1 s (positions in the effects container).
    void Fx_ChuangsongUp(engine::Vec2 posDown, engine::Vec2 posUp);
    // The swap effect at a board position, turned by `rotation` degrees about z; 0.7 s.
    void Fx_Swop(engine::Vec2 position, float rotation);
    // Where a piece became a special; 2 s.
    void RangeChangeSkillFx_Skill(engine::Vec2 position);
    // Where a piece of a group goes into the pot; 5 s.
    void PottingFx(engine::Vec2 pos);
    // The removal particle of a candy colour at a world point: colours 0 to 4 play the cascade sound
    // and show it (1 s); any other value does nothing.
    void Fx_ObjRemove(engine::Vec3 point, int colour);
    // Asks for a removal pass.
    void FxEndRemoveObj();
    // True when no child of the effects container is active: every effect has finished.
    bool checkFxingisNull() const;
    // Some effect of the board scene still shows (false without the effects' holder).
    static bool Playing() {
        const FxGeneration* fx = engine::Expect(instance, __func__);
        return fx && !fx->checkFxingisNull();
    }

    // The specials' effects at a world point (`type` changes nothing drawn): a plane taking off, a row
    // clear, a column clear, a 5x5 blast, wrapped + wrapped; 2 s each.
    void Fx_Up_X_Skill(engine::Vec2 point, int type);
    void Fx_H_Skill(engine::Vec2 point, int type);
    void Fx_V_Skill(engine::Vec2 point, int type);
    void Fx_T_Skill(engine::Vec2 point, int type);
    void Fx_TT_Skill(engine::Vec2 point, int type);
    // Striped + wrapped, turned to the direction its partner came from (1 left, 2 right, 3 below, 4
    // above); 3 s.
    void Fx_TH_Skill(engine::Vec2 point, int dir);
    // The double colour bomb: its build-up (2.8 s), then its burst and its end (2 s each).
    void Fx_CC_Play2(engine::Vec2 point);
    void Fx_CC_Skill2(engine::Vec2 point);
    void Fx_CC_Skill3(engine::Vec2 point);
    // The build-up of wrapped + wrapped, gone after `lasts`.
    void Fx_TTMAxAni(engine::Vec2 point, float lasts);
    // The colour bomb plays: beams to its targets (the partner appended), the targets take the
    // partner's kind, then they are hit and the bomb goes.
    void Fx_C_Skill(Obj* obj, const ObjList& targets, SkilltarvinType kind, Obj* partner);

    engine::Ref<engine::GameObject> fxParent;  // set in the scene
    const engine::Template* THV_Skill = nullptr;  // the striped + wrapped effect
    const engine::Template* TTMAxAni = nullptr;
    const engine::Template* C_Skill = nullptr;    // the colour bomb's effect

protected:
    void Awake() override { instance = this; }

private:
    engine::GameObject* Effect(const char* name, engine::Vec2 pos, float lasts);
};

} // namespace game
