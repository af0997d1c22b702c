// The draw-list painter on the software renderer: what each kind of command puts on the pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/core/Log.h"
#include "platform/sdl/PlaceholderArt.h"

using engine::Color;
using engine::DrawCommand;
using engine::DrawKind;
using engine::FillMethod;
using sdltest::OffscreenCanvas;
using sdltest::Rgb;

namespace {
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};
const Rgb kBlack{0, 0, 0};

DrawCommand Rect(float x, float y, float w, float h, Color c) {
    DrawCommand d;
    d.rect = {x, y, w, h};
    d.color = c;
    return d;
}
} // namespace

TEST(SdlPainter, PlainRectanglesAreTintedAndBlendedByAlpha) {
    OffscreenCanvas canvas;
    auto list = canvas.NewList({0, 0, 1, 1});
    list.commands.push_back(Rect(20, 20, 60, 60, kRed));
    list.commands.push_back(Rect(100, 20, 60, 60, kRed.WithAlpha(0.5f)));
    list.commands.push_back(Rect(20, 100, 60, 60, kRed.WithAlpha(0)));  // invisible
    canvas.Paint(list);
    EXPECT_TRUE(canvas.At(50, 50).Near({255, 0, 0}));
    EXPECT_TRUE(canvas.At(130, 50).Near({128, 0, 127}, 3));
    EXPECT_TRUE(canvas.At(50, 130).Near({0, 0, 255}));
    EXPECT_TRUE(canvas.At(10, 10).Near({0, 0, 255}));
}

TEST(SdlPainter, RotatesAboutThePivot) {
    OffscreenCanvas canvas;
    auto list = canvas.NewList();
    // A bar 120 x 20 centred on (100, 100), turned a quarter: it becomes upright.
    DrawCommand bar = Rect(40, 90, 120, 20, kRed);
    bar.rotationDegrees = 90;
    list.commands.push_back(bar);
    // A bar pivoting on its left end, turned a quarter clockwise: it hangs down from (20, 20).
    DrawCommand arm = Rect(20, 15, 60, 10, kBlue);
    arm.pivot = {0, 0.5f};
    arm.rotationDegrees = 90;
    list.commands.push_back(arm);
    canvas.Paint(list);
    EXPECT_TRUE(canvas.At(100, 50).Near({255, 0, 0}));
    EXPECT_TRUE(canvas.At(50, 100).Near(kBlack));
    EXPECT_TRUE(canvas.At(20, 60).Near({0, 0, 255}));
    EXPECT_TRUE(canvas.At(60, 20).Near(kBlack));
}

TEST(SdlPainter, FlipsMirrorTheSprite) {
    OffscreenCanvas canvas;
    auto dir = sdltest::ScratchFolder("flip");
    auto sprite = sdltest::SpriteOf("halves", sdltest::WriteTwoColourPng(dir + "halves.png", 64, 64, kRed, kBlue));
    struct Case {
        bool flipX;
        float rotation;
        Rgb left;
    } cases[] = {{false, 0, {255, 0, 0}}, {true, 0, {0, 0, 255}}, {true, 180, {255, 0, 0}}};
    for (auto& c : cases) {
        auto list = canvas.NewList();
        DrawCommand d = Rect(40, 40, 120, 120, Color::White());
        d.sprite = sprite;
        d.flipX = c.flipX;
        d.rotationDegrees = c.rotation;
        list.commands.push_back(d);
        canvas.Paint(list);
        EXPECT_TRUE(canvas.At(60, 100).Near(c.left)) << "flipX " << c.flipX << " rotation " << c.rotation;
    }
}

