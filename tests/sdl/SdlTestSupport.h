#pragma once
// Helpers of the window backend's tests: an offscreen software canvas with a painter, pixel reads,
// a scratch folder, and sprites over test pictures.
#include <SDL.h>

#include <string>

#include "platform/render/DrawList.h"
#include "platform/sdl/Painter.h"

namespace sdltest {

// An RGB pixel as 0..255 values.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool Near(Rgb o, int tolerance = 12) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
    static Rgb Of(engine::Color c);
};

Rgb PixelAt(SDL_Surface* surface, int x, int y);

// A software-rendered surface with a painter, fonts loaded from the system and the source tree's assets.
class OffscreenCanvas {
public:
    explicit OffscreenCanvas(int w = 200, int h = 200);
    ~OffscreenCanvas();
    void Paint(const engine::DrawList& list);
    engine::DrawList NewList(engine::Color clear = engine::Color::Black()) const;
    Rgb At(int x, int y) const { return PixelAt(surface_, x, y); }
    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* renderer() const { return renderer_; }
    engine::sdl::Painter& painter() { return painter_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    engine::sdl::Painter painter_;
};

// The source tree's assets folder (GAME_ROOT/assets/), with a trailing slash.
std::string AssetsRoot();
// The whole text of a file ("" when it cannot be read).
std::string ReadText(const std::string& path);
// A fresh empty folder for one test, with a trailing slash.
std::string ScratchFolder(const std::string& name);
// Writes a PNG of w x h pixels whose left half is `left` and right half `right`; returns its path.
std::string WriteTwoColourPng(const std::string& path, int w, int h, engine::Color left, engine::Color right);
engine::SpriteRef SpriteOf(const std::string& name, const std::string& file, engine::Vec2 size = {64, 64});

} // namespace sdltest
