#pragma once
// Rotated and flipped copies of textures for the software renderer. A turn asked for on two frames
// running (a skeleton's part at a pose it keeps, or moving without turning) is made once into a
// texture of its own, kept while it is asked for, and copied 1:1 from there; a turn that changes every
// frame is drawn turned directly. Either way the pixels do not depend on what else is drawn or
// clipped around them.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine::sdl {

class RotatedCopies {
public:
    // What the turned copies may take together (4 bytes a pixel) before the least recently drawn go.
    static constexpr size_t kBudgetBytes = size_t(8) << 20;

    RotatedCopies() = default;
    RotatedCopies(const RotatedCopies&) = delete;
    RotatedCopies& operator=(const RotatedCopies&) = delete;
    ~RotatedCopies() { Clear(); }

    // The box on the target that `dst` turned by `angle` (degrees, clockwise) about dst's corner plus
    // `center` covers, in whole pixels with a margin for the smoothed edge.
    static SDL_Rect Box(const SDL_Rect& dst, double angle, SDL_FPoint center);
    // A turn of `src` of the texture (known by `serial`) to `dst`, by `angle` (degrees) about `center`
    // (from dst's corner), flipped by `flip`.
    struct Turn {
        SDL_Texture* texture = nullptr;
        uint64_t serial = 0;
        SDL_Rect src{}, dst{};
        double angle = 0;
        SDL_FPoint center{};
        int flip = 0;
    };
    // Whether the turn is drawn from a copy of its own: it was asked for in the last frame too (or
    // has one). Asked for every turn of every frame, drawn or not, before drawing.
    bool Ask(const Turn& turn);
    // Draws the turn tinted by `color`: from its copy (made now when there is none yet) when Ask
    // said so, else turned directly.
    void Draw(SDL_Renderer* renderer, const Turn& turn, bool fromCopy, SDL_Color color);
    // Drops the copies and the asks not asked for in the frame, and the largest copies beyond the budget.
    void EndFrame();
    void Clear();
    size_t Bytes() const { return bytes_; }

private:
    struct Key {
        uint64_t serial = 0;
        SDL_Rect src{}, size{};  // size: w and h of dst
        float angle = 0, cx = 0, cy = 0;
        int flip = 0;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;
        SDL_Rect box{};  // relative to dst's corner
        int64_t lastUsed = 0;
    };
    static Key KeyOf(const Turn& turn);
    const Copy* Make(SDL_Renderer* renderer, const Turn& turn, const Key& key);

    std::unordered_map<Key, Copy, KeyHash> copies_;
    struct Asked {
        int64_t frame = -2;  // last asked in
        bool again = false;  // the answer in that frame
    };
    std::unordered_map<Key, Asked, KeyHash> asked_;
    size_t bytes_ = 0;
    int64_t frame_ = 0;
};

} // namespace engine::sdl