TEST(SdlPainter, FillAmountsCropFromTheirOrigin) {
    OffscreenCanvas canvas;
    // Probes: left, right, top, bottom halves of a 100 x 100 square at (50, 50); and its four quadrants.
    struct Case {
        FillMethod fill;
        int origin;
        bool clockwise;
        float amount;
        std::vector<std::pair<int, int>> lit, dark;
    } cases[] = {
        {FillMethod::Horizontal, 0, true, 0.5f, {{70, 100}}, {{130, 100}}},
        {FillMethod::Horizontal, 1, true, 0.5f, {{130, 100}}, {{70, 100}}},
        {FillMethod::Vertical, 0, true, 0.5f, {{100, 130}}, {{100, 70}}},
        {FillMethod::Vertical, 1, true, 0.5f, {{100, 70}}, {{100, 130}}},
        {FillMethod::Radial360, 2, true, 0.25f, {{125, 75}}, {{75, 75}, {75, 125}, {125, 125}}},
        {FillMethod::Radial360, 2, false, 0.25f, {{75, 75}}, {{125, 75}, {75, 125}, {125, 125}}},
        {FillMethod::Radial360, 0, true, 0.75f, {{75, 125}, {75, 75}, {125, 75}}, {{125, 125}}},
        {FillMethod::Horizontal, 0, true, 0.0f, {}, {{55, 100}, {100, 100}}},
    };
    for (auto& c : cases) {
        auto list = canvas.NewList();
        DrawCommand d = Rect(50, 50, 100, 100, kRed);
        d.fill = c.fill;
        d.fillOrigin = c.origin;
        d.fillClockwise = c.clockwise;
        d.fillAmount = c.amount;
        list.commands.push_back(d);
        canvas.Paint(list);
        for (auto [x, y] : c.lit) EXPECT_TRUE(canvas.At(x, y).Near({255, 0, 0})) << int(c.fill) << "/" << c.origin << " at " << x << "," << y;
        for (auto [x, y] : c.dark) EXPECT_TRUE(canvas.At(x, y).Near(kBlack)) << int(c.fill) << "/" << c.origin << " at " << x << "," << y;
    }
}

TEST(SdlPainter, RadialFillUsesTheTextureAndTint) {
    OffscreenCanvas canvas;
    auto dir = sdltest::ScratchFolder("radial");
    auto sprite = sdltest::SpriteOf("halves", sdltest::WriteTwoColourPng(dir + "h.png", 64, 64, Color::White(), kBlue));
    auto list = canvas.NewList();
    DrawCommand d = Rect(50, 50, 100, 100, {0, 1, 0, 1});
    d.sprite = sprite;
    d.fill = FillMethod::Radial360;
    d.fillAmount = 0.99f;
    list.commands.push_back(d);
    canvas.Paint(list);
    EXPECT_TRUE(canvas.At(70, 100).Near({0, 255, 0}, 16));  // white half tinted green
    EXPECT_TRUE(canvas.At(130, 100).Near(kBlack, 16));      // blue half tinted green: nothing left
}

TEST(SdlPainter, ClipRectanglesMaskTheirCommands) {
    OffscreenCanvas canvas;
    auto list = canvas.NewList();
    DrawCommand d = Rect(0, 0, 200, 200, kRed);
    d.clip = {50, 50, 50, 50};
    list.commands.push_back(d);
    list.commands.push_back(Rect(150, 150, 20, 20, kBlue));  // after the clip: unclipped again
    canvas.Paint(list);
    EXPECT_TRUE(canvas.At(75, 75).Near({255, 0, 0}));
    EXPECT_TRUE(canvas.At(25, 75).Near(kBlack));
    EXPECT_TRUE(canvas.At(125, 125).Near(kBlack));
    EXPECT_TRUE(canvas.At(160, 160).Near({0, 0, 255}));
}

TEST(SdlPainter, LinesBlendTheirPointColours) {
    OffscreenCanvas canvas;
    auto list = canvas.NewList();
    DrawCommand line;
    line.kind = DrawKind::Line;
    line.points = {{20, 100}, {180, 100}, {180, 20}};
    line.pointColors = {kRed, kBlue, kBlue};
    line.lineWidth = 8;
    list.commands.push_back(line);
    canvas.Paint(list);
    Rgb start = canvas.At(24, 100), middle = canvas.At(100, 100), corner = canvas.At(180, 60);
    EXPECT_GT(start.r, 200);
    EXPECT_GT(middle.r, 90);
    EXPECT_GT(middle.b, 90);
    EXPECT_TRUE(corner.Near({0, 0, 255}));
    EXPECT_TRUE(canvas.At(100, 110).Near(kBlack));
}

