/*
 * Gives the SDL tests a software canvas to paint on, ways to read pixels back, and files to work
 * with. A canvas ties a surface, a renderer and a painter together: a test takes a list from
 * NewList, adds commands, passes it to Paint and then reads the surface. Scratch folders are noted
 * in one list per process and deleted when that process exits normally.
 */
#include "SdlTestSupport.h"

#include <SDL_image.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "support/TestEnvironment.h"

namespace sdltest {

// Rounds to the nearest step, so 0.5 becomes 128; values outside 0 to 1 aren't clamped.
Rgb Rgb::Of(engine::Color c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

// Copies as many bytes as the format has per pixel, so 24-bit pictures work as well as 32-bit
// ones. The caller keeps x and y inside the surface.
Rgb PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    SDL_LockSurface(s);
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&value, p, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

OffscreenCanvas::OffscreenCanvas(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    painter_.SetRenderer(renderer_);
    painter_.SetTargetSurface(surface_);
    painter_.LoadFonts(AssetsRoot());
}

// The order matters: the text cache goes while its renderer still exists, and the renderer before
// the surface it draws into.
OffscreenCanvas::~OffscreenCanvas() {
    painter_.text().Clear();
    painter_.SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

engine::DrawList OffscreenCanvas::NewList(engine::Color clear) const {
    engine::DrawList list;
    list.clearColor = clear;
    list.widthPixels = surface_->w;
    list.heightPixels = surface_->h;
    return list;
}

void OffscreenCanvas::Paint(const engine::DrawList& list) {
    painter_.Paint(list);
    // SDL may hold draw calls back in a batch; without the flush the surface could still lack them
    // when it is read.
    SDL_RenderFlush(renderer_);
}

std::string AssetsRoot() { return testsupport::SourceRoot() + "/assets/"; }

namespace {

// The scratch folders of this test process, removed when it ends. Only the process that made them removes
// them: a forked child that exits normally leaves its parent's folders alone.
class ScratchFolders {
public:
    void Add(const std::filesystem::path& dir) {
        std::lock_guard lock(mutex_);
        dirs_.push_back(dir);
    }
    ~ScratchFolders() {
        if (::getpid() != owner_) return;
        // The overload with an error code doesn't throw on a failed removal, which in a destructor
        // would end the process.
        std::error_code ec;
        for (const auto& dir : dirs_) std::filesystem::remove_all(dir, ec);
    }

private:
    const pid_t owner_ = ::getpid();
    std::mutex mutex_;
    std::vector<std::filesystem::path> dirs_;
};

ScratchFolders& Scratch() {
    static ScratchFolders folders;
    return folders;
}

} // namespace

// The process id keeps tests running side by side apart. Asking again for a name within one
// process empties that folder.
std::string ScratchFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("candy-sdl-test-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Scratch().Add(dir);
    return dir.string() + "/";
}

std::string WriteTwoColourPng(const std::string& path, int w, int h, engine::Color left, engine::Color right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto pack = [&](engine::Color c) {
        Rgb v = Rgb::Of(c);
        return SDL_MapRGBA(s->format, Uint8(v.r), Uint8(v.g), Uint8(v.b), Uint8(std::lround(c.a * 255)));
    };
    // The right part takes the odd column: a width of 5 splits into 2 and 3.
    SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &l, pack(left));
    SDL_FillRect(s, &r, pack(right));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

engine::SpriteRef SpriteOf(const std::string& name, const std::string& file, engine::Vec2 size) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->file = file;
    s->sizePixels = size;
    return s;
}

// A file that can't be opened gives an empty text, just as an empty file does.
std::string ReadText(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

} // namespace sdltest
