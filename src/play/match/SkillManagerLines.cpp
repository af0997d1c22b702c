// The clearing routines of single specials: a row or column clear spreading from the special one cell
// every 0.03 s, the wrapped special's 5x5 blast in one step, one line of striped + wrapped, and the
// blast and the line a plane carries to its landing cell.
#include "play/board/levelmanagersCandy.h"
#include "data/Ulti.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
constexpr float kLineFirstWait = 0.05f;  // the effect shows, then the line starts
constexpr float kLineStep = 0.03f;       // per listed cell
constexpr float kLineTail = 0.5f;
constexpr float kSquareWait = 0.2f;  // the 5x5 blast lands in one step
constexpr float kSquareTail = 0.5f;
constexpr float kCarriedLineTail = 0.2f;

// Frogs in the columns of the listed cells lose their jump before the line reaches them.
void ClearFrogs(const SkillManager::Cells& cells) {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
    if (!level || !level->isNQW || !removal) return;
    for (const engine::Vec2& cell : cells) removal->ClearQW(int(cell.x), int(cell.y));
}

engine::Vec2 Flat(engine::Vec3 p) { return {p.x, p.y}; }
} // namespace

engine::Routine SkillManager::SkillRemoveIE_HV(engine::Ref<Obj> obj, Cells targetObjs, AllSkillvelmoraType skillType) {
    return LineClear(Special::Of(obj.TryGet()), std::move(targetObjs), skillType);
}

engine::Routine SkillManager::SkillRemoveIE_LT(engine::Ref<Obj> obj, Cells targetObjs, AllSkillvelmoraType skillType) {
    return SquareBlast(Special::Of(obj.TryGet()), std::move(targetObjs), skillType);
}

// ---- a row or column special

engine::Routine SkillManager::LineClear(Special obj, Cells cells, AllSkillvelmoraType kind) {
    if (obj.serial == 0) return {};
    // A special keeps its own id for its line, so an obstacle it crosses twice counts it once.
    std::string id = obj.skillid.empty() || obj.skillid == "0" ? NewSkillId("HV") : obj.skillid;
    const engine::Vec3 from = obj.World();
    const engine::Vec2 cell = obj.cell;
    return LineWalk(from, cell, std::move(cells), kind, std::move(id), std::move(obj));
}

// The line's own special (none for a line without a piece) leaves first and is the source of its hits.
engine::Routine SkillManager::LineWalk(engine::Vec3 from, engine::Vec2 cell, Cells cells, AllSkillvelmoraType kind,
                                       std::string id, Special own) {
    BuildSkillFx(Flat(from), cell, kind, 1, 1);
    co_await engine::WaitSeconds(kLineFirstWait);
    RemoveOwn(own, SkilltarvinType::H_SKILL, id);
    ClearFrogs(cells);
    if (levelmanagersCandy::_affect) SetDownAffect(Ulti::getObjforList(cells), {cell, cell});
    for (const engine::Vec2& hit : cells) {
        co_await engine::WaitSeconds(kLineStep);
        HitCell(hit, own.Record(), SkilltarvinType::H_SKILL, id);
    }
    co_await engine::WaitSeconds(kLineTail);
    co_await engine::WaitForEndOfFrame();
    TriggerSkillEnd();
}

// ---- a wrapped special

engine::Routine SkillManager::SquareBlast(Special obj, Cells cells, AllSkillvelmoraType kind) {
    if (obj.serial == 0) co_return;
    const std::string id = NewSkillId("LT");
    RemoveOwn(obj, SkilltarvinType::T_SKILL, id);
    BuildSkillFx(Flat(obj.World()), obj.cell, kind, obj.type, 1);
    co_await engine::WaitSeconds(kSquareWait);
    for (const engine::Vec2& cell : cells) HitCell(cell, obj.Record(), SkilltarvinType::T_SKILL, id);
    if (levelmanagersCandy::_affect) SetDownAffect(Ulti::getObjforList(cells), {obj.cell, obj.cell});
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitSeconds(kSquareTail);
    TriggerSkillEnd();
}

// ---- lines and blasts without a piece of their own

engine::Routine SkillManager::SkillRemoveIE_THVBIG(engine::Vec3 pos3, engine::Vec2 pos, Cells targetObjs,
                                                   AllSkillvelmoraType skillType, std::string skillid) {
    return LineWalk(pos3, pos, std::move(targetObjs), skillType, std::move(skillid), {});
}

engine::Routine SkillManager::FlaySkillRemoveIE_LT(engine::Vec3 worldPos, engine::Vec2 pos, Cells targetObjs,
                                                   AllSkillvelmoraType skillType) {
    const std::string id = NewSkillId("LT");
    BuildSkillFx(Flat(worldPos), pos, skillType, 1, 1);
    co_await engine::WaitSeconds(kSquareWait);
    for (const engine::Vec2& cell : targetObjs) HitCell(cell, nullptr, SkilltarvinType::T_SKILL, id);
    if (levelmanagersCandy::_affect) SetDownAffect(Ulti::getObjforList(targetObjs), {});
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitSeconds(kSquareTail);
    TriggerSkillEnd();
}

engine::Routine SkillManager::SkillRemoveIE_HVFly(engine::Vec3 worldPos, engine::Vec2 pos, Cells targetObjs,
                                                  AllSkillvelmoraType skillType) {
    const std::string id = NewSkillId("FHV");
    BuildSkillFx(Flat(worldPos), pos, skillType, 1, 1);
    co_await engine::WaitSeconds(kLineFirstWait);
    for (const engine::Vec2& cell : targetObjs) {
        co_await engine::WaitSeconds(kLineStep);
        HitCell(cell, nullptr, SkilltarvinType::H_SKILL, id);
    }
    if (levelmanagersCandy::_affect) SetDownAffect(Ulti::getObjforList(targetObjs), {});
    co_await engine::WaitSeconds(kCarriedLineTail);
    co_await engine::WaitForEndOfFrame();
    TriggerSkillEnd();
}

} // namespace game