TEST(SdlPainter, SvgArtIsRasterised) {
    OffscreenCanvas canvas;
    auto list = canvas.NewList();
    DrawCommand d = Rect(20, 20, 160, 160, Color::White());
    d.sprite = sdltest::SpriteOf("candy_red", sdltest::AssetsRoot() + "sprites/candy_red.svg", {128, 128});
    list.commands.push_back(d);
    canvas.Paint(list);
    Rgb centre = canvas.At(110, 110);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 80);
    EXPECT_TRUE(canvas.At(22, 22).Near(kBlack));  // outside the bean
    EXPECT_FALSE(canvas.painter().textures().Get(*d.sprite, 160, 160)->placeholder);
}

TEST(SdlPainter, SpritesCutFromAPictureShowTheirPart) {
    OffscreenCanvas canvas;
    const std::string svg = sdltest::ScratchFolder("cut") + "halves.svg";
    std::FILE* f = std::fopen(svg.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32\" viewBox=\"0 0 64 32\">"
               "<rect x=\"0\" y=\"0\" width=\"32\" height=\"32\" fill=\"#ff0000\"/>"
               "<rect x=\"32\" y=\"0\" width=\"32\" height=\"32\" fill=\"#0000ff\"/></svg>",
               f);
    std::fclose(f);
    const auto cut = [&](float x, float w) {
        auto s = std::make_shared<engine::Sprite>(*sdltest::SpriteOf("halves", svg, {64, 32}));
        s->hasRect = true;
        s->rectX = x, s->rectY = 0, s->rectW = w, s->rectH = w;
        return s;
    };
    struct Case {
        float rectX, rectW, drawn;
        Rgb inside;
    } cases[] = {{32, 32, 40, {0, 0, 255}}, {0, 32, 90, {255, 0, 0}}, {0, 1, 180, {255, 0, 0}}};  // the last a tiny part drawn large
    for (const Case& c : cases) {
        auto list = canvas.NewList();
        DrawCommand d = Rect(10, 10, c.drawn, c.drawn, Color::White());
        d.sprite = cut(c.rectX, c.rectW);
        list.commands.push_back(d);
        canvas.Paint(list);
        EXPECT_TRUE(canvas.At(int(10 + c.drawn / 2), int(10 + c.drawn / 2)).Near(c.inside)) << c.rectX << " " << c.rectW;
    }
}

