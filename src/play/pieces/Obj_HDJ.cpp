#include "play/pieces/Obj_HDJ.h"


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
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kCreditDelay = 0.2f;  // from the accepted hit to the token and the trap's leaving
constexpr float kPuffSeconds = 0.8f;
constexpr int kPuff = 52;  // the board effect of a trap or token box leaving

int crediting = 0;  // balanced by the credits themselves: each one counts down as its routine goes

// One credit under way, from the accepted hit until its token leaves (or the credit ends without one).
struct CreditUnderWay {
    CreditUnderWay() { ++crediting; }
    ~CreditUnderWay() { --crediting; }
    CreditUnderWay(const CreditUnderWay&) = delete;
    CreditUnderWay& operator=(const CreditUnderWay&) = delete;
};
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
    const CreditUnderWay credit;
    co_await engine::WaitSeconds(kCreditDelay);
    // The token flies the box tokens' flight: nothing of it belongs to the trap, which leaves in this
    // frame.
    if (FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__)) {
        const GameObject* from = paopao.TryGet();
        const Vec3 S = from ? from->transform().position() : transform().position();
        Vec3 T = BoardHud::Get().TargetWorldPos(_TargetTItem.index);
        T.z = -1;
        fly->BoxToken(S, T, "velmoraNHDJ1", &flyobj3::SetHDJ);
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
