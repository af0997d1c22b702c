/*
 * Plays a colour bomb's turn as a chain of timed steps. Fx_C_Skill stores the bomb and its targets
 * with their serials, Beams sends the beams, and End stamps the removal id, hits the targets,
 * removes the bomb, leaves a burst and destroys the effect. Pieces can vanish during the waits, so
 * they are fetched anew through Bomb and Target, and either may come back null. A bomb lost midway
 * cuts the beams short, but End still hits the targets that are left.
 */
#include "play/flow/FX_C_Skill.h"

#include <algorithm>

#include "play/flow/FX_C_Skill_Line.h"
#include "play/flow/FxAnim.h"
#include "play/flow/FxGeneration.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "platform/core/Expect.h"
#include "platform/core/Templates.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
constexpr float kBeamGap = 0.1f;
constexpr float kBeforeHits = 0.5f;
constexpr float kStagedHitGap = 0.05f;
constexpr float kBombAfterStaged = 0.2f;
constexpr float kBurstLasts = 2.0f;
constexpr int kGlowOrder = 110;

Obj* Same(const engine::Ref<Obj>& ref, int64_t serial) { return SkillManager::SamePiece(ref, serial); }
} // namespace

// Either template lookup may come back null: without line_Script no beams are sent and without
// c_removep no burst is shown, but the targets are still hit and the bomb still goes.
void FX_C_Skill::BuildTemplate(engine::GameObject& g) {
    auto* fx = g.AddComponent<FX_C_Skill>();
    engine::GameObject* glow = engine::GameObject::Create("mainQImg", &g);
    FxAnim::Add(*glow, kGlowLook, kGlowOrder, true);
    fx->mainQImg = glow;
    fx->c_removep = engine::Templates::Find(kBurstPath);
    fx->line_Script = engine::Templates::Find(FX_C_Skill_Line::kTemplatePath);
}

void FX_C_Skill::BuildBurstTemplate(engine::GameObject& g) { FxAnim::Add(g, kBurstLook, kGlowOrder); }

Obj* FX_C_Skill::Bomb() const { return Same(obj, bombSerial_); }
Obj* FX_C_Skill::Target(size_t i) const { return i < objs.size() ? Same(objs[i], serials_[i]) : nullptr; }

// ---- set-up

