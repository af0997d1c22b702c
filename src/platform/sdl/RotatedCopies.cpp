/*
 * Decides frame by frame which turns get a texture of their own, and draws them from it. Ask
 * records a turn and answers whether it recurs, Draw takes that answer and has Make render the
 * copy on first need, and EndFrame drops what went unasked and advances the frame counter. The
 * calls belong in that order, with one EndFrame per frame, because both maps judge age by that
 * counter. They share the key from KeyOf, which leaves out position and tint.
 */
#include "platform/sdl/RotatedCopies.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/Math.h"

namespace engine::sdl {

namespace {
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
// Floats are compared and hashed by their bits, so equal keys hash alike; 0.0 and -0.0 count as
// different turns.
uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
} // namespace

bool RotatedCopies::Key::operator==(const Key& o) const {
    return serial == o.serial && std::memcmp(&src, &o.src, sizeof src) == 0 && size.w == o.size.w && size.h == o.size.h &&
           Bits(angle) == Bits(o.angle) && Bits(cx) == Bits(o.cx) && Bits(cy) == Bits(o.cy) && flip == o.flip;
}

size_t RotatedCopies::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.serial;
    for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.size.w, k.size.h, k.flip}) h = Mix(h, uint64_t(uint32_t(v)));
    for (float f : {k.angle, k.cx, k.cy}) h = Mix(h, Bits(f));
    return size_t(h);
}

// Turns the four corners about the centre, takes their extremes and adds two pixels on each side.
// A 10 x 20 dst at angle 0 gives a 14 x 24 box that starts 2 pixels left of and above dst.
SDL_Rect RotatedCopies::Box(const SDL_Rect& dst, double angle, SDL_FPoint center) {
    const double r = angle * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& [px, py] : {std::pair{0.0, 0.0}, {double(dst.w), 0.0}, {0.0, double(dst.h)}, {double(dst.w), double(dst.h)}}) {
        const double x = px - center.x, y = py - center.y;
        const double tx = center.x + x * c - y * s, ty = center.y + x * s + y * c;
        x0 = std::min(x0, tx), y0 = std::min(y0, ty), x1 = std::max(x1, tx), y1 = std::max(y1, ty);
    }
    const int left = int(std::floor(x0)) - 2, top = int(std::floor(y0)) - 2;
    return {dst.x + left, dst.y + top, int(std::ceil(x1)) + 2 - left, int(std::ceil(y1)) + 2 - top};
}

RotatedCopies::Key RotatedCopies::KeyOf(const Turn& t) {
    // Without dst's position in the key, a part that moves but does not turn keeps its copy.
    return {t.serial, t.src, {0, 0, t.dst.w, t.dst.h}, float(t.angle), t.center.x, t.center.y, t.flip};
}

bool RotatedCopies::Ask(const Turn& turn) {
    const Key key = KeyOf(turn);
    if (auto it = copies_.find(key); it != copies_.end()) {
        // Asking, not drawing, is what keeps a copy through EndFrame.
        it->second.lastUsed = frame_;
        return true;
    }
    Asked& a = asked_[key];
    // The first ask of a frame settles the answer and repeats in that frame get the same one. A
    // new entry's frame is -2, which differs from frame_ - 1 even in frame 0, so a first ask says
    // no; a turn asked for in frames 4 and 5 gets its yes in 5.
    if (a.frame != frame_) a.again = a.frame == frame_ - 1, a.frame = frame_;
    return a.again;
}

