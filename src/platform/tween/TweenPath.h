#pragma once
// A path for move-along-path tweens: a start point and waypoints joined by straight lines or by a
// Catmull-Rom curve that passes through every point. Progress along it is by length, so the speed is
// even; a curve's length is measured from `resolution` samples per segment (fewer samples make the
// speed follow the curve's own parameter more closely, as a coarse path does).
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };
// Full3D measures lengths in x, y and z; TopDown2D measures them in x and y only (a path drawn on the
// board plane, whatever its depths). Both move the object in all three axes through the points.
enum class PathMode { Full3D, TopDown2D };

class TweenPath {
public:
    TweenPath() = default;
    // `points` holds the start first, then the waypoints.
    TweenPath(std::vector<Vec3> points, PathType type, PathMode mode, int resolution);

    // The point at a share of the path's length (0 = start, 1 = last point; clamped).
    Vec3 Evaluate(float progress) const;
    // The share of the length at which the path reaches point `index` (0 = the start).
    float ProgressAtPoint(int index) const;
    float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    const std::vector<Vec3>& points() const { return points_; }

private:
    Vec3 OnSegment(int segment, float u) const;
    float Distance(Vec3 a, Vec3 b) const;

    std::vector<Vec3> points_;
    PathType type_ = PathType::CatmullRom;
    PathMode mode_ = PathMode::Full3D;
    int samples_ = 1;                // samples per segment
    std::vector<float> cumulative_;  // length up to each sample, segments * samples_ + 1 entries
};

} // namespace engine
