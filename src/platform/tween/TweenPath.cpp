/*
 * Measures a path once, when it is built, and then maps a share of its length to a point. The
 * constructor samples each segment through OnSegment and keeps the running lengths in cumulative_;
 * Evaluate searches that table and calls OnSegment again, while ProgressAtPoint reads it directly.
 * The table only makes sense together with samples_, since entry s * samples_ is the length at
 * point s. With fewer than two points the table stays empty and the lookups return early.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {
// Uniform Catmull-Rom through p1 (u = 0) and p2 (u = 1), shaped by p0 and p3.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (-a + 3 * b - 3 * c + d) * u3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}
} // namespace

TweenPath::TweenPath(std::vector<Vec3> points, PathType type, PathMode mode, int resolution)
    : points_(std::move(points)), type_(type), mode_(mode) {
    // On a straight segment length grows evenly with u, so one sample is enough. The minimum of 1
    // also keeps the divisions by samples_ valid. Three points at 10 samples per segment make 21
    // entries.
    samples_ = type_ == PathType::Linear ? 1 : std::max(1, resolution);
    const int segments = int(points_.size()) - 1;
    if (segments < 1) return;
    cumulative_.reserve(size_t(segments * samples_ + 1));
    cumulative_.push_back(0);
    Vec3 prev = points_[0];
    for (int s = 0; s < segments; ++s)
        for (int k = 1; k <= samples_; ++k) {
            Vec3 p = OnSegment(s, float(k) / float(samples_));
            cumulative_.push_back(cumulative_.back() + Distance(prev, p));
            prev = p;
        }
}

float TweenPath::Distance(Vec3 a, Vec3 b) const {
    if (mode_ == PathMode::TopDown2D) return (a.xy() - b.xy()).Length();
    return Vec3::Distance(a, b);
}

Vec3 TweenPath::OnSegment(int s, float u) const {
    const int last = int(points_.size()) - 1;
    if (u <= 0) return points_[size_t(s)];
    if (u >= 1) return points_[size_t(s + 1)];
    const Vec3 p1 = points_[size_t(s)], p2 = points_[size_t(s + 1)];
    if (type_ == PathType::Linear) return Vec3::Lerp(p1, p2, u);
    // The ends get mirrored control points, so the curve leaves the start and reaches the last point
    // heading along its first and last chords.
    const Vec3 p0 = s > 0 ? points_[size_t(s - 1)] : p1 * 2 - p2;
    const Vec3 p3 = s + 2 <= last ? points_[size_t(s + 2)] : p2 * 2 - p1;
    return CatmullRom(p0, p1, p2, p3, u);
}

Vec3 TweenPath::Evaluate(float progress) const {
    if (points_.empty()) return {};
    if (cumulative_.empty() || progress >= 1) return points_.back();
    const float total = cumulative_.back();
    // All measured lengths can be zero although the points differ, as with TopDown2D points that
    // differ only in z; the result then jumps from the first point to the last once progress
    // leaves 0.
    if (total <= 0) return progress <= 0 ? points_.front() : points_.back();
    if (progress <= 0) return points_.front();
    const float d = progress * total;
    // The sample interval [j, j + 1] holding distance d.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    // Linear points at x = 0, 1 and 4 make the table 0, 1, 4; progress 0.5 gives d = 2, j = 1, f =
    // 1/3, and so x = 2.
    size_t j = size_t(std::max<std::ptrdiff_t>(0, (it - cumulative_.begin()) - 1));
    if (j >= cumulative_.size() - 1) return points_.back();
    const float a = cumulative_[j], b = cumulative_[j + 1];
    const float f = b > a ? (d - a) / (b - a) : 0.0f;
    const int segment = int(j) / samples_;
    const float u = (float(int(j) % samples_) + f) / float(samples_);
    return OnSegment(segment, u);
}

float TweenPath::ProgressAtPoint(int index) const {
    if (cumulative_.empty() || index <= 0) return 0;
    const size_t sample = size_t(index) * size_t(samples_);
    // The last point and any index beyond it give exactly 1.
    if (sample >= cumulative_.size() - 1) return 1;
    const float total = cumulative_.back();
    return total > 0 ? cumulative_[sample] / total : 0.0f;
}

} // namespace engine
