#pragma once
// Turns the UI canvases into draw commands, after the world: canvas layers by sorting order, then
// each layer's elements in hierarchy order (parents before children, earlier siblings first, so later
// siblings are on top); a world drawable that draws in its canvas takes its place among them.
// Rectangles are in window pixels with the canvas scale applied, colours carry the canvas-group
// alpha, masks give clip rectangles. Also the element list the pointer raycast uses.
#include <vector>

#include "platform/render/DrawList.h"

namespace engine {

class Graphic;

// One UI element in drawing order, with what the hierarchy above it adds.
struct UiElement {
    Graphic* graphic = nullptr;
    float alpha = 1;              // canvas-group alpha above it
    PixelRect clip;               // window pixels; w <= 0 = not clipped
    bool blocksRaycasts = true;   // no canvas group above turns raycasts off
    bool culled = false;          // wholly outside its masks
    bool drawn = true;            // false for a mask's own graphic that is not shown
};

class CanvasRenderer {
public:
    // Appends every visible UI element to the list (after whatever it holds already).
    static void AppendUi(DrawList& list);
    // Every active, enabled UI element in drawing order; brings the layout up to date first.
    static std::vector<UiElement> Collect();
};

} // namespace engine
