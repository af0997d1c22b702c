#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/core/Log.h"
#include "platform/io/AssetHeaders.h"
#include "platform/sdl/PlaceholderArt.h"
#include "platform/sdl/SdlLibraries.h"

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

// Safe on any thread.
SDL_Surface* LoadSvg(const ImageLibrary& img, const std::string& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = img.LoadSizedSVG_RW(rw, w, h);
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
    FinishPrepared();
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

bool TextureCache::PlanSvg(const Sprite& sprite, float drawW, float drawH, SvgJob& job) {
    const std::string& file = sprite.file;
    auto nat = naturalSize_.find(file);
    if (nat == naturalSize_.end()) nat = naturalSize_.emplace(file, SvgNaturalSize(file)).first;
    auto [nw, nh] = nat->second;
    if (nw <= 0 || nh <= 0) return false;
    // The drawn size of the whole image (a sprite cut from it is drawn at part of its size).
    float fx = sprite.hasRect && sprite.rectW > 0 ? nw / sprite.rectW : 1;
    float fy = sprite.hasRect && sprite.rectH > 0 ? nh / sprite.rectH : 1;
    float longSide = std::max(std::fabs(drawW) * fx * (nh > nw ? float(nh) / nw : 1),
                              std::fabs(drawH) * fy * (nw > nh ? float(nw) / nh : 1));
    int step = SizeStep(longSide);
    job.key = std::make_tuple(file, step, 0);
    job.w = nw >= nh ? step : 0;
    job.h = nw >= nh ? 0 : step;
    job.naturalW = nw;
    return true;
}

const TextureCache::Texture* TextureCache::StoreSvg(const SvgJob& job) {
    float scale = job.surface ? float(job.surface->w) / job.naturalW : 1;
    return Store(job.key, job.surface, scale, false);
}

struct TextureCache::Batch {
    std::vector<SvgJob> jobs;  // not resized while helpers run; each job is written by the one taking it
    std::atomic<size_t> next{0};
    const ImageLibrary* img = nullptr;
    std::vector<std::thread> helpers;

    // The rasteriser keeps no state between calls: each taker makes the next job not taken.
    void Work() {
        for (size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].surface = LoadSvg(*img, std::get<0>(jobs[i].key), jobs[i].w, jobs[i].h);
    }
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() { Clear(); }

void TextureCache::Prepare(const std::vector<Request>& requests) {
    if (!renderer_) return;
    FinishPrepared();
    auto batch = std::make_unique<Batch>();
    std::set<std::tuple<std::string, int, int>> planned;
    for (const Request& r : requests) {
        const Sprite& sprite = *r.sprite;
        if (sprite.file.empty() || !IsSvg(sprite.file) || broken_.count(sprite.file)) continue;
        SvgJob job;
        if (!PlanSvg(sprite, r.drawW, r.drawH, job) || textures_.count(job.key) || !planned.insert(job.key).second) continue;
        batch->jobs.push_back(std::move(job));
    }
    if (batch->jobs.empty() || !(batch->img = libraries::Image())) return;
    // A few helpers: this thread draws meanwhile, and each one started costs it some time.
    const size_t wanted = std::min<size_t>({batch->jobs.size(), std::max(1u, std::thread::hardware_concurrency()) - 1, 4});
    try {
        for (size_t i = 0; i < wanted; ++i) batch->helpers.emplace_back([b = batch.get()] { b->Work(); });
    } catch (const std::system_error&) {
        // fewer helpers, or none: FinishPrepared does the rest on this thread
    }
    batch_ = std::move(batch);
}

void TextureCache::FinishPrepared() {
    if (!batch_) return;
    std::unique_ptr<Batch> batch = std::move(batch_);
    batch->Work();
    for (auto& h : batch->helpers) h.join();
    for (const SvgJob& job : batch->jobs)
        if (job.surface && !StoreSvg(job)) textures_.erase(job.key);  // Get tries again and reports it
}

const TextureCache::Texture* TextureCache::Get(const Sprite& sprite, float drawW, float drawH) {
    if (!renderer_) return nullptr;
    const std::string& file = sprite.file;
    if (file.empty() || broken_.count(file)) return Placeholder(sprite);
    if (!IsSvg(file)) {
        auto key = std::make_tuple(file, 0, 0);
        if (auto it = textures_.find(key); it != textures_.end()) return &it->second;
        const ImageLibrary* img = libraries::Image();
        if (const Texture* t = Store(key, img ? img->Load(file.c_str()) : nullptr, 1, false)) return t;
        textures_.erase(key);
    } else {
        FinishPrepared();
        SvgJob job;
        if (PlanSvg(sprite, drawW, drawH, job)) {
            if (auto it = textures_.find(job.key); it != textures_.end()) return &it->second;
            const ImageLibrary* img = libraries::Image();
            job.surface = img ? LoadSvg(*img, file, job.w, job.h) : nullptr;
            if (const Texture* t = StoreSvg(job)) return t;
            textures_.erase(job.key);
        }
    }
    Log::Warning("sprite file not readable, drawn as a placeholder: " + file + " (" + SDL_GetError() + ")");
    broken_.insert(file);
    return Placeholder(sprite);
}

} // namespace engine::sdl
