/*
 * Keeps a registry of enabled canvases and uses it to order them and fit them to the window.
 * Enabling and disabling maintain the registry, and the static calls walk it, skipping dead or
 * inactive entries. A layout pass sizes each root canvas first, then places the rects below it
 * from parent to child. Root status, sorting order and scale are worked out from the ancestors on
 * each call, so they follow changes in the hierarchy.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Screen.h"

namespace engine {

namespace {
// Enabled canvases, in the order they were enabled.
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> list;
    return list;
}

Canvas* EnabledCanvasOn(const GameObject* g) {
    Canvas* first = g->GetComponent<Canvas>();
    // An object may carry several canvases. The scan below is needed only when the first one is
    // disabled and another might be active.
    if (!first || first->IsActiveAndEnabled()) return first;
    for (auto& c : g->components())
        if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->IsActiveAndEnabled() && !cv->IsDestroyPending()) return cv;
    return nullptr;
}

// Sibling indices from the scene root down to g: compares objects in hierarchy (drawing) order.
std::vector<int> HierarchyPath(const GameObject* g) {
    std::vector<int> path;
    for (; g; g = g->parent()) path.push_back(g->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

void LayoutChildren(GameObject* g, const UiRect& rect) {
    for (GameObject* child : g->children()) {
        // Skipping an inactive child skips its whole subtree, which keeps its earlier layout.
        if (!child->activeInHierarchy()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) {
            // The child is placed before the recursion because its own children are laid out
            // against the resulting rect.
            rt->Place(rect);
            LayoutChildren(child, rt->laidOutRect());
        } else {
            LayoutChildren(child, UiRect{});
        }
    }
}
} // namespace

// ---- Lifecycle

void Canvas::Awake() { RectTransform::Ensure(gameObject()); }

void Canvas::OnEnable() {
    auto& reg = Registry();
    std::erase_if(reg, [](const Ref<Canvas>& r) { return !r; });
    // The search keeps a canvas from being listed twice.
    if (std::find(reg.begin(), reg.end(), Ref<Canvas>(this)) == reg.end()) reg.emplace_back(this);
    EventSystem::Install();
}

void Canvas::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<Canvas>& r) { return !r || r.TryGet() == this; });
}

// ---- Hierarchy

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject().parent(); g; g = g->parent())
        if (EnabledCanvasOn(g)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Does not stop at the first canvas found: the last match is the outermost one.
    for (GameObject* g = gameObject().parent(); g; g = g->parent())
        if (Canvas* c = EnabledCanvasOn(g)) root = c;
    return root;
}

int Canvas::effectiveSortingOrder() {
    // A nested canvas without override asks its nearest enabled ancestor, which may ask its own.
    // Under a root of order 5, a nested canvas set to 9 still yields 5.
    if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
    for (GameObject* g = gameObject().parent(); g; g = g->parent())
        if (Canvas* c = EnabledCanvasOn(g)) return c->effectiveSortingOrder();
    return sortingOrder_;
}

float Canvas::scaleFactor() {
    Canvas* root = rootCanvas();
    auto* scaler = root->GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ScaleFactor() : 1.0f;
    // Callers divide by this factor, so zero or a negative value becomes 1.
    return s > 0 ? s : 1.0f;
}

Vec2 Canvas::sizeUnits() {
    float s = scaleFactor();
    return {float(Screen::width()) / s, float(Screen::height()) / s};
}

void Canvas::DriveRoot() {
    const float s = scaleFactor();
    const float w = float(Screen::width()), h = float(Screen::height());
    // For a 1920 by 1080 window at scale 2, the rect is 960 by 540 units, centred at (960, 540)
    // and scaled back up by 2 to cover the window.
    RectTransform::Ensure(gameObject()).DriveAsRoot({w / s, h / s});
    Transform& t = transform();
    if (!gameObject().parent()) {
        t.SetLocalPosition({w * 0.5f, h * 0.5f, t.localPosition().z});
        t.SetLocalScale({s, s, 1});
        t.SetLocalRotationZ(0);
        return;
    }
    // Under a plain object: keep the window mapping whatever that object's transform is.
    t.SetRotationZ(0);
    t.SetPosition({w * 0.5f, h * 0.5f, t.position().z});
    // Dividing by the parent's scale cancels it: a factor of 2 under a parent scaled by 4 gives
    // 0.5. An axis scaled to zero cannot be cancelled and takes the plain factor.
    Vec3 ps = t.parent()->lossyScale();
    t.SetLocalScale({ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, 1});
}

// ---- All canvases

std::vector<Canvas*> Canvas::Layers() {
    struct Entry {
        Canvas* c;
        int order;
        std::vector<int> path;
    };
    std::vector<Entry> entries;
    for (auto& r : Registry()) {
        Canvas* c = r.TryGet();
        if (!c || !c->IsActiveAndEnabled() || c->IsDestroyPending()) continue;
        if (c->isRootCanvas() || c->overrideSorting_)
            entries.push_back({c, c->effectiveSortingOrder(), HierarchyPath(&c->gameObject())});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Paths compare element by element with a prefix first, so on equal orders {0, 2} precedes
        // its child {0, 2, 1}, which precedes {0, 3}.
        return a.order != b.order ? a.order < b.order : a.path < b.path;
    });
    std::vector<Canvas*> out;
    for (auto& e : entries) out.push_back(e.c);
    return out;
}

bool Canvas::AnyEnabled() {
    for (auto& r : Registry())
        if (Canvas* c = r.TryGet(); c && c->IsActiveAndEnabled()) return true;
    return false;
}

void Canvas::ForceUpdateCanvases() {
    // Walks a copy, so a change to the registry during layout cannot invalidate the loop.
    std::vector<Ref<Canvas>> list = Registry();
    for (auto& r : list) {
        Canvas* c = r.TryGet();
        if (!c || !c->IsActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->DriveRoot();
        // DriveRoot has ensured the RectTransform read here. Nested canvases are reached by the
        // recursion, so only roots start a pass.
        LayoutChildren(&c->gameObject(), c->GetComponent<RectTransform>()->laidOutRect());
    }
}

// Flips y about the window height: at 1080, y 100 becomes 980. WorldToWindow applies the same flip
// and drops z.
Vec3 Canvas::WindowToWorld(Vec2 p) { return {p.x, float(Screen::height()) - p.y, 0}; }
Vec2 Canvas::WorldToWindow(Vec3 w) { return {w.x, float(Screen::height()) - w.y}; }

} // namespace engine