TEST(SdlPainter, SpritesWithoutPicturesGetLabelledPlaceholders) {
    OffscreenCanvas canvas;
    engine::Log::ClearRecent();
    const std::string names[] = {"mystery_box", "velmoraPanel", "missing_file"};
    for (const auto& name : names) {
        auto list = canvas.NewList();
        DrawCommand d = Rect(20, 20, 160, 160, Color::White());
        std::string file = name == "missing_file" ? "/nonexistent/missing_file.png" : "";
        d.sprite = sdltest::SpriteOf(name, file);
        list.commands.push_back(d);
        canvas.Paint(list);
        // Above the label, inside every shape: the name's own colour, lit from the top.
        Rgb above = canvas.At(100, 62);
        Rgb expected = Rgb::Of(engine::sdl::PlaceholderArt::ColorOf(name));
        EXPECT_TRUE(above.Near({std::min(255, int(expected.r * 1.05)), std::min(255, int(expected.g * 1.05)),
                                std::min(255, int(expected.b * 1.05))}, 20))
            << name;
        // The label: white pixels somewhere on the middle row.
        int white = 0;
        for (int x = 40; x < 160; ++x)
            if (canvas.At(x, 100).Near({255, 255, 255}, 30)) ++white;
        EXPECT_GT(white, 3) << name;
    }
    bool warned = false;
    for (auto& m : engine::Log::Recent()) warned |= m.find("/nonexistent/missing_file.png") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST(SdlPlaceholderArt, LabelsAndLooksComeFromTheName) {
    using engine::sdl::PlaceholderArt;
    struct Case {
        const char* name;
        const char* label;
    } cases[] = {{"board_cell", "BC"}, {"velmora", "Ve"}, {"bomb_12", "B12"}, {"prynd/WinPanel", "WP"},
                 {"candy-red-big-extra", "CRB"}, {"7", "7"}, {"__", "?"}};
    for (auto& c : cases) EXPECT_EQ(PlaceholderArt::Label(c.name), c.label) << c.name;
    EXPECT_EQ(PlaceholderArt::ColorOf("a"), PlaceholderArt::ColorOf("a"));
    EXPECT_NE(PlaceholderArt::ColorOf("board_cell"), PlaceholderArt::ColorOf("board_celm"));
}

TEST(SdlTextureCache, SvgArtIsRasterisedAtTheSizeItIsDrawnAt) {
    OffscreenCanvas canvas;
    auto& cache = canvas.painter().textures();
    auto sprite = sdltest::SpriteOf("panel", sdltest::AssetsRoot() + "sprites/panel.svg", {600, 400});
    // A new picture gets every size it is drawn at in its first frame, another aspect included.
    struct Case {
        int w, h;
    } sizes[] = {{60, 40}, {600, 400}, {58, 39}, {450, 420}};
    std::vector<const engine::sdl::TextureCache::Texture*> made;
    for (auto [w, h] : sizes) {
        const auto* t = cache.Get(*sprite, w, h);
        ASSERT_TRUE(t && !t->placeholder);
        EXPECT_EQ(t->w, w);
        EXPECT_EQ(t->h, h);
        made.push_back(t);
    }
    EXPECT_EQ(cache.Get(*sprite, 60, 40), made[0]);  // the same size: the same texture
    EXPECT_EQ(cache.CachedCount(), 4u);
    cache.EndFrame();
    // Later, a sprite in motion (a tween passing through) is drawn from the nearest size made; one
    // at rest gets its own.
    EXPECT_EQ(cache.Get(*sprite, 62, 41, false), made[0]);
    EXPECT_EQ(cache.Get(*sprite, 540, 360, false), made[1]);
    cache.EndFrame();
    const auto* resting = cache.Get(*sprite, 62, 41, true);
    EXPECT_EQ(resting->w, 62);
    EXPECT_EQ(resting->h, 41);
    EXPECT_EQ(cache.CachedCount(), 5u);
    EXPECT_EQ(cache.Bytes(), size_t(60 * 40 + 600 * 400 + 58 * 39 + 450 * 420 + 62 * 41) * 4);
}

TEST(SdlTextureCache, TexturesNotDrawnLatelyGoFirstPastTheBudget) {
    OffscreenCanvas canvas;
    auto& cache = canvas.painter().textures();
    auto red = sdltest::SpriteOf("candy_red", sdltest::AssetsRoot() + "sprites/candy_red.svg", {128, 128});
    auto blue = sdltest::SpriteOf("candy_blue", sdltest::AssetsRoot() + "sprites/candy_blue.svg", {128, 128});
    cache.SetBudget(size_t(100 * 100 * 4) * 2);
    cache.Get(*red, 100, 100);
    cache.EndFrame();
    for (int frame = 0; frame < 3; ++frame) {
        cache.Get(*blue, 100, 100);
        if (frame > 0) cache.Get(*red, 100, 101, frame == 2);  // drawn from 100 x 100 in motion, then made at rest
        cache.EndFrame();
    }
    // Red's first size was not drawn in the last frame: it went.
    EXPECT_EQ(cache.CachedCount(), 2u);
    EXPECT_EQ(cache.Bytes(), size_t(100 * 100 + 100 * 101) * 4);
    // What the frame draws stays, over the budget or not.
    cache.SetBudget(0);
    const auto* b = cache.Get(*blue, 100, 100);
    cache.EndFrame();
    EXPECT_EQ(cache.CachedCount(), 1u);
    EXPECT_EQ(cache.Get(*blue, 100, 100), b);
}

namespace {
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
            return false;
    return true;
}
} // namespace

