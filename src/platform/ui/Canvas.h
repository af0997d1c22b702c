#pragma once
// A surface the UI is drawn on. A canvas with no canvas above it is a root canvas: a screen overlay
// covering the window, drawn after the world, in canvas units scaled to the window by its canvas
// scaler. A canvas inside another one is drawn inline with its parent, unless it overrides the sorting:
// then it is drawn as a layer of its own, placed by its sorting order among the other layers.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class GameObject;

class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The sorting order this canvas draws with (a nested canvas without override uses its parent's).
    int effectiveSortingOrder();
    // Canvas units to window pixels (from the root canvas's scaler; 1 without one).
    float scaleFactor();
    // Size of a root canvas in canvas units: the window divided by the scale factor.
    Vec2 sizeUnits();
    // Sizes and places a root canvas over the window (done by every layout pass).
    void DriveRoot();

    // Every canvas layer (root canvases and nested canvases that override sorting), in drawing order:
    // by sorting order, then by hierarchy order.
    static std::vector<Canvas*> Layers();
    static bool AnyEnabled();
    // Brings the layout of every enabled canvas up to date now.
    static void ForceUpdateCanvases();

    // Window pixels (y down) and world space of the UI (window pixels, y up).
    static Vec3 WindowToWorld(Vec2 windowPixels);
    static Vec2 WorldToWindow(Vec3 world);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

} // namespace engine
