/*
 * Flattens each canvas layer's object tree, depth first, into a list of UI elements that carry the
 * alpha, clip and raycast state inherited from above. Collect returns that list for all layers,
 * while AppendUi turns it into draw commands one layer at a time and weaves in world drawables at
 * their place in the hierarchy. The inherited state goes down by value in a Context, so one
 * sibling cannot change what another gets. Both entry points run Canvas::ForceUpdateCanvases
 * first, because the clip and cull tests read the rectangles stored by the layout pass.
 */
#include "platform/ui/CanvasRenderer.h"

#include <algorithm>
#include <typeinfo>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/WorldDrawable.h"

namespace engine {

namespace {
// What the hierarchy above an object adds to it.
struct Context {
    float alpha = 1;
    bool blocks = true;
    PixelRect clip;
    // Kept apart from clip because an empty clip has w = 0, which reads as "not clipped"; without
    // this flag, everything below an empty mask would show in full.
    bool culled = false;
};

// The UI parts of one object, found in one pass over its components (this runs for every UI object in
// every frame, so each component is cast as few times as possible).
struct Parts {
    RectTransform* rect = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<const WorldDrawable*> figures;  // world drawables drawn in the canvas's order
    bool mask = false, maskHidesGraphic = false, overrideCanvas = false;
};

Parts PartsOf(const GameObject& g, bool withFigures = false) {
    Parts p;
    for (auto& owned : g.components()) {
        Component* c = owned.get();
        if (c->IsDestroyPending()) continue;
        // Comes before the enabled test, so a disabled rectangle still counts. The exact type
        // compare is cheaper than a cast, but it does not match a class derived from
        // RectTransform.
        if (typeid(*c) == typeid(RectTransform)) {
            if (!p.rect) p.rect = static_cast<RectTransform*>(c);
            continue;
        }
        if (!c->enabled()) continue;
        if (auto* gr = dynamic_cast<Graphic*>(c)) {
            p.graphics.push_back(gr);
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            p.groups.push_back(group);
        } else if (auto* m = dynamic_cast<Mask*>(c)) {
            p.mask = true;
            // With several masks on one object, a single one that hides the graphic is enough.
            p.maskHidesGraphic = p.maskHidesGraphic || !m->showMaskGraphic();
        } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
            p.overrideCanvas = p.overrideCanvas || cv->overrideSorting();
        } else if (withFigures) {
            if (auto* d = dynamic_cast<const WorldDrawable*>(c); d && d->drawsInCanvas() && d->ShouldDraw())
                p.figures.push_back(d);
        }
    }
    return p;
}

// Group alphas multiply: 0.5 above and 0.5 here give 0.25, or 0.5 if this group ignores its
// parents. Ignoring parents resets alpha and raycasts only; the mask clip stays.
void ApplyGroups(const Parts& parts, Context& ctx) {
    for (auto* group : parts.groups) {
        if (group->ignoreParentGroups()) {
            ctx.alpha = 1;
            ctx.blocks = true;
        }
        ctx.alpha *= group->alpha();
        ctx.blocks = ctx.blocks && group->blocksRaycasts();
    }
}

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool Overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void ApplyMask(const Parts& parts, Context& ctx) {
    if (!parts.mask || !parts.rect) return;
    PixelRect r = parts.rect->LaidOutScreenRect();
    // Nested masks intersect: a clip over x 0 to 100 and a mask over x 60 to 160 leave x 60 with w
    // 40.
    if (ctx.clip.w > 0) {
        float x0 = std::max(r.x, ctx.clip.x), y0 = std::max(r.y, ctx.clip.y);
        float x1 = std::min(r.x + r.w, ctx.clip.x + ctx.clip.w), y1 = std::min(r.y + r.h, ctx.clip.y + ctx.clip.h);
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    // Masks that do not meet give a zero or negative size. A deeper mask may set a clip again, but
    // nothing resets culled, so the whole subtree stays hidden.
    if (r.w <= 0 || r.h <= 0) {
        ctx.culled = true;
        r = {0, 0, 0, 0};
    }
    ctx.clip = r;
}

// The context a canvas layer starts with: groups and masks of the objects above it.
Context AncestorContext(const GameObject& g) {
    std::vector<const GameObject*> above;
    for (const GameObject* p = g.parent(); p; p = p->parent()) above.push_back(p);
    Context ctx;
    // Goes from the top down, because a group that ignores its parents discards only what was
    // applied before it. The object g itself is left out, as Walk applies its parts.
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        Parts parts = PartsOf(**it);
        ApplyGroups(parts, ctx);
        ApplyMask(parts, ctx);
    }
    return ctx;
}

// In-canvas world drawables, each after the UI elements collected before it (hierarchy order).
struct Figure {
    const WorldDrawable* drawable = nullptr;
    // Length of the element list when this was found: 2 means it is painted after elements 0 and
    // 1.
    size_t afterElements = 0;
    float alpha = 1;
    PixelRect clip;
};

void Walk(const GameObject& g, Context ctx, const GameObject& layerRoot, std::vector<UiElement>& out,
          std::vector<Figure>* figures = nullptr) {
    if (!g.activeInHierarchy()) return;
    Parts parts = PartsOf(g, figures != nullptr);
    // The layer's own root is exempt, or a layer with overrideSorting would skip itself.
    if (&g != &layerRoot && parts.overrideCanvas) return;  // drawn as a layer of its own
    ApplyGroups(parts, ctx);
    if (!parts.graphics.empty()) {
        // Wholly outside the clip: neither drawn nor hit.
        bool outside = ctx.culled || (ctx.clip.w > 0 && parts.rect && !Overlaps(parts.rect->LaidOutScreenRect(), ctx.clip));
        for (auto* graphic : parts.graphics)
            out.push_back({graphic, ctx.alpha, ctx.clip, ctx.blocks, outside, !parts.maskHidesGraphic});
    }
    // Culled drawables are dropped here, while culled graphics stay in the list with a flag.
    if (figures && !ctx.culled)
        for (const WorldDrawable* d : parts.figures) figures->push_back({d, out.size(), ctx.alpha, ctx.clip});
    // Applied after the object's own graphics are recorded, so a mask clips its descendants and
    // not its own picture. Groups are applied before, so they do affect the object's own graphics.
    ApplyMask(parts, ctx);
    for (const GameObject* child : g.children()) Walk(*child, ctx, layerRoot, out, figures);
}
} // namespace

