/*
 * Turns the sprite, tint and flips into one command through the quad builder shared by world
 * drawables.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace engine {

// Mirroring does not make the size negative: 2 units at scale -0.5 measure 1. No sprite gives
// zero.
Vec2 SpriteRenderer::WorldSize() const {
    if (!sprite_) return {};
    const Vec2 units = sprite_->SizeUnits();
    const Vec3 scale = transform().lossyScale();
    return {units.x * std::fabs(scale.x), units.y * std::fabs(scale.y)};
}

float SpriteRenderer::drawDepth() const { return transform().position().z; }

bool SpriteRenderer::ShouldDraw() const { return sprite_ && Showing(); }

void SpriteRenderer::AppendDrawCommands(const Camera& camera, std::vector<DrawCommand>& out) const {
    out.push_back(SpriteCommand(camera, transform(), sprite_, color_, flipX_, flipY_));
}

} // namespace engine
