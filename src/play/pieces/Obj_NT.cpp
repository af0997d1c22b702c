/*
 * Strips a block's layers hit by hit, then removes it and lets the removal travel through joined
 * blocks of its key. A relay on the piece calls Remove and then DP_RemoveNTCount; with no layer
 * left, that starts IERmoveNT, whose Spread hands each neighbour to IEremoveNT, which spreads
 * again in turn. These routines are registered with Track, so RoutinesRunning can tell whether the
 * level still has removals to come. NNT and NNT2 share this path and differ in their template and
 * in the member of the piece that holds the block.
 */
#include "play/pieces/Obj_NT.h"

#include <algorithm>

#include "play/BoardHud.h"
#include "play/LevelSession.h"
#include "play/board/CellSprite.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;

namespace {
// Shared by all blocks of a level and emptied at the level reset, so that no handle of an old
// level counts as running in the next.
std::vector<engine::RoutineHandle> running_;
engine::StaticReset level_("Obj_NT", engine::StaticScope::Level, [] { running_.clear(); });

void Stamp() { LevelSession::Current().nttime = engine::Clock::GameMs(); }

engine::Ref<Obj_NT> Block(const Obj& piece, const std::string& key) { return key == "NNT2" ? piece._Obj_NT2 : piece._Obj_NT; }

// The block leaves its cell: destroyed, its cell emptied at once.
void Leave(Obj& piece) {
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const int row = int(piece.data.pos.x), col = int(piece.data.pos.y);
    // Set before the piece goes, so that a wave routine still waiting on it finds RemoveOK and
    // stops.
    piece.data.objStateDirect(ObjState::RemoveOK);
    // The cell is emptied only if it still holds this piece, so another piece that has taken the
    // place is left alone.
    if (grid && grid->PieceAt(row, col) == &piece) grid->objArray.at(row, col).Reset();
    GameObject::Destroy(&piece.gameObject());
}

// The same-key neighbours of a block that went, each scheduled 0.1 s after the one before.
void Spread(const Obj& piece, const std::string& key) {
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return;
    ObjList around;
    grid->IsGroundNT(around, int(piece.data.pos.x), int(piece.data.pos.y), key);
    // Three neighbours go after 0.1, 0.2 and 0.3 s. In a row of three blocks whose first loses its
    // last layer at 0 s, the blocks go at 0.5, 0.6 and 0.7 s.
    for (size_t k = 0; k < around.size(); ++k)
        if (Obj* next = around[k].TryGet(); next && Block(*next, key)) next->RmoveNT(key, 0.1f + 0.1f * float(k));
}
} // namespace

void Obj_NT::BuildTemplate(GameObject& g, const std::string& art) {
    auto* block = g.AddComponent<Obj_NT>();
    const auto picture = [&g](const std::string& name, const std::string& sprite, float cells) {
        auto* r = GameObject::Create(name, &g)->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(engine::Resources::LoadSprite(sprite));
        FitSpriteToCell(*r, cells);
        return r;
    };
    // Pictures enter ntsp from back to front, since SetHightLayer takes the order from the index:
    // the base at 0, layer i at 1 + 2i, its chip at 2 + 2i, the glow at 9. The chips take one
    // quarter of the cell each, chip 0 at (-0.2, -0.2) and chip 3 at (0.2, 0.2).
    block->ntsp.push_back(picture("base", art + "_base", 0.9f));
    for (int i = 0; i < kLayers; ++i) {
        engine::SpriteRenderer* layer = picture("layer" + std::to_string(i), art + "_layer" + std::to_string(i), 0.9f);
        block->ntsp.push_back(layer);
        block->removesprite.push_back(layer);
        engine::SpriteRenderer* chip = picture("chip" + std::to_string(i), art + "_chip", 0.5f);
        chip->transform().SetLocalPosition({i % 2 ? 0.2f : -0.2f, i / 2 ? 0.2f : -0.2f, 0});
        chip->gameObject().SetActive(false);
        block->ntsp.push_back(chip);
        block->removeani.push_back(&chip->gameObject());
    }
    engine::SpriteRenderer* glow = picture("removestart", art + "_empty", 0.95f);
    glow->gameObject().SetActive(false);
    block->ntsp.push_back(glow);
    block->removestart = &glow->gameObject();
    block->fxbpremove = engine::Templates::Find(obstacle::kBreakPath);
    block->SetHightLayer(Obj::kRestOrder);
}

void Obj_NT::Start() {
    max = kLayers;
    transform().SetLocalScale({kScale, kScale, kScale});
}

void Obj_NT::SetHightLayer(int i) {
    // Every picture at the order, each layer drawn over the one under it.
    for (size_t k = 0; k < ntsp.size(); ++k)
        if (engine::SpriteRenderer* r = ntsp[k].TryGet()) r->SetSortingOrder(i + int(k));
}

