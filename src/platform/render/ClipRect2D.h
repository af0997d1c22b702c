#pragma once
// Clips the world drawing of its object and of everything below it to a rectangle in world units, as
// seen through the camera: what lies outside is not drawn (a piece entering a board from above shows
// only once it is over the board). Only the drawing is clipped; colliders and positions are not. With
// several in one line of parents, the nearest one counts.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

class Camera;

class ClipRect2D : public Component {
public:
    ClipRect2D();
    ~ClipRect2D() override;

    // The corners in world units (x and y; z is ignored).
    void SetWorldRect(Vec2 min, Vec2 max) {
        min_ = min;
        max_ = max;
    }
    Vec2 worldMin() const { return min_; }
    Vec2 worldMax() const { return max_; }

    // The rectangle in window pixels through the camera, cut to the window.
    PixelRect ScreenRect(const Camera& camera) const;

    // True while any clip exists: the renderer looks for one only then.
    static bool AnyLive() { return live_ > 0; }

private:
    Vec2 min_{0, 0}, max_{0, 0};
    static inline int live_ = 0;
};

} // namespace engine
