#pragma once
// A polyline in the world through a list of points (world space by default, else the object's local
// space), with a width and a colour gradient along its length.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Gradient.h"
#include "platform/render/WorldDrawable.h"

namespace engine {

class LineRenderer : public Component, public WorldDrawable {
public:
    LineRenderer() : WorldDrawable(this) {}

    // Points.
    int positionCount() const { return int(positions_.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (set) or give the origin (get).
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    const std::vector<Vec3>& positions() const { return positions_; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    // The points in world space.
    std::vector<Vec3> WorldPositions() const;

    // Look.
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetWidth(float start, float end) { startWidth_ = start, endWidth_ = end; }
    const Gradient& colorGradient() const { return gradient_; }
    void SetColorGradient(Gradient g) { gradient_ = std::move(g); }
    void SetColors(Color start, Color end) { gradient_ = Gradient::Between(start, end); }
    // Colour at a fraction of the line's length (0 = first point, 1 = last).
    Color EvaluateColor(float t) const { return gradient_.Evaluate(t); }
    // Fraction of the length at each point (by index when the line has no length).
    std::vector<float> PointFractions() const;
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Drawing.
    int sortingOrder() const override { return sortingOrder_; }
    float drawDepth() const override;
    bool ShouldDraw() const override;
    void AppendDrawCommands(const Camera& camera, std::vector<DrawCommand>& out) const override;

private:
    std::vector<Vec3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Gradient gradient_;
    int sortingOrder_ = 0;
};

} // namespace engine