// A frame's new pictures are rasterised together while it draws: the frame looks the same as when
// they come one frame at a time.
TEST(SdlPainter, PicturesMadeTogetherLookAsWhenMadeOneAtATime) {
    const char* names[] = {"candy_red", "candy_orange", "candy_yellow", "candy_green", "candy_blue",
                           "candy_purple", "button", "panel", "candy_red"};
    OffscreenCanvas together(400, 400), oneByOne(400, 400);
    auto all = together.NewList();
    auto growing = oneByOne.NewList();
    float x = 0, y = 0, size = 40;
    for (const char* name : names) {
        DrawCommand d = Rect(x, y, size, size * 0.8f, Color::White());
        d.sprite = sdltest::SpriteOf(name, sdltest::AssetsRoot() + "sprites/" + name + ".svg", {128, 128});
        all.commands.push_back(d);
        growing.commands.push_back(d);
        oneByOne.Paint(growing);
        x += size;
        if (x > 300) x = 0, y += 100;
        size += 13;
    }
    // The blue bean again, at the size it was drawn at: no second texture.
    DrawCommand again = all.commands[4];
    again.rect.x += 200;
    all.commands.push_back(again);
    growing.commands.push_back(again);
    oneByOne.Paint(growing);
    together.Paint(all);
    // The red bean's second size, made in the first frame of all of them together, is made one at a
    // time once it has been drawn on two frames running.
    oneByOne.Paint(growing);
    together.Paint(all);
    EXPECT_EQ(together.painter().textures().CachedCount(), 9u);  // the red bean at two sizes
    EXPECT_EQ(oneByOne.painter().textures().CachedCount(), 9u);
    EXPECT_TRUE(SamePixels(together.surface(), oneByOne.surface()));
}

// Preparing makes the textures Get would make, once each; a file it cannot plan is left to Get,
// which reports it and draws a placeholder, as without preparing.
TEST(SdlTextureCache, PrepareMakesWhatGetWouldAndLeavesTheRestToIt) {
    using engine::sdl::TextureCache;
    const std::string broken = sdltest::ScratchFolder("prepare") + "broken.svg";
    std::FILE* f = std::fopen(broken.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("not a picture", f);
    std::fclose(f);
    auto red = sdltest::SpriteOf("candy_red", sdltest::AssetsRoot() + "sprites/candy_red.svg", {128, 128});
    auto blue = sdltest::SpriteOf("candy_blue", sdltest::AssetsRoot() + "sprites/candy_blue.svg", {128, 128});
    auto bad = sdltest::SpriteOf("broken", broken, {64, 64});
    OffscreenCanvas a, b;
    TextureCache& prepared = a.painter().textures();
    TextureCache& plain = b.painter().textures();
    std::vector<TextureCache::Request> requests = {{red.get(), 60, 60}, {blue.get(), 60, 60}, {red.get(), 58, 58},
                                                   {red.get(), 150, 150}, {bad.get(), 64, 64}};
    prepared.Prepare(requests);
    EXPECT_EQ(prepared.CachedCount(), 4u);  // red at its three sizes, blue
    engine::Log::ClearRecent();
    int x = 0;
    for (const auto& r : requests) {
        const auto* p = prepared.Get(*r.sprite, r.drawW, r.drawH);
        const auto* q = plain.Get(*r.sprite, r.drawW, r.drawH);
        ASSERT_TRUE(p && q);
        EXPECT_EQ(p->w, q->w);
        EXPECT_EQ(p->h, q->h);
        EXPECT_EQ(p->placeholder, q->placeholder);
        EXPECT_EQ(p->placeholder, r.sprite == bad.get());
        // The same pixels: each copied 1:1 side by side onto its canvas.
        SDL_Rect at{x % 200, x / 200 * 40, std::min(p->w, 40), std::min(p->h, 40)};
        SDL_Rect from{0, 0, at.w, at.h};
        SDL_RenderCopy(a.renderer(), p->texture, &from, &at);
        SDL_RenderCopy(b.renderer(), q->texture, &from, &at);
        x += 40;
    }
    SDL_RenderFlush(a.renderer());
    SDL_RenderFlush(b.renderer());
    EXPECT_TRUE(SamePixels(a.surface(), b.surface()));
    EXPECT_EQ(prepared.CachedCount(), 5u);  // and the placeholder
    EXPECT_EQ(plain.CachedCount(), 5u);
    prepared.Prepare(requests);  // all made: nothing new
    EXPECT_EQ(prepared.CachedCount(), 5u);
    int reports = 0;
    for (auto& m : engine::Log::Recent()) reports += m.find("broken.svg") != std::string::npos;
    EXPECT_EQ(reports, 2);  // once by each cache
}