void Obj_NT::Remove(bool skillRemove, const std::string& skillid, SkilltarvinType skilltyp) {
    if (max < 1) return;
    // A special can hit the block several times under one id, and only the first of these takes a
    // layer. Plain hits skip this test.
    if (skillRemove && !removeIDstr.Take(skillid)) return;
    if (removesprite.empty()) return;
    // max equals the length of removesprite, so max - 1 is the top layer. removeani keeps its full
    // length, and the same index finds that layer's chip: the first hit drops layer 3, shows chip
    // 3 and leaves max at 3.
    do {
        engine::SpriteRenderer* top = removesprite[size_t(max - 1)].TryGet();
        removesprite.erase(removesprite.begin() + (max - 1));
        if (GameObject* mark = removeani[size_t(max - 1)].TryGet()) mark->SetActive(true);
        max -= 1;
        if (top) GameObject::Destroy(&top->gameObject());
    } while (skilltyp == SkilltarvinType::WJJ_SKILL && max > 0);
    if (max > 0) obstacle::SoundVariant("quoltcaocrush");
}

// Asking has an effect: with no layer left, the call also starts the glow routine.
bool Obj_NT::PD_Count() {
    if (max != 0) return true;
    max = 0;
    Track(StartRoutine(IEANI()));
    return false;
}

engine::Routine Obj_NT::IEANI() {
    if (GameObject* glow = removestart.TryGet()) glow->SetActive(true);
    co_return;
}

void Obj_NT::RemoveOK() {
    AudioManage::Play3DME("quoltguizipotion_container_break");
    // Both keys report this one name, so the twins count toward the same goal.
    BoardHud::Report("velmoraNNT");
    removeallover();
}

void Obj_NT::removeallover() { obstacle::Effect(fxbpremove, transform().position(), 2.0f); }

bool Obj_NT::RoutinesRunning() {
    return std::any_of(running_.begin(), running_.end(), [](const engine::RoutineHandle& h) { return h.Running(); });
}

void Obj_NT::Track(engine::RoutineHandle handle) {
    std::erase_if(running_, [](const engine::RoutineHandle& h) { return !h.Running(); });
    if (handle.Running()) running_.push_back(std::move(handle));
}

// ---- the relays on the piece

void Obj::RemoveNT(bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    if (!_Obj_NT) return;
    _Obj_NT->Remove(skillRemove, skillid, kind);
    DP_RemoveNTCount("NNT");
}

void Obj::RemoveNT2(bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    if (!_Obj_NT2) return;
    _Obj_NT2->Remove(skillRemove, skillid, kind);
    DP_RemoveNTCount("NNT2");
}

void Obj::DP_RemoveNTCount(const std::string& key) {
    Obj_NT* block = Block(*this, key).TryGet();
    if (!block || block->PD_Count()) return;
    Stamp();
    Obj_NT::Track(StartRoutine(IERmoveNT(key)));
}

// The key is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine Obj::IERmoveNT(std::string key) {
    co_await engine::WaitSeconds(0.5f);
    if (Obj_NT* block = Block(*this, key).TryGet()) block->RemoveOK();
    AudioManage::Play3DME("quoltobj_berrybox");
    Leave(*this);
    Spread(*this, key);
}

void Obj::RmoveNT(const std::string& key, float time) {
    Stamp();
    Obj_NT::Track(StartRoutine(IEremoveNT(key, time)));
}

engine::Routine Obj::IEremoveNT(std::string key, float time) {
    if (!Block(*this, key)) co_return;
    co_await engine::WaitSeconds(time);
    // Removed meanwhile: the piece has gone, and this routine with it.
    if (data.objState() == ObjState::RemoveOK) co_return;
    if (Obj_NT* block = Block(*this, key).TryGet()) block->RemoveOK();
    Stamp();
    Leave(*this);
    Spread(*this, key);
    // Asked for after Leave, because until then the piece would still fill its cell.
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
}

// ---- the kind

const PieceKind Obj_NT::kind{
    .name = "chain block",
    .keys = {"NNT", "NNT2"},
    .setUp =
        [](Obj& piece, const std::string& key, int) {
            // The block brings its own pictures, so the piece's is cleared. With no template the
            // piece holds no block, and its relays return at once.
            if (piece.img) piece.img->SetSprite(nullptr);
            const MyResources* res = MyResources::instance.TryGet();
            const engine::Template* tpl = res ? (key == "NNT2" ? res->obj_NT2 : res->obj_NT) : nullptr;
            if (!tpl || !piece.otherObj) return;
            Obj_NT* block = tpl->Instantiate(piece.otherObj.Get())->GetComponent<Obj_NT>();
            (key == "NNT2" ? piece._Obj_NT2 : piece._Obj_NT) = block;
        },
    .hit =
        [](Obj& piece, const PieceHit& h) {
            if (piece.data.key == "NNT") piece.RemoveNT(h.skillRemove, h.skillid, h.isSkill);
            else piece.RemoveNT2(h.skillRemove, h.skillid, h.isSkill);
        },
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 14); },
    .flags = {{FlagFrom::TargetShown, "NNT", &levelmanagersCandy::isNT}},
};

} // namespace game
