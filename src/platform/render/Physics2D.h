#pragma once
// Point queries on the 2D colliders. A layer mask holds one bit per object layer (1 << layer); -1 takes
// every layer. Topmost rule: the collider whose object is drawn last wins - the higher sorting order of
// the object's SpriteRenderer (0 for an object without one), then the nearer depth (smaller z), then
// the later created collider.
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    // The topmost collider containing the point on a layer of the mask, or none.
    static Collider2D* OverlapPoint(Vec2 worldPoint, int layerMask = kAllLayers);
    // Every collider containing the point on a layer of the mask, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint, int layerMask = kAllLayers);
    // True when `a` lies above `b` by the topmost rule.
    static bool IsAbove(const Collider2D& a, const Collider2D& b);
};

} // namespace engine