const RotatedCopies::Copy* RotatedCopies::Make(SDL_Renderer* renderer, const Turn& turn, const Key& key) {
    const SDL_Rect box = Box(turn.dst, turn.angle, turn.center);
    SDL_Texture* out = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
    if (!out) return nullptr;
    // Turned onto a clear texture without blending: the copy keeps the picture's own alpha. The
    // renderer's state is put back as it was (the target's clip comes back with the target).
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_BlendMode textureMode = SDL_BLENDMODE_BLEND, drawMode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(turn.texture, &textureMode);
    SDL_GetRenderDrawBlendMode(renderer, &drawMode);
    SDL_SetRenderTarget(renderer, out);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(turn.texture, SDL_BLENDMODE_NONE);
    // The tint is kept out of the copy, so one copy serves whatever colour Draw is given.
    SDL_SetTextureColorMod(turn.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(turn.texture, 255);
    const SDL_FRect at{float(turn.dst.x - box.x), float(turn.dst.y - box.y), float(turn.dst.w), float(turn.dst.h)};
    SDL_RenderCopyExF(renderer, turn.texture, &turn.src, &at, turn.angle, &turn.center, SDL_RendererFlip(turn.flip));
    SDL_SetTextureBlendMode(turn.texture, textureMode);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawBlendMode(renderer, drawMode);
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    // From here the copy itself answers Ask. If the budget later drops it, the turn starts as new
    // and needs two frames running again.
    asked_.erase(key);
    // The box is kept relative to dst, so the copy can be placed anywhere: an offset of -2, -2
    // with dst at 300, 50 is drawn at 298, 48.
    Copy copy{out, {box.x - turn.dst.x, box.y - turn.dst.y, box.w, box.h}, frame_};
    bytes_ += size_t(box.w) * size_t(box.h) * 4;
    return &copies_.emplace(key, copy).first->second;
}

void RotatedCopies::Draw(SDL_Renderer* renderer, const Turn& turn, bool fromCopy, SDL_Color color) {
    if (!fromCopy) {
        SDL_SetTextureColorMod(turn.texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(turn.texture, color.a);
        SDL_SetTextureBlendMode(turn.texture, SDL_BLENDMODE_BLEND);
        const SDL_FRect at{float(turn.dst.x), float(turn.dst.y), float(turn.dst.w), float(turn.dst.h)};
        SDL_RenderCopyExF(renderer, turn.texture, &turn.src, &at, turn.angle, &turn.center, SDL_RendererFlip(turn.flip));
        return;
    }
    const Key key = KeyOf(turn);
    auto it = copies_.find(key);
    Copy* copy = it != copies_.end() ? &it->second : const_cast<Copy*>(Make(renderer, turn, key));
    if (!copy) return;
    SDL_SetTextureColorMod(copy->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(copy->texture, color.a);
    const SDL_Rect to{turn.dst.x + copy->box.x, turn.dst.y + copy->box.y, copy->box.w, copy->box.h};
    SDL_RenderCopy(renderer, copy->texture, nullptr, &to);
}

void RotatedCopies::EndFrame() {
    // Those not asked for in this frame go; and, beyond the budget, the largest of the rest.
    std::erase_if(asked_, [this](const auto& a) { return a.second.frame < frame_; });
    std::vector<std::pair<size_t, Key>> bySize;
    for (auto it = copies_.begin(); it != copies_.end();) {
        // Has to match the size Make added, or bytes_ drifts from what the copies really take.
        const size_t bytes = size_t(it->second.box.w) * size_t(it->second.box.h) * 4;
        if (it->second.lastUsed < frame_) {
            bytes_ -= bytes;
            SDL_DestroyTexture(it->second.texture);
            it = copies_.erase(it);
        } else {
            bySize.emplace_back(bytes, it->first);
            ++it;
        }
    }
    if (bytes_ > kBudgetBytes) {
        std::sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // Largest first, until the total fits: 5, 4 and 1 MiB against a budget of 8 lose only the
        // 5. The list holds keys, not iterators, and each is still in the map because the loop
        // above listed only survivors.
        for (const auto& [bytes, key] : bySize) {
            if (bytes_ <= kBudgetBytes) break;
            auto it = copies_.find(key);
            bytes_ -= bytes;
            SDL_DestroyTexture(it->second.texture);
            copies_.erase(it);
        }
    }
    // Advanced last, since the age checks above compare with the frame that is ending.
    ++frame_;
}

void RotatedCopies::Clear() {
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
    copies_.clear();
    asked_.clear();
    bytes_ = 0;
}

} // namespace engine::sdl
