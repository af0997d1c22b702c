#include "play/pieces/Obj_HDJ.h"

#include <cmath>
#include <memory>

#include "play/board/CellSprite.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "play/pieces/flyobj3.h"
#include "platform/anim/Animator.h"
#include "platform/core/Expect.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kCreditDelay = 0.2f;  // from the accepted hit to the token and the trap's leaving
constexpr float kRise = 0.3f, kRiseHeight = 1.5f, kTurn = 0.2f, kTurnDegrees = 10;
constexpr float kTokenScale = 0.8f;
constexpr float kPuffSeconds = 0.8f;
constexpr int kPuff = 52;  // the board effect of a trap or token box leaving

int crediting = 0;  // balanced by the credits themselves: each one counts down as its last holder goes

// One credit under way, from the accepted hit until its token lands (or the credit ends without one):
// held by the credit's routine and by its token's tweens, it counts until the last of them lets go.
struct CreditUnderWay {
    CreditUnderWay() { ++crediting; }
    ~CreditUnderWay() { --crediting; }
    CreditUnderWay(const CreditUnderWay&) = delete;
    CreditUnderWay& operator=(const CreditUnderWay&) = delete;
};
using Credit = std::shared_ptr<CreditUnderWay>;

// The token's flight to the goal once it has risen: a curve to T, a tenth of the distance in seconds.
void FlyToGoal(const engine::Ref<GameObject>& token, Vec2 S, Vec3 T, Credit credit) {
    GameObject* t = token.TryGet();
    if (!t) return;
    Vec3 local = t->transform().localPosition();
    t->transform().SetLocalPosition({local.x, local.y, 0});
    Vec3 world = t->transform().position();
    t->transform().SetPosition({world.x, world.y, 0});
    AudioManage::Play3DME("quoltmadness_collect_fly");
    const Vec2 m = (S + T.xy()) * 0.5f;
    const std::vector<Vec3> path = {{S.x - 0.5f, S.y + 1.0f, -1},
                                    {m.x - (m.y - S.y) * 0.25f, m.y + (m.x - S.x) * 0.25f, -1},
                                    {T.x, T.y, -1}};
    const float dx = T.x - S.x, dy = T.y - S.y, dz = T.z;
    const float seconds = std::sqrt(dx * dx + dy * dy + dz * dz) / 10;
    engine::Tweens::Path(t, path, seconds, engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 10)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([token, credit] {
            if (GameObject* done = token.TryGet()) GameObject::Destroy(done);
            AudioManage::Play3DME("quoltrw0");
            BoardHud::Get().RefreshTargetNumber_FlyEnd("velmoraNHDJ1");
        });
}
} // namespace

int Obj_HDJ::Crediting() { return crediting; }

void Obj_HDJ::BuildTemplate(GameObject& g) {
    auto* trap = g.AddComponent<Obj_HDJ>();
    trap->openanibg = g.AddComponent<engine::Animator>();
    trap->looks = {engine::Resources::LoadSprite("trap_closed"), engine::Resources::LoadSprite("trap_open")};
    auto* r = GameObject::Create("img", &g)->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(trap->looks[1]);
    FitSpriteToCell(*r);
    trap->img = r;
    GameObject* start = GameObject::Create("paopao", &g);
    start->transform().SetLocalPosition({0, 0.1f, 0});
    trap->paopao = start;
    trap->SetHightLayer(Obj::kRestOrder);
    trap->ShowState();
}

void Obj_HDJ::SetHightLayer(int order) {
    if (img) img->SetSortingOrder(order);
}

void Obj_HDJ::SetInit(bool state, int _x, int _y, Obj* _objs) {
    objs = _objs;
    x = _x;
    y = _y;
    openstate = state;
    ShowState();
}

void Obj_HDJ::MoveChange() {
    openstate = !openstate;
    ShowState();
}

void Obj_HDJ::ShowState() {
    if (engine::Animator* a = openanibg.TryGet()) a->SetBool("open", openstate);
    if (img) img->SetSprite(looks[openstate ? 1 : 0]);
}

void Obj_HDJ::open(Obj* obj, const BoardHud::Target& _TargetTItem) {
    // One trap pays once: a second hit before it has left gives nothing.
    if (spent || !obj) return;
    spent = true;
    AudioManage::Play3DME("quoltui_card_fly");
    StartRoutine(IEopen(obj, obj->serial(), _TargetTItem));
}

engine::Routine Obj_HDJ::IEopen(engine::Ref<Obj> obj, int64_t serial, BoardHud::Target _TargetTItem) {
    const Credit credit = std::make_shared<CreditUnderWay>();
    co_await engine::WaitSeconds(kCreditDelay);
    // The token: nothing of its flight belongs to the trap, which leaves in this frame.
    const FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__);
    if (fly && fly->flyTemplate3zz) {
        GameObject* token = fly->flyTemplate3zz->Instantiate(fly->flyParent.TryGet());
        if (flyobj3* picture = token->GetComponent<flyobj3>()) picture->SetHDJ();
        const GameObject* from = paopao.TryGet();
        const Vec3 S = from ? from->transform().position() : transform().position();
        token->transform().SetLocalPosition(S);
        token->transform().SetLocalScale({kTokenScale, kTokenScale, 0});
        Vec3 T = BoardHud::Get().TargetWorldPos(_TargetTItem.index);
        T.z = -1;
        const engine::Ref<GameObject> ref = token;
        const Vec2 start = S.xy();
        engine::Tweens::LocalMove(token, {S.x, S.y + kRiseHeight, 0}, kRise)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([ref, start, T, credit] { FlyToGoal(ref, start, T, credit); });
        engine::Tweens::LocalRotateZ(token, kTurnDegrees, kTurn).SetEase(engine::Ease::OutSine);
    }
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    const engine::Template* puff = res && int(res->obj_Anims.size()) > kPuff ? res->GetObj_Anim(kPuff) : nullptr;
    obstacle::Effect(puff, DatavelmoraManager::GetPositionByRowCol(x, y), kPuffSeconds);
    // The trap's own piece only: a piece that took its cell since is left alone.
    if (Obj* piece = SkillManager::SamePiece(obj, serial))
        if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->KillObj(piece);
}

// ---- the kind

const PieceKind Obj_HDJ::kind{
    .name = "open-close trap",
    .keys = {"NHDJ1", "NHDJ2"},
    .setUp =
        [](Obj& piece, const std::string& key, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            GameObject* made = obstacle::SetUpOneCell(piece, type, res ? res->Obj_Hdj : nullptr);
            if (!made) return;
            Obj_HDJ* trap = made->GetComponent<Obj_HDJ>();
            piece.objHdj = trap;
            if (trap) trap->SetInit(key == "NHDJ1", int(piece.data.pos.x), int(piece.data.pos.y), &piece);
            if (levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__)) level->isHDJ = true;
        },
    .turnFlag = &levelmanagersCandy::isHDJ,
    .turn =
        [](GameManager&) {
            if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__)) skills->ChangeHDJ();
        },
    .icon = [](const MyResources& res, const std::string& key) { return key == "NHDJ1" ? GoalIcon(res, 19) : std::nullopt; },
    .flags = {{FlagFrom::TargetShown, "NHDJ1", &levelmanagersCandy::isHDJ},
              {FlagFrom::TargetShown, "NHDJ2", &levelmanagersCandy::isHDJ}},
};

} // namespace game
