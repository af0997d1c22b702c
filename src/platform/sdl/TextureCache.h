#pragma once
// Textures of sprites, each made once and kept: image files through SDL2_image (PNG as they are, SVG
// rasterised at a size step near the size it is drawn at) and generated placeholders for sprites
// without a file or whose file cannot be read.
#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine::sdl {

class TextPainter;

class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        float scale = 1;  // texture pixels per pixel of the image file (sub-rectangles)
        bool placeholder = false;
    };

    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Textures belong to one renderer: changing it drops them.
    void SetRenderer(SDL_Renderer* renderer);
    void SetTextPainter(TextPainter* text) { text_ = text; }
    // The texture for a sprite drawn at about drawW x drawH pixels; never null for a live renderer.
    const Texture* Get(const Sprite& sprite, float drawW, float drawH);
    // Starts rasterising, side by side on helper threads, the SVG pictures that Get would rasterise
    // one after the other for these sprites and sizes, and returns: the caller draws meanwhile what
    // needs no new picture. The first Get of an SVG, FinishPrepared or Clear waits for them and makes
    // their textures. What fails is left to Get, which reports it.
    struct Request {
        const Sprite* sprite = nullptr;
        float drawW = 0, drawH = 0;
    };
    void Prepare(const std::vector<Request>& requests);
    void FinishPrepared();
    void Clear();
    size_t CachedCount() const { return textures_.size(); }

    // The size step a drawn size is rasterised at: 16, 19, 22, 27, 32, ... (four per octave), capped.
    static int SizeStep(float pixels);

private:
    // An SVG texture to rasterise: its cache key, the file and the size asked of the rasteriser.
    struct SvgJob {
        std::tuple<std::string, int, int> key;
        int w = 0, h = 0;   // one of them 0: the other side follows the image's aspect
        int naturalW = 0;
        SDL_Surface* surface = nullptr;
    };
    // What Get would rasterise for the sprite at that size; false when it is no SVG or its size is
    // unreadable.
    bool PlanSvg(const Sprite& sprite, float drawW, float drawH, SvgJob& job);
    const Texture* StoreSvg(const SvgJob& job);
    struct Batch;  // pictures being rasterised by helpers
    std::unique_ptr<Batch> batch_;
    const Texture* Placeholder(const Sprite& sprite);
    const Texture* Store(const std::tuple<std::string, int, int>& key, SDL_Surface* surface, float scale,
                         bool placeholder);

    SDL_Renderer* renderer_ = nullptr;
    TextPainter* text_ = nullptr;
    std::map<std::tuple<std::string, int, int>, Texture> textures_;  // (file or name, step, aspect)
    std::map<std::string, std::pair<int, int>> naturalSize_;          // svg file -> its own size
    std::set<std::string> broken_;                                    // files that failed, logged once
};

} // namespace engine::sdl
