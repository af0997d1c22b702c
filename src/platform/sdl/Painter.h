#pragma once
// Paints a frame's draw list with an SDL renderer: sprites (tint, rotation about the pivot, flips,
// sub-rectangles, horizontal / vertical / radial fills), plain rectangles, texts, lines and clips.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/TextureCache.h"

namespace engine::sdl {

class Painter {
public:
    Painter() { textures_.SetTextPainter(&text_); }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void SetRenderer(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }
    bool LoadFonts(const std::string& assetsRoot) { return text_.Load(assetsRoot); }

    // Clears to the list's colour and draws every command in order (not presented), in the
    // renderer's viewport: the list's pixels start at its corner.
    void Paint(const DrawList& list);

    TextPainter& text() { return text_; }
    TextureCache& textures() { return textures_; }

private:
    void DrawSprite(const DrawCommand& cmd);
    void DrawPlain(const DrawCommand& cmd, float x0, float y0, float x1, float y1);
    void DrawRadial(const DrawCommand& cmd, const TextureCache::Texture* tex, const SDL_Rect& src);
    void DrawLine(const DrawCommand& cmd);
    void SetClip(const PixelRect& clip);
    // The blend mode of plain fills and untextured geometry (kept, to set it only when it changes).
    void SetBlending(bool blend);

    SDL_Renderer* renderer_ = nullptr;
    TextPainter text_;
    TextureCache textures_;
    std::vector<TextureCache::Request> requests_;  // the sprites of the list being painted
    PixelRect clip_;
    bool blending_ = true;
    std::vector<SDL_Vertex> vertices_;  // reused between draws
    std::vector<int> indices_;
};

} // namespace engine::sdl
