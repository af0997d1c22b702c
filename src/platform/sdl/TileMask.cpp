/*
 * Keeps one byte per tile, row after row, and turns pixel rectangles into tile ranges and back.
 * Reset must size the grid first; until then it has no tiles and nothing can be marked. Mark and
 * Erase write through Range, while Rects and Gaps both read through RectsIn, looking for 1 and 0.
 */
#include "platform/sdl/TileMask.h"

#include <algorithm>

namespace engine::sdl {

void TileMask::Reset(int w, int h) {
    w_ = std::max(0, w), h_ = std::max(0, h);
    // Rounds up so that a partial tile at the right or bottom edge counts: 100 pixels give 7
    // columns.
    cols_ = (w_ + kTile - 1) / kTile, rows_ = (h_ + kTile - 1) / kTile;
    tiles_.assign(size_t(cols_) * size_t(rows_), 0);
}

void TileMask::Clear() { std::fill(tiles_.begin(), tiles_.end(), 0); }

// An empty r returns before the outputs are set, so callers must not read them on false. The start
// rounds down and the end up: x = 10, w = 10 gives tiles 0 to 2, exclusive.
bool TileMask::Range(const SDL_Rect& r, int& x0, int& y0, int& x1, int& y1) const {
    if (r.w <= 0 || r.h <= 0) return false;
    x0 = std::max(0, r.x / kTile), y0 = std::max(0, r.y / kTile);
    x1 = std::min(cols_, (r.x + r.w + kTile - 1) / kTile), y1 = std::min(rows_, (r.y + r.h + kTile - 1) / kTile);
    return x0 < x1 && y0 < y1;
}

void TileMask::Mark(const SDL_Rect& r) {
    int x0, y0, x1, y1;
    if (!Range(r, x0, y0, x1, y1)) return;
    for (int y = y0; y < y1; ++y) std::fill_n(tiles_.begin() + long(y) * cols_ + x0, x1 - x0, uint8_t(1));
}

void TileMask::Erase(const SDL_Rect& r) {
    int x0, y0, x1, y1;
    if (!Range(r, x0, y0, x1, y1)) return;
    for (int y = y0; y < y1; ++y) std::fill_n(tiles_.begin() + long(y) * cols_ + x0, x1 - x0, uint8_t(0));
}

std::vector<SDL_Rect> TileMask::Rects() const { return RectsIn(0, 0, cols_, rows_); }

std::vector<SDL_Rect> TileMask::Gaps(const SDL_Rect& r) const {
    int x0, y0, x1, y1;
    if (!Range(r, x0, y0, x1, y1)) return {};
    return RectsIn(x0, y0, x1, y1, 0);
}

std::vector<SDL_Rect> TileMask::RectsIn(int x0, int y0, int x1, int y1, uint8_t value) const {
    struct Run {
        int x0, x1, y0, y1;  // tiles; y1 exclusive, grows while the rows below repeat the span
    };
    std::vector<Run> done, open;
    for (int y = y0; y < y1; ++y) {
        std::vector<Run> next;
        for (int x = x0; x < x1;) {
            if (tiles_[size_t(y) * cols_ + x] != value) {
                ++x;
                continue;
            }
            int end = x;
            while (end < x1 && tiles_[size_t(y) * cols_ + end] == value) ++end;
            // Only a run with exactly the same start and end is continued; a wider or narrower one
            // starts a new rectangle.
            auto same = std::find_if(open.begin(), open.end(), [&](const Run& r) { return r.x0 == x && r.x1 == end; });
            if (same != open.end()) {
                same->y1 = y + 1;
                next.push_back(*same);
                open.erase(same);
            } else {
                next.push_back({x, end, y, y + 1});
            }
            x = end;
        }
        // What is still in open found no match in this row, so it can grow no further.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    std::vector<SDL_Rect> out;
    out.reserve(done.size());
    for (const Run& r : done) {
        const int px0 = r.x0 * kTile, py0 = r.y0 * kTile;
        // Edge tiles may reach past the frame: at width 100 the last column starts at 96 and is
        // cut to 4 pixels.
        out.push_back({px0, py0, std::min(w_, r.x1 * kTile) - px0, std::min(h_, r.y1 * kTile) - py0});
    }
    return out;
}

} // namespace engine::sdl
