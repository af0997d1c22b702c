#pragma once
// A set of square tiles over the frame: where it changed, or where a cached layer is up to date.
// Rectangles are marked by every tile they touch; the marked tiles come back as few rectangles
// (runs of tiles in a row, joined with the runs of the same span below), cut to the frame.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

class TileMask {
public:
    static constexpr int kTile = 16;  // pixels

    // An empty mask over a frame of w x h pixels.
    void Reset(int w, int h);
    void Clear();
    int width() const { return w_; }
    int height() const { return h_; }

    // Every tile r touches.
    void Mark(const SDL_Rect& r);
    void Erase(const SDL_Rect& r);
    // The marked tiles as rectangles in pixels.
    std::vector<SDL_Rect> Rects() const;
    // The tiles r touches that are not marked, as rectangles.
    std::vector<SDL_Rect> Gaps(const SDL_Rect& r) const;

private:
    // The tile range a rectangle touches (x1, y1 exclusive); false when it touches none.
    bool Range(const SDL_Rect& r, int& x0, int& y0, int& x1, int& y1) const;
    std::vector<SDL_Rect> RectsIn(int x0, int y0, int x1, int y1, uint8_t value = 1) const;

    int w_ = 0, h_ = 0;    // frame in pixels
    int cols_ = 0, rows_ = 0;
    std::vector<uint8_t> tiles_;
};

} // namespace engine::sdl
