#pragma once
// Draws one sprite in the world at its object's transform, tinted, in a sorting order; tweens can drive
// its colour and alpha. Without a sprite it draws nothing.
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenTargets.h"
#include "platform/render/WorldDrawable.h"

namespace engine {

class SpriteRenderer : public Component, public WorldDrawable, public IColored, public IAlpha {
public:
    SpriteRenderer() : WorldDrawable(this) {}

    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    float alpha() const override { return color_.a; }
    void SetAlpha(float a) override { color_.a = a; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The sprite's size in world units after the object's scale.
    Vec2 WorldSize() const;

    // Drawing.
    int sortingOrder() const override { return sortingOrder_; }
    float drawDepth() const override;
    bool ShouldDraw() const override;
    void AppendDrawCommands(const Camera& camera, std::vector<DrawCommand>& out) const override;

private:
    SpriteRef sprite_;
    Color color_ = Color::White();
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
