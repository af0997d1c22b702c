/*
 * Draws the skeleton figure in a UI rectangle by turning the draw state into a centre, scale and
 * rotation for AppendFigure.
 */
#include "platform/anim/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace engine {

void SkeletonGraphic::AppendDraw(std::vector<DrawCommand>& out, const UiDrawState& state) {
    const DrawCommand frame = MakeCommand(state);
    if (frame.rect.w <= 0 || frame.rect.h <= 0) return;
    // The figure's frame fits the rectangle, centred on it.
    const Vec2 size = figureSize();
    // The smaller ratio wins: a 100 by 200 figure in a 300 by 300 rectangle scales by 1.5.
    const float k = std::min(frame.rect.w / size.x, frame.rect.h / size.y);
    const Vec2 centre{frame.rect.x + frame.rect.w / 2, frame.rect.y + frame.rect.h / 2};
    AppendFigure(out, centre, {frame.flipX ? -k : k, frame.flipY ? -k : k}, transform().rotationZ(), frame.color,
                 frame.clip);
}

} // namespace engine
