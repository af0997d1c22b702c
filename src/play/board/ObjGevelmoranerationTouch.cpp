// Touch picking: the piece under the player's finger, restricted to the guided cells while a tutorial
// step runs; and the developer key that loses the level.
#include "play/BoardHud.h"
#include "play/board/ObjGevelmoraneration.h"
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
    if (const BoardHud& hud = BoardHud::Get(); hud.isGuideIng()) {
        const Obj* piece = touched->GetComponent<Obj>();
        if (!piece || !hud.GuideHasCells()) return nullptr;
        const std::string cell = hud.GuideCell(int(piece->data.pos.x), int(piece->data.pos.y));
        if (cell != "2" && !(hud.GuideType() == "6" && cell == "1")) return nullptr;
    }
    return touched;
}

// Only with the debug switch on: on a desktop every player has a keyboard, and a stray key would cost
// a level and a life. The switch is asked only once the key is down (on the phone it asks the host).
void ObjGevelmoraneration::Update() {
    if (engine::Input::KeyDown("q") && BoardHud::Get().DebugKeys()) Lose();
}

} // namespace game
