#pragma once
// The game in a window: opens SDL (a resizable window, or an offscreen software surface), points the
// engine at its folders and stored values, paints each frame's draw list in the draw phase (inside the
// play area, PlayArea, which engine::Screen measures), feeds the input queue and runs the frame loop at
// the target frame rate until the window closes or the game quits, then shuts the engine down so that
// nothing written is lost.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/PlayArea.h"
#include "platform/sdl/SdlInput.h"

namespace engine::sdl {

struct AppOptions {
    int width = 540, height = 960;  // window size (offscreen: surface size)
    bool offscreen = false;         // software renderer on a surface; fixed 1/60 s steps, no pacing
    int frames = 0;                 // stop after this many frames (0: until quit)
    std::string screenshot;         // PNG of the last frame
    std::string title = "Candy";
    std::string userFolder;         // stored values' folder ("": the user's app folder)
    bool audio = true;              // open the sound card (never offscreen)
    bool reportFrameTimes = false;  // print the average paint time at the end
    bool fullRepaint = false;       // paint every frame whole (the software renderer paints what changed)
    bool needsData = true;          // no data folder found is an error (the demo needs none)
    // The shapes (width / height) the game is laid out for; a window beyond them shows the game in a
    // play area of the nearest of them (PlayArea).
    float tallest = PlayArea::kTallest, widest = PlayArea::kWidest;
};

class SdlApp {
public:
    using ListBuilder = std::function<void(DrawList&)>;

    explicit SdlApp(AppOptions options);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Opens everything; false with error() set when there is no display (or SDL fails, or it could
    // only open an invisible window), or when there is no data folder or GAME_DATA names no readable
    // folder.
    bool Open();
    const std::string& error() const { return error_; }
    // Frames until the window closes, the game quits or the frame count is reached; then shuts the
    // engine down and closes the stored values. An exception escaping a frame ends that frame only
    // (logged). Returns the process exit code: 1 when the screenshot could not be written.
    int Run();

    // What the draw phase paints: by default the engine's renderer (world + UI).
    void SetListBuilder(ListBuilder builder) { builder_ = std::move(builder); }
    // Called once after the last frame, while the game's objects still live (a play's recorder ends).
    void SetBeforeClose(std::function<void()> fn) { beforeClose_ = std::move(fn); }
    Painter& painter() { return painter_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }  // none offscreen
    // The window's input: events and scripted presses go through its mapping to the play area.
    SdlInput& input() { return input_; }
    // The play area in output pixels (engine::Screen has its size).
    const SDL_Rect& playArea() const { return area_; }
    // The folder sprites, fonts and sounds are read from (with a trailing slash; "" when none).
    const std::string& assetsRoot() const { return assetsRoot_; }
    // Mean milliseconds spent painting a frame so far (benchmarks).
    double MeanPaintMs() const { return paintedFrames_ ? paintMs_ / double(paintedFrames_) : 0; }

    // Writes what the renderer shows now (before presenting) to a PNG.
    static bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

private:
    bool FindFolders();
    bool ShowsWindows();
    void StartLoadingLibraries();
    bool OpenVideo();
    void OpenStore();
    void InstallServices();
    void PumpEvents();
    void SyncScreenSize();
    void DrawPhase();
    void Pace(Uint64 frameStart);
    void Close();

    AppOptions options_;
    std::string error_;
    std::string assetsRoot_;
    std::string userFolder_;  // with a trailing slash; "": none
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    Painter painter_;
    SdlInput input_;
    float shape_ = 0;  // the play area's width / height, chosen when the window opens
    SDL_Rect area_{};
    ListBuilder builder_;
    std::function<void()> beforeClose_;
    DrawList list_;
    bool sdlOpen_ = false;
    bool closeRequested_ = false;
    double paintMs_ = 0;
    int64_t paintedFrames_ = 0;
};

} // namespace engine::sdl
