/*
 * Draws a picture from nothing but a name: a shaded, outlined shape with up to three letters on
 * it. Render is the way in; it takes colour and shape from a hash of the name, measures each pixel
 * centre with Distance, and turns that distance into edge coverage and outline. BlitLabel then
 * blends the text made by Label on top. Nothing is kept between calls, so a name gets the same
 * colour and shape at whatever size it is asked for.
 */
#include "platform/sdl/PlaceholderArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdl/TextPainter.h"

namespace engine::sdl {

namespace {
using uchar = unsigned char;

// The hue is in degrees and wraps at 360. For h 90, s 0.5, v 0.8: c is 0.4, hp 1.5 and x 0.2, so
// red and green start at 0.2 and 0.4, and m lifts the result to 0.6, 0.8, 0.4.
Color FromHsv(float h, float s, float v) {
    float c = v * s, hp = std::fmod(h / 60.0f, 6.0f), x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) r = c, g = x;
    else if (hp < 2) r = x, g = c;
    else if (hp < 3) g = c, b = x;
    else if (hp < 4) g = x, b = c;
    else if (hp < 5) r = x, b = c;
    else r = c, b = x;
    float m = v - c;
    return {r + m, g + m, b + m, 1};
}

// Signed distance (pixels, negative inside) of a point from the shape fitted to half extents hx, hy.
float Distance(PlaceholderShape shape, float x, float y, float hx, float hy) {
    float m = std::min(hx, hy);
    float ax = std::fabs(x), ay = std::fabs(y);
    switch (shape) {
    case PlaceholderShape::RoundedBox: {
        float r = 0.28f * m;
        float qx = ax - (hx - r), qy = ay - (hy - r);
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    }
    case PlaceholderShape::Ellipse:
        // Approximate when the sides differ, since the ratio is scaled by the shorter half extent:
        // with hx 100 and hy 50, the point (90, 0) gives -5 though the edge is 10 pixels away.
        // Outlines so look wider towards the long ends.
        return (std::hypot(ax / hx, ay / hy) - 1) * m;
    case PlaceholderShape::Diamond:
        return (ax / hx + ay / hy - 1) * m * 0.7071f;
    case PlaceholderShape::Hexagon:
        return std::max(ay / hy, (ax / hx) * 0.866f + (ay / hy) * 0.5f) * m - 0.866f * m;
    case PlaceholderShape::Squircle:
        return (std::pow(std::pow(ax / hx, 4.0f) + std::pow(ay / hy, 4.0f), 0.25f) - 1) * m;
    }
    return 0;
}

Uint32 Pack(const SDL_PixelFormat* f, Color c) {
    auto b = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return SDL_MapRGBA(f, b(c.r), b(c.g), b(c.b), b(c.a));
}

void BlitLabel(SDL_Surface* out, const std::string& label, TextPainter& text) {
    int size = std::max(8, int(out->h * 0.36f));
    auto render = [&](Color c) {
        return text.RenderBlock({{label, c}}, size, 0, TextAlign::Center);
    };
    SDL_Surface* probe = render(Color::White());
    if (!probe) return;
    if (probe->w > out->w * 0.8f) {  // shrink a wide label to fit
        // On a 100 by 100 surface the size starts at 36; a label 120 wide exceeds 80, so it is
        // rendered again at 24. The floor of 6 wins over fitting.
        size = std::max(6, int(size * out->w * 0.8f / probe->w));
        SDL_FreeSurface(probe);
        probe = render(Color::White());
        if (!probe) return;
    }
    SDL_Surface* shadow = render({0, 0, 0, 0.45f});
    int off = std::max(1, size / 14);
    SDL_Rect at{(out->w - probe->w) / 2, (out->h - probe->h) / 2, probe->w, probe->h};
    if (shadow) {
        // A rectangle of its own, as SDL writes the clipped area back into the one it is given.
        SDL_Rect s{at.x + off, at.y + off, at.w, at.h};
        SDL_SetSurfaceBlendMode(shadow, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(shadow, nullptr, out, &s);
        SDL_FreeSurface(shadow);
    }
    SDL_SetSurfaceBlendMode(probe, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(probe, nullptr, out, &at);
    SDL_FreeSurface(probe);
}
} // namespace

uint32_t PlaceholderArt::Hash(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    // Read as unsigned, so bytes above 127 hash alike on every platform.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

Color PlaceholderArt::ColorOf(const std::string& name) {
    uint32_t h = Hash(name);
    // Saturation stays within 0.50 to 0.69 and value within 0.78 to 0.89, so even Render's 1.12
    // shade at the top row stays below 1.
    return FromHsv(float(h % 360), 0.50f + float((h >> 9) % 20) / 100, 0.78f + float((h >> 17) % 12) / 100);
}

PlaceholderShape PlaceholderArt::ShapeOf(const std::string& name) {
    // The 5 matches the shapes Distance handles; one added there is not picked until this grows
    // too.
    return PlaceholderShape((Hash(name) >> 24) % 5);
}

// Words break at punctuation, between letters and digits, and where a capital follows a small
// letter. "ui/btn_play02" gives btn, play, 02 and so "BP0"; "coin" alone gives "Co"; a name ending
// in a slash gives "?".
std::string PlaceholderArt::Label(const std::string& fullName) {
    std::string name = fullName.substr(fullName.find_last_of('/') == std::string::npos ? 0
                                                                                        : fullName.find_last_of('/') + 1);
    std::vector<std::string> words;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) words.push_back(cur);
        cur.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = name[i];
        if (!std::isalnum(c)) {
            flush();
            continue;
        }
        bool digit = std::isdigit(c) != 0;
        bool boundary = !cur.empty() && (digit != (std::isdigit(uchar(cur.back())) != 0) ||
                                         (std::isupper(c) && std::islower(uchar(cur.back()))));
        if (boundary) flush();
        cur += char(c);
    }
    flush();
    if (words.empty()) return "?";
    std::string label;
    if (words.size() == 1 && !std::isdigit(uchar(words[0][0]))) {
        label += char(std::toupper(uchar(words[0][0])));
        if (words[0].size() > 1) label += char(std::tolower(uchar(words[0][1])));
        return label;
    }
    for (auto& w : words) {
        if (std::isdigit(uchar(w[0]))) label += w.substr(0, 3 - std::min<size_t>(label.size(), 3));
        else label += char(std::toupper(uchar(w[0])));
        if (label.size() >= 3) break;
    }
    return label.substr(0, 3);
}

SDL_Surface* PlaceholderArt::Render(const std::string& name, int width, int height, TextPainter* text) {
    Log::Warning(std::string(kLogPrefix) + name);
    // At least 4 pixels a side keeps hx and hy at 1 or more, as Distance divides by them.
    width = std::max(width, 4), height = std::max(height, 4);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    Color base = ColorOf(name);
    Color edge{base.r * 0.55f, base.g * 0.55f, base.b * 0.55f, 1};
    PlaceholderShape shape = ShapeOf(name);
    float hx = width / 2.0f - 1, hy = height / 2.0f - 1;
    float outline = std::max(2.0f, std::min(width, height) * 0.045f);
    SDL_LockSurface(out);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        float shade = 1.12f - 0.24f * float(y) / float(height);  // lighter at the top
        Color fill{base.r * shade, base.g * shade, base.b * shade, 1};
        for (int x = 0; x < width; ++x) {
            float d = Distance(shape, x + 0.5f - width / 2.0f, y + 0.5f - height / 2.0f, hx, hy);
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // Both ramps are one pixel wide. With an outline of 2, a distance of -1 is pure edge
            // colour, -2 an even mix and -3 pure fill.
            float inner = std::clamp(-d - outline + 0.5f, 0.0f, 1.0f);
            Color c = Color::Lerp(edge, fill, inner);
            row[x] = coverage > 0 ? Pack(out->format, c.WithAlpha(coverage)) : 0;
        }
    }
    // Must come before BlitLabel, because SDL does not allow blits on a locked surface.
    SDL_UnlockSurface(out);
    if (text && text->fonts().FaceCount() > 0 && height >= 12) BlitLabel(out, Label(name), *text);
    return out;
}

} // namespace engine::sdl
