#pragma once
// A skeleton figure in the world: the shared skeleton player, drawn through the main camera at its
// object's transform in its sorting order (its figure's sprites, see SkeletonBase, at 100 figure units
// to a world unit, as board art), tinted by a colour.
#include "platform/core/Component.h"
#include "platform/anim/SkeletonBase.h"
#include "platform/tween/TweenTargets.h"
#include "platform/render/WorldDrawable.h"

namespace engine {

class SkeletonAnimation : public Component, public SkeletonBase, public WorldDrawable, public IColored, public IAlpha {
public:
    static constexpr float kFigureUnitsPerWorldUnit = 100;

    SkeletonAnimation() : SkeletonBase(this), WorldDrawable(this) {}

    void SetSortingOrder(int order) { sortingOrder_ = order; }
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    float alpha() const override { return color_.a; }
    void SetAlpha(float a) override { color_.a = a; }

    // Drawing.
    int sortingOrder() const override { return sortingOrder_; }
    float drawDepth() const override;
    bool ShouldDraw() const override { return Showing(); }
    void AppendDrawCommands(const Camera& camera, std::vector<DrawCommand>& out) const override;
    // In a canvas: 100 figure units to a canvas unit of its transform's scale.
    void AppendCanvasCommands(std::vector<DrawCommand>& out) const override;

private:
    int sortingOrder_ = 0;
    Color color_ = Color::White();
};

} // namespace engine
