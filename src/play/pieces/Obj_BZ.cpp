/*
 * Runs blocks that leave the board only as a complete group. A hit reaches Remove through RemoveBZ
 * or RemoveBZ2, depending on the piece's key, and marks that one block. It then calls ddall, which
 * gathers the group from the grid, shakes every block in it and removes them together once all are
 * marked. The removestate flags of the separate blocks are the group's only progress record, so a
 * block must be marked before ddall runs. Each block finds its piece by x and y, the row and
 * column stored at set-up.
 */
#include "play/pieces/Obj_BZ.h"

#include "play/BoardHud.h"
#include "play/board/CellSprite.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "platform/anim/Animator.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;

namespace {
// Any key other than "NBZ2" selects the first reference. The result is empty for a piece that has
// no such block.
engine::Ref<Obj_BZ> Block(const Obj& piece, const std::string& key) { return key == "NBZ2" ? piece._Obj_BZ2 : piece._Obj_BZ; }
} // namespace

void Obj_BZ::BuildTemplate(GameObject& g, const std::string& art, const std::string& key) {
    auto* block = g.AddComponent<Obj_BZ>();
    // ddall gathers and looks up members by this key, so it must agree with the key by which setUp
    // picks the template.
    block->mykey = key;
    const auto picture = [&g](const std::string& name, const std::string& sprite, float cells) {
        auto* r = GameObject::Create(name, &g)->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(engine::Resources::LoadSprite(sprite));
        FitSpriteToCell(*r, cells);
        return r;
    };
    // The order of bz is the drawing order: the block at the back, the hit mark over it, the shine
    // on top.
    block->bz.push_back(picture("block", art + "_block", 0.9f));
    engine::SpriteRenderer* hit = picture("fxremove11", art + "_hit", 0.9f);
    // The hit mark stays hidden until fxremove1 switches it on at the first hit.
    hit->gameObject().SetActive(false);
    block->bz.push_back(hit);
    block->fxremove11 = &hit->gameObject();
    engine::SpriteRenderer* shine = picture("yyq", art + "_shine", 0.9f);
    block->bz.push_back(shine);
    block->yyq = shine;
    block->fxremove22 = engine::Templates::Find(obstacle::kBreakPath);
    auto* animator = g.AddComponent<engine::Animator>();
    animator->SetController("groupblock");
    block->anidd = animator;
    block->SetHightLayer(Obj::kRestOrder);
}

void Obj_BZ::Start() { transform().SetLocalScale({kScale, kScale, kScale}); }

void Obj_BZ::SetHightLayer(int i) {
    for (size_t k = 0; k < bz.size(); ++k)
        if (engine::SpriteRenderer* r = bz[k].TryGet()) r->SetSortingOrder(i + int(k));
}

void Obj_BZ::Remove(bool, const std::string&) {
    // A block counts once. Further hits neither report again nor shake the group.
    if (removestate) return;
    // This must be set before ddall, which reads it. In a group of three with two marked, the
    // third hit finds all three marked and the group goes; set later, the group would look
    // incomplete.
    removestate = true;
    fxremove1();
    if (engine::SpriteRenderer* shine = yyq.TryGet()) GameObject::Destroy(&shine->gameObject());
    BoardHud::Report("velmoraNBZ");
    obstacle::SoundVariant("quoltcaocrush");
    ddall();
}

void Obj_BZ::fxremove1() {
    if (GameObject* mark = fxremove11.TryGet()) mark->SetActive(true);
}

void Obj_BZ::ddall() {
    AudioManage::Play3DME("quoltobj_berrybox");
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    // x is passed as the row and y as the column.
    Obj* self = grid ? grid->PieceAt(x, y) : nullptr;
    if (!grid || !self) return;
    // The group, this block always among it.
    ObjList group;
    grid->AddBZAll(group, self, mykey);
    bool complete = true;
    std::vector<Obj_BZ*> members;
    // Members are only collected in this loop, because whether the group is complete is known
    // after the last one has been looked at. Every member shakes, hit or not.
    for (const engine::Ref<Obj>& ref : group)
        if (Obj* piece = ref.TryGet())
            if (Obj_BZ* member = Block(*piece, mykey).TryGet()) {
                member->dd();
                members.push_back(member);
                complete &= member->removestate;
            }
    // A single unmarked member keeps the whole group on the board.
    if (!complete) return;
    AudioManage::Play3DME("quoltguizipotion_container_break");
    // This block is in the list as well, so nothing after the loop may rely on it.
    for (Obj_BZ* member : members) member->RemoveMe();
}

