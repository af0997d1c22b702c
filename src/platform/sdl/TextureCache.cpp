#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include "platform/core/Log.h"
#include "platform/io/AssetHeaders.h"
#include "platform/sdl/PlaceholderArt.h"

namespace engine::sdl {

namespace {
bool IsSvg(const std::string& file) {
    return file.size() > 4 && (file.compare(file.size() - 4, 4, ".svg") == 0 || file.compare(file.size() - 4, 4, ".SVG") == 0);
}

// The size an SVG file gives itself, read from its root element (no rasterising); 0 x 0 when unreadable.
std::pair<int, int> SvgNaturalSize(const std::string& file) {
    std::optional<Vec2> size;
    for (size_t bytes : {size_t(64) << 10, size_t(1) << 20}) {  // the root element comes early, but for long prologues
        std::ifstream in(file, std::ios::binary);
        std::string head(bytes, '\0');
        in.read(head.data(), std::streamsize(head.size()));
        head.resize(size_t(in.gcount()));
        size = AssetHeaders::SvgSize(head);
        if (size || head.size() < bytes) break;
    }
    if (!size || !(size->x >= 1 && size->y >= 1 && size->x < 1e6f && size->y < 1e6f)) return {0, 0};
    return {int(std::lround(size->x)), int(std::lround(size->y))};
}

SDL_Surface* LoadSvg(const std::string& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}
} // namespace

int TextureCache::SizeStep(float pixels) {
    if (!(pixels > 16)) return 16;
    int k = int(std::ceil(std::log2(pixels / 16.0f) * 4 - 1e-4f));
    return std::min(2048, int(std::lround(16 * std::exp2(k / 4.0f))));
}

void TextureCache::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    Clear();
    renderer_ = renderer;
}

void TextureCache::Clear() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    textures_.clear();
}

const TextureCache::Texture* TextureCache::Store(const std::tuple<std::string, int, int>& key, SDL_Surface* surface,
                                                 float scale, bool placeholder) {
    Texture t;
    t.placeholder = placeholder;
    if (surface) {
        t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        t.w = surface->w, t.h = surface->h;
        t.scale = scale;
        SDL_FreeSurface(surface);
        if (t.texture) {
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
        }
    }
    auto& slot = textures_[key];
    slot = t;
    return slot.texture ? &slot : nullptr;
}

const TextureCache::Texture* TextureCache::Placeholder(const Sprite& sprite) {
    // One picture per name and aspect (in steps of a quarter), 128 pixels on its long side.
    float aspect = sprite.sizePixels.y > 0 ? sprite.sizePixels.x / sprite.sizePixels.y : 1;
    aspect = std::clamp(aspect, 0.25f, 4.0f);
    int quarter = int(std::lround(aspect * 4));
    auto key = std::make_tuple("\x02" + sprite.name, 0, quarter);
    if (auto it = textures_.find(key); it != textures_.end()) return &it->second;
    float a = quarter / 4.0f;
    int w = a >= 1 ? 128 : int(std::lround(128 * a)), h = a >= 1 ? int(std::lround(128 / a)) : 128;
    return Store(key, PlaceholderArt::Render(sprite.name, w, h, text_), 1, true);
}

const TextureCache::Texture* TextureCache::Get(const Sprite& sprite, float drawW, float drawH) {
    if (!renderer_) return nullptr;
    const std::string& file = sprite.file;
    if (file.empty() || broken_.count(file)) return Placeholder(sprite);
    if (!IsSvg(file)) {
        auto key = std::make_tuple(file, 0, 0);
        if (auto it = textures_.find(key); it != textures_.end()) return &it->second;
        if (const Texture* t = Store(key, IMG_Load(file.c_str()), 1, false)) return t;
        textures_.erase(key);
    } else {
        auto nat = naturalSize_.find(file);
        if (nat == naturalSize_.end()) nat = naturalSize_.emplace(file, SvgNaturalSize(file)).first;
        auto [nw, nh] = nat->second;
        if (nw > 0 && nh > 0) {
            // The drawn size of the whole image (a sprite cut from it is drawn at part of its size).
            float fx = sprite.hasRect && sprite.rectW > 0 ? nw / sprite.rectW : 1;
            float fy = sprite.hasRect && sprite.rectH > 0 ? nh / sprite.rectH : 1;
            float longSide = std::max(std::fabs(drawW) * fx * (nh > nw ? float(nh) / nw : 1),
                                      std::fabs(drawH) * fy * (nw > nh ? float(nw) / nh : 1));
            int step = SizeStep(longSide);
            auto key = std::make_tuple(file, step, 0);
            if (auto it = textures_.find(key); it != textures_.end()) return &it->second;
            SDL_Surface* s = nw >= nh ? LoadSvg(file, step, 0) : LoadSvg(file, 0, step);
            float scale = s ? float(s->w) / nw : 1;
            if (const Texture* t = Store(key, s, scale, false)) return t;
            textures_.erase(key);
        }
    }
    Log::Warning("sprite file not readable, drawn as a placeholder: " + file + " (" + IMG_GetError() + ")");
    broken_.insert(file);
    return Placeholder(sprite);
}

} // namespace engine::sdl
