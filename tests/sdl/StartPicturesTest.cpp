// The first frame's pictures kept for the next launch: the next first frame looks the same painted
// from them; a picture file changed since is made again; a damaged file is not used.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "SdlTestSupport.h"

using engine::Color;
using engine::DrawCommand;
using sdltest::OffscreenCanvas;
using sdltest::Rgb;

namespace {

void WriteSvg(const std::string& path, const char* fill) {
    std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
                        << "<rect x=\"0\" y=\"0\" width=\"64\" height=\"64\" fill=\"" << fill << "\"/></svg>";
}

// The same modification time as before: only the content tells the change.
void KeepTime(const std::string& path, const struct stat& before) {
    struct timespec times[2] = {before.st_atim, before.st_mtim};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A first frame: a picture and a text.
engine::DrawList FirstFrame(const OffscreenCanvas& canvas, const std::string& svg) {
    auto list = canvas.NewList();
    DrawCommand d;
    d.rect = {10, 10, 50, 50};
    d.color = Color::White();
    d.sprite = sdltest::SpriteOf("tile", svg);
    list.commands.push_back(d);
    DrawCommand t;
    t.kind = engine::DrawKind::Text;
    t.rect = {0, 100, 200, 60};
    t.runs = {{"Play", Color::White()}};
    t.fontSizePixels = 40;
    list.commands.push_back(t);
    return list;
}

// A launch: a canvas keeping its start pictures in `kept`, its first frame painted.
struct Launch {
    OffscreenCanvas canvas;
    bool hadKept = false;  // found pictures kept by a launch before
    Launch(const std::string& kept, const std::string& svg) {
        canvas.painter().KeepStartPictures(kept);
        hadKept = canvas.painter().HasStartPictures();
        canvas.Paint(FirstFrame(canvas, svg));
    }
    Rgb At(int x, int y) const { return canvas.At(x, y); }
    SDL_Surface* surface() const { return canvas.surface(); }
};

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        size_t(a->w) * 4) != 0)
            return false;
    return true;
}

} // namespace

TEST(SdlStartPictures, TheNextFirstFrameIsPaintedFromThemAlike) {
    const std::string dir = sdltest::ScratchFolder("start-pictures");
    const std::string svg = dir + "tile.svg", kept = dir + "start.cache";
    WriteSvg(svg, "#ff0000");
    const Launch first(kept, svg), next(kept, svg);
    EXPECT_FALSE(first.hadKept);
    EXPECT_TRUE(next.hadKept);
    EXPECT_TRUE(SamePixels(first.surface(), next.surface()));

    // The picture drawn by the next launch is the one kept, while its file has its size and time.
    struct stat before {};
    ASSERT_EQ(stat(svg.c_str(), &before), 0);
    WriteSvg(svg, "#0000ff");
    KeepTime(svg, before);
    EXPECT_TRUE(Launch(kept, svg).At(30, 30).Near({255, 0, 0}));
    // Touched, it is made again, and kept so for the launch after.
    struct timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 10, 0}};
    utimensat(AT_FDCWD, svg.c_str(), later, 0);
    const Launch changed(kept, svg), after(kept, svg);
    EXPECT_TRUE(changed.At(30, 30).Near({0, 0, 255}));
    EXPECT_TRUE(SamePixels(changed.surface(), after.surface()));
}

TEST(SdlStartPictures, ADamagedFileIsNotUsed) {
    const std::string dir = sdltest::ScratchFolder("start-pictures-damaged");
    const std::string svg = dir + "tile.svg", kept = dir + "start.cache";
    WriteSvg(svg, "#00ff00");
    const Launch first(kept, svg);  // writes the kept pictures
    const std::string whole = ReadFile(kept);
    ASSERT_GT(whole.size(), 100u);
    // The first entry's width sits after the magic, the count, its key, its file count and its file.
    const auto huge = [&] {
        std::string b = whole;
        const size_t widthAt = b.find("tile.svg", b.find("tile.svg") + 1) + 8 + 16;
        b.replace(widthAt, 4, std::string("\xff\xff\xff\x7f", 4));
        return b;
    };
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another file", "not a cache of pictures at all"},
        {"cut short", whole.substr(0, whole.size() - 7)},
        {"bytes after the last picture", whole + "x"},
        {"a count far past the pictures", whole.substr(0, 8) + std::string("\xff\xff\xff\x0f", 4) + whole.substr(12)},
        {"a picture of impossible width", huge()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(kept, c.bytes);
        const Launch next(kept, svg);
        EXPECT_FALSE(next.hadKept);
        EXPECT_TRUE(next.At(30, 30).Near({0, 255, 0}));
    }
}
