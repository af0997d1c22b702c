#pragma once
// A UI picture: a sprite (or a plain rectangle without one) tinted by a colour, optionally drawn only
// in part by a fill (horizontal, vertical or radial), optionally keeping the sprite's aspect.
#include "platform/ui/Graphic.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenTargets.h"

namespace engine {

class Image : public Graphic, public IFillAmount {
public:
    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    // Sizes the rectangle to the sprite's size in pixels (canvas units).
    void SetNativeSize();

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const override { return fillAmount_; }
    void SetFillAmount(float amount) override;
    // Where the fill starts: 0 = left/bottom/top of a radial fill, as the backend reads it.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    void AppendDraw(std::vector<DrawCommand>& out, const UiDrawState& state) override;

private:
    SpriteRef sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

} // namespace engine
