#pragma once
// Draws text commands: lays the runs out, renders each block once into a texture (kept while it is
// drawn), and places it in the command's rectangle by its alignment, centred vertically. The runs'
// colours are the text's colours; the command's tint is not applied on top.
#include <SDL.h>

#include <string>
#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/StartPictures.h"
#include "platform/sdl/TextLayout.h"

namespace engine::sdl {

class TextPainter {
public:
    TextPainter() = default;
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    ~TextPainter();

    bool Load(const std::string& assetsRoot) { return fonts_.Load(assetsRoot); }
    // The first frame's text blocks kept from the last launch, taken from and noted to while active.
    void SetStartPictures(StartPictures* start) { start_ = start; }
    FontSet& fonts() { return fonts_; }

    // Size in pixels that the runs take at a font size (wrapWidth <= 0: one line per "\n").
    Vec2 Measure(const std::vector<DrawCommand::Run>& runs, float fontSizePixels, float wrapWidth);
    // Width of one line of plain text at a font size, in the units of the size (the UI's measurer);
    // remembered.
    float LineWidth(const std::string& line, float fontSize);
    // A text's rendered block: made once, kept while it is drawn.
    struct Block {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t serial = 0;  // unique to this block among all made
        int64_t lastUsed = 0;
    };
    // The block of a text command and the alpha it is drawn with; null when it shows nothing.
    const Block* Prepare(SDL_Renderer* renderer, const DrawCommand& cmd, Uint8& alpha);
    // Where the block goes: by the command's alignment in its rectangle, centred vertically, on whole pixels.
    static SDL_Rect Place(const DrawCommand& cmd, const Block& block);
    // Copies the block 1:1 to dst (rotated and flipped about the command's pivot when it asks for it).
    static void DrawBlock(SDL_Renderer* renderer, const DrawCommand& cmd, const Block& block, Uint8 alpha, const SDL_Rect& dst);
    void Draw(SDL_Renderer* renderer, const DrawCommand& cmd);
    // Renders the runs into a new surface (ARGB, transparent background); null for empty text.
    SDL_Surface* RenderBlock(const std::vector<DrawCommand::Run>& runs, int pixelSize, float wrapWidth,
                             TextAlign align);
    // Drops textures not drawn for a while; call once per frame.
    void EndFrame();
    void Clear();
    size_t CachedCount() const { return cache_.size(); }

private:
    std::vector<std::string> FaceFiles();  // what texts are made from
    static std::string Key(const std::vector<DrawCommand::Run>& runs, int pixelSize, float wrapWidth, TextAlign align);

    FontSet fonts_;
    std::unordered_map<std::string, Block> cache_;
    std::unordered_map<std::string, float> widths_;  // LineWidth answers by size and text
    SDL_Renderer* owner_ = nullptr;  // textures belong to this renderer
    StartPictures* start_ = nullptr;
    int64_t frame_ = 0;
    uint64_t serial_ = 0;
};

} // namespace engine::sdl
