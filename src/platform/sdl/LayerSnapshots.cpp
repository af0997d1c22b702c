/*
 * Keeps copies of the frame in streaming textures, each tied to the command it was taken before.
 * Follow carries the copies over to a new frame and erases the areas its changes touched. Save
 * then fills such areas again from the renderer's pixels, growing the texture where needed, and
 * Restore paints them back. The valid mask alone tells which pixels of a copy may be used, so it
 * is marked only after a successful read.
 */
#include "platform/sdl/LayerSnapshots.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

void LayerSnapshots::Reset(SDL_Renderer* renderer, int w, int h) {
    for (auto& c : copies_) SDL_DestroyTexture(c.texture);
    copies_.clear();
    renderer_ = renderer;
    w_ = w, h_ = h;
}

// Both lists have to be the ones given to damage.Compare, since its indices are used on them
// directly.
void LayerSnapshots::Follow(const FrameDamage& damage, const std::vector<FrameDamage::Entry>& last,
                            const std::vector<FrameDamage::Entry>& next) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        Copy& c = *it;
        const int anchor = c.position - 1;  // the command the copy is taken after, in the last frame
        const int moved = anchor >= 0 && anchor < int(last.size()) ? damage.NewOf(anchor) : -1;
        if (moved < 0) {
            SDL_DestroyTexture(c.texture);
            it = copies_.erase(it);
            continue;
        }
        // Old bounds are erased while c.position still counts commands of the last frame. The new
        // bounds follow once it is an index of the next one. A moved or recoloured command thus
        // clears both its old and its new box.
        for (int i = 0; i < c.position; ++i)
            if (damage.NewOf(i) < 0) c.valid.Erase(last[size_t(i)].bounds);  // gone or changed
        c.position = moved + 1;
        for (int i = 0; i < c.position; ++i)
            if (damage.OldOf(i) < 0) c.valid.Erase(next[size_t(i)].bounds);  // new or changed
        ++it;
    }
}

LayerSnapshots::Copy* LayerSnapshots::At(int position) {
    for (auto& c : copies_)
        if (c.position == position) return &c;
    return nullptr;
}

// The pointer leads into copies_, so a later Add, Follow or Reset can leave it dangling.
LayerSnapshots::Copy* LayerSnapshots::Add(int position, int64_t frame) {
    if (!renderer_ || w_ <= 0 || h_ <= 0 || position <= 0) return nullptr;
    if (int(copies_.size()) >= kMaxCopies) {
        auto oldest = std::min_element(copies_.begin(), copies_.end(),
                                       [](const Copy& a, const Copy& b) { return a.lastRestored < b.lastRestored; });
        oldest->position = position;
        // The mask keeps the size it got from Reset(w_, h_), as every copy is of the same frame;
        // just its marks go.
        oldest->valid.Clear();
        oldest->lastRestored = frame;
        SDL_DestroyTexture(oldest->texture);  // the new layer's area is its own
        oldest->texture = nullptr;
        oldest->area = {};
        return &*oldest;
    }
    Copy c;
    c.position = position;
    c.valid.Reset(w_, h_);
    c.lastRestored = frame;
    copies_.push_back(std::move(c));
    return &copies_.back();
}

bool LayerSnapshots::Grow(Copy& copy, const SDL_Rect& r) {
    const SDL_Rect old = copy.area;
    SDL_Rect area = r;
    if (copy.texture) SDL_UnionRect(&old, &r, &area);
    // With room to spare, on whole tiles, so that a region creeping outwards is not moved each frame.
    constexpr int kSpare = 4 * TileMask::kTile;
    // The left and top edges are rounded down to a tile and held at 0. With tiles of 16, say, x =
    // 100 gives (100 - 64) / 16 * 16 = 32.
    const int x0 = std::max(0, (area.x - kSpare) / TileMask::kTile * TileMask::kTile);
    const int y0 = std::max(0, (area.y - kSpare) / TileMask::kTile * TileMask::kTile);
    area = {x0, y0, std::min(w_, area.x + area.w + kSpare) - x0, std::min(h_, area.y + area.h + kSpare) - y0};
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, area.w, area.h);
    // The copy is still untouched here, so a failure loses nothing it held.
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    if (copy.texture) {
        void *to = nullptr, *from = nullptr;
        int toPitch = 0, fromPitch = 0;
        // The old area's place inside the new texture, which contains it because the new area was
        // built from the union.
        const SDL_Rect at{old.x - area.x, old.y - area.y, old.w, old.h};
        if (SDL_LockTexture(t, &at, &to, &toPitch) == 0 && SDL_LockTexture(copy.texture, nullptr, &from, &fromPitch) == 0) {
            for (int y = 0; y < old.h; ++y)
                std::memcpy(static_cast<Uint8*>(to) + size_t(y) * toPitch, static_cast<const Uint8*>(from) + size_t(y) * fromPitch,
                            size_t(old.w) * 4);
            SDL_UnlockTexture(copy.texture);
            SDL_UnlockTexture(t);
        } else {
            // The new texture has none of the old pixels, so nothing may count as up to date.
            copy.valid.Clear();
        }
        SDL_DestroyTexture(copy.texture);
    }
    copy.texture = t;
    copy.area = area;
    return true;
}

void LayerSnapshots::Save(Copy& copy, const SDL_Rect& r) {
    SDL_Rect inside{};
    // r lies inside the area exactly when their intersection is as large as r. Otherwise the
    // texture has to grow first.
    if ((!copy.texture || !SDL_IntersectRect(&r, &copy.area, &inside) || inside.w != r.w || inside.h != r.h) && !Grow(copy, r))
        return;
    const SDL_Rect at{r.x - copy.area.x, r.y - copy.area.y, r.w, r.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(copy.texture, &at, &pixels, &pitch) != 0) return;
    // Read in the output's pixels; drawn (restored) in the viewport's.
    const SDL_Rect from{r.x + origin_.x, r.y + origin_.y, r.w, r.h};
    const bool read = SDL_RenderReadPixels(renderer_, &from, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(copy.texture);
    if (read) copy.valid.Mark(r);
}

// The caller has to pass an r that is marked valid; nothing is checked here. The texture's blend
// mode is none, so the copy replaces what the frame holds there.
void LayerSnapshots::Restore(Copy& copy, const SDL_Rect& r, int64_t frame) {
    const SDL_Rect from{r.x - copy.area.x, r.y - copy.area.y, r.w, r.h};
    SDL_RenderCopy(renderer_, copy.texture, &from, &r);
    // Add picks the copy to replace by this number.
    copy.lastRestored = frame;
}

size_t LayerSnapshots::Bytes() const {
    size_t n = 0;
    for (const auto& c : copies_) n += size_t(c.area.w) * size_t(c.area.h) * 4;
    return n;
}

} // namespace engine::sdl
