/*
 * Keeps live drawables in a map under ever-increasing numbers, so walking it gives creation order;
 * the constructor enters each one and the destructor removes it. The shared visibility and canvas
 * tests and the sprite quad builder also live here.
 */
#include "platform/render/WorldDrawable.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {
struct Registry {
    std::map<int64_t, WorldDrawable*> live;
    int64_t next = 1;
};
// Built on first use, so a drawable constructed during static initialisation still finds it ready.
Registry& R() {
    static Registry r;
    return r;
}
} // namespace

WorldDrawable::WorldDrawable(Component* self) : self_(self), sequence_(R().next++) { R().live[sequence_] = this; }

WorldDrawable::~WorldDrawable() { R().live.erase(sequence_); }

const std::map<int64_t, WorldDrawable*>& WorldDrawable::All() { return R().live; }

bool WorldDrawable::Showing() const {
    return self_->IsActiveAndEnabled() && !self_->IsDestroyPending() && !self_->gameObject().IsDestroyPending();
}

bool WorldDrawable::InCanvasNow() const {
    if (!drawInCanvas_) return false;
    const Canvas* canvas = self_->gameObject().GetComponentInParent<Canvas>();
    return canvas && canvas->IsActiveAndEnabled();
}

DrawCommand WorldDrawable::SpriteCommand(const Camera& camera, const Transform& at, const SpriteRef& sprite,
                                         Color color, bool flipX, bool flipY) {
    DrawCommand cmd;
    cmd.kind = DrawKind::Sprite;
    cmd.sprite = sprite;
    cmd.color = color;
    const Vec3 scale = at.lossyScale();
    // A requested flip and a negative scale cancel out: flipX at scale -1 draws unflipped. The
    // size below therefore uses the absolute scale.
    cmd.flipX = flipX != (scale.x < 0);
    cmd.flipY = flipY != (scale.y < 0);
    const float ppu = camera.PixelsPerUnit();
    const Vec2 units = sprite ? sprite->SizeUnits() : Vec2{1, 1};
    const float w = units.x * std::fabs(scale.x) * ppu, h = units.y * std::fabs(scale.y) * ppu;
    // Sprite pivots count from the bottom-left, command pivots from the top-left.
    Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // Changing the origin already turns y over, so a vertical flip turns it back: pivot y 0.2
    // becomes 0.8, or stays 0.2 when flipped.
    pivot = {cmd.flipX ? 1 - pivot.x : pivot.x, cmd.flipY ? pivot.y : 1 - pivot.y};
    const Vec3 screen = camera.WorldToScreenPoint(at.position());
    cmd.pivot = pivot;
    // Puts the pivot on the object's screen point: at x 300 with width 100 and pivot 0.5 the left
    // edge is 250.
    cmd.rect = {screen.x - pivot.x * w, screen.y - pivot.y * h, w, h};
    cmd.rotationDegrees = -at.rotationZ();
    return cmd;
}

} // namespace engine
