#include "play/flow/FlyGenervelmoraation.h"

#include <functional>
#include <map>

#include "play/BoardHud.h"
#include "play/LevelSession.h"
#include "play/board/DatavelmoraManager.h"
#include "data/DataGameObj.h"
#include "data/Ulti.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("FlyGenervelmoraation", [] { FlyGenervelmoraation::instance.Reset(); });

constexpr float kTokenScale = 0.8f;

int VisibleHeight() {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    return level ? level->GribVisibleSize.height : 0;
}

// The icon of a goal key on a multi-target level.
engine::SpriteRef KeyIcon(const std::string& key) {
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    if (!res) return nullptr;
    static const std::map<std::string, size_t> goals = {{"NXN", 7}, {"NQW", 10}, {"NYZ", 20},
                                                        {"NZZ1", 6}, {"NBS1", 17}, {"NE", 1}};
    if (auto it = goals.find(key); it != goals.end() && it->second < res->R4SPrites.size()) return res->R4SPrites[it->second];
    return res->GetObjImg(DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::type));
}
} // namespace

float FlyGenervelmoraation::GoalTime(int row, int col, int height, int crushindex) {
    return (0.2f * float(col) + 0.2f * float(height - row) + 1.2f) * 0.45f - 0.13f * float(crushindex);
}

float FlyGenervelmoraation::CoinTime(int height, int crushindex) {
    return (0.2f * float(height) + 1.2f) * 0.45f - 0.13f * float(crushindex);
}

void FlyGenervelmoraation::Fly(engine::Vec2 startPos, engine::SpriteRef icon, engine::Vec3 to, float seconds,
                               std::function<void()> land) {
    if (seconds <= 0 || !flyParent) {
        land();
        return;
    }
    engine::GameObject* token = engine::GameObject::Create("flyObj", flyParent.Get());
    token->transform().SetLocalPosition({startPos.x, startPos.y, 0});
    token->transform().SetLocalScale(engine::Vec3::One() * kTokenScale);
    auto* renderer = token->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(icon));
    renderer->SetSortingOrder(kTokenOrder);
    flying_++;
    const engine::Ref<FlyGenervelmoraation> self = this;
    const engine::Ref<engine::GameObject> ref = token;
    engine::Tweens::Move(token, to, seconds).SetEase(engine::Ease::OutSine).OnComplete([self, ref, land] {
        if (engine::GameObject* t = ref.TryGet()) engine::GameObject::Destroy(t);
        if (FlyGenervelmoraation* fly = self.TryGet()) fly->flying_--;
        land();
    });
}

void FlyGenervelmoraation::NewFlyObj(LevelsType levelsType, engine::Vec2 startPos, engine::SpriteRef sprite,
                                     const std::string& key, const BoardHud::Target* target, Obj* piece, int crushindex) {
    requests.push_back({int(levelsType), key, target ? target->key : "", crushindex});
    BoardHud& hud = BoardHud::Get();
    if (!hud.Present()) return;
    // The end-of-level bonus: every call is a coin for the bonus counter, whatever it carries.
    if (const LevelSession& session = LevelSession::Current(); session.bwinsendskill && !session.isSkip) {
        FlyCoin(startPos, crushindex);
        return;
    }
    if (levelsType != levelmanagersCandy::levelsType) return;
    if (Ulti::isNotFly(key)) {
        hud.RefreshTargetNumber_FlyEnd(key);
        return;
    }
    engine::SpriteRef icon;
    engine::Vec3 to{0, 0, 0};
    if (!levelmanagersCandy::checkNew()) {
        icon = sprite;
        if (!icon && MyResources::instance) icon = MyResources::instance->GetTargetSprite(int(levelmanagersCandy::levelsType) - 1);
        const engine::Vec2 at = hud.GetTargetPos();
        to = {at.x, at.y, 0};
    } else {
        icon = KeyIcon(key);
        if (target) to = hud.TargetWorldPos(target->index);
    }
    int row = 0, col = 0;
    if (piece && piece->data.type < 6) {
        row = int(piece->data.pos.x);
        col = int(piece->data.pos.y);
    }
    AudioManage::Play3DME("quolttarget_fly");
    AudioManage::Play3DME("quoltmadness_collect_fly");
    const float seconds = (levelmanagersCandy::checkNew() && !target) ? 0 : GoalTime(row, col, VisibleHeight(), crushindex);
    Fly(startPos, icon, to, seconds, [key] {
        AudioManage::Play3DME("quoltrw0");
        BoardHud::Get().RefreshTargetNumber_FlyEnd(key);
    });
}

void FlyGenervelmoraation::FlyCoin(engine::Vec2 startPos, int crushindex) {
    BoardHud& hud = BoardHud::Get();
    if (!hud.Present()) return;
    const engine::Vec3 to = hud.BonusCounterPos().value_or(engine::Vec3{0, 0, 0});
    AudioManage::Play3DME("quolttarget_fly");
    const float seconds = CoinTime(VisibleHeight(), crushindex);
    hud.SetWinflytime(int(seconds * 1000));
    AudioManage::Play3DME("quoltcoin_appear");
    Fly(startPos, MyResources::instance ? MyResources::instance->GetRewardSprite(0) : nullptr, to, seconds, [] {
        BoardHud& landing = BoardHud::Get();
        if (!landing.Present()) return;
        landing.SetWinflytime(0);
        AudioManage::Play3DME("quoltcoin_appear");
        landing.BonusCoinLanded();
    });
}

engine::Routine FlyGenervelmoraation::Wait(LevelsType levelsType, engine::Vec2 startPos, engine::SpriteRef sprite) {
    co_await engine::WaitSeconds(0.5f);
    if (FlyGenervelmoraation* fly = engine::Expect(instance, __func__)) fly->NewFlyObj(levelsType, startPos, nullptr, "", nullptr, nullptr, 0);
}

void FlyGenervelmoraation::sendSkillWin(engine::GameObject* StartT, Obj* obj) {
    if (!obj || !StartT) return;
    static constexpr SkilltarvinType kKinds[] = {SkilltarvinType::H_SKILL, SkilltarvinType::V_SKILL, SkilltarvinType::T_SKILL};
    const SkilltarvinType kind = kKinds[Ulti::RandomInt(0, 3)];
    const engine::Vec3 from = ui::UiToWorld(*StartT), to = obj->transform().position();
    const float seconds = engine::Vec3::Distance(from, to) / 40;
    const engine::Ref<Obj> piece = obj;
    const int64_t serial = obj->serial();
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    engine::SpriteRef icon = res && !res->skillSprites_H.empty() ? res->skillSprites_H.front() : nullptr;
    Fly({from.x, from.y}, icon, {to.x, to.y, 0}, seconds, [piece, serial, kind] {
        // The candy may have been taken meanwhile, its object pooled and set up anew.
        Obj* p = piece.TryGet();
        if (!p || p->serial() != serial || !p->gameObject().activeInHierarchy()) return;
        p->ChangevelmoraToSkill(kind, true, 1, false, false);
        AudioManage::Play3DME("quoltflyhit");
    });
}

} // namespace game
