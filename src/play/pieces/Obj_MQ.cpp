/*
 * Charges a magic ball with each hit and, at full charge, sweeps the board. Add counts the hits
 * and starts TriggerSkill, which reserves the targets and sends a beam to each, then hands them to
 * End for the blast. Pieces can change during those waits, so each target travels with its serial
 * and is checked before removal. skillIng stays set from the start of the sweep to the end of the
 * blast, and hits in between add no charge.
 */
#include "play/pieces/Obj_MQ.h"

#include <string>

#include "data/Ulti.h"
#include "play/board/CellSprite.h"
#include "play/flow/FX_C_Skill_Line.h"
#include "play/flow/FxAnim.h"
#include "play/flow/FxGeneration.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/ObstacleWork.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Expect.h"
#include "platform/core/Templates.h"
#include "shell/AnimSkeleton.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;

namespace {
constexpr float kBeamGap = 0.1f;      // between the beams of a sweep
constexpr float kBlastDelay = 1.5f;  // from the last beam to the blast
// One count for all balls, so Sweeping tells whether any sweep is still running.
int sweeping = 0;  // balanced by the balls themselves as their sweeps start and end
} // namespace

int Obj_MQ::Sweeping() { return sweeping; }

void Obj_MQ::BuildTemplate(GameObject& g) {
    auto* ball = g.AddComponent<Obj_MQ>();
    ball->currentAnimObj = GameObject::Create(kSkeleton, &g);
    ball->line_Script = engine::Templates::Find(FX_C_Skill_Line::kTemplatePath);
}

void Obj_MQ::SetSkillIng(bool on) {
    // Repeating the same state must not touch the shared count, or it would drift from the number
    // of balls sweeping.
    if (skillIng == on) return;
    skillIng = on;
    sweeping += on ? 1 : -1;
}

void Obj_MQ::Init(engine::Vec2 cell) {
    pos = cell;
    GameObject* holder = currentAnimObj.TryGet();
    if (!holder) return;
    // A skeleton already on the holder is reused; one is added only when none is found, so calling
    // Init again does not stack a second.
    if (!currentAnim) {
        currentAnim = holder->GetComponent<engine::SkeletonAnimation>();
        if (!currentAnim) currentAnim = AnimSkeleton::AddToObject(*holder, holder->name());
    }
    if (engine::SkeletonAnimation* s = currentAnim.TryGet()) {
        s->SetSortingOrder(Obj::kRestOrder);
        s->SetAnimation(0, "s1loop", true);
    }
}

// Returns true only for the hit that starts a sweep. That hit puts the charge back to 1, not 0, so
// the ball plays "s1up" and then loops "s1loop"; an ordinary hit from 1 to 2 plays "s2up" and
// "s2loop".
bool Obj_MQ::Add() {
    if (skillIng) return false;
    bool swept = false;
    number += 1;
    if (number >= kSweepAt) {
        number = 1;
        StartRoutine(TriggerSkill());
        swept = true;
    }
    if (engine::SkeletonAnimation* s = currentAnim.TryGet()) {
        const std::string n = std::to_string(number);
        s->SetAnimation(0, "s" + n + "up", false);
        s->AddAnimation(0, "s" + n + "loop", true, 0);
    }
    return swept;
}

engine::Vec3 Obj_MQ::GetZPos(engine::Vec3 at) const { return {at.x, at.y, transform().position().z - 1}; }

