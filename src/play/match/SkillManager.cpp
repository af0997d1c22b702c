// A skill hit on one piece, the firing of a special by its kind, the busy flag and the common end of
// every special, the colour bomb's targets, the removal-id stamp before the tile spread, and the
// effects with their nudges and the camera shake.
#include "play/match/SkillManager.h"

#include <algorithm>

#include "play/PlayEvents.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DownGeneration.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/Ulti.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
// Two separate resets share the name: the general one drops the instance reference, while the
// level-scoped one only puts the plane launch time back to "never", so a new level doesn't inherit
// the last one's time.
engine::StaticReset reset_("SkillManager", [] { SkillManager::insance.Reset(); });
engine::StaticReset level_("SkillManager", engine::StaticScope::Level, [] { SkillManager::lastFeijiOne = engine::Clock::kNeverMs; });

constexpr double kFreshSpecialMs = 800;  // a special younger than this neither fires nor goes

bool IsSpecial(const Obj& o) { return o.data.skillType != SkilltarvinType::None; }
} // namespace

// The static reference is set here and nowhere else in this class, so code running before this
// component wakes finds none.
void SkillManager::Awake() { insance = this; }

// ---- a special as its routine knows it

SkillManager::Special SkillManager::Special::Of(Obj* piece) {
    // A null piece gives the default record with an empty reference, for which Here and Record
    // both return none, so callers need no null test of their own.
    Special s;
    if (!piece) return s;
    s.obj = piece;
    s.serial = piece->serial();
    s.cell = CellOf(*piece);
    s.skillid = piece->data.skillid;
    s.type = piece->data.type;
    s.kind = piece->data.skillType;
    return s;
}

Obj* SkillManager::Special::Record() const {
    // Pooling can hand the same object out again as another piece, so the reference alone proves
    // nothing; the serial taken at the start must still match. State and grid are left unchecked
    // on purpose: a piece just removed still counts as a source.
    Obj* piece = obj.TryGet();
    return piece && piece->serial() == serial ? piece : nullptr;
}

engine::Vec2 SkillManager::CellOf(const Obj& piece) {
    // The casts cut off any fraction, so a position of (3.7, 2) gives (3, 2). Cells made here can
    // therefore be compared with ==, as SetDownAffect does.
    return {float(int(piece.data.pos.x)), float(int(piece.data.pos.y))};
}

Obj* SkillManager::SamePiece(const engine::Ref<Obj>& ref, int64_t serial) {
    Obj* piece = ref.TryGet();
    if (!piece || piece->serial() != serial || piece->data.objState() == ObjState::RemoveOK) return nullptr;
    // A removed piece has left the grid (its state alone may be reset by a motion that ends late).
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    // Comparing pointers also rejects a piece whose cell now holds another one. Without a grid the
    // answer is none, so a caller leaves the piece alone.
    return grid && grid->PieceAt(int(piece->data.pos.x), int(piece->data.pos.y)) == piece ? piece : nullptr;
}

Obj* SkillManager::Special::Here() const { return SamePiece(obj, serial); }

engine::Vec3 SkillManager::Special::World() const {
    // Record is used rather than Here, so that a piece just removed still gives its drawn position
    // instead of jumping to the cell centre.
    if (const Obj* piece = Record()) return piece->transform().position();
    return DatavelmoraManager::GetPositionByRowCol(int(cell.x), int(cell.y));
}

// ---- routines and watching

void SkillManager::Run(engine::Routine routine) {
    // Finished handles are dropped at each start, which keeps the list from growing through a long
    // level.
    std::erase_if(routines_, [](const engine::RoutineHandle& h) { return !h.Running(); });
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // A routine that ends without ever waiting has already finished here and is not kept.
    if (handle.Running()) routines_.push_back(std::move(handle));
}

void SkillManager::Run(engine::Routine routine, engine::RoutineHandle& into) {
    std::erase_if(routines_, [](const engine::RoutineHandle& h) { return !h.Running(); });
    StartRoutine(std::move(routine), into);
    // The caller's handle and the list both refer to the routine: the caller can follow this one
    // by itself, and RoutinesRunning still counts it.
    if (into.Running()) routines_.push_back(into);
}

