#include "platform/anim/SkeletonAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace engine {

float SkeletonAnimation::drawDepth() const { return transform().position().z; }

void SkeletonAnimation::AppendDrawCommands(const Camera& camera, std::vector<DrawCommand>& out) const {
    const Vec3 screen = camera.WorldToScreenPoint(transform().position());
    const Vec3 scale = transform().lossyScale();
    const float k = camera.PixelsPerUnit() / kFigureUnitsPerWorldUnit;
    AppendFigure(out, {screen.x, screen.y}, {k * scale.x, k * scale.y}, transform().rotationZ(), color_);
}

} // namespace engine
