/*
 * Turns anchors, pivot, size delta and anchored position into a local Transform position and a
 * stored rectangle around the pivot. A setter changes its value, clears placed_ and calls
 * Relayout, which leads to Place or, for a root canvas, to the canvas itself. Place remembers
 * where it put the object, so a later move made directly on the Transform is noticed and read back
 * as an anchored position. Of the screen queries, only LaidOutScreenRect trusts the stored
 * rectangle; the others first redo the layout from the top down.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
// 0 stands for having no parent.
int64_t ParentId(const GameObject& go) { return go.parent() ? go.parent()->id() : 0; }
// The canvas that drives this object as a root canvas, or none.
Canvas* DrivingCanvas(const GameObject& go) {
    Canvas* c = go.GetComponent<Canvas>();
    return c && c->IsActiveAndEnabled() && c->isRootCanvas() ? c : nullptr;
}
} // namespace

RectTransform& RectTransform::Ensure(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    return *go.AddComponent<RectTransform>();
}

// ---- Layout values

bool RectTransform::MovedFromOutside() const {
    // Before the first placement, and after a setter has cleared placed_, the stored anchored
    // position counts and not the Transform. A change of z alone is no move.
    if (!placed_) return false;
    Vec3 l = transform().localPosition();
    return l.x != lastLocal_.x || l.y != lastLocal_.y;
}

Vec2 RectTransform::anchoredPosition() const {
    if (!MovedFromOutside()) return anchoredPosition_;
    Vec3 l = transform().localPosition();
    // Moved under a new parent while keeping its world place: read it in the new parent's rectangle.
    Vec2 ref = ParentId(gameObject()) == lastParentId_ ? anchorRef_ : AnchorReference(ParentRect());
    // With the anchor reference at x 100, an object moved to local x 130 reads as anchored x 30.
    return {l.x - ref.x, l.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchoredPosition_ = p;
    // Makes Place use the new value; otherwise an earlier outside move would be read back over it.
    placed_ = false;
    Relayout();
}

void RectTransform::SetSizeDelta(Vec2 s) {
    // Must come before placed_ is cleared, or a move made directly on the Transform would be lost.
    // The other setters that keep the position do the same.
    anchoredPosition_ = anchoredPosition();
    placed_ = false;
    sizeDelta_ = s;
    Relayout();
}

void RectTransform::SetPivot(Vec2 p) {
    anchoredPosition_ = anchoredPosition();
    placed_ = false;
    pivot_ = p;
    Relayout();
}

void RectTransform::SetAnchorMin(Vec2 a) { SetAnchors(a, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 a) { SetAnchors(anchorMin_, a); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchoredPosition_ = anchoredPosition();
    placed_ = false;
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout();
}

Vec2 RectTransform::offsetMin() const {
    Vec2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    Vec2 ap = anchoredPosition();
    // Moves the lower left corner and keeps the upper right one. With size 100, pivot 0.5 and
    // position 0, changing the offset from -50 to -30 gives size 80 and position 10, so the far
    // edge stays at 50.
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ = ap + Mul(offset, {1 - pivot_.x, 1 - pivot_.y});
    placed_ = false;
    Relayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    Vec2 ap = anchoredPosition();
    sizeDelta_ = sizeDelta_ + offset;
    // Here the lower left corner stays, so the pivot point shifts by its own share: from 50 to 70
    // with pivot 0.5 gives size 120 and position 10.
    anchoredPosition_ = ap + Mul(offset, pivot_);
    placed_ = false;
    Relayout();
}

void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin({left, bottom});
    // Negated because offsets grow to the right and upward, while the arguments are insets: a
    // right inset of 10 is an offset of -10.
    SetOffsetMax({-right, -top});
}

// ---- Rectangles

UiRect RectTransform::ParentRect() const {
    GameObject* parent = gameObject().parent();
    if (!parent) return {};
    auto* prt = parent->GetComponent<RectTransform>();
    // rect() asks its own parent in turn, so this is worked out afresh up to the root canvas and
    // does not depend on laidOut_.
    return prt ? prt->rect() : UiRect{};
}

Vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
    // The point that anchored positions are measured from: the pivot's place between the two
    // anchors. A parent from -100 with size 200, anchors 0 and 1 and pivot 0.5 gives -100 + 200 *
    // 0.5 = 0.
    return parentRect.min + Mul(parentRect.size, Lerp(anchorMin_, anchorMax_, pivot_));
}

UiRect RectTransform::RectIn(const UiRect& parentRect) const {
    // The size delta is added to the span between the anchors: in a parent 200 wide, anchors 0.25
    // and 0.75 and delta 20 give 120. With equal anchors the delta is the size.
    Vec2 size = Mul(parentRect.size, anchorMax_ - anchorMin_) + sizeDelta_;
    return {{-size.x * pivot_.x, -size.y * pivot_.y}, size};
}

UiRect RectTransform::rect() const {
    if (Canvas* c = DrivingCanvas(gameObject())) {
        Vec2 s = c->sizeUnits();
        return {{-s.x * 0.5f, -s.y * 0.5f}, s};
    }
    return RectIn(ParentRect());
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 parentSize = ParentRect().size;
    // Reverses the sum in RectIn: size 150 in a parent 200 wide with anchors 0 and 1 needs a delta
    // of -50.
    SetSizeDelta(size - Mul(parentSize, anchorMax_ - anchorMin_));
}

// ---- Placement

void RectTransform::Place(const UiRect& parentRect) {
    // Placed in this parent rectangle already, and neither its values nor its Transform changed since.
    if (placed_ && !MovedFromOutside() && parentRect.min.x == lastParentRect_.min.x && parentRect.min.y == lastParentRect_.min.y &&
        parentRect.size.x == lastParentRect_.size.x && parentRect.size.y == lastParentRect_.size.y &&
        ParentId(gameObject()) == lastParentId_)
        return;
    Vec2 ap = anchoredPosition_;
    // Takes over an outside move as the new anchored position, so the object stays where it was
    // put instead of jumping back. Under a new parent the position is measured from that parent's
    // reference.
    if (MovedFromOutside()) {
        Vec3 l = transform().localPosition();
        Vec2 ref = ParentId(gameObject()) == lastParentId_ ? anchorRef_ : AnchorReference(parentRect);
        ap = {l.x - ref.x, l.y - ref.y};
    }
    anchoredPosition_ = ap;
    Vec2 ref = AnchorReference(parentRect);
    // Read first to keep z, as the layout sets only x and y.
    Vec3 l = transform().localPosition();
    l.x = ref.x + ap.x;
    l.y = ref.y + ap.y;
    transform().SetLocalPosition(l);
    // These records are what MovedFromOutside and the early return above compare with, so they
    // must match the position just written.
    anchorRef_ = ref;
    lastLocal_ = {l.x, l.y};
    lastParentId_ = ParentId(gameObject());
    placed_ = true;
    lastParentRect_ = parentRect;
    laidOut_ = RectIn(parentRect);
}

// Overwrites the object's own layout values with a centred rectangle and leaves the Transform
// alone. With placed_ cleared, the next Place does a full layout if the canvas stops driving this
// object.
void RectTransform::DriveAsRoot(Vec2 sizeUnits) {
    pivot_ = {0.5f, 0.5f};
    anchorMin_ = anchorMax_ = {0.5f, 0.5f};
    sizeDelta_ = sizeUnits;
    anchoredPosition_ = {};
    placed_ = false;
    laidOut_ = {{-sizeUnits.x * 0.5f, -sizeUnits.y * 0.5f}, sizeUnits};
}

void RectTransform::Relayout() {
    if (Canvas* c = DrivingCanvas(gameObject())) {
        c->DriveRoot();
        return;
    }
    Place(ParentRect());
}

void RectTransform::UpdateLayoutChain() {
    std::vector<RectTransform*> chain;
    for (GameObject* g = &gameObject(); g; g = g->parent()) {
        auto* rt = g->GetComponent<RectTransform>();
        if (!rt) break;
        chain.push_back(rt);
        // Nothing above a driving canvas affects the layout below it, so the chain ends here, as
        // it does at an ancestor without a rectangle.
        if (DrivingCanvas(*g)) break;
    }
    // Runs from the outermost to this object, so everything above is in place before its corners
    // are read.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Relayout();
}

// ---- Screen queries

void RectTransform::WorldCorners(Vec3 out[4]) {
    UpdateLayoutChain();
    const UiRect& r = laidOut_;
    const Transform& t = transform();
    // Corner order: lower left, upper left, upper right, lower right in local space.
    out[0] = t.TransformPoint({r.min.x, r.min.y, 0});
    out[1] = t.TransformPoint({r.min.x, r.max().y, 0});
    out[2] = t.TransformPoint({r.max().x, r.max().y, 0});
    out[3] = t.TransformPoint({r.max().x, r.min.y, 0});
}

PixelRect RectTransform::ScreenRect() {
    UpdateLayoutChain();
    return LaidOutScreenRect();
}

PixelRect RectTransform::LaidOutScreenRect() const {
    const UiRect& r = laidOut_;
    const Transform& t = transform();
    const Vec3 corners[4] = {t.TransformPoint({r.min.x, r.min.y, 0}), t.TransformPoint({r.min.x, r.max().y, 0}),
                             t.TransformPoint({r.max().x, r.max().y, 0}), t.TransformPoint({r.max().x, r.min.y, 0})};
    // Gives the upright bounds of the four corners, so a rotated element gets a larger box: a 100
    // by 100 square turned by 45 degrees gives about 141 by 141.
    Vec2 lo = Canvas::WorldToWindow(corners[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = Canvas::WorldToWindow(corners[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 windowPixels) {
    UpdateLayoutChain();
    // Tests the rotated rectangle itself, which is stricter than testing against the bounds from
    // ScreenRect.
    Vec3 local = transform().InverseTransformPoint(Canvas::WindowToWorld(windowPixels));
    return laidOut_.Contains({local.x, local.y});
}

} // namespace engine
