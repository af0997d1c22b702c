#pragma once
// Paints a frame's draw list with an SDL renderer: sprites (tint, rotation about the pivot, flips,
// sub-rectangles, horizontal / vertical / radial fills), plain rectangles, texts, lines and clips.
//
// Every command is first placed on whole pixels, with the texture it is drawn with, the box it paints
// in and a hash of all that decides its pixels. On the software renderer only what changed since the
// last frame is painted again: the rectangles that changed are repainted from the latest cached layer
// up to date in them, or from the last opaque command covering them (the clear is then skipped), each
// command clipped to them. A frame in which nothing changed paints nothing. With a GPU renderer, or
// when asked to (SetFullRepaint), every frame is painted whole.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/FrameDamage.h"
#include "platform/sdl/LayerSnapshots.h"
#include "platform/sdl/RotatedCopies.h"
#include "platform/sdl/StartPictures.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TileMask.h"

namespace engine::sdl {

class Painter {
public:
    Painter() {
        textures_.SetTextPainter(&text_);
        textures_.SetStartPictures(&start_);
        text_.SetStartPictures(&start_);
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void SetRenderer(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }
    // The surface a software renderer draws on (null: not known), for what the painter blends into
    // it itself, faster than the renderer would.
    void SetTargetSurface(SDL_Surface* surface) { surface_ = surface; }
    // Keeps the first frame's pictures and text blocks in this file for the next launch, and paints
    // the next first frame from what it holds (see StartPictures).
    void KeepStartPictures(const std::string& path) { start_.Open(path); }
    bool HasStartPictures() const { return start_.active() && !start_.empty(); }
    bool LoadFonts(const std::string& assetsRoot) { return text_.Load(assetsRoot); }

    // Paints the list (not presented): the clear colour, then every command in order, in the
    // renderer's viewport (the list's pixels start at its corner).
    void Paint(const DrawList& list);
    // Every frame painted whole, from the clear colour up, with no cached layer: the reference the
    // changed rectangles are checked against.
    void SetFullRepaint(bool on) { fullRepaint_ = on; }
    bool fullRepaint() const { return fullRepaint_; }

    // What the last Paint did.
    struct Stats {
        bool whole = false;        // the whole frame painted
        int rects = 0;             // rectangles repainted
        int64_t pixels = 0;        // their area
        int drawn = 0;             // commands drawn, counting each rectangle's
        int restored = 0;          // rectangles started from a cached layer
    };
    const Stats& stats() const { return stats_; }
    size_t CachedLayerBytes() const { return layers_.Bytes(); }

    TextPainter& text() { return text_; }
    TextureCache& textures() { return textures_; }
    RotatedCopies& rotated() { return rotated_; }

private:
    // A command placed on the target.
    struct Item {
        const DrawCommand* cmd = nullptr;
        enum class Kind { Copy, Fill, Geometry, Text, Line } kind = Kind::Copy;
        SDL_Rect bounds{};  // where it may paint: cut to the target and to its clip
        SDL_Rect clip{};    // w 0: none
        uint64_t hash = 0;
        // Drawn whole within one rectangle: a scaling copy, whose pixels depend on what it is clipped
        // to, or a turn, which costs the same however little of it is drawn.
        bool whole = false;
        bool cover = false;   // puts opaque pixels on all of its bounds
        // Copies and fills: the part drawn and, for copies, where it comes from.
        SDL_Rect dst{}, src{};
        const TextureCache::Texture* tex = nullptr;
        SDL_Color color{};
        bool turned = false;  // rotated or flipped
        bool turnCopied = false;  // drawn from the turn's own copy (software renderer)
        SDL_FPoint center{};  // of the turn, from dst's corner
        int flip = 0;
        const TextPainter::Block* block = nullptr;
    };

    void Prepare(const DrawList& list);
    bool PrepareSprite(const DrawCommand& cmd, bool resting, Item& item);
    bool PrepareText(const DrawCommand& cmd, Item& item);
    bool PrepareLine(const DrawCommand& cmd, Item& item);
    void Finish(Item& item);  // bounds cut to clip and target, the hash

    void PaintWhole(bool fromCover);
    void PaintChanged();
    std::vector<SDL_Rect> Unsplit(std::vector<SDL_Rect> rects) const;
    void PaintRect(const SDL_Rect& r, int firstChange);
    // Commands [from, to) over r, each cut to r; the copies at positions passed are brought up to date in r.
    void PaintRange(const SDL_Rect& r, int from, int to, bool clearFirst);
    // The last command before `before` that covers r with opaque pixels; -1 when none.
    int LastCover(const SDL_Rect& r, int before = -1) const;
    void ChooseLayers(const std::vector<SDL_Rect>& rects, const std::vector<int>& firstChanges);

    static RotatedCopies::Turn TurnOf(const Item& item);
    void Draw(const Item& item, const SDL_Rect* within);
    void DrawCopy(const Item& item);
    void DrawFill(const Item& item);
    // A blended fill written straight into the target surface; false when that cannot be done.
    bool BlendFillDirectly(const SDL_Rect& r, SDL_Color c);
    void DrawGeometry(const Item& item);
    void DrawLine(const Item& item);
    void SetClip(const SDL_Rect* clip);
    void FillClear(const SDL_Rect& r);
    // The blend mode of plain fills and untextured geometry (kept, to set it only when it changes).
    void SetBlending(bool blend);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool direct_ = false;  // this frame may write into surface_
    bool software_ = false;
    bool fullRepaint_ = false;
    StartPictures start_;
    TextPainter text_;
    TextureCache textures_;
    RotatedCopies rotated_;
    std::vector<TextureCache::Request> requests_;
    std::vector<uint8_t> resting_;                      // by command
    std::vector<uint64_t> spritesNow_, spritesBefore_;  // the sprite commands of this and the last frame, sorted

    // This frame and the last.
    int width_ = 0, height_ = 0;  // of the viewport the frame is painted in
    SDL_Point origin_{}, lastOrigin_{};  // where the viewport lies in the output
    SDL_Color clear_{};
    bool stretched_ = false;
    std::vector<Item> items_;
    std::vector<int> layerStarts_;  // item positions where a drawing layer starts
    std::vector<FrameDamage::Entry> entries_, lastEntries_;
    bool haveLast_ = false;
    int lastWidth_ = 0, lastHeight_ = 0;
    SDL_Color lastClear_{};
    FrameDamage damage_;
    TileMask dirty_;
    LayerSnapshots layers_;
    int64_t frame_ = 0;
    Stats stats_;

    SDL_Rect clipNow_{};
    bool clipOn_ = false;
    bool blending_ = true;
    std::vector<SDL_Vertex> vertices_;  // reused between draws
    std::vector<int> indices_;
};

} // namespace engine::sdl
