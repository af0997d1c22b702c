#include "platform/sdl/SdlApp.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/host/Application.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/io/DataFolder.h"
#include "platform/host/DesktopPhoneHost.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Prefs.h"
#include "platform/render/Renderer.h"
#include "platform/io/Resources.h"
#include "platform/core/Screen.h"
#include "platform/ui/TextMeasure.h"
#include "platform/sdl/MixerAudioDevice.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlPaths.h"

namespace engine::sdl {

namespace {
constexpr float kMaxDelta = 0.1f;  // a stall (dragging the window, a breakpoint) is not game time
constexpr const char* kWithoutDisplay =
    "run it offscreen with a screenshot of the last frame (--offscreen --frames 300 --screenshot shot.png), "
    "or under a virtual display (xvfb-run -a, then the command)";

// Runs one part of the loop. An exception that escapes it ends only that part of this frame, logged:
// the loop goes on, and the stored values are still committed at quit.
template <class Fn>
void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in the frame loop (") + what + "): " + e.what());
    } catch (...) {
        Log::Error(std::string("unknown exception in the frame loop (") + what + ")");
    }
}
} // namespace

SdlApp::SdlApp(AppOptions options) : options_(std::move(options)) {
    builder_ = [](DrawList& list) { Renderer::BuildDrawList(list); };
}

SdlApp::~SdlApp() { Close(); }

bool SdlApp::Open() {
    if (!FindFolders()) return false;
#if defined(__GLIBC__)
    // Pixel buffers (textures, cached layers, pictures being rasterised) go back to the system when
    // freed. By default the C library raises its threshold for that to the largest block freed, and
    // the textures of a scene left, or a layer dropped, would stay in the process for good.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SdlInput::ConfigureHints();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options_.offscreen ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        error_ = options_.offscreen ? std::string("SDL could not start: ") + SDL_GetError()
                                    : std::string("no display available (") + SDL_GetError() + "): set DISPLAY, or " +
                                          kWithoutDisplay;
        return false;
    }
    sdlOpen_ = true;
    if (!options_.offscreen && !ShowsWindows()) return false;
    if (!painter_.LoadFonts(assetsRoot_)) Log::Warning("texts are not drawn: no font found");
    userFolder_ = options_.userFolder.empty() ? SdlPaths::UserFolder() : options_.userFolder;
    if (!userFolder_.empty() && userFolder_.back() != '/') userFolder_ += '/';
    if (!userFolder_.empty()) painter_.KeepStartPictures(userFolder_ + "start-pictures.cache");
    // SDL2_ttf and SDL2_image load, and the first font opens, while the window opens, the store is read
    // and the first scene is built; unless the first frame's pictures, texts and their widths are kept
    // from the last launch: then they load after the first frame. Not before SDL_Init, which would
    // wait for the loader.
    if (!painter_.HasStartPictures()) StartLoadingLibraries();
    if (!OpenVideo()) return false;
    painter_.SetRenderer(renderer_);
    painter_.SetTargetSurface(surface_);
    painter_.SetFullRepaint(options_.fullRepaint);
    InstallServices();
    OpenStore();
    SyncScreenSize();
    return true;
}

void SdlApp::StartLoadingLibraries() {
    FontSet& fonts = painter_.text().fonts();
    libraries::StartLoading(fonts.FaceCount() > 0 ? fonts.FaceFile(0) : "");
    libraries::StartLoadingImages();
}

bool SdlApp::ShowsWindows() {
    // Without a display SDL falls back to drivers whose windows nobody sees: the game would run on,
    // unseen, until killed. Asked for by name, they are the caller's choice.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((name != "offscreen" && name != "dummy") || (asked && *asked)) return true;
    error_ = std::string("no display found (no X11 or Wayland display, so no window can be shown): ") + kWithoutDisplay;
    return false;
}

bool SdlApp::OpenVideo() {
    int w = std::max(options_.width, 16), h = std::max(options_.height, 16);
    if (options_.offscreen) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    } else {
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error_ = std::string("no display available: the window could not be opened (") + SDL_GetError() + ")";
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error_ = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info(std::string("renderer: ") + info.name);
    return true;
}

bool SdlApp::FindFolders() {
    auto data = SdlPaths::FindDataRoot();
    if (!data.error.empty()) {
        error_ = data.error;
        return false;
    }
    if (!data.folder.empty()) {
        DataFolder::SetRoot(data.folder);
        Log::Info("data folder: " + data.folder + " (" + data.from + ")");
    } else if (options_.needsData) {
        error_ = "no data folder: looked in " + SdlPaths::BaseFolder() +
                 "data; set GAME_DATA to the data folder (the build makes it beside the executable)";
        return false;
    } else {
        DataFolder::SetRoot("");
    }
    assetsRoot_ = SdlPaths::FindAssetsRoot();
    if (!assetsRoot_.empty()) Resources::SetAssetsRoot(assetsRoot_);
    else Log::Warning("no assets folder found: sprites are drawn as placeholders");
    return true;
}

void SdlApp::OpenStore() {
    DataFolder::SetUserFolder(userFolder_);
    if (!userFolder_.empty()) Prefs::OpenFile(userFolder_ + "prefs.db");
    else Log::Warning("no user folder: stored values live in memory only");
}

