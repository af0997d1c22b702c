#include "platform/sdl/RotatedCopies.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/Math.h"

namespace engine::sdl {

namespace {
constexpr int64_t kKeepFrames = 120;

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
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

const RotatedCopies::Copy* RotatedCopies::Make(SDL_Renderer* renderer, SDL_Texture* texture, const Key& key,
                                               const SDL_Rect& dst, double angle, SDL_FPoint center) {
    const SDL_Rect box = Box(dst, angle, center);
    SDL_Texture* out = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
    if (!out) return nullptr;
    // Turned onto a clear texture without blending: the copy keeps the picture's own alpha.
    // The renderer's state is put back as it was (the target's clip comes back with the target).
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_BlendMode textureMode = SDL_BLENDMODE_BLEND, drawMode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &textureMode);
    SDL_GetRenderDrawBlendMode(renderer, &drawMode);
    SDL_SetRenderTarget(renderer, out);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_FRect at{float(dst.x - box.x), float(dst.y - box.y), float(dst.w), float(dst.h)};
    SDL_RenderCopyExF(renderer, texture, &key.src, &at, angle, &center, SDL_RendererFlip(key.flip));
    SDL_SetTextureBlendMode(texture, textureMode);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawBlendMode(renderer, drawMode);
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    Copy copy{out, {box.x - dst.x, box.y - dst.y, box.w, box.h}, frame_};
    bytes_ += size_t(box.w) * size_t(box.h) * 4;
    return &copies_.emplace(key, copy).first->second;
}

void RotatedCopies::Draw(SDL_Renderer* renderer, SDL_Texture* texture, uint64_t serial, const SDL_Rect& src,
                         const SDL_Rect& dst, double angle, SDL_FPoint center, int flip, SDL_Color color) {
    const Key key{serial, src, {0, 0, dst.w, dst.h}, float(angle), center.x, center.y, flip};
    auto it = copies_.find(key);
    const Copy* copy = it != copies_.end() ? &it->second : Make(renderer, texture, key, dst, angle, center);
    if (!copy) return;
    const_cast<Copy*>(copy)->lastUsed = frame_;
    SDL_SetTextureColorMod(copy->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(copy->texture, color.a);
    const SDL_Rect to{dst.x + copy->box.x, dst.y + copy->box.y, copy->box.w, copy->box.h};
    SDL_RenderCopy(renderer, copy->texture, nullptr, &to);
}

void RotatedCopies::EndFrame() {
    ++frame_;
    std::vector<std::pair<int64_t, Key>> byAge;
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            bytes_ -= size_t(it->second.box.w) * size_t(it->second.box.h) * 4;
            SDL_DestroyTexture(it->second.texture);
            it = copies_.erase(it);
        } else {
            if (bytes_ > kBudgetBytes) byAge.emplace_back(it->second.lastUsed, it->first);
            ++it;
        }
    }
    if (bytes_ <= kBudgetBytes) return;
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [age, key] : byAge) {
        if (bytes_ <= kBudgetBytes || age >= frame_ - 1) break;
        auto it = copies_.find(key);
        bytes_ -= size_t(it->second.box.w) * size_t(it->second.box.h) * 4;
        SDL_DestroyTexture(it->second.texture);
        copies_.erase(it);
    }
}

void RotatedCopies::Clear() {
    for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
    copies_.clear();
    bytes_ = 0;
}

} // namespace engine::sdl
