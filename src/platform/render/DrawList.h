#pragma once
// What one frame shows, as a flat list in drawing order: world sprites through the camera first
// (by sorting order, then depth), then the UI canvases by canvas order. Built from the scene by the
// render components each frame; the window backend only paints it, and tests can read it.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

// A rectangle in window pixels, y growing downwards.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

enum class DrawKind { Sprite, Text, Line };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign { Left, Center, Right };

struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    PixelRect rect;            // where the unrotated quad goes
    float rotationDegrees = 0; // clockwise on screen, about the pivot
    Vec2 pivot{0.5f, 0.5f};    // normalised inside rect, from the top-left
    Color color;               // tint, alpha already multiplied by canvas groups
    bool flipX = false, flipY = false;
    // Sprites.
    SpriteRef sprite;          // may be null: a plain coloured rectangle
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Texts: UTF-8 with colour tags already resolved into runs.
    struct Run {
        std::string text;
        Color color;
    };
    std::vector<Run> runs;
    float fontSizePixels = 24;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    // Lines: points in window pixels, per-point colours.
    std::vector<Vec2> points;
    std::vector<Color> pointColors;
    float lineWidth = 1;
    // Clip (masks); w <= 0 = none.
    PixelRect clip;
};

struct DrawList {
    Color clearColor{0.1f, 0.1f, 0.15f, 1};
    int widthPixels = 720, heightPixels = 1280;
    std::vector<DrawCommand> commands;
    // Where a drawing layer starts (a sorting order of the world, a canvas layer of the UI): indices
    // of commands, ascending. The window backend may keep what lies under a layer that changes less.
    std::vector<size_t> layerStarts;
    void Clear() {
        commands.clear();
        layerStarts.clear();
    }
    void StartLayer() {
        if (layerStarts.empty() || layerStarts.back() != commands.size()) layerStarts.push_back(commands.size());
    }
};

} // namespace engine