bool SkillManager::RoutinesRunning() const {
    // Finished handles may linger in the list until the next Run, so each is asked whether it
    // still runs; a non-empty list proves nothing.
    return std::any_of(routines_.begin(), routines_.end(), [](const engine::RoutineHandle& h) { return h.Running(); });
}

void SkillManager::Watch(engine::Vec2 cell, SkilltarvinType kind, const std::string& id, const Obj* source,
                         SkillHit::How how) {
    if (!hitWatch) return;
    hitWatch(SkillHit{cell, kind, id, source ? CellOf(*source) : engine::Vec2{-1, -1}, how});
}

void SkillManager::HitCell(engine::Vec2 cell, Obj* source, SkilltarvinType kind, const std::string& id) {
    const int row = int(cell.x), col = int(cell.y);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    // The piece is looked up at the moment of the hit, not when the cell list was made, so
    // whatever stands there now takes it. A cell with a piece passes no direct hit to its tile
    // from here.
    if (Obj* piece = grid ? grid->PieceAt(row, col) : nullptr) {
        RemoveObj(piece, source, kind, id);
        return;
    }
    HitTile(cell, source, kind, id);
}

void SkillManager::HitTile(engine::Vec2 cell, const Obj* source, SkilltarvinType kind, const std::string& id) {
    const int row = int(cell.x), col = int(cell.y);
    DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__);
    // A cell with neither piece nor tile ends here silently, without a report to the watcher.
    if (downs && downs->DownAt(row, col)) {
        Watch(cell, kind, id, source, SkillHit::Tile);
        if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->DesDownAndCollect(row, col);
    }
}

// This goes straight to the removal instead of through RemoveObj, which could fire the special a
// second time, or spare it for being too young.
void SkillManager::RemoveOwn(const Special& s, SkilltarvinType kind, const std::string& id) {
    // A special fired twice, or taken by a ring or another blast meanwhile, has gone already: removing
    // it again would credit it again and empty a cell that another piece may hold by now.
    Obj* piece = s.Here();
    RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
    if (!piece || !removal) return;
    Watch(s.cell, kind, id, nullptr, SkillHit::Removed);
    piece->data.objState(ObjState::ReMoveIng);
    removal->Remove(piece, true, kind, true, id, -1, -1, 0);
}

std::string SkillManager::NewSkillId(const std::string& prefix, bool withNumber) {
    std::string id = prefix + std::to_string(engine::Clock::GameMs());
    // The number tells apart ids made with the same prefix in the same millisecond; without it
    // such calls get equal ids.
    if (withNumber) id += "-" + std::to_string(Ulti::RandomInt(10, 100));
    return id;
}

// ---- one skill hit

void SkillManager::RemoveObj(Obj* desObj, Obj* obj, SkilltarvinType isSkill, const std::string& skillid) {
    if (!desObj) return;
    // The watcher is told before anything is decided, so it also hears of hits that leave the
    // piece standing.
    Watch(CellOf(*desObj), isSkill, skillid, obj, SkillHit::Hit);
    // A special stamped at 5000 and hit at 5700 is 700 ms old and stays; at 5800 it is exactly 800
    // and the hit goes through. The test comes before the source is looked at, so even a special's
    // hit on itself is held back.
    if (IsSpecial(*desObj) && engine::Clock::GameMs() - desObj->SkillTime < kFreshSpecialMs) {
        desObj->data.objStateDirect(ObjState::None);  // even out of WaitRemove: it waits for a later hit
        return;
    }
    // A special fires only when something else hits it. Its own hit, a hit while it is already
    // going, or one on a covered cell falls through to the plain removal below; without the first
    // two tests it could set itself off again.
    if (obj != desObj && IsSpecial(*desObj) && desObj->data.objState() != ObjState::ReMoveIng && !TopvelmoraGeneration::CoverOn(desObj->data.pos)) {
        if (desObj->data.skillType != SkilltarvinType::C_SKILL) {
            TriggerSkill(desObj);
        } else if (!desObj->data.isAddQueueC) {
            // A bomb set off by a hit clears the colour of its own type, unlike one fired through
            // Skill_Trigger, which passes -1. The flag test above keeps a bomb hit by several
            // blasts from queueing twice.
            AddC_SkillQueue({desObj, desObj->data.type, SkilltarvinType::None, nullptr});
        }
        // The fired or queued special is not removed by this hit; that is left to its own
        // activation.
        return;
    }
    desObj->data.objState(ObjState::ReMoveIng);
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->Remove(desObj, true, isSkill, true, skillid, -1, -1, 0);
}

