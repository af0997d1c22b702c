#include "platform/anim/SkeletonAnimation.h"

#include "platform/core/GameObject.h"

namespace engine {

float SkeletonAnimation::drawDepth() const { return transform().position().z; }

void SkeletonAnimation::AppendDrawCommands(const Camera& camera, std::vector<DrawCommand>& out) const {
    out.push_back(SpriteCommand(camera, transform(), StandInSprite(), color_, false, false));
}

} // namespace engine
