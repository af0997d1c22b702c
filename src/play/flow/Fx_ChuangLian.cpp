#include "play/flow/Fx_ChuangLian.h"

#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "data/DataGameObj.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
Obj* PieceAt(int row, int col) {
    const ObjGevelmoraneration* pieces = engine::Expect(ObjGevelmoraneration::instance, __func__);
    return pieces ? pieces->PieceAt(row, col) : nullptr;
}

void CheckPiece(Obj* piece) {
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__); removal && piece) removal->CheckObj(piece);
}
} // namespace

void Fx_ChuangLian::BuildTemplate(engine::GameObject& g) { g.AddComponent<Fx_ChuangLian>(); }

void Fx_ChuangLian::Init(int length_, std::vector<engine::Ref<TopObj>> downTop_, engine::Ref<TopObj> top_) {
    length = length_;
    downTop = std::move(downTop_);
    top = std::move(top_);
}

void Fx_ChuangLian::Sub() {
    TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__);
    if (!covers) return;
    if (!downTop.empty()) {
        length--;
        const engine::Ref<TopObj> lowest = downTop.back();
        downTop.pop_back();
        if (!lowest) return;
        const int row = int(lowest->top.Position.x), col = int(lowest->top.Position.y);
        covers->DesTopObj(row, col, "", false);
        CheckPiece(PieceAt(row, col));
        return;
    }
    if (!top) return;
    const int row = int(top->top.Position.x), col = int(top->top.Position.y);
    if (covers->TopObjArray.Has(row, col)) covers->TopObjArray.at(row, col).Reset();
    engine::GameObject::Destroy(&top->gameObject(), 1.0f);
    if (Obj* piece = PieceAt(row, col)) {
        piece->data.drop = DataGameObj::Instance().GetKeyAndType(piece->data.key, DataGameObjType::b_Drop) == "1";
        CheckPiece(piece);
    }
}

} // namespace game