engine::Routine Obj_MQ::TriggerSkill() {
    // Set before the first wait, so a further hit cannot start a second sweep over this one.
    SetSkillIng(true);
    // The targets are held at once, inside the removal that hit the ball.
    const ObjList targets = Ulti::GetObj_C_Skill(-1);
    std::vector<int64_t> serials;
    for (const engine::Ref<Obj>& ref : targets)
        if (Obj* piece = ref.TryGet()) {
            piece->data.objState(ObjState::WaitRemove);
            serials.push_back(piece->serial());
        } else {
            // A placeholder keeps both lists the same length, since End pairs targets and serials
            // by index.
            serials.push_back(-1);
        }
    const float depth = transform().position().z - 1;
    // The wait runs for every target, even without a beam template: ten targets take 1.0 s here
    // and another 1.5 s in End before the blast. With no targets the sweep still runs through End,
    // which frees the ball.
    for (const engine::Ref<Obj>& ref : targets) {
        if (line_Script) {
            GameObject* beam = line_Script->Instantiate(&gameObject());
            beam->transform().SetPosition(GetZPos(transform().position()));
            if (auto* line = beam->GetComponent<FX_C_Skill_Line>()) line->Init(ref.TryGet(), depth, SkilltarvinType::None);
            line_Objs.push_back(beam);
        }
        co_await engine::WaitSeconds(kBeamGap);
    }
    AudioManage::Play3DME("quoltmagic_double");
    StartRoutine(End(targets, serials));
}

// Both lists are taken by value because this routine outlives the TriggerSkill that started it.
engine::Routine Obj_MQ::End(ObjList objs, std::vector<int64_t> serials) {
    co_await engine::WaitSeconds(kBlastDelay);
    // Only the targets that are still the pieces chosen: a row clear, a sweep or a special may have
    // taken one meanwhile, and its cell may hold another piece by now.
    ObjList still;
    for (size_t i = 0; i < objs.size(); ++i)
        if (Obj* piece = SkillManager::SamePiece(objs[i], serials[i])) still.push_back(piece);
    // Runs while the pieces still stand, as it reads their cells and stamps them with the removal
    // id.
    SetDownAffect(still);
    if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__))
        for (size_t i = 0; i < objs.size(); ++i)
            if (Obj* piece = SkillManager::SamePiece(objs[i], serials[i]))
                skills->RemoveObj(piece, nullptr, SkilltarvinType::None, "0");
    co_await engine::WaitForEndOfFrame();
    if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__)) fx->FxEndRemoveObj();
    AudioManage::Play3DME("quoltmagic_self_blast");
    // Beams stay up until the blast and are destroyed here; those already gone are skipped.
    for (const engine::Ref<GameObject>& beam : line_Objs)
        if (GameObject* b = beam.TryGet()) GameObject::Destroy(b);
    line_Objs.clear();
    // Comes last, so the ball takes charge again only once its beams are cleared.
    SetSkillIng(false);
}

void Obj_MQ::SetDownAffect(const ObjList& desObjs) {
    if (desObjs.empty()) return;
    // One id is shared by all pieces of the blast, marking them as a single removal; the ball's
    // own cell is passed along as the source list.
    const std::string id = std::to_string(RemoveManager::GetRemoveNumber());
    std::vector<engine::Vec2> cells;
    for (const engine::Ref<Obj>& ref : desObjs)
        if (Obj* piece = ref.TryGet()) {
            piece->SetRemoveStr(id);
            cells.push_back(SkillManager::CellOf(*piece));
        }
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->SetDownAffect(cells, {pos});
}

// ---- the piece relay and the kind

void Obj::RemoveMQ() {
    if (Obj_MQ* ball = obj_MQ.TryGet()) ball->Add();
}

const PieceKind Obj_MQ::kind{
    .name = "magic ball",
    .keys = {"MQ"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            GameObject* made = obstacle::SetUpOneCell(piece, type, res ? res->obj_MQ : nullptr);
            if (!made) return;
            piece.obj_MQ = made->GetComponent<Obj_MQ>();
            if (Obj_MQ* ball = piece.obj_MQ.TryGet()) ball->Init(piece.data.pos);
        },
    .leaving =
        [](RemoveManager&, Obj& piece, int, SkilltarvinType) {
            if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__))
                fx->Fx_ObjRemove(piece.transform().position(), piece.data.type);
            // The ball is charged when its piece goes through the leaving step, after the piece's
            // own removal effect is shown.
            piece.RemoveMQ();
        },
};

} // namespace game
