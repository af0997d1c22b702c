#include "play/pieces/obj_maozi.h"

#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"

namespace game {

void obj_maozi::closemz() {
    close = checkclose = true;
    for (const engine::Ref<engine::GameObject>& picture : stateobj)
        if (picture) picture->SetActive(false);
    if (stateobj.size() > kClosedPicture && stateobj[kClosedPicture]) stateobj[kClosedPicture]->SetActive(true);
}

const PieceKind obj_maozi::kind{
    .name = "hat",
    .keys = {"NMAOZI"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            piece.ShowOwnPicture(type);
            ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
            if (!grid || !piece.otherObj) return;
            auto* hat = engine::GameObject::Create("obj_maozi", piece.otherObj.Get())->AddComponent<obj_maozi>();
            piece._obj_maozi = hat;
            if (!grid->AllMaozi) grid->AllMaozi.emplace();
            grid->AllMaozi->push_back(hat);
        },
    .flags = {{FlagFrom::SetUp, "NMAOZI", &levelmanagersCandy::isNMAOZI},
              {FlagFrom::LevelTarget, "NMAOZI", &levelmanagersCandy::isNMAOZI}},
};

} // namespace game
