/*
 * Keeps a register of live cameras and converts between window pixels and world units, using the
 * window size, the orthographic size and the object's position.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace engine {

namespace {
struct Cameras {
    // Keyed by creation number, which is not reused, so walking the map meets the oldest camera
    // first, as main() needs.
    std::map<int64_t, Camera*> live;
    int64_t next = 1;
};
Cameras& C() {
    static Cameras c;
    return c;
}
} // namespace

Camera::Camera() : sequence_(C().next++) { C().live[sequence_] = this; }
Camera::~Camera() { C().live.erase(sequence_); }

Camera* Camera::main() {
    for (auto& [seq, cam] : C().live)
        if (cam->isMain_ && cam->IsActiveAndEnabled() && !cam->IsDestroyPending() && !cam->gameObject().IsDestroyPending())
            return cam;
    return nullptr;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

float Camera::PixelsPerUnit() const {
    // A window 1280 pixels high with size 5 shows 10 units, so 128 pixels each. The lower bound
    // avoids division by zero.
    return float(pixelHeight()) / (2.0f * std::max(orthographicSize_, 1e-6f));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 at = transform().position();
    const float ppu = PixelsPerUnit();
    // The y term is reversed because window y grows downwards.
    return {at.x + (screen.x - pixelWidth() * 0.5f) / ppu, at.y + (pixelHeight() * 0.5f - screen.y) / ppu,
            at.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 at = transform().position();
    const float ppu = PixelsPerUnit();
    return {pixelWidth() * 0.5f + (world.x - at.x) * ppu, pixelHeight() * 0.5f - (world.y - at.y) * ppu,
            world.z - at.z};
}

} // namespace engine
