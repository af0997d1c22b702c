/*
 * Turns the object's transform into an origin, a scale and a turn for AppendFigure, once through a
 * camera and once for a canvas. Negative scales pass through and mirror the figure.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace engine {

float SkeletonAnimation::drawDepth() const { return transform().position().z; }

void SkeletonAnimation::AppendDrawCommands(const Camera& camera, std::vector<DrawCommand>& out) const {
    const Vec3 screen = camera.WorldToScreenPoint(transform().position());
    const Vec3 scale = transform().lossyScale();
    // At 50 pixels per world unit k is 0.5, so a part 200 figure units wide covers 100 pixels at
    // scale 1.
    const float k = camera.PixelsPerUnit() / kFigureUnitsPerWorldUnit;
    AppendFigure(out, {screen.x, screen.y}, {k * scale.x, k * scale.y}, transform().rotationZ(), color_);
}

void SkeletonAnimation::AppendCanvasCommands(std::vector<DrawCommand>& out) const {
    const Vec2 at = Canvas::WorldToWindow(transform().position());
    const Vec3 scale = transform().lossyScale();
    const float k = 1 / kFigureUnitsPerWorldUnit;
    AppendFigure(out, at, {k * scale.x, k * scale.y}, transform().rotationZ(), color_);
}

} // namespace engine