void SdlApp::InstallServices() {
    Clock::UseSystemWallClock();
    Application::InitDesktop();
    PhoneHost::Install(std::make_unique<DesktopPhoneHost>());  // no phone side on a desktop
    Application::SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("could not open " + url + ": " + SDL_GetError());
    });
    if (painter_.text().fonts().FaceCount() > 0)
        TextMeasure::SetMeasurer([this](const std::string& line, float size) { return painter_.text().LineWidth(line, size); });
    AudioDevice::Install(std::make_unique<MixerAudioDevice>(options_.audio && !options_.offscreen));
    Engine::SetPhaseHook(FramePhase::Draw, "sdl-draw", [this] { DrawPhase(); });
}

void SdlApp::SyncScreenSize() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ow <= 0 || oh <= 0) return;
    if (shape_ <= 0) shape_ = PlayArea::ShapeFor(ow, oh, options_.tallest, options_.widest);
    area_ = PlayArea::Fit(ow, oh, shape_);
    if (area_.w != Screen::width() || area_.h != Screen::height()) Screen::SetSize(area_.w, area_.h);
    input_.SetOutputSize(ow, oh);
    input_.SetArea(area_);
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0) input_.SetScale(float(ow) / ww, float(oh) / wh);
    }
}

void SdlApp::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreenSize();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING:
        case SDL_APP_LOWMEMORY:
            Prefs::Commit();  // the phone may end the process without another frame
            break;
        default:
            input_.Handle(e);
        }
    }
}

void SdlApp::DrawPhase() {
    Uint64 start = SDL_GetPerformanceCounter();
    list_.Clear();
    list_.widthPixels = Screen::width();
    list_.heightPixels = Screen::height();
    list_.clearColor = DrawList{}.clearColor;
    builder_(list_);
    // The list is drawn in the play area; the bars around it take the frame's clear colour.
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, &area_);
    painter_.Paint(list_);
    SDL_RenderSetViewport(renderer_, nullptr);
    PlayArea::PaintBars(renderer_, area_, list_.clearColor);
    paintMs_ += double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
    ++paintedFrames_;
}

void SdlApp::Pace(Uint64 frameStart) {
    int fps = Clock::TargetFrameRate() > 0 ? Clock::TargetFrameRate() : 60;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 end = frameStart + freq / Uint64(fps);
    for (Uint64 now = SDL_GetPerformanceCounter(); now < end; now = SDL_GetPerformanceCounter()) {
        Uint64 leftMs = (end - now) * 1000 / freq;
        SDL_Delay(leftMs > 1 ? Uint32(leftMs - 1) : 0);
    }
}

int SdlApp::Run() {
    if (!renderer_) return 1;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    int exitCode = 0;
    for (int frame = 1;; ++frame) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        Guarded("events", [this] { PumpEvents(); });
        if (closeRequested_) break;
        Guarded("screen size", [this] { SyncScreenSize(); });
        float delta = options_.offscreen ? 1.0f / 60 : std::min(float(frameStart - last) / float(freq), kMaxDelta);
        if (frame == 1 && !options_.offscreen) delta = 1.0f / float(std::max(Clock::TargetFrameRate(), 1));
        last = frameStart;
        Guarded("step", [delta] { Engine::Step(delta); });
        bool lastFrame = Engine::QuitRequested() || (options_.frames > 0 && frame >= options_.frames);
        if (lastFrame && !options_.screenshot.empty() && !SaveScreenshot(renderer_, options_.screenshot)) {
            std::fprintf(stderr, "candy: could not write the screenshot %s: %s\n", options_.screenshot.c_str(), SDL_GetError());
            exitCode = 1;
        }
        if (window_) SDL_RenderPresent(renderer_);
        if (lastFrame) break;
        if (frame == 1) StartLoadingLibraries();  // for the pictures and texts to come
        if (!options_.offscreen) Pace(frameStart);
    }
    if (beforeClose_) Guarded("before closing", beforeClose_);
    if (options_.reportFrameTimes)
        std::printf("frames painted: %lld, mean paint time: %.3f ms (%dx%d)\n", (long long)paintedFrames_,
                    MeanPaintMs(), Screen::width(), Screen::height());
    Close();
    return exitCode;
}

bool SdlApp::SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // Closed here, not by the encoder: a write that fails only when the file is flushed (a full
        // disk) shows in the close.
        const ImageLibrary* img = libraries::Image();
        SDL_RWops* out = img ? SDL_RWFromFile(path.c_str(), "wb") : nullptr;
        ok = out && img->SavePNG_RW(shot, out, 0) == 0;
        if (out && SDL_RWclose(out) != 0) ok = false;
    }
    SDL_FreeSurface(shot);
    return ok;
}

void SdlApp::Close() {
    if (!sdlOpen_) return;
    sdlOpen_ = false;
    Engine::RemovePhaseHook(FramePhase::Draw, "sdl-draw");
    TextMeasure::SetMeasurer({});
    Application::SetUrlOpener({});
    // Commits what the last frame wrote, then what the objects write as they are destroyed.
    Guarded("shutdown", [] { Engine::Shutdown(); });
    Guarded("closing the stored values", [] { Prefs::Close(); });
    AudioDevice::Install(std::make_unique<RecordingAudioDevice>());
    painter_.text().Clear();
    painter_.text().fonts().Clear();
    painter_.SetRenderer(nullptr);
    painter_.SetTargetSurface(nullptr);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr, surface_ = nullptr, window_ = nullptr;
    libraries::QuitAll();
    SDL_Quit();
}

} // namespace engine::sdl
