// The in-level boosters on the board: the hammer's one hit, and the row and column boosters' sweep
// through the tapped piece, one piece every 0.075 s.
#include "data/Ulti.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DropManager.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "platform/core/Expect.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
constexpr float kHammerWait = 0.8f;     // the hammer's swing, then its hit
constexpr float kSweepStart = 0.1f;     // the row and column boosters begin
constexpr float kRowLead = 0.05f;       // the row's effect leads in a little longer
constexpr float kSweepStep = 0.075f;    // per piece

void SetBoosterPlaying(bool on) {
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->propsSkillIng = on;
}

engine::Vec2 WorldOf(int row, int col) {
    const engine::Vec3 p = DatavelmoraManager::GetPositionByRowCol(row, col);
    return {p.x, p.y};
}

// A listed piece as the sweep found it: the hit lands only while it is still that piece on the board.
struct Listed {
    engine::Ref<Obj> obj;
    int64_t serial = 0;
};
} // namespace

engine::Routine SkillManager::Skill_PointRemove(engine::Ref<Obj> obj) {
    Obj* piece = obj.TryGet();
    if (!piece) co_return;
    const int64_t serial = piece->serial();
    AudioManage::Play3DME("quoltprop_hammer");
    SetBoosterPlaying(true);
    if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__)) {
        const engine::Vec3 at = piece->transform().position();
        fx->Fx_PropsPointRemove_Skill({at.x, at.y});
    }
    co_await engine::WaitSeconds(kHammerWait);
    // A special fired meanwhile, or a cascade, may have taken the piece: the hammer then hits nothing.
    if (Obj* still = SamePiece(obj, serial)) RemoveObj(still, nullptr, SkilltarvinType::X_SKILL, "0");
    co_await engine::WaitForEndOfFrame();
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
    SetBoosterPlaying(false);
}

engine::Routine SkillManager::Skill_LittleHV_PropsSkillUse(engine::Ref<Obj> obj, bool isL) {
    Obj* tapped = obj.TryGet();
    if (!tapped) co_return;
    SetBoosterPlaying(true);
    tapped->data.objState(ObjState::WaitRemove);
    AudioManage::PlayME("quoltskill_combo");
    const engine::Vec2 cell = CellOf(*tapped);
    const int r = int(cell.x), c = int(cell.y);
    const Listed own{obj, tapped->serial()};
    co_await engine::WaitSeconds(kSweepStart);

    Obj* piece = SamePiece(own.obj, own.serial);
    ObjList list = Ulti::RemoveState(isL ? Ulti::GetObjLittleH_PropsSkill(piece) : Ulti::GetObjLittleV_PropsSkill(piece));
    if (piece) list.push_back(own.obj);
    std::vector<Listed> pieces;
    for (const engine::Ref<Obj>& ref : list)
        if (Obj* p = ref.TryGet()) pieces.push_back({ref, p->serial()});
    SetDownAffect(list, {cell});

    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const int width = level ? level->GribVisibleSize.width : 0, height = level ? level->GribVisibleSize.height : 0;
    FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__);
    ObjDeviationAnim_Hv(cell, isL);
    if (isL) {
        if (fx) fx->Fx_PropsH_Skill(WorldOf(r, 0), WorldOf(r, 0));
    } else if (fx) {
        fx->Fx_PropsV_Skill(WorldOf(r, width), WorldOf(height, c));
    }
    AudioManage::Play3DME("quoltprop_brush");
    if (isL) co_await engine::WaitSeconds(kRowLead);

    for (const Listed& listed : pieces) {
        co_await engine::WaitSeconds(kSweepStep);
        // A special fired by an earlier hit, or a cascade, may have removed a listed piece (or its
        // pooled object stands elsewhere now): only a piece still standing under its record is hit.
        // A tapped obstacle still standing takes its second hit at the end.
        if (Obj* still = SamePiece(listed.obj, listed.serial)) RemoveObj(still, nullptr, SkilltarvinType::X_SKILL, "0");
    }
    AudioManage::Play3DME("quoltprop_brush");
    co_await engine::WaitForEndOfFrame();
    TriggerSkillEnd();
    SetBoosterPlaying(false);
}

} // namespace game
