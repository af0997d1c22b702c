#include "platform/render/ClipRect2D.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace engine {

ClipRect2D::ClipRect2D() { ++live_; }

ClipRect2D::~ClipRect2D() { --live_; }

PixelRect ClipRect2D::ScreenRect(const Camera& camera) const {
    // Window y grows downwards: the world's top edge is the rectangle's first pixel row.
    const Vec3 a = camera.WorldToScreenPoint({min_.x, max_.y, 0});
    const Vec3 b = camera.WorldToScreenPoint({max_.x, min_.y, 0});
    const float x0 = std::clamp(std::min(a.x, b.x), 0.f, float(camera.pixelWidth()));
    const float x1 = std::clamp(std::max(a.x, b.x), 0.f, float(camera.pixelWidth()));
    const float y0 = std::clamp(std::min(a.y, b.y), 0.f, float(camera.pixelHeight()));
    const float y1 = std::clamp(std::max(a.y, b.y), 0.f, float(camera.pixelHeight()));
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine
