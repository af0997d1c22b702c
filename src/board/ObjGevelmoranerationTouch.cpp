// Touch picking: the piece under the player's finger, restricted to the guided cells while a tutorial
// step runs.
#include "board/ObjGevelmoraneration.h"
#include "board_ui/GuideUI.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider2D.h"
#include "platform/render/Physics2D.h"

namespace game {

engine::GameObject* ObjGevelmoraneration::GetTouchObj(engine::Vec3 mouseposition) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Vec3 world = camera->ScreenToWorldPoint(mouseposition);
    // The mask limits the hit to the piece layer, so colliders on other layers don't block the
    // pick.
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y}, 1 << Obj::kLayer);
    if (!hit) return nullptr;
    engine::GameObject* touched = &hit->gameObject();
    if (GuideUI::isGuideIng) {
        const BoardGrid<std::string>& guide = GuideUI::GuideObj;
        const Obj* piece = touched->GetComponent<Obj>();
        // While guiding, an empty guide grid refuses every touch instead of allowing all.
        if (!piece || guide.rows() == 0 || guide.cols() == 0) return nullptr;
        // pos.x is the row and pos.y the column: pos (4, 5) reads row 4, column 5. The "0"
        // fallback is refused below.
        const std::string cell = guide.Get(int(piece->data.pos.x), int(piece->data.pos.y), "0");
        // "2" passes in every guide type, "1" only in type "6".
        if (cell != "2" && !(GuideUI::GuideType == "6" && cell == "1")) return nullptr;
    }
    return touched;
}

} // namespace game
