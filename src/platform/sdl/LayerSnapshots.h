#pragma once
// Cached layers of the software renderer's frame: copies of the frame as it stands before a given
// command, kept tile by tile while nothing before that command changes there. A changed rectangle is
// then painted from the latest copy that is up to date in it (the board's cells and border under the
// moving candies, the dimmed board under a panel) instead of from the bottom. A copy follows its
// command from frame to frame; a change before it forgets the tiles it touches, and painting past it
// brings them back.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/FrameDamage.h"
#include "platform/sdl/TileMask.h"

namespace engine::sdl {

class LayerSnapshots {
public:
    static constexpr int kMaxCopies = 2;

    struct Copy {
        int position = 0;          // the frame before this command (an index of the painted list)
        TileMask valid;            // where the copy is up to date
        SDL_Texture* texture = nullptr;
        SDL_Rect area{};           // the part of the frame the texture holds; grows as it is saved into
        int64_t lastRestored = 0;  // frame
    };

    LayerSnapshots() = default;
    LayerSnapshots(const LayerSnapshots&) = delete;
    LayerSnapshots& operator=(const LayerSnapshots&) = delete;
    ~LayerSnapshots() { Reset(nullptr, 0, 0); }

    // Drops every copy; the next ones are of a w x h frame on this renderer.
    void Reset(SDL_Renderer* renderer, int w, int h);
    // Where the frame lies in the renderer's output (its viewport): pixels are read from there.
    void SetOrigin(SDL_Point origin) { origin_ = origin; }
    // Moves the copies to their commands' places in the new frame and forgets what its changes
    // touched; a copy whose command is gone goes with it.
    void Follow(const FrameDamage& damage, const std::vector<FrameDamage::Entry>& last,
                const std::vector<FrameDamage::Entry>& next);
    // The copy at a position (null when none).
    Copy* At(int position);
    // A new copy at a position, nothing of it up to date yet, in place of the one restored longest
    // ago when all are taken; null when none can be made.
    Copy* Add(int position, int64_t frame);
    // The frame's pixels in r (whole tiles, or up to the frame's edge) into the copy, up to date there.
    void Save(Copy& copy, const SDL_Rect& r);
    // The copy's pixels in r back onto the frame.
    void Restore(Copy& copy, const SDL_Rect& r, int64_t frame);
    std::vector<Copy>& copies() { return copies_; }
    size_t Bytes() const;

private:
    // Makes the copy's area hold r, keeping what it holds.
    bool Grow(Copy& copy, const SDL_Rect& r);

    SDL_Renderer* renderer_ = nullptr;
    int w_ = 0, h_ = 0;
    SDL_Point origin_{};
    std::vector<Copy> copies_;
};

} // namespace engine::sdl
