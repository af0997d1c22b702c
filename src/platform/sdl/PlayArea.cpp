/*
 * Works out and paints the play area: ShapeFor gives the ratio that Fit turns into a centred
 * rectangle, and Bars splits what that rectangle leaves uncovered for PaintBars to fill.
 */
#include "platform/sdl/PlayArea.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

float PlayArea::ShapeFor(int w, int h, float tallest, float widest) {
    if (w <= 0 || h <= 0) return widest;
    return std::clamp(float(w) / float(h), tallest, widest);
}

SDL_Rect PlayArea::Fit(int w, int h, float shape) {
    int aw = w, ah = h;
    if (w > 0 && h > 0 && shape > 0) {
        // Only one side shrinks: 1000 x 1000 at shape 0.75 gives 750 x 1000 at x 125. The lower
        // clamp keeps a thin result at least one pixel.
        if (float(w) / float(h) > shape) aw = std::clamp(int(std::lround(float(h) * shape)), 1, w);
        else ah = std::clamp(int(std::lround(float(w) / shape)), 1, h);
    }
    return {(w - aw) / 2, (h - ah) / 2, aw, ah};
}

void PlayArea::Bars(int w, int h, const SDL_Rect& area, SDL_Rect bars[2]) {
    // Relies on Fit trimming one direction only, so one pair covers the rest; an odd leftover
    // pixel goes to the second bar.
    if (area.w < w) {
        bars[0] = {0, 0, area.x, h};
        bars[1] = {area.x + area.w, 0, w - area.x - area.w, h};
    } else {
        bars[0] = {0, 0, w, area.y};
        bars[1] = {0, area.y + area.h, w, h - area.y - area.h};
    }
}

void PlayArea::PaintBars(SDL_Renderer* renderer, const SDL_Rect& area, Color color) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || (area.w >= w && area.h >= h)) return;
    SDL_Rect bars[2];
    Bars(w, h, area, bars);
    const auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
}

} // namespace engine::sdl
