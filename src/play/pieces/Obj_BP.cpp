/*
 * Builds an eight-slot bottle, fills its slots as hits arrive and blasts the board once it is
 * full. A hit enters through RemoveBP on whichever covered piece was struck, goes to the anchor's
 * Remove, and is followed by PD_Count, which decides whether the burst starts. The two calls share
 * dKey, max and removeok, so PD_Count has to come after Remove. From there two routines run side
 * by side: BurstAnimation on the bottle for glow and sound, and IERmoveBP on the piece for the
 * delayed blast and the clearing of the cells.
 */
#include "play/pieces/Obj_BP.h"

#include "play/board/CellSprite.h"
#include "play/flow/FxGeneration.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr float kWaitingAlpha = 0.45f;  // a slot still waiting shows its colour faintly
}

void Obj_BP::BuildTemplate(engine::GameObject& g) {
    auto* bottle = g.AddComponent<Obj_BP>();
    auto* base = engine::GameObject::Create("r", &g)->AddComponent<engine::SpriteRenderer>();
    base->SetSprite(engine::Resources::LoadSprite("bottle_base"));
    FitSpriteToCell(*base, 2);
    // The order of this list matters: SetHightLayer derives each layer from the index. The base
    // must be first, then a waiting and a filled picture per slot, and the glow last.
    bottle->pictures.push_back(base);
    const engine::SpriteRef vial = engine::Resources::LoadSprite("bottle_vial");
    // These letters must match the order set in IntiFishBoboBp, or a slot would show one colour
    // and wait for another.
    const char* colours = "AABBCCDD";
    // Two rows of four vials on the bottle's belly, slot 0 top-left.
    for (int i = 0; i < kSlots; ++i) {
        // Slot 5 is column 1 of the second row: x = -0.42 + 0.28 = -0.14 and y = -0.12 - 0.36 =
        // -0.48.
        const engine::Vec3 at{-0.42f + 0.28f * float(i % 4), -0.12f - 0.36f * float(i / 4), 0};
        const engine::Color colour = obstacle::CandyColour(std::string(1, colours[i]));
        auto* waiting = engine::GameObject::Create("slot" + std::to_string(i), &g)->AddComponent<engine::SpriteRenderer>();
        waiting->SetSprite(vial);
        FitSpriteToCell(*waiting, 0.36f);
        waiting->transform().SetLocalPosition(at);
        waiting->SetColor(colour.WithAlpha(kWaitingAlpha));
        bottle->pictures.push_back(waiting);
        engine::GameObject* filled = engine::GameObject::Create("filled" + std::to_string(i), &g);
        auto* full = filled->AddComponent<engine::SpriteRenderer>();
        full->SetSprite(vial);
        FitSpriteToCell(*full, 0.36f);
        full->SetColor(colour);
        filled->transform().SetLocalPosition(at);
        filled->SetActive(false);
        bottle->posSPR.push_back(filled);
        bottle->pictures.push_back(full);
    }
    engine::GameObject* glow = engine::GameObject::Create("me", &g);
    auto* glowPicture = glow->AddComponent<engine::SpriteRenderer>();
    // The glow is added after the slots so that it ends up as the last picture.
    glowPicture->SetSprite(engine::Resources::LoadSprite("bottle_glow"));
    FitSpriteToCell(*glowPicture, 2.2f);
    glow->SetActive(false);
    bottle->me = glow;
    bottle->pictures.push_back(glowPicture);
    bottle->fxbpremove = engine::Templates::Find(kBurstPath);
    bottle->SetHightLayer(Obj::kRestOrder);
}

void Obj_BP::BuildBurstTemplate(engine::GameObject& g) { obstacle::EffectPicture(g, "bottle_burst", 3); }

// With 18 pictures, index 0 gets order + 0, odd indices 1 to 15 get + 1 and even ones 2 to 16 get
// + 2. Index 17 is odd too, so the test for the last picture has to come before the odd-even one.
void Obj_BP::SetHightLayer(int order) {
    // The bottle, the waiting slots over it, the filled ones over those, the glow on top.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (engine::SpriteRenderer* p = pictures[i].TryGet())
            p->SetSortingOrder(order + (i == 0 ? 0 : i + 1 == pictures.size() ? 3 : i % 2 ? 1 : 2));
}

void Obj_BP::IntiFishBoboBp(int r, int c) {
    row = r;
    col = c;
    dKey = {"A", "A", "B", "B", "C", "C", "D", "D"};
}