void FX_C_Skill::Fx_C_Skill(Obj* bomb, ObjList targets, SkilltarvinType skillType, Obj* targetObj) {
    if (!bomb || bomb->data.objState() == ObjState::RemoveOK) {
        // Nothing to play: the effect must not stay behind and hold the board's running-effects test.
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    obj = bomb;
    bombSerial_ = bomb->serial();
    // Kept apart from the bomb, so End can still name the head cell once the bomb itself has gone.
    bombCell_ = SkillManager::CellOf(*bomb);
    objs = std::move(targets);
    objs.push_back(targetObj);
    // objs and serials_ must keep the same length and order, as Target reads both with one index;
    // an empty target gets serial 0 to hold its place.
    serials_.clear();
    for (const engine::Ref<Obj>& t : objs) serials_.push_back(t ? t->serial() : 0);
    thisZ = transform().position().z;
    const engine::Vec3 at = bomb->transform().position();
    if (mainQImg) mainQImg->transform().SetPosition({at.x, at.y, thisZ});
    if (gameObject().activeInHierarchy()) StartRoutine(Beams(skillType));
    else engine::GameObject::Destroy(&gameObject());  // nothing would ever take it away
}

// ---- the beams, one every 0.1 s

engine::Routine FX_C_Skill::Beams(SkilltarvinType kind) {
    // With three targets the beams start at about 0, 0.1 and 0.2 s. The fourth pass, at 0.3 s,
    // finds the list used up and starts End, whose own 0.5 s wait runs to about 0.8 s.
    for (size_t i = 0;; ++i) {
        Obj* bomb = Bomb();
        if (i >= objs.size() || !bomb) {
            StartRoutine(End(kind));
            AudioManage::Play3DME("quolttnt3");
            co_return;
        }
        Obj* target = Target(i);
        // The wait is skipped too, so a target that has gone leaves no gap in the rhythm.
        if (!target || !line_Script) continue;
        engine::GameObject* beam = line_Script->Instantiate(&gameObject());
        const engine::Vec3 at = bomb->transform().position();
        // The beam draws its line from its own position and Init puts the head there, so it must
        // be placed before Init.
        beam->transform().SetPosition({at.x, at.y, thisZ});
        if (FX_C_Skill_Line* line = beam->GetComponent<FX_C_Skill_Line>()) line->Init(target, thisZ, kind);
        co_await engine::WaitSeconds(kBeamGap);
    }
}

// ---- the hits and the bomb's removal

engine::Routine FX_C_Skill::End(SkilltarvinType kind) {
    co_await engine::WaitSeconds(kBeforeHits);
    ObjList all;
    for (size_t i = 0; i < objs.size(); ++i)
        if (Obj* t = Target(i)) all.push_back(t);
    if (Obj* bomb = Bomb(); bomb && std::none_of(all.begin(), all.end(), [bomb](const engine::Ref<Obj>& t) { return t.TryGet() == bomb; }))
        all.push_back(bomb);
    // Must come before the first RemoveObj, while the pieces still stand and their cells can be
    // read.
    SetDownAffect(all, {bombCell_});
    SkillManager* skills = engine::Expect(SkillManager::insance, __func__);
    if (skills) skills->SkillUse_FX();
    RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
    if (kind == SkilltarvinType::None) {
        for (size_t i = 0; i < objs.size(); ++i)
            if (Obj* t = Target(i); t && skills) skills->RemoveObj(t, Bomb(), SkilltarvinType::None, "0");
        if (Obj* bomb = Bomb()) bomb->data.objState(ObjState::ReMoveIng);
        co_await engine::WaitForEndOfFrame();
        if (Obj* bomb = Bomb(); bomb && removal) removal->Remove(bomb, true, SkilltarvinType::C_SKILL, true, "0", -1, -1, 0);
        if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__)) fx->FxEndRemoveObj();
    } else {
        // An X_SKILL partner runs the same loop without the pauses. Otherwise three live targets
        // are hit at about 0.05, 0.10 and 0.15 s, and the bomb follows at about 0.35 s.
        const bool atOnce = kind == SkilltarvinType::X_SKILL;
        for (size_t i = 0; i < objs.size(); ++i) {
            if (!Target(i)) continue;
            if (!atOnce) co_await engine::WaitSeconds(kStagedHitGap);
            // Another target's blast may have taken this one during the wait.
            if (Obj* t = Target(i); t && skills) skills->RemoveObj(t, Bomb(), SkilltarvinType::None, "0");
        }
        if (Obj* bomb = Bomb()) bomb->data.objState(ObjState::ReMoveIng);
        co_await engine::WaitSeconds(kBombAfterStaged);
        co_await engine::WaitForEndOfFrame();
        if (Obj* bomb = Bomb(); bomb && removal) removal->Remove(bomb, true, SkilltarvinType::C_SKILL, true, "0", -1, -1, 0);
    }
    const FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__);
    if (c_removep && fx) {
        // Hung under fxParent and not under this effect, which is destroyed below, so the burst
        // can play out its 2 s.
        engine::GameObject* burst = c_removep->Instantiate(fx->fxParent.TryGet());
        const engine::Vec3 at = mainQImg ? mainQImg->transform().position() : transform().position();
        burst->transform().SetPosition({at.x, at.y, 0});
        engine::GameObject::Destroy(burst, kBurstLasts);
    }
    engine::GameObject::Destroy(&gameObject());
}

void FX_C_Skill::SetDownAffect(const ObjList& desObjs, const std::vector<engine::Vec2>& vector2s) {
    // With no pieces left nothing is passed on, not even the head cells.
    if (desObjs.empty()) return;
    const std::string id = std::to_string(RemoveManager::GetRemoveNumber());
    std::vector<engine::Vec2> cells;
    for (const engine::Ref<Obj>& ref : desObjs)
        if (Obj* piece = ref.TryGet()) {
            piece->SetRemoveStr(id);
            cells.push_back(SkillManager::CellOf(*piece));
        }
    // Pieces on cells (2,3) and (2,4) with head (2,4) give two cells, not three.
    for (const engine::Vec2& head : vector2s)
        if (std::none_of(cells.begin(), cells.end(), [head](engine::Vec2 c) { return c.x == head.x && c.y == head.y; }))
            cells.push_back(head);
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->SetDownAffect(cells, vector2s);
}

} // namespace game
