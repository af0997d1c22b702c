/*
 * Answers point queries by walking every registered collider, keeping those that are queryable, on
 * the mask and under the point, and ranking them by one shared ordering. The single-hit query
 * tracks the best hit as it goes, so it needs no list or sort.
 */
#include "platform/render/Physics2D.h"

#include <algorithm>

#include "platform/render/Collider2D.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

namespace {
// A layer outside 0 to 31 is on no mask, not even -1, and the range check keeps the shift defined.
// Layer 5 with mask 32 gives (32 >> 5) & 1 = 1, a match.
bool OnMask(const Collider2D& c, int layerMask) {
    const int layer = c.gameObject().layer();
    return layer >= 0 && layer < 32 && ((unsigned(layerMask) >> unsigned(layer)) & 1u);
}
int SortingOrderOf(const Collider2D& c) {
    const auto* r = c.gameObject().GetComponent<SpriteRenderer>();
    return r ? r->sortingOrder() : 0;
}
} // namespace

bool Physics2D::IsAbove(const Collider2D& a, const Collider2D& b) {
    const int oa = SortingOrderOf(a), ob = SortingOrderOf(b);
    if (oa != ob) return oa > ob;
    const float za = a.transform().position().z, zb = b.transform().position().z;
    if (za != zb) return za < zb;
    return a.sequence() > b.sequence();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 worldPoint, int layerMask) {
    std::vector<Collider2D*> hits;
    for (auto& [seq, c] : Collider2D::All())
        if (c->Queryable() && OnMask(*c, layerMask) && c->OverlapPoint(worldPoint)) hits.push_back(c);
    std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return IsAbove(*a, *b); });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 worldPoint, int layerMask) {
    Collider2D* top = nullptr;
    for (auto& [seq, c] : Collider2D::All())
        if (c->Queryable() && OnMask(*c, layerMask) && c->OverlapPoint(worldPoint) && (!top || IsAbove(*c, *top)))
            top = c;
    return top;
}

} // namespace engine