// Culled, hidden and fully transparent elements are in the result too, so callers must test the
// flags. World drawables are not, as no figure list is passed.
std::vector<UiElement> CanvasRenderer::Collect() {
    Canvas::ForceUpdateCanvases();
    std::vector<UiElement> out;
    for (Canvas* layer : Canvas::Layers()) {
        const GameObject& root = layer->gameObject();
        Walk(root, AncestorContext(root), root, out);
    }
    return out;
}

void CanvasRenderer::AppendUi(DrawList& list) {
    Canvas::ForceUpdateCanvases();
    std::vector<UiElement> elements;
    std::vector<Figure> figures;
    for (Canvas* layer : Canvas::Layers()) {
        const GameObject& root = layer->gameObject();
        elements.clear();
        figures.clear();
        Walk(root, AncestorContext(root), root, elements, &figures);
        list.StartLayer();
        size_t nextFigure = 0;
        // Walk records figures with afterElements in rising order, so one cursor that only moves
        // forward is enough. A figure with afterElements 2 is appended just before element 2.
        auto appendFiguresUpTo = [&](size_t elementCount) {
            for (; nextFigure < figures.size() && figures[nextFigure].afterElements <= elementCount; ++nextFigure) {
                const Figure& f = figures[nextFigure];
                if (f.alpha <= 0) continue;
                const size_t first = list.commands.size();
                f.drawable->AppendCanvasCommands(list.commands);
                // Only the commands this drawable has just appended are changed. They get the
                // group alpha, and the mask clip if there is one; otherwise the drawable's own
                // clip stays.
                for (size_t i = first; i < list.commands.size(); ++i) {
                    list.commands[i].color.a *= f.alpha;
                    if (f.clip.w > 0) list.commands[i].clip = f.clip;
                }
            }
        };
        for (size_t i = 0; i < elements.size(); ++i) {
            // Must come before the skip tests below, so a hidden element does not hold back the
            // figures that precede it.
            appendFiguresUpTo(i);
            const UiElement& e = elements[i];
            if (!e.drawn || e.culled) continue;
            if (e.graphic->color().a * e.alpha <= 0) continue;  // fully transparent: nothing to paint
            e.graphic->AppendDraw(list.commands, {e.alpha, e.clip});
        }
        // Picks up figures behind the last element, and those of a layer without any elements.
        appendFiguresUpTo(elements.size());
    }
}

} // namespace engine
