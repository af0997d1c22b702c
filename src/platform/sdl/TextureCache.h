#pragma once
// Textures of sprites: SVG pictures rasterised at the whole pixel size they are drawn at, so that a
// sprite at rest is copied 1:1; PNG pictures as they are; generated placeholders for sprites without
// a file or whose file cannot be read. A picture drawn at several sizes has a texture per size. A size
// is made for a sprite at rest (drawn just as in the frame before), or for a picture that has no
// texture yet (all the sizes of its first frame); a sprite in motion at another size (a tween passing
// through) is drawn from the nearest size made, scaled. The textures not drawn lately go first when
// all of them together pass the memory bound.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/sdl/StartPictures.h"

namespace engine::sdl {

class TextPainter;

class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool placeholder = false;
        bool opaque = false;   // every pixel fully opaque: it may be copied without blending
        uint64_t serial = 0;   // unique to this texture among all made
        int64_t lastUsed = 0;  // frame
    };
    // What all the textures may take together (4 bytes a pixel) before the least recently drawn go.
    // Level 1 played from the start scene makes about 7 MB of them at 540 x 960 and 27 MB at
    // 1080 x 1920, of which the board and its panels keep drawing less than 16 MB: what goes is the
    // start scene's and the map's.
    static constexpr size_t kDefaultBudgetBytes = size_t(16) << 20;

    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Textures belong to one renderer: changing it drops them.
    void SetRenderer(SDL_Renderer* renderer);
    void SetTextPainter(TextPainter* text) { text_ = text; }
    void SetBudget(size_t bytes) { budget_ = bytes; }
    // The first frame's pictures kept from the last launch, taken from and noted to while active.
    void SetStartPictures(StartPictures* start) { start_ = start; }

    // The texture to draw the sprite with at drawW x drawH pixels: of exactly that size when made
    // (see above); otherwise the nearest one, which the caller scales. Never null for a live renderer.
    const Texture* Get(const Sprite& sprite, int drawW, int drawH, bool resting = true);
    // Rasterises, side by side on helper threads, the pictures that Get would make one after the
    // other for these sprites and sizes, and makes their textures. What fails is left to Get, which
    // reports it.
    struct Request {
        const Sprite* sprite = nullptr;
        int drawW = 0, drawH = 0;
        bool resting = true;
    };
    void Prepare(const std::vector<Request>& requests);
    // Ends a frame: textures beyond the budget go, least recently drawn first (none drawn in this frame).
    void EndFrame();
    void Clear();
    size_t CachedCount() const;
    size_t Bytes() const { return bytes_; }

private:
    // One picture: an image file (or a part of one), or a placeholder by name and aspect.
    struct Picture {
        std::string file;
        bool svg = false, placeholder = false, broken = false;
        std::string placeholderName;
        bool hasRect = false;
        float rectX = 0, rectY = 0, rectW = 0, rectH = 0;
        int naturalW = 0, naturalH = 0;  // svg: the size it gives itself (0: not read yet)
        std::vector<std::unique_ptr<Texture>> sizes;  // kept in place: a frame holds on to them
        int64_t firstMade = -1;  // the frame its first texture was made in
    };
    struct Job;    // one picture at one size, rasterised off the main thread
    struct Batch;  // pictures being rasterised by helpers

    Picture& PictureOf(const Sprite& sprite);
    Picture& PlaceholderOf(const Sprite& sprite);
    // Whether Get makes a size it does not have.
    bool Makes(const Picture& p, bool resting) const { return resting || p.sizes.empty() || p.firstMade == frame_; }
    Texture* Find(Picture& p, int w, int h);
    const Texture* Nearest(Picture& p, int w, int h);
    const Texture* Make(Picture& p, SDL_Surface* surface, bool opaque);
    const Texture* MakeNow(Picture& p, const Sprite& sprite, int w, int h);
    void ReadNaturalSize(Picture& p);
    static std::string StartKey(const Picture& p, int w, int h);
    // The first frame's pictures: taken from those kept, and noted to be kept.
    const Texture* TakeKept(Picture& p, int w, int h);
    const Texture* MakeNoted(Picture& p, int w, int h, SDL_Surface* surface, bool opaque);
    void Evict();

    SDL_Renderer* renderer_ = nullptr;
    TextPainter* text_ = nullptr;
    uint64_t id_ = 0;  // changes with every clear: the sprites' slots of before are stale
    std::vector<Picture> pictures_;
    std::unordered_map<std::string, uint32_t> byKey_;
    size_t bytes_ = 0, budget_ = kDefaultBudgetBytes;
    StartPictures* start_ = nullptr;
    int64_t frame_ = 0;
};

} // namespace engine::sdl