void Obj_BZ::dd() {
    if (engine::Animator* animator = anidd.TryGet()) {
        animator->Update(0);
        animator->SetBool("dd", true);
    }
    // A shake still running from an earlier hit is stopped and the angle put back to zero, so that
    // the new one starts level.
    engine::Tweens::Kill(&gameObject());
    transform().SetLocalRotationZ(0);
    // The callbacks hold a reference instead of a bare pointer, since a completed group is removed
    // right after its shake starts and the object may be gone when they fire.
    const engine::Ref<GameObject> self = &gameObject();
    // The swing goes to 8 degrees, across to -8 and back to 0 in 0.05 + 0.1 + 0.05 = 0.2 s, the
    // same time IEopen waits before it closes the animation.
    engine::Tweens::LocalRotateZ(&gameObject(), 8, 0.05f).OnComplete([self] {
        if (GameObject* g = self.TryGet())
            engine::Tweens::LocalRotateZ(g, -8, 0.1f).OnComplete([self] {
                if (GameObject* g2 = self.TryGet()) engine::Tweens::LocalRotateZ(g2, 0, 0.05f);
            });
    });
    StartRoutine(IEopen());
}

engine::Routine Obj_BZ::IEopen() {
    co_await engine::WaitSeconds(0.2f);
    if (engine::Animator* animator = anidd.TryGet()) {
        animator->SetBool("close", true);
        animator->SetBool("dd", false);
    }
}

void Obj_BZ::RemoveMe() {
    // The effect is placed at the block's own position, so it comes before the block is destroyed.
    // It plays even if no piece is found on the cell.
    fxremove2();
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    Obj* piece = grid ? grid->PieceAt(x, y) : nullptr;
    if (!piece) return;
    piece->data.objStateDirect(ObjState::RemoveOK);
    // The cell is emptied along with the piece, so the grid does not keep a reference to an object
    // about to be destroyed.
    grid->objArray.at(x, y).Reset();
    GameObject::Destroy(&piece->gameObject());
}

void Obj_BZ::fxremove2() { obstacle::Effect(fxremove22, transform().position(), 2.0f); }

// ---- the relays on the piece

void Obj::RemoveBZ(bool skillRemove, const std::string& skillid) {
    if (!_Obj_BZ) return;
    _Obj_BZ->Remove(skillRemove, skillid);
    DP_RemoveBZCount();
}

void Obj::RemoveBZ2(bool skillRemove, const std::string& skillid) {
    if (!_Obj_BZ2) return;
    _Obj_BZ2->Remove(skillRemove, skillid);
    DP_RemoveBZCount2();
}

// The group test always answers true: the group's end came with its hit.
void Obj::DP_RemoveBZCount() {
    // The block may have gone with its group during the Remove just before, so the reference is
    // tested again.
    if (_Obj_BZ) _Obj_BZ->PD_Count();
}
void Obj::DP_RemoveBZCount2() {
    if (_Obj_BZ2) _Obj_BZ2->PD_Count();
}

// ---- the kind

const PieceKind Obj_BZ::kind{
    .name = "group block",
    .keys = {"NBZ", "NBZ2"},
    .setUp =
        [](Obj& piece, const std::string& key, int) {
            // The block brings its own pictures, so the piece's is taken away to keep it from
            // showing as well.
            if (piece.img) piece.img->SetSprite(nullptr);
            const MyResources* res = MyResources::instance.TryGet();
            const engine::Template* tpl = res ? (key == "NBZ2" ? res->obj_BZ2 : res->obj_BZ) : nullptr;
            // The level's flag is raised before the template is checked, so it is set even when no
            // block can be made.
            if (levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__)) level->isBz = true;
            if (!tpl || !piece.otherObj) return;
            Obj_BZ* block = tpl->Instantiate(piece.otherObj.Get())->GetComponent<Obj_BZ>();
            block->x = int(piece.data.pos.x);
            block->y = int(piece.data.pos.y);
            (key == "NBZ2" ? piece._Obj_BZ2 : piece._Obj_BZ) = block;
        },
    .hit =
        [](Obj& piece, const PieceHit& h) {
            // The two keys keep their blocks in separate references, and each relay reads only its
            // own.
            if (piece.data.key == "NBZ") piece.RemoveBZ(h.skillRemove, h.skillid);
            else piece.RemoveBZ2(h.skillRemove, h.skillid);
        },
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 11); },
};

} // namespace game