// With no source piece, the special counts as hit by something else and so fires. The age limit
// applies here too.
void SkillManager::Skill_ClickPoint(Obj* obj) { RemoveObj(obj, nullptr, SkilltarvinType::None, "0"); }

// ---- firing

void SkillManager::TriggerSkill(Obj* obj) {
    // The refusal must come before the busy flag is raised: no routine would start, and so none
    // would reach TriggerSkillEnd to lower it.
    if (!obj || obj->data.key == "NE" || obj->data.key == "NMAOZI") return;
    TriggerStateStart();
    Skill_Trigger(obj);
}

void SkillManager::TriggerStateStart() {
    // The flag is a plain bool, not a count of specials; whether other routines are still at work
    // is answered by RoutinesRunning.
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->skillPlayIng = true;
}

// The cells are worked out now, from where the special stands as it fires, and handed to the
// routine as a fixed list. The pieces on them are not fixed.
void SkillManager::Skill_Trigger(Obj* obj) {
    const int row = int(obj->data.pos.x), col = int(obj->data.pos.y);
    switch (obj->data.skillType) {
    case SkilltarvinType::C_SKILL:
        AddC_SkillQueue({obj, -1, SkilltarvinType::None, nullptr});
        PlayEvents::SpecialFired();
        break;
    case SkilltarvinType::H_SKILL:
        PlayEvents::SpecialFired();
        AudioManage::Play3DME("quolthvhit");
        Run(SkillRemoveIE_HV(obj, Ulti::GetObjLittleH_Skill_Pos(row, col), AllSkillvelmoraType::H_SKILL));
        break;
    case SkilltarvinType::V_SKILL:
        PlayEvents::SpecialFired();
        AudioManage::Play3DME("quolthvhit");
        Run(SkillRemoveIE_HV(obj, Ulti::GetObjLittleV_Skill_Pos(row, col), AllSkillvelmoraType::V_SKILL));
        break;
    case SkilltarvinType::X_SKILL:
        PlayEvents::SpecialFired();
        Run(SkillRemoveIE_X(obj));
        break;
    case SkilltarvinType::L_SKILL:
    case SkilltarvinType::T_SKILL:
        PlayEvents::SpecialFired();
        AudioManage::Play3DME("quolttnt3");
        // The cast relies on both enums giving the L and T kinds the same numbers; renumbering one
        // alone would start the wrong effect.
        Run(SkillRemoveIE_LT(obj, Ulti::GetObjGround_L_Skill_Pos(row, col), AllSkillvelmoraType(int(obj->data.skillType))));
        break;
    default: break;
    }
}

void SkillManager::TriggerSkillEnd() {
    // The flag is lowered before falls are asked for, so the drop check starts on a board no
    // longer marked busy by this special.
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->skillPlayIng = false;
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
}

// ---- a colour bomb's targets

ObjList SkillManager::FindSkillRemoveTarget(SkilltarvinType skillType, Obj* obj, int c_type) {
    if (!obj || skillType != SkilltarvinType::C_SKILL) return {};
    const ObjList candidates = Ulti::GetObj_C_Skill(c_type);
    ObjList affected = candidates;
    // The bomb is added to the copy only: it shares the removal id and its cell joins the spread,
    // but the returned targets stay the plain candidates, so it isn't cleared as its own target.
    if (std::none_of(candidates.begin(), candidates.end(), [obj](const engine::Ref<Obj>& c) { return c.TryGet() == obj; }))
        affected.push_back(obj);
    SetDownAffect(affected, {CellOf(*obj)});
    return Ulti::RemoveState(candidates);
}

