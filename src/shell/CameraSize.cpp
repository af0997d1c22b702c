/*
 * Works out an orthographic size from the bounds and the camera's present view, then applies it to
 * this camera and, if there is one, the UI root's.
 */
#include "shell/CameraSize.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "shell/MyUiManager.h"

namespace game {

void CameraSize::Start() {
    cam = GetComponent<engine::Camera>();
    Adaptation();
}

float CameraSize::FitSize(const Bounds& bounds, engine::Vec3 topRightWorld, int screenWidth, int screenHeight) {
    const float w = float(screenWidth), h = float(screenHeight);
    const float hw = bounds.size.x * 0.5f;
    const float hh = bounds.size.y * 0.5f;
    float s = topRightWorld.x * (hh / (topRightWorld.y * 0.5f));
    // s is a half width in world units and never drops below the bounds' own half width.
    if (s < hw) s = hh * (hw / hh);
    // Dividing by the aspect turns half width into orthographic size. For 22 x 11 bounds on 800 x
    // 1600 with the corner at (2.5, 5), s is 5.5, raised to 11, and the size is 11 / 800 * 1600 *
    // 1.1 = 24.2.
    return s / w * h * 1.1f;
}

float CameraSize::Adaptation() {
    if (!cam) return 0;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Screen y grows downwards here, so the top-right corner is (w, 0).
    const engine::Vec3 topRight = cam->ScreenToWorldPoint({float(w), 0, 0});
    const float size = FitSize(bounds, topRight, w, h);
    cam->SetOrthographicSize(size);
    engine::Transform& t = cam->transform();
    // Keeps z, so only the view's centre moves and not the camera's depth.
    t.SetPosition({bounds.center.x, bounds.center.y, t.position().z});
    if (MyUiManager::action) MyUiManager::action->SetCamSize(size);
    return size;
}

} // namespace game
