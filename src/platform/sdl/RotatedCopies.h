#pragma once
// Rotated and flipped copies of textures for the software renderer: each turned once into a texture
// of its own, kept while it is drawn, and copied 1:1 from there. A skeleton's part at a pose it keeps,
// or moving without turning, then costs a plain copy; the copy's pixels do not depend on what else is
// drawn or clipped around it.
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
    // Draws `src` of the texture (known by `serial`) to `dst` turned and flipped, tinted by `color`.
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture, uint64_t serial, const SDL_Rect& src, const SDL_Rect& dst,
              double angle, SDL_FPoint center, int flip, SDL_Color color);
    // Drops the copies not drawn for a while, and the oldest beyond the budget.
    void EndFrame();
    void Clear();
    size_t Bytes() const { return bytes_; }
    size_t CachedCount() const { return copies_.size(); }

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
    const Copy* Make(SDL_Renderer* renderer, SDL_Texture* texture, const Key& key, const SDL_Rect& dst, double angle,
                     SDL_FPoint center);

    std::unordered_map<Key, Copy, KeyHash> copies_;
    size_t bytes_ = 0;
    int64_t frame_ = 0;
};

} // namespace engine::sdl