void SkillManager::SetDownAffect(const ObjList& desObjs, const Cells& vector2s) {
    // An empty batch leaves early, taking no removal id and starting no spread.
    if (desObjs.empty()) return;
    const std::string id = std::to_string(RemoveManager::GetRemoveNumber());
    Cells cells;
    const auto listed = [&cells](engine::Vec2 c) {
        return std::any_of(cells.begin(), cells.end(), [c](engine::Vec2 d) { return d.x == c.x && d.y == c.y; });
    };
    for (const engine::Ref<Obj>& ref : desObjs)
        if (Obj* piece = ref.TryGet()) {
            piece->SetRemoveStr(id);
            cells.push_back(CellOf(*piece));
        }
    // Pieces at (2,3) and (2,4) with head (2,3) give two cells; with head (5,5) they give three.
    // Since the growing list is searched, a head named twice is added once.
    for (const engine::Vec2& head : vector2s)
        if (!listed(head)) cells.push_back(head);
    // The heads also go along separately, because the spread takes its tile key from the first
    // head cell that holds a tile; their order matters.
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->SetDownAffect(cells, vector2s);
}

// ---- effects

void SkillManager::BuildSkillFx(engine::Vec2 worldPos, engine::Vec2 pos, AllSkillvelmoraType skillType, int type, int path) {
    FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__);
    // Without the effects component the nudges and the camera shake are skipped as well.
    if (!fx) return;
    using K = AllSkillvelmoraType;
    switch (skillType) {
    case K::X_SKILL: fx->Fx_Up_X_Skill(worldPos, type); break;
    case K::H_SKILL:
        ObjDeviationAnim_Hv(pos, true);
        fx->Fx_H_Skill(worldPos, type);
        break;
    case K::V_SKILL:
        ObjDeviationAnim_Hv(pos, false);
        fx->Fx_V_Skill(worldPos, type);
        break;
    case K::L_SKILL:
    case K::T_SKILL:
        ObjDeviationAnim_T(pos, worldPos);
        fx->Fx_T_Skill(worldPos, type);
        SkillUse_FX();
        break;
    case K::TT_Skill:
        ObjDeviationAnim(worldPos);
        fx->Fx_TT_Skill(worldPos, type);
        SkillUse_FX();
        break;
    case K::TH_Skill:
    case K::TV_Skill: {
        // The effect stands half a cell towards the partner.
        constexpr float kHalfCell = 0.38f;
        engine::Vec2 at = worldPos;
        // Path 1 or 2 shifts along x and 3 or 4 along y: from x = 1.0, path 2 draws at 1.38. Any
        // other path leaves the effect centred.
        if (path == 1) at.x -= kHalfCell;
        else if (path == 2) at.x += kHalfCell;
        else if (path == 3) at.y -= kHalfCell;
        else if (path == 4) at.y += kHalfCell;
        fx->Fx_TH_Skill(at, path);
        break;
    }
    default: break;  // None, the colour bomb and the paired lines draw nothing
    }
}

void SkillManager::ObjDeviationAnim_Hv(engine::Vec2 pos, bool isH) {
    if (ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__)) grid->ObjDeviationAnim_HV(pos, isH);
}

void SkillManager::ObjDeviationAnim(engine::Vec2 worldPos) {
    if (ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__)) grid->ObjDeviationAnim(worldPos);
}

void SkillManager::ObjDeviationAnim_T(engine::Vec2 pos, engine::Vec2 worldPos) {
    if (ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__)) grid->ObjDeviationAnim_T(pos, worldPos);
}

void SkillManager::SkillUse_FX() {
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->ShakeCamera();
}

engine::Vec3 SkillManager::GetCenterPost(engine::Vec3 start, engine::Vec3 end, int r, bool orientation) {
    const float mx = (start.x + end.x) / 2, my = (start.y + end.y) / 2;
    const float dx = mx - start.x, dy = my - start.y;
    const float k = float(r);
    // From (0,0) to (4,0) with r = 2 the midpoint is (2,0) and the push is 1, giving (2,1) for
    // true and (2,-1) for false. A larger r flattens the curve; r must not be 0, as it divides.
    // The result's z is always 0.
    return orientation ? engine::Vec3{mx - dy / k, my + dx / k, 0} : engine::Vec3{mx + dy / k, my - dx / k, 0};
}

// ---- lifecycle

void SkillManager::InitArrays() {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!level) return;
    // Rows come from the height and columns from the width. Both grids are built anew with every
    // cell false, so a repeated call drops all reservations; without a level they stay as they
    // were.
    xArray = BoardGrid<bool>(level->GribVisibleSize.height, level->GribVisibleSize.width, false);
    XNArray = BoardGrid<bool>(level->GribVisibleSize.height, level->GribVisibleSize.width, false);
}

} // namespace game
