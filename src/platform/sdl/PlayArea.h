#pragma once
// The part of the window the game is drawn in and touched through. The game is laid out for shapes
// from the tallest phone to a tablet; a window of another shape shows the game whole and centred in
// the largest rectangle of the nearest shape it is laid out for, with bars beside it (pillar-boxed)
// or above and below it (letter-boxed), painted in the frame's clear colour. The shape is chosen
// when the window opens and kept for the run: a resize scales the same layout to the new window.
#include <SDL.h>

#include "platform/core/Math.h"

namespace engine::sdl {

class PlayArea {
public:
    // Width / height the game is laid out for at the extremes.
    static constexpr float kTallest = 9.0f / 19.5f;  // the tallest phones
    static constexpr float kWidest = 3.0f / 4.0f;    // a tablet

    // The width / height kept for a window of w x h: its own, brought into [tallest, widest].
    static float ShapeFor(int w, int h, float tallest = kTallest, float widest = kWidest);
    // The largest rectangle of that shape centred in a w x h output (the whole output when the shape
    // is the output's own, up to a pixel).
    static SDL_Rect Fit(int w, int h, float shape);
    // The bars around the area: up to two rectangles (zero-sized when there are none).
    static void Bars(int w, int h, const SDL_Rect& area, SDL_Rect bars[2]);
    // Paints the bars around the area, opaque in the colour; the renderer draws on its whole output.
    static void PaintBars(SDL_Renderer* renderer, const SDL_Rect& area, Color color);
};

} // namespace engine::sdl
