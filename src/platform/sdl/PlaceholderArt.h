#pragma once
// Stand-in art for a sprite without a picture: a rounded shape whose colour and form come from a hash
// of the sprite's name, labelled with the first letters of the name, so everything shown is visible.
// Every picture it makes is logged, so that a run can tell what still lacks its art.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace engine::sdl {

class TextPainter;

enum class PlaceholderShape { RoundedBox, Ellipse, Diamond, Hexagon, Squircle };

class PlaceholderArt {
public:
    // Each picture made is logged as a warning: this text, then the sprite's name.
    static constexpr const char* kLogPrefix = "placeholder drawn for a sprite without art: ";
    static uint32_t Hash(const std::string& name);
    static Color ColorOf(const std::string& name);
    static PlaceholderShape ShapeOf(const std::string& name);
    // Up to three characters: the first letter of each word ("board_cell" -> "BC"), whole numbers
    // ("bomb_12" -> "B12"), or the first two letters of a single word ("velmora" -> "Ve").
    static std::string Label(const std::string& name);
    // A new ARGB surface of the given size (the caller frees it); text may be null (no label).
    static SDL_Surface* Render(const std::string& name, int width, int height, TextPainter* text);
};

} // namespace engine::sdl
