#pragma once
// What changed from one painted frame to the next. Each drawn command is known by a hash of all that
// decides its pixels and by the box it paints in. The two frames' lists are matched in order (the
// longest sequence of equal commands in the same order); what is left over on either side - moved,
// appeared, gone, recoloured, animated, or drawn in another order - is a change, in its old and its
// new box. Outside those boxes, every pixel is painted by the same commands in the same order.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

class FrameDamage {
public:
    struct Entry {
        uint64_t hash = 0;
        SDL_Rect bounds{};
    };

    // Matches the new frame's commands with the last frame's.
    void Compare(const std::vector<Entry>& last, const std::vector<Entry>& next);
    // After Compare: the match of each command (-1: a change).
    int OldOf(int next) const { return oldOf_[size_t(next)]; }
    int NewOf(int last) const { return newOf_[size_t(last)]; }
    // Where in the new frame an old command stands: its match, or for a gone one the position of the
    // first matched command after it.
    int PositionOf(int last) const { return positionOf_[size_t(last)]; }

private:
    std::vector<int> oldOf_, newOf_, positionOf_;
    std::vector<int> candidate_, tails_, previous_;  // reused between frames
};

} // namespace engine::sdl
