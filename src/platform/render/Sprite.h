#pragma once
// A sprite as the game sees it: a named picture with a size in pixels and a pixels-per-unit scale.
// The file behind it (PNG or SVG under assets/sprites/) may be missing: the backend then draws a
// placeholder made from the name, so every sprite is visible before art exists.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace engine {

struct Sprite {
    std::string name;
    std::string file;        // absolute path of the image file, "" when there is none
    Vec2 sizePixels{100, 100};
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};  // normalised, from the bottom-left
    // A sub-rectangle of the image (pixels, from the top-left), for sprites cut from a texture.
    bool hasRect = false;
    float rectX = 0, rectY = 0, rectW = 0, rectH = 0;

    Vec2 SizeUnits() const { return {sizePixels.x / pixelsPerUnit, sizePixels.y / pixelsPerUnit}; }

    // Where the window backend keeps this sprite's picture, so that each frame finds it again without
    // a lookup by name. The backend's own to set and read; a copy of the sprite does not take it over.
    struct PaintSlot {
        const void* sprite = nullptr;  // the sprite it was set for
        uint64_t owner = 0;            // the backend's cache that set it
        uint32_t index = 0;
    };
    mutable PaintSlot paintSlot;
};

using SpriteRef = std::shared_ptr<const Sprite>;

// A sound clip by name; `file` is "" when no file was found (the clip is then silent).
struct AudioClip {
    std::string name;
    std::string file;
    float lengthSeconds = 1.0f;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
