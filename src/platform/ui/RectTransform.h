#pragma once
// The layout rectangle of a UI object: anchors in the parent's rectangle, a pivot, a size and a position
// of the pivot relative to the anchors.
//
// How it relates to the object's Transform: the Transform stays the one truth for position, scale and
// rotation, so world/local positions, parenting and tweens of the local position all keep working.
// The rect transform writes the Transform's local x and y as
//     localPosition = anchorReference + anchoredPosition
// where anchorReference is the point of the parent's rectangle (in the parent's local space, whose
// origin is the parent's pivot) found by lerping between the anchors by the pivot. When something else
// moves the Transform (a tween of the local position, SetPosition), the anchored position follows: it
// is read back as localPosition - anchorReference. When the parent's rectangle changes (another screen
// size, a new size of the parent), the anchored position is kept and the local position moves.
// Local z, rotation and scale are never touched.
//
// Units: canvas units. A root canvas maps its units to window pixels (y up in world space) through its
// Transform: position = window centre, scale = the canvas scale factor. Layout is refreshed every frame
// by the UI event pass and the UI drawing pass; Canvas::ForceUpdateCanvases() refreshes it at once.
#include "platform/core/Component.h"
#include "platform/render/DrawList.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenTargets.h"

namespace engine {

class GameObject;

// A rectangle in a local space: min corner and size (y up).
struct UiRect {
    Vec2 min;
    Vec2 size;
    Vec2 max() const { return {min.x + size.x, min.y + size.y}; }
    Vec2 center() const { return {min.x + size.x * 0.5f, min.y + size.y * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y; }
};

class RectTransform : public Component, public IAnchoredPosition {
public:
    // The rect transform of an object, added when it has none.
    static RectTransform& Ensure(GameObject& go);

    // Layout values.
    Vec2 anchoredPosition() const override;
    void SetAnchoredPosition(Vec2 p) override;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p);
    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 a);
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 a);
    void SetAnchors(Vec2 min, Vec2 max);
    // Edges relative to the anchor rectangle (for stretched anchors: margins, max edges negative inwards).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Convenience: stretch over the whole parent with the given margins (left, bottom, right, top).
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in this object's local space (origin at the pivot), from the current layout.
    UiRect rect() const;
    Vec2 size() const { return rect().size; }
    // Sets sizeDelta so that the rectangle gets this size with the present anchors.
    void SetSize(Vec2 size);
    // The axis-aligned rectangle covered on screen, in window pixels (y down); brings the layout of this
    // object and its parents up to date first.
    PixelRect ScreenRect();
    // The same from the last layout pass, without updating anything (drawing, masks, hit tests).
    PixelRect LaidOutScreenRect() const;
    // The four corners in world space (canvas root world = window pixels, y up): bl, tl, tr, br.
    void WorldCorners(Vec3 out[4]);
    // Whether a window-pixel point lies inside the rectangle (rotation and scale included).
    bool ContainsScreenPoint(Vec2 windowPixels);
    // Places this object and its parents from the top (the layout pass does every object each frame).
    void UpdateLayoutChain();

    // Layout pass (Canvas): places this object in a parent rectangle given in the parent's local space,
    // and remembers the resulting own rectangle for drawing and hit tests.
    void Place(const UiRect& parentRect);
    // Root canvases drive their rect transform: size in canvas units, placed by the canvas itself.
    void DriveAsRoot(Vec2 sizeUnits);
    const UiRect& laidOutRect() const { return laidOut_; }

private:
    UiRect ParentRect() const;
    UiRect RectIn(const UiRect& parentRect) const;
    Vec2 AnchorReference(const UiRect& parentRect) const;
    void Relayout();
    bool MovedFromOutside() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchoredPosition_{};
    // Book-keeping of the last placement, to notice moves made through the Transform.
    bool placed_ = false;
    Vec2 anchorRef_{};
    Vec2 lastLocal_{};
    int64_t lastParentId_ = 0;
    UiRect lastParentRect_{};
    UiRect laidOut_{{-50, -50}, {100, 100}};
};

} // namespace engine
