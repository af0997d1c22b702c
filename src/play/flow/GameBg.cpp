/*
 * Picks the level's picture once at the start, then scales and centres it on the main camera again
 * after every frame's updates, so a later camera change is taken up.
 */
#include "play/flow/GameBg.h"

#include <algorithm>

#include "data/UserData.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace game {

// Level 25 with three pictures gives entry 2, level 30 wraps to 0; levels below zero count as 0.
size_t GameBg::Index(int level, size_t count) { return count ? size_t(std::max(0, level) / 10) % count : 0; }

void GameBg::Start() {
    if (!bg || bgs.empty()) return;
    bg->SetSprite(bgs[Index(UserData::DB_SelectLevel(), bgs.size())]);
    bg->SetSortingOrder(kOrder);
    Cover();
}

// The camera may be fitted to the screen after this object's first frame: the picture follows it.
void GameBg::LateUpdate() { Cover(); }

void GameBg::Cover() {
    const engine::Camera* camera = engine::Camera::main();
    if (!bg || !camera) return;
    engine::Transform& t = bg->transform();
    // Measured at scale one, so the factor below does not build on the last frame's.
    t.SetLocalScale(engine::Vec3::One());
    const engine::Vec2 size = bg->WorldSize();
    if (size.x <= 0 || size.y <= 0) return;
    const float high = 2 * camera->orthographicSize(), wide = high * camera->aspect();
    // The larger ratio fills both directions: a view 5 by 10 over a picture 4 by 5 gives max(1.25,
    // 2) = 2, and the sides overhang.
    const float scale = std::max(wide / size.x, high / size.y);
    t.SetLocalScale({scale, scale, 1});
    const engine::Vec3 at = camera->transform().position();
    t.SetPosition({at.x, at.y, 0});
}

} // namespace game
