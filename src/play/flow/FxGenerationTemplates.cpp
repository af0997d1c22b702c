// The effect factory's templates: each is a registered builder whose copy plays its look, a skeleton
// of the same name described under assets/anim, from the moment it is made.
#include "play/flow/FX_C_Skill.h"
#include "play/flow/FX_C_Skill_Line.h"
#include "play/flow/FxAnim.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/PropsHV.h"
#include "play/flow/THVSKILL.h"
#include "play/flow/objparticle.h"
#include "platform/core/Templates.h"

namespace game {

namespace {
using Field = FxGeneration::Tpl FxGeneration::*;

// A plain effect: its template's path, the field that holds it, its look.
struct Plain {
    // The key under which the builder is registered and later found again.
    const char* path;
    // A pointer to member, so one loop can fill a different field of the holder for each row.
    Field field;
    const char* look;
};
// Both RegisterTemplates and FindTemplates walk this table, so a new plain effect needs a field in
// the class and one row here. The third column must name a skeleton under assets/anim.
constexpr Plain kPlain[] = {
    {"fx/Fx_CC_Skill2", &FxGeneration::cc_compose_Skill_Template, "fx_cc_compose"},
    {"fx/Fx_CC_Play2", &FxGeneration::cc_play2_Template, "fx_cc_play"},
    {"fx/Fx_CC_Skill3", &FxGeneration::cc_end_Skill_Template, "fx_cc_end"},
    {"fx/Fx_HV_Skill", &FxGeneration::hv_Skill_Template, "fx_line"},
    {"fx/Fx_TT_Skill", &FxGeneration::tt_Skill_Template, "fx_tt"},
    {"fx/Fx_T_Skill", &FxGeneration::t_Skill_Template, "fx_t"},
    {"fx/Fx_Up_X_Skill", &FxGeneration::fxSkill_X_Template, "fx_plane_up"},
    {"fx/Fx_XDown_Skill", &FxGeneration::XDown_Template, "fx_plane_down"},
    {"fx/Fx_ChuangsongUp", &FxGeneration::fx_chuangsongUp, "fx_portal_in"},
    {"fx/Fx_ChuangsongDown", &FxGeneration::fx_chuangsongDown, "fx_portal_out"},
    {"fx/Fx_Swop", &FxGeneration::fx_Swop, "fx_swap"},
    {"fx/Fx_PropsPointRemove_Skill", &FxGeneration::props_1, "fx_hammer"},
    {"fx/RangeChangeSkillFx", &FxGeneration::rangeChangeSkillFx_Template, "fx_change"},
    {"fx/Fx_MoveWinHit", &FxGeneration::winMoveHite_Template, "fx_win_hit"},
    {"fx/PottingFx", &FxGeneration::potting_Template, "fx_potting"},
    {"fx/TTMAxAni", &FxGeneration::TTMAxAni, "fx_tt_charge"},
};

// The boosters' effects: the look and the marker's.
struct Booster {
    const char* path;
    Field field;
    const char* look;
    // A second skeleton, which PropsHV builds into the same template and places on its own through
    // Init.
    const char* marker;
};
constexpr Booster kBoosters[] = {
    {"fx/Fx_PropsH_Skill", &FxGeneration::h_PropsSkill_Template, "fx_props_row", "fx_torpedo"},
    {"fx/Fx_PropsV_Skill", &FxGeneration::hv_PropsSkill_Template, "fx_props_column", "fx_anchor"},
};
} // namespace

// Works in two passes: first the skeleton looks, then the effect templates whose builders use
// them. It is static and fills no fields; the holder gets its pointers from FindTemplates.
void FxGeneration::RegisterTemplates() {
    for (const Plain& p : kPlain) FxAnim::RegisterLook(p.look);
    for (const Booster& b : kBoosters) {
        FxAnim::RegisterLook(b.look);
        FxAnim::RegisterLook(b.marker);
    }
    // These looks belong to effects with builders of their own, so no table row covers them.
    for (const char* look : {THVSKILL::kLook, FX_C_Skill::kGlowLook, FX_C_Skill::kBurstLook, objparticle::kLook})
        FxAnim::RegisterLook(look);
    // The builder outlives this loop, so it captures the look by value. That pointer stays valid
    // because it refers to a string literal.
    for (const Plain& p : kPlain)
        engine::Templates::Register(p.path, [look = p.look](engine::GameObject& g) { FxAnim::Add(g, look, kOrder); });
    // The whole row is copied into the builder, which needs both the look and the marker.
    for (const Booster& b : kBoosters)
        engine::Templates::Register(b.path, [b](engine::GameObject& g) { PropsHV::BuildTemplate(g, b.look, b.marker, kOrder); });
    engine::Templates::Register(THVSKILL::kTemplatePath, THVSKILL::BuildTemplate);
    // The beam, the bomb's burst and the removal particles are registered by path like the rest,
    // but no field of the holder is filled for them.
    engine::Templates::Register(FX_C_Skill_Line::kTemplatePath, FX_C_Skill_Line::BuildTemplate);
    engine::Templates::Register(FX_C_Skill::kBurstPath, FX_C_Skill::BuildBurstTemplate);
    engine::Templates::Register(FX_C_Skill::kTemplatePath, FX_C_Skill::BuildTemplate);
    engine::Templates::Register(objparticle::kTemplatePath, objparticle::BuildTemplate);
}

// Looks up the same paths that RegisterTemplates used, so it must run after it. For the row
// "fx/Fx_Swop", for example, the expression this->*p.field is fx_Swop.
void FxGeneration::FindTemplates() {
    for (const Plain& p : kPlain) this->*p.field = engine::Templates::Find(p.path);
    for (const Booster& b : kBoosters) this->*b.field = engine::Templates::Find(b.path);
    // These two effects are in neither table, so their fields are filled by hand.
    THV_Skill_Template = engine::Templates::Find(THVSKILL::kTemplatePath);
    c_Skill_Template = engine::Templates::Find(FX_C_Skill::kTemplatePath);
}

} // namespace game
