#include "platform/sdl/LayerSnapshots.h"

#include <algorithm>

namespace engine::sdl {

void LayerSnapshots::Reset(SDL_Renderer* renderer, int w, int h) {
    for (auto& c : copies_) SDL_DestroyTexture(c.texture);
    copies_.clear();
    renderer_ = renderer;
    w_ = w, h_ = h;
}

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

LayerSnapshots::Copy* LayerSnapshots::Add(int position, int64_t frame) {
    if (!renderer_ || w_ <= 0 || h_ <= 0 || position <= 0) return nullptr;
    if (int(copies_.size()) >= kMaxCopies) {
        auto oldest = std::min_element(copies_.begin(), copies_.end(),
                                       [](const Copy& a, const Copy& b) { return a.lastRestored < b.lastRestored; });
        oldest->position = position;
        oldest->valid.Clear();
        oldest->lastRestored = frame;
        return &*oldest;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w_, h_);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    Copy c;
    c.position = position;
    c.valid.Reset(w_, h_);
    c.texture = t;
    c.lastRestored = frame;
    copies_.push_back(std::move(c));
    return &copies_.back();
}

void LayerSnapshots::Save(Copy& copy, const SDL_Rect& r) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(copy.texture, &r, &pixels, &pitch) != 0) return;
    const bool read = SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(copy.texture);
    if (read) copy.valid.Mark(r);
}

void LayerSnapshots::Restore(Copy& copy, const SDL_Rect& r, int64_t frame) {
    SDL_RenderCopy(renderer_, copy.texture, &r, &r);
    copy.lastRestored = frame;
}

} // namespace engine::sdl
