/*
 * Holds the points of a line and turns them into one line command, with colours taken from the
 * gradient by distance along the line. ShouldDraw must be true before AppendDrawCommands is
 * called, since that reads the first point without a check.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"

namespace engine {

// A negative count empties the list; points below the new count keep their values.
void LineRenderer::SetPositionCount(int count) { positions_.resize(size_t(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions_[size_t(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[size_t(index)] : Vec3{};
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace_) return positions_;
    std::vector<Vec3> out;
    out.reserve(positions_.size());
    for (const Vec3& p : positions_) out.push_back(transform().TransformPoint(p));
    return out;
}

std::vector<float> LineRenderer::PointFractions() const {
    const std::vector<Vec3> pts = WorldPositions();
    std::vector<float> out(pts.size(), 0.0f);
    // With one point the division by size - 1 below would be by zero.
    if (pts.size() < 2) return out;
    float total = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        total += Vec3::Distance(pts[i - 1], pts[i]);
        out[i] = total;
    }
    // Points at x = 0, 1 and 4 give 0, 0.25 and 1. Three points on one spot have no length and
    // give 0, 0.5 and 1 by index.
    for (size_t i = 0; i < pts.size(); ++i)
        out[i] = total > 0 ? out[i] / total : float(i) / float(pts.size() - 1);
    return out;
}

float LineRenderer::drawDepth() const {
    // The line is sorted as a whole, by the average z of its points.
    const std::vector<Vec3> pts = WorldPositions();
    if (pts.empty()) return transform().position().z;
    float z = 0;
    for (const Vec3& p : pts) z += p.z;
    return z / float(pts.size());
}

bool LineRenderer::ShouldDraw() const { return positions_.size() >= 2 && Showing(); }

void LineRenderer::AppendDrawCommands(const Camera& camera, std::vector<DrawCommand>& out) const {
    DrawCommand cmd;
    cmd.kind = DrawKind::Line;
    const std::vector<float> fractions = PointFractions();
    const std::vector<Vec3> pts = WorldPositions();
    for (size_t i = 0; i < pts.size(); ++i) {
        cmd.points.push_back(camera.WorldToScreenPoint(pts[i]).xy());
        cmd.pointColors.push_back(gradient_.Evaluate(fractions[i]));
    }
    cmd.color = cmd.pointColors.front();
    // One width serves the whole line, the larger of the two: 0.1 units at 128 pixels per unit is
    // 12.8 pixels.
    cmd.lineWidth = std::max(startWidth_, endWidth_) * camera.PixelsPerUnit();
    float minX = cmd.points[0].x, minY = cmd.points[0].y, maxX = minX, maxY = minY;
    for (const Vec2& p : cmd.points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The box encloses the points themselves, without the line's width.
    cmd.rect = {minX, minY, maxX - minX, maxY - minY};
    out.push_back(std::move(cmd));
}

} // namespace engine
