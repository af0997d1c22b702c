/*
 * Takes the rectangle, tint and clip from MakeCommand and adds the sprite, the fill and an
 * optional aspect fit. The fit changes only the command, not the laid-out rectangle, so hits still
 * use the full area.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (sprite_) rectTransform().SetSize(sprite_->sizePixels);
}

void Image::AppendDraw(std::vector<DrawCommand>& out, const UiDrawState& state) {
    DrawCommand cmd = MakeCommand(state);
    cmd.kind = DrawKind::Sprite;
    cmd.sprite = sprite_;
    cmd.fill = fillMethod_;
    // Without a fill method the stored amount is ignored, but kept for when a method is set.
    cmd.fillAmount = fillMethod_ == FillMethod::None ? 1.0f : fillAmount_;
    cmd.fillOrigin = fillOrigin_;
    cmd.fillClockwise = fillClockwise_;
    if (preserveAspect_ && sprite_ && sprite_->sizePixels.x > 0 && sprite_->sizePixels.y > 0 && cmd.rect.h > 0) {
        // Fit the sprite's aspect inside the rectangle, aligned by the pivot.
        const float aspect = sprite_->sizePixels.x / sprite_->sizePixels.y;
        PixelRect r = cmd.rect;
        float w = r.w, h = r.h;
        // A square sprite in a 200 by 100 rectangle has 2 > 1, so the height stays and the width
        // becomes 100. With the pivot at 0.5 the picture then starts 50 pixels further right,
        // since the pivot point stays in place.
        if (w / h > aspect) w = h * aspect;
        else h = w / aspect;
        const float px = r.x + r.w * cmd.pivot.x, py = r.y + r.h * cmd.pivot.y;
        cmd.rect = {px - w * cmd.pivot.x, py - h * cmd.pivot.y, w, h};
    }
    out.push_back(std::move(cmd));
}

} // namespace engine
