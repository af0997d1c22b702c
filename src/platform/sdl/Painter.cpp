#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Turns a point local to the command's rectangle into window pixels, rotating about the pivot.
struct Placement {
    const DrawCommand& cmd;
    float c = 1, s = 0;
    explicit Placement(const DrawCommand& d) : cmd(d) {
        float r = d.rotationDegrees * kDeg2Rad;
        c = std::cos(r), s = std::sin(r);
    }
    SDL_FPoint operator()(float lx, float ly) const {
        float px = cmd.pivot.x * cmd.rect.w, py = cmd.pivot.y * cmd.rect.h;
        float x = lx - px, y = ly - py;
        return {cmd.rect.x + px + x * c - y * s, cmd.rect.y + py + x * s + y * c};
    }
};
} // namespace

void Painter::SetRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    textures_.SetRenderer(renderer);
}

void Painter::SetClip(const PixelRect& clip) {
    if (clip.x == clip_.x && clip.y == clip_.y && clip.w == clip_.w && clip.h == clip_.h) return;
    clip_ = clip;
    if (clip.w <= 0 || clip.h <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{int(std::floor(clip.x)), int(std::floor(clip.y)), int(std::ceil(clip.w)), int(std::ceil(clip.h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::Paint(const DrawList& list) {
    if (!renderer_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = {};
    // The target: the viewport the window set (its play area), else the whole output.
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_Rect target{};
    SDL_RenderGetViewport(renderer_, &target);
    const int ow = target.w, oh = target.h;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    blending_ = true;
    SDL_Color bg = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    // A list built for another size (the window changed this frame) is stretched to the output.
    if (list.widthPixels > 0 && list.heightPixels > 0 && (ow != list.widthPixels || oh != list.heightPixels))
        SDL_RenderSetScale(renderer_, float(ow) / list.widthPixels, float(oh) / list.heightPixels);
    // The pictures this frame makes for the first time are rasterised together, while the commands
    // before the first of them are drawn.
    requests_.clear();
    for (const DrawCommand& cmd : list.commands)
        if (cmd.color.a > 0 && cmd.kind == DrawKind::Sprite && cmd.sprite && cmd.rect.w > 0 && cmd.rect.h > 0)
            requests_.push_back({cmd.sprite.get(), cmd.rect.w, cmd.rect.h});
    textures_.Prepare(requests_);
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.color.a <= 0) continue;
        SetClip(cmd.clip);
        switch (cmd.kind) {
        case DrawKind::Sprite: DrawSprite(cmd); break;
        case DrawKind::Text: text_.Draw(renderer_, cmd); break;
        case DrawKind::Line: DrawLine(cmd); break;
        }
    }
    textures_.FinishPrepared();  // none is left running between frames
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SetBlending(true);  // others drawing on the renderer expect it
    text_.EndFrame();
}

void Painter::DrawSprite(const DrawCommand& cmd) {
    const PixelRect& r = cmd.rect;
    if (r.w <= 0 || r.h <= 0) return;
    const TextureCache::Texture* tex = nullptr;  // none: a plain coloured rectangle
    SDL_Rect src{};
    if (cmd.sprite) {
        tex = textures_.Get(*cmd.sprite, r.w, r.h);
        if (!tex || !tex->texture) return;
        src = {0, 0, tex->w, tex->h};
        if (cmd.sprite->hasRect && !tex->placeholder) {
            const Sprite& s = *cmd.sprite;
            src = {int(std::lround(s.rectX * tex->scale)), int(std::lround(s.rectY * tex->scale)),
                   std::max(1, int(std::lround(s.rectW * tex->scale))),
                   std::max(1, int(std::lround(s.rectH * tex->scale)))};
        }
    }
    float amount = cmd.fill == FillMethod::None ? 1 : std::clamp(cmd.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (cmd.fill == FillMethod::Radial360 && amount < 1) {
        DrawRadial(cmd, tex, src);
        return;
    }
    // The visible part of the quad, normalised from its top-left.
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    if (cmd.fill == FillMethod::Horizontal) {
        if (cmd.fillOrigin == 1) x0 = 1 - amount;
        else x1 = amount;
    } else if (cmd.fill == FillMethod::Vertical) {
        if (cmd.fillOrigin == 1) y1 = amount;  // from the top
        else y0 = 1 - amount;                  // from the bottom
    }
    SDL_Color c = ToSdl(cmd.color);
    if (!tex) {
        DrawPlain(cmd, x0, y0, x1, y1);
        return;
    }
    float u0 = cmd.flipX ? 1 - x1 : x0, u1 = cmd.flipX ? 1 - x0 : x1;
    float v0 = cmd.flipY ? 1 - y1 : y0, v1 = cmd.flipY ? 1 - y0 : y1;
    SDL_Rect part{src.x + int(std::lround(u0 * src.w)), src.y + int(std::lround(v0 * src.h)),
                  std::max(1, int(std::lround((u1 - u0) * src.w))), std::max(1, int(std::lround((v1 - v0) * src.h)))};
    SDL_FRect dst{r.x + x0 * r.w, r.y + y0 * r.h, (x1 - x0) * r.w, (y1 - y0) * r.h};
    SDL_SetTextureColorMod(tex->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex->texture, c.a);
    int flip = (cmd.flipX ? SDL_FLIP_HORIZONTAL : 0) | (cmd.flipY ? SDL_FLIP_VERTICAL : 0);
    if (cmd.rotationDegrees == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, tex->texture, &part, &dst);
        return;
    }
    SDL_FPoint center{cmd.pivot.x * r.w - x0 * r.w, cmd.pivot.y * r.h - y0 * r.h};
    SDL_RenderCopyExF(renderer_, tex->texture, &part, &dst, cmd.rotationDegrees, &center, SDL_RendererFlip(flip));
}

void Painter::DrawPlain(const DrawCommand& cmd, float x0, float y0, float x1, float y1) {
    SDL_Color c = ToSdl(cmd.color);
    const PixelRect& r = cmd.rect;
    if (cmd.rotationDegrees == 0) {
        SDL_FRect dst{r.x + x0 * r.w, r.y + y0 * r.h, (x1 - x0) * r.w, (y1 - y0) * r.h};
        SetBlending(c.a < 255);  // an opaque fill replaces what is below: no blending needed
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SetBlending(true);
    Placement place(cmd);
    SDL_Vertex v[4];
    float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) v[i] = {place(xs[i] * r.w, ys[i] * r.h), c, {0, 0}};
    const int idx[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void Painter::DrawRadial(const DrawCommand& cmd, const TextureCache::Texture* tex, const SDL_Rect& src) {
    // A fan of triangles from the centre to the rectangle's edge, swept from the origin side
    // (0 bottom, 1 right, 2 top, 3 left) by the fill amount. Angles run clockwise from straight up.
    static constexpr float kStart[4] = {180, 90, 0, 270};
    float start = kStart[std::clamp(cmd.fillOrigin, 0, 3)];
    float sweep = std::clamp(cmd.fillAmount, 0.0f, 1.0f) * 360 * (cmd.fillClockwise ? 1 : -1);
    std::vector<float> angles{start};
    const int steps = 48;
    for (int i = 1; i < steps; ++i) angles.push_back(start + sweep * i / steps);
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        for (float k : {-360.0f, 0.0f, 360.0f}) {
            float a = corner + k;
            if ((a - start) * sweep > 0 && std::fabs(a - start) < std::fabs(sweep)) angles.push_back(a);
        }
    angles.push_back(start + sweep);
    std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return (a - start) * sweep < (b - start) * sweep; });

    Placement place(cmd);
    SDL_Color c = ToSdl(cmd.color);
    auto vertex = [&](float nx, float ny) {  // nx, ny in [0, 1] across the quad
        float u = cmd.flipX ? 1 - nx : nx, v = cmd.flipY ? 1 - ny : ny;
        SDL_Vertex vx;
        vx.position = place(nx * cmd.rect.w, ny * cmd.rect.h);
        vx.color = c;
        vx.tex_coord = tex ? SDL_FPoint{(src.x + u * src.w) / float(tex->w), (src.y + v * src.h) / float(tex->h)}
                           : SDL_FPoint{0, 0};
        return vx;
    };
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertex(0.5f, 0.5f));
    for (float a : angles) {
        float dx = std::sin(a * kDeg2Rad), dy = -std::cos(a * kDeg2Rad);
        float m = std::max(std::fabs(dx), std::fabs(dy));
        vertices_.push_back(vertex(0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m));
    }
    for (int i = 1; i + 1 < int(vertices_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    if (tex) {  // vertex colours tint it
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
    } else {
        SetBlending(true);
    }
    SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

void Painter::DrawLine(const DrawCommand& cmd) {
    const auto& pts = cmd.points;
    if (pts.size() < 2) return;
    float half = std::max(cmd.lineWidth, 1.0f) / 2;
    auto colorAt = [&](size_t i) {
        Color base = i < cmd.pointColors.size() ? cmd.pointColors[i] : Color::White();
        return ToSdl(Times(base, cmd.color));
    };
    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[i + 1], d = b - a;
        float len = d.Length();
        if (len <= 0) continue;
        Vec2 n{-d.y / len * half, d.x / len * half};
        // Each segment is a quad, stretched by half the width at both ends so that joints close.
        Vec2 e{d.x / len * half, d.y / len * half};
        Vec2 a0 = a - e, b0 = b + e;
        int base = int(vertices_.size());
        SDL_Color ca = colorAt(i), cb = colorAt(i + 1);
        vertices_.push_back({{a0.x + n.x, a0.y + n.y}, ca, {0, 0}});
        vertices_.push_back({{a0.x - n.x, a0.y - n.y}, ca, {0, 0}});
        vertices_.push_back({{b0.x + n.x, b0.y + n.y}, cb, {0, 0}});
        vertices_.push_back({{b0.x - n.x, b0.y - n.y}, cb, {0, 0}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
    if (indices_.empty()) return;
    SetBlending(true);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
}

void Painter::SetBlending(bool blend) {
    if (blend == blending_) return;
    blending_ = blend;
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

} // namespace engine::sdl
