/*
 * Moves a beam's head towards a piece and acts once on contact. Init needs the beam already
 * placed, since the head starts from the beam's own position. From then on Update redraws the line
 * each frame and calls ChangeToSkill the first time the head is close enough. After contact it
 * keeps following the piece while Fade clears the line, and it destroys the beam once the piece
 * has gone.
 */
#include "play/flow/FX_C_Skill_Line.h"

#include <algorithm>

#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/io/Resources.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
constexpr float kFollow = 10;  // the head closes this share of the gap per second
constexpr float kFadeAfter = 0.8f, kFadeStep = 0.2f, kFadeEvery = 0.1f;
constexpr int kBeamOrder = 120;  // above the pieces
constexpr float kBeamWidth = 0.14f;
constexpr float kHeadScale = 0.8f;
} // namespace

void FX_C_Skill_Line::BuildTemplate(engine::GameObject& g) {
    auto* beam = g.AddComponent<FX_C_Skill_Line>();
    auto* line = g.AddComponent<engine::LineRenderer>();
    line->SetPositionCount(3);
    line->SetWidth(kBeamWidth, kBeamWidth);
    line->SetSortingOrder(kBeamOrder);
    line->SetColors(engine::Color(1, 1, 1, 1), engine::Color(1, 0.72f, 0.92f, 1));  // white at the bomb, pink at the head
    beam->line = line;
    engine::GameObject* head = engine::GameObject::Create("otherQImg", &g);
    auto* sprite = head->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Resources::LoadSprite("fx_colorbomb_head"));
    sprite->SetSortingOrder(kBeamOrder + 1);
    head->transform().SetLocalScale({kHeadScale, kHeadScale, 1});
    head->SetActive(false);
    beam->otherQImg = head;
}

Obj* FX_C_Skill_Line::Target() const {
    return SkillManager::SamePiece(targetGame, serial_);
}

void FX_C_Skill_Line::Init(Obj* target, float depth, SkilltarvinType kind) {
    AudioManage::Play3DME("quoltmagic_blast");
    // Swapped before skillType is stored, so the direction is settled at launch and not at
    // contact.
    if ((kind == SkilltarvinType::H_SKILL || kind == SkilltarvinType::V_SKILL) && engine::Random::Range(0, 2) == 0)
        kind = kind == SkilltarvinType::H_SKILL ? SkilltarvinType::V_SKILL : SkilltarvinType::H_SKILL;
    thisZ = depth;
    skillType = kind;
    targetGame = target;
    serial_ = target ? target->serial() : 0;
    const engine::Vec3 at = transform().position();
    if (otherQImg) otherQImg->transform().SetPosition({at.x, at.y, thisZ});
    gameObject().SetActive(true);
    startMove = true;
}

void FX_C_Skill_Line::Update() {
    if (!startMove) return;
    Obj* target = Target();
    if (!target) {
        startMove = false;
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    const engine::Vec3 own = transform().position();
    const engine::Vec3 start{own.x, own.y, thisZ};
    const engine::Vec3 aim = target->transform().position();
    const engine::Vec3 to{aim.x, aim.y, thisZ};
    const engine::Vec3 head = otherQImg ? otherQImg->transform().position() : start;
    const engine::Vec3 from{head.x, head.y, thisZ};
    // The aim is read anew each frame, so the beam follows a moving piece. At 60 frames a second
    // the head closes a sixth of the gap per frame, and a gap of 5 falls below kContact after 18
    // frames, about 0.3 s. The cap at 1 keeps a frame longer than 0.1 s from throwing the head
    // past the target.
    const engine::Vec3 next = engine::Vec3::Lerp(from, to, std::min(kFollow * engine::Clock::DeltaTime(), 1.0f));
    if (line) line->SetPositions({start, engine::Vec3::Lerp(start, next, 0.5f), next});
    if (otherQImg) otherQImg->transform().SetPosition(next);
    const float dx = next.x - to.x, dy = next.y - to.y;
    // chang lets contact through once, though the head stays within reach on later frames.
    if (!chang && dx * dx + dy * dy < kContact * kContact) ChangeToSkill(true);
}

void FX_C_Skill_Line::ChangeToSkill(bool cline) {
    Obj* target = Target();
    if (otherQImg) otherQImg->SetActive(true);
    chang = true;
    if (target) {
        target->ChangevelmoraToSkill(skillType, true, 1, cline, false);
        target->PlaySkillC_ShakcAnim();
    }
    StartRoutine(Fade());
}

engine::Routine FX_C_Skill_Line::Fade() {
    co_await engine::WaitSeconds(kFadeAfter);
    // Alpha steps through 0.8, 0.6, 0.4, 0.2 and 0. Rounding can leave f slightly off zero, so
    // alpha is held at 0 or above; line is tested on each pass because it may have gone during the
    // wait.
    for (float f = 1; f > 0 && line; ) {
        f -= kFadeStep;
        const float alpha = std::max(f, 0.0f);
        line->SetColors(engine::Color(1, 1, 1, alpha), engine::Color(1, 1, 1, alpha));
        co_await engine::WaitSeconds(kFadeEvery);
    }
}

} // namespace game
