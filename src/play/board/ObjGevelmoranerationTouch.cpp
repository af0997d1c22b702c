// Touch picking: the piece under the player's finger, restricted to the guided cells while a tutorial
// step runs; and the developer key that loses the level.
#include "play/board/ObjGevelmoraneration.h"
#include "board_ui/GuideUI.h"
#include "bridge/velmorasdk.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider2D.h"
#include "platform/render/Physics2D.h"

namespace game {

engine::GameObject* ObjGevelmoraneration::GetTouchObj(engine::Vec3 mouseposition) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Vec3 world = camera->ScreenToWorldPoint(mouseposition);
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y}, 1 << Obj::kLayer);
    if (!hit) return nullptr;
    engine::GameObject* touched = &hit->gameObject();
    if (GuideUI::isGuideIng) {
        const BoardGrid<std::string>& guide = GuideUI::GuideObj;
        const Obj* piece = touched->GetComponent<Obj>();
        if (!piece || guide.rows() == 0 || guide.cols() == 0) return nullptr;
        const std::string cell = guide.Get(int(piece->data.pos.x), int(piece->data.pos.y), "0");
        if (cell != "2" && !(GuideUI::GuideType == "6" && cell == "1")) return nullptr;
    }
    return touched;
}

// Only with the debug switch on: on a desktop every player has a keyboard, and a stray key would cost
// a level and a life.
void ObjGevelmoraneration::Update() {
    if (velmorasdk::getDebug() != 0 && engine::Input::KeyDown("q")) Lose();
}

} // namespace game
