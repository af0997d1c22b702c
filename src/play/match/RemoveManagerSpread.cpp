// Tiles that spread and the pieces that lay tiles as they go: the removal id and the spread of every
// match or special's batch, the grass piece planting grass around it, the pot clearing its row and
// column and laying jam along them, and an "SJ" group leaving one piece after the other.
#include <algorithm>

#include "play/BoardHud.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DownGeneration.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataGameDown.h"
#include "data/Ulti.h"
#include "play/flow/FxGeneration.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
using engine::Vec2;
using Cells = std::vector<Vec2>;

constexpr float kJamStep = 0.05f;   // a pot's jam and removals, cell by cell
constexpr float kGroupStep = 0.02f;  // an "SJ" group, piece by piece
constexpr float kGrassSize = 0.6f;   // a grass tile's scale at rest

void AskForFalls() {
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
}

RemoveManager::HeldPieces Hold(const ObjList& pieces) {
    RemoveManager::HeldPieces held;
    for (const engine::Ref<Obj>& ref : pieces)
        if (const Obj* piece = ref.TryGet()) held.push_back({ref, piece->serial()});
    return held;
}

// The pieces standing on the cells, in order, but `except`.
ObjList Standing(const Cells& cells, const Obj* except) {
    ObjList pieces;
    for (const engine::Ref<Obj>& ref : Ulti::getObjforList(cells))
        if (ref.TryGet() != except) pieces.push_back(ref);
    return pieces;
}
} // namespace

// ---- removal ids and the spread of a batch

void RemoveManager::SetDownAffect(const ObjList& desObjs) {
    if (desObjs.empty()) return;
    const std::string id = std::to_string(GetRemoveNumber());
    std::vector<Vec2> cells;
    for (const engine::Ref<Obj>& ref : desObjs)
        if (Obj* piece = ref.TryGet()) {
            piece->SetRemoveStr(id);
            cells.push_back(piece->data.pos);
        }
    SetDownAffect(cells, cells);
}

void RemoveManager::SetDownAffect(const std::vector<Vec2>& vsPos, const std::vector<Vec2>& headPos) {
    removesound();
    if (!levelmanagersCandy::_affect) return;
    DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__);
    if (!downs) return;
    // Only the first head cell that holds a tile decides.
    const DownObj* head = nullptr;
    for (const Vec2& cell : headPos)
        if ((head = downs->DownAt(int(cell.x), int(cell.y)))) break;
    if (!head || DataGameDown::Instance().GetKeyAndType(head->down.Key, DataGameDownType::b_AffectByObj) != "1") return;
    const std::string key = head->down.Key;
    for (const Vec2& cell : vsPos) downs->Affect(int(cell.x), int(cell.y), key, false);
}

engine::Routine RemoveManager::AffectIE(std::vector<Vec2> objs1_Pos) {
    for (const Vec2& cell : objs1_Pos) {
        co_await engine::WaitSeconds(kJamStep);
        if (DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__))
            downs->Affect(int(cell.x), int(cell.y), "NDD1", true);
    }
}

void RemoveManager::RunSpread(engine::Routine routine) {
    std::erase_if(spreadRoutines_, [](const engine::RoutineHandle& h) { return !h.Running(); });
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    if (handle.Running()) spreadRoutines_.push_back(std::move(handle));
}

bool RemoveManager::SpreadRunning() const {
    return std::any_of(spreadRoutines_.begin(), spreadRoutines_.end(), [](const engine::RoutineHandle& h) { return h.Running(); });
}

// ---- grass

void RemoveManager::DesNZHUA1Obj(Obj* obj, int row, int col) {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (grid && grid->PieceAt(row, col)) createcx(obj, row, col);
}

void RemoveManager::createcx(Obj*, int x, int y) {
    AudioManage::Play3DME("quoltcaocreate1");
    DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__);
    const Cells cells = Ulti::CreateZHDown(x, y);
    for (size_t i = 0; i < cells.size() && downs; ++i)
        if (DownObj* tile = downs->initDown(int(cells[i].x), int(cells[i].y), "NZC1", engine::Clock::GameMs()))
            createdownani(&tile->gameObject(), int(i));
    BoardHud::Get().TargetAdd("NZC1", int(cells.size()));
}

void RemoveManager::createdownani(engine::GameObject* tile, int index) {
    if (!tile) return;
    tile->transform().SetLocalScale({0, 0, 1});
    const engine::Ref<engine::GameObject> ref = tile;
    // The first tile swells over the whole block; the others pop in together once it shrinks back.
    const bool first = index == 0;
    engine::Tweens::Scale(tile, engine::Vec3{first ? 3.4f : 0, first ? 3.4f : 0, 1}, first ? 0.5f : 0.45f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([ref, first] {
            if (engine::GameObject* t = ref.TryGet())
                engine::Tweens::Scale(t, engine::Vec3{kGrassSize, kGrassSize, 1}, first ? 0.5f : 0.1f);
        });
}

// ---- the pot

void RemoveManager::RemoveMFG(Obj* pot) {
    if (!pot) return;
    const int row = int(pot->data.pos.x), col = int(pot->data.pos.y);
    const Cells rowCells = Ulti::GetObjLittleH_Skill_Pos(row, col), colCells = Ulti::GetObjLittleV_Skill_Pos(row, col);
    // Both lists start with the pot's own cell; the pot never takes its own blast (it is going already).
    ObjList blast = Ulti::RemoveState(Standing(rowCells, pot));
    const ObjList column = Ulti::RemoveState(Standing(colCells, pot));
    blast.insert(blast.end(), column.begin(), column.end());
    SetDownAffect(blast);
    RunSpread(RemoveMFGIE(Hold(blast)));
    RunSpread(AffectIE(rowCells));
    RunSpread(AffectIE(colCells));
}

engine::Routine RemoveManager::RemoveMFGIE(HeldPieces downAffect) {
    for (const auto& [ref, serial] : downAffect) {
        Obj* piece = SkillManager::SamePiece(ref, serial);
        if (!piece) continue;  // taken meanwhile
        piece->data.objState(ObjState::ReMoveIng);
        Remove(piece, false, SkilltarvinType::None, true, "0", -1, -1, 0);
        co_await engine::WaitSeconds(kJamStep);
    }
    AskForFalls();
}

// ---- "SJ" groups

void RemoveManager::RemoveSJ(Obj* piece) {
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!piece || !grid) return;
    const ObjList group = grid->GetGroundObjs_SJ(piece);
    // Nothing takes them for "SJ" pieces again, and no removal pass takes them before their turn.
    for (const engine::Ref<Obj>& member : group)
        if (Obj* m = member.TryGet()) {
            m->data.key = "";
            m->data.objState(ObjState::WaitRemove);
        }
    RunSpread(SjRemoveIE(Hold(group)));
}

engine::Routine RemoveManager::SjRemoveIE(HeldPieces objs) {
    for (size_t i = 0; i < objs.size(); ++i) {
        co_await engine::WaitSeconds(kGroupStep);
        Obj* member = SkillManager::SamePiece(objs[i].first, objs[i].second);
        if (!member) continue;
        if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__))
            fx->PottingFx(DatavelmoraManager::GetPositionByRowCol(int(member->data.pos.x), int(member->data.pos.y)).xy());
        // The first is the piece whose removal started the group: it was credited then.
        DesObjGame(member, "", i == 0 ? -1 : 0, SkilltarvinType::None);
    }
    AskForFalls();
}

} // namespace game