// The slot must still be waiting, since each call credits the target and lowers max. The empty key
// stops a later hit from matching the slot again.
void Obj_BP::Fill(int slot) {
    dKey[size_t(slot)] = "";
    obstacle::Credit("NBP", transform().position().xy());
    max -= 1;
    obstacle::SoundVariant("quoltpotion_bottle_break");
    if (slot < int(posSPR.size()) && posSPR[size_t(slot)]) posSPR[size_t(slot)]->SetActive(true);
}

void Obj_BP::Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    // A launcher's line only leaves a mark here and skips the guards below. The filling itself
    // happens in PD_Count.
    if (kind == SkilltarvinType::WJJ_SKILL) {
        removeok = true;
        return;
    }
    if (skillRemove && !removeIDstr.Take(skillid)) return;
    if (max <= 0) return;
    // PassGap stands first so that it runs for special hits as well, though its answer stops only
    // plain ones.
    if (!obstacle::PassGap(lasttime, kGapMs) && !skillRemove) return;
    for (int i = 0; i < int(dKey.size()); ++i) {
        const std::string& waits = dKey[size_t(i)];
        // One hit fills one slot, the lowest that fits. With slot 2 already filled, a "B" match
        // takes slot 3. A special takes the first waiting slot whatever its colour.
        if (!waits.empty() && (waits == mainkey || skillRemove)) {
            Fill(i);
            return;
        }
    }
}

bool Obj_BP::PD_Count() {
    if (removeok) {
        // Filling the rest through Fill credits each remaining slot: with three already full, five
        // more are counted.
        for (int i = 0; i < int(dKey.size()); ++i)
            if (!dKey[size_t(i)].empty()) Fill(i);
    } else if (removestate || max > 0) {
        // Slots are still waiting or the burst has already begun, so the caller has nothing to
        // start.
        return false;
    }
    max = 0;
    StartRoutine(BurstAnimation());
    removestate = true;
    return true;
}

// Glow at once, sounds at 0.2 s and 0.5 s, all well inside the 2 s that IERmoveBP waits before the
// blast.
engine::Routine Obj_BP::BurstAnimation() {
    if (me) me->SetActive(true);
    co_await engine::WaitSeconds(0.2f);
    AudioManage::Play3DME("quoltbp1");
    co_await engine::WaitSeconds(0.3f);
    AudioManage::Play3DME("quoltbp1");
}

void Obj_BP::RemoveOK() {
    AudioManage::Play3DME("quoltbp2");
    AudioManage::Play3DME("quolttnt3");
    const engine::Vec3 at = transform().position();
    obstacle::Effect(fxbpremove, at, 2.0f);
    if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__)) fx->Fx_CC_Skill2(at.xy());
    if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__)) skills->skillall(row, col);
}

namespace {
// The reference is set only by the kind's setUp, on the piece that made the bottle, which lets
// Walk2x2 tell the anchor from the other cells.
bool HoldsBottle(const Obj& piece) { return piece._Obj_BP.TryGet() != nullptr; }
} // namespace

void Obj::RemoveBP(const std::string& mainKey, bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    Obj* anchor = Walk2x2(HoldsBottle);
    if (!anchor) return;
    anchor->_Obj_BP->Remove(mainKey, skillRemove, skillid, kind);
    // The count is asked of the anchor, not of the struck piece, because only the anchor holds the
    // bottle.
    anchor->DP_RemoveBPCount();
}

void Obj::DP_RemoveBPCount() {
    if (_Obj_BP && _Obj_BP->PD_Count()) StartRoutine(IERmoveBP());
}

engine::Routine Obj::IERmoveBP() {
    // One piece runs this clear-down once, however many times it is started.
    if (bremove) co_return;
    bremove = true;
    co_await engine::WaitSeconds(Obj_BP::kBurstDelay);
    // The bottle is looked up again after the wait, as it may be gone by then. Its blast comes
    // before ClearObstacle because it reads the bottle's own position, row and column.
    if (Obj_BP* bottle = _Obj_BP.TryGet()) bottle->RemoveOK();
    AudioManage::Play3DME("quoltobj_berrybox");
    ClearObstacle();
}

const PieceKind Obj_BP::kind{
    .name = "bottle",
    .keys = {"NBP"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            // Without resources a null template is passed on, and the slots are set up only if an
            // object was made.
            if (engine::GameObject* made = obstacle::SetUp(piece, type, res ? res->obj_BP : nullptr, 2)) {
                piece._Obj_BP = made->GetComponent<Obj_BP>();
                piece._Obj_BP->IntiFishBoboBp(int(piece.data.pos.x), int(piece.data.pos.y));
            }
        },
    .hit = [](Obj& piece, const PieceHit& h) { piece.RemoveBP(h.mainKey, h.skillRemove, h.skillid, h.isSkill); },
    .anchor = PanziAnchor,
    .footprint = 2,
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 15); },
};

} // namespace game
