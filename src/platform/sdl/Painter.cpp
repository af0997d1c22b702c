/*
 * Turns a draw list into pixels on an SDL renderer. Paint sets up viewport, scale and clip, and
 * Prepare makes each visible command an item with its picture, whole-pixel rectangle, bounds and a
 * hash of what decides its pixels. Hashes and bounds are kept for the next frame, so that a
 * software renderer can repaint just what differs. Draw sets an item's clip and hands it to the
 * routine for its kind. clipOn_, clipNow_ and blending_ mirror the renderer's state, so whoever
 * changes that state has to update them too.
 */
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {
// Rounded to the nearest step, so 0.5 becomes 128.
Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The result depends on the order of the values, so both frames have to mix the same fields in the
// same order.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}
// The float's exact bit pattern, in the low 32 bits, so that callers can pack two floats into one
// value. 0 and -0 differ here, which at worst repaints something unchanged.
uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
uint64_t MixRect(uint64_t h, const SDL_Rect& r) {
    // The cast to uint32_t comes first, since a negative y widened directly would overwrite the
    // half that holds x.
    return Mix(Mix(h, uint64_t(uint32_t(r.x)) << 32 | uint32_t(r.y)), uint64_t(uint32_t(r.w)) << 32 | uint32_t(r.h));
}
uint64_t MixColor(uint64_t h, SDL_Color c) { return Mix(h, uint64_t(c.r) << 24 | uint64_t(c.g) << 16 | uint64_t(c.b) << 8 | c.a); }

// An empty result is all zeros, so callers can test the width alone. Rectangles that merely touch
// do not intersect.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

// A command's rectangle on whole pixels: its corner and its size each rounded, so that a sprite keeps
// one size wherever it moves.
SDL_Rect Placed(const PixelRect& r) {
    // With w = 20.4 the width is 20 at any x. Rounding both edges instead would give 20 at x =
    // 10.0 (10 to 30) but 21 at x = 10.3 (10 to 31).
    return {int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.w)), int(std::lround(r.h))};
}

// The largest picture rasterised for one sprite: a side of 4096, and about the frame's area (a sprite
// drawn larger than that is scaled up from it).
SDL_Point RasterSize(const SDL_Rect& d, int frameW, int frameH) {
    // d must not be empty, as its sides are divisors. For 8000 x 1000 in a 1920 x 1080 frame the
    // side limit gives 0.512 and the area limit about 0.509, so the picture is made 4072 x 509.
    const double most = std::max(double(frameW) * frameH, 1024.0 * 1024.0);
    double f = std::min({1.0, 4096.0 / d.w, 4096.0 / d.h, std::sqrt(most / (double(d.w) * d.h))});
    if (f >= 1) return {d.w, d.h};
    return {std::max(1, int(d.w * f)), std::max(1, int(d.h * f))};
}

// Turns a point local to the command's rectangle into target pixels, rotating about the pivot.
struct Placement {
    // A reference, so a Placement must not outlive its command.
    const DrawCommand& cmd;
    float c = 1, s = 0;
    explicit Placement(const DrawCommand& d) : cmd(d) {
        float r = d.rotationDegrees * kDeg2Rad;
        c = std::cos(r), s = std::sin(r);
    }
    SDL_FPoint operator()(float lx, float ly) const {
        float px = cmd.pivot.x * cmd.rect.w, py = cmd.pivot.y * cmd.rect.h;
        float x = lx - px, y = ly - py;
        // With y growing downwards, positive degrees turn clockwise on screen: at 90 degrees a
        // point to the right of the pivot lands below it.
        return {cmd.rect.x + px + x * c - y * s, cmd.rect.y + py + x * s + y * c};
    }
};

// The visible part of a sprite's quad, normalised from its top-left, by its fill.
struct Part {
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
};
// Horizontal with amount 0.25 shows x from 0 to 0.25, or from 0.75 to 1 when the origin is 1.
// Other fill methods give the whole quad.
Part FillPart(const DrawCommand& cmd, float amount) {
    Part p;
    if (cmd.fill == FillMethod::Horizontal) {
        if (cmd.fillOrigin == 1) p.x0 = 1 - amount;
        else p.x1 = amount;
    } else if (cmd.fill == FillMethod::Vertical) {
        if (cmd.fillOrigin == 1) p.y1 = amount;  // from the top
        else p.y0 = 1 - amount;                  // from the bottom
    }
    return p;
}

// Covers the command's transform, fill and colour, but not its sprite, text, points or clip.
// Callers mix those in themselves where they matter.
uint64_t CommandBits(const DrawCommand& cmd) {
    uint64_t h = Mix(uint64_t(cmd.kind), Bits(cmd.rotationDegrees));
    h = Mix(h, Bits(cmd.pivot.x) << 32 | Bits(cmd.pivot.y));
    h = Mix(h, uint64_t(cmd.flipX) | uint64_t(cmd.flipY) << 1 | uint64_t(cmd.fill) << 2 | uint64_t(cmd.fillOrigin) << 8 |
                   uint64_t(cmd.fillClockwise) << 16);
    h = Mix(h, Bits(cmd.fillAmount));
    for (float f : {cmd.rect.x, cmd.rect.y, cmd.rect.w, cmd.rect.h}) h = Mix(h, Bits(f));
    return MixColor(h, ToSdl(cmd.color));
}
} // namespace

// Everything tied to the old renderer is dropped or handed the new one. With a 0 x 0 size the
// layers accept no copies until Paint resets them to the real size, and haveLast_ = false makes
// the next frame a whole one. A null renderer is allowed: Paint then does nothing.
void Painter::SetRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    textures_.SetRenderer(renderer);
    rotated_.Clear();
    layers_.Reset(renderer, 0, 0);
    haveLast_ = false;
    software_ = false;
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// ---- A frame

void Painter::Paint(const DrawList& list) {
    if (!renderer_) return;
    ++frame_;
    // Others may have drawn on the renderer since the last frame, so clip, scale and blend mode
    // are set outright, without trusting the mirrored flags.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    blending_ = true;
    // The frame is painted into the renderer's viewport (the whole output unless one is set).
    SDL_Rect view{};
    // Read after the scale is back at 1, because SDL reports the viewport in scaled units.
    SDL_RenderGetViewport(renderer_, &view);
    if (view.w <= 0 || view.h <= 0) {
        view = {0, 0, 0, 0};
        SDL_GetRendererOutputSize(renderer_, &view.w, &view.h);
    }
    origin_ = {view.x, view.y};
    // A list built for another size (the window changed this frame) is stretched to it.
    stretched_ = list.widthPixels > 0 && list.heightPixels > 0 && (view.w != list.widthPixels || view.h != list.heightPixels);
    width_ = stretched_ ? list.widthPixels : view.w;
    height_ = stretched_ ? list.heightPixels : view.h;
    // From here on coordinates are those of the list: one of 800 x 600 in a 1600 x 900 view is
    // drawn at scale 2 by 1.5.
    if (stretched_) SDL_RenderSetScale(renderer_, float(view.w) / list.widthPixels, float(view.h) / list.heightPixels);
    clear_ = ToSdl(list.clearColor);
    clear_.a = 255;
    // BlendFillDirectly writes to the surface without the renderer, so it needs a software
    // renderer, unscaled coordinates, a viewport wholly on the surface and the one pixel format it
    // can compute in.
    direct_ = software_ && surface_ && !stretched_ && view.x >= 0 && view.y >= 0 && view.x + view.w <= surface_->w &&
              view.y + view.h <= surface_->h && surface_->format->format == SDL_PIXELFORMAT_ARGB8888;
    layers_.SetOrigin(origin_);
    // Needs width_ and height_, which limit the items' bounds and the size of their pictures.
    Prepare(list);

    stats_ = {};
    const bool incremental = software_ && !fullRepaint_ && !stretched_;
    // The last frame's pixels can be kept only if size, place and background are the same; a
    // difference in any of them affects pixels that no command's box covers.
    const bool sameFrame = haveLast_ && width_ == lastWidth_ && height_ == lastHeight_ && origin_.x == lastOrigin_.x &&
                           origin_.y == lastOrigin_.y && std::memcmp(&clear_, &lastClear_, sizeof clear_) == 0;
    if (incremental && sameFrame) {
        PaintChanged();
    } else {
        // Copies of a frame with another size, place or background are of no use to this one.
        if (incremental) layers_.Reset(renderer_, width_, height_);
        PaintWhole(!fullRepaint_);
    }

    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    SDL_RenderSetScale(renderer_, 1, 1);
    SetBlending(true);  // others drawing on the renderer expect it
    start_.Finish();  // after the first frame
    // The items hold pointers got from these caches, so the caches end their frame after the last
    // draw.
    text_.EndFrame();
    textures_.EndFrame();
    rotated_.EndFrame();
    // Swapping keeps the memory of both lists in use; Prepare clears entries_ before filling it.
    lastEntries_.swap(entries_);
    lastWidth_ = width_, lastHeight_ = height_;
    lastOrigin_ = origin_;
    lastClear_ = clear_;
    // After a stretched, hardware or full repaint the next frame does not build on this one and is
    // painted whole.
    haveLast_ = incremental;
}

// ---- Placing the commands

void Painter::Prepare(const DrawList& list) {
    // Works in two passes: the first collects the sprites' pictures and finds which are at rest,
    // the second places each command. The items point into the list, so they are good only while
    // it lives.
    items_.clear();
    entries_.clear();
    layerStarts_.clear();
    // The pictures this frame makes for the first time are rasterised together.
    // A sprite drawn just as in the last frame is at rest: its picture gets a texture of its size.
    requests_.clear();
    resting_.assign(list.commands.size(), 0);
    spritesNow_.clear();
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        if (cmd.color.a <= 0 || cmd.kind != DrawKind::Sprite || !cmd.sprite) continue;
        const SDL_Rect d = Placed(cmd.rect);
        if (d.w <= 0 || d.h <= 0) continue;
        const uint64_t bits = Mix(CommandBits(cmd), uint64_t(uintptr_t(cmd.sprite.get())));
        spritesNow_.push_back(bits);
        // Needs spritesBefore_ sorted, which the sort before the swap below sees to.
        resting_[i] = std::binary_search(spritesBefore_.begin(), spritesBefore_.end(), bits);
        // Has to match the size PrepareSprite asks for, or the picture prepared here is not the
        // one fetched there.
        const SDL_Point size = RasterSize(d, width_, height_);
        requests_.push_back({cmd.sprite.get(), size.x, size.y, bool(resting_[i])});
    }
    std::sort(spritesNow_.begin(), spritesNow_.end());
    spritesBefore_.swap(spritesNow_);
    textures_.Prepare(requests_);

    size_t nextLayer = 0;
    bool layerStarts = true;
    const int64_t frameArea = int64_t(width_) * height_;
    for (size_t i = 0; i < list.commands.size(); ++i) {
        // The flag outlives commands that are skipped. If a layer starts at command 5 and that one
        // is transparent, the start falls on the next command that becomes an item.
        for (; nextLayer < list.layerStarts.size() && list.layerStarts[nextLayer] <= i; ++nextLayer) layerStarts = true;
        const DrawCommand& cmd = list.commands[i];
        if (cmd.color.a <= 0) continue;
        Item item;
        item.cmd = &cmd;
        bool ok = false;
        switch (cmd.kind) {
        case DrawKind::Sprite: ok = PrepareSprite(cmd, resting_[i], item); break;
        case DrawKind::Text: ok = PrepareText(cmd, item); break;
        case DrawKind::Line: ok = PrepareLine(cmd, item); break;
        }
        if (!ok) continue;
        Finish(item);
        // Commands wholly outside the frame or their clip end here.
        if (item.bounds.w <= 0 || item.bounds.h <= 0) continue;
        // A layer also starts where the clip changes, and after a large blended command (a backdrop).
        if (!items_.empty() && std::memcmp(&item.clip, &items_.back().clip, sizeof item.clip) != 0) layerStarts = true;
        // Layer starts are indices into items_, not into the list. The first item gets none, as
        // there is nothing below it to keep.
        if (layerStarts && !items_.empty()) layerStarts_.push_back(int(items_.size()));
        // Large means at least an eighth of the frame, 259200 pixels of 1920 x 1080. The
        // assignment also clears the flag for the next item. The 64-bit product keeps big frames
        // from overflowing.
        layerStarts = !item.cover && int64_t(item.bounds.w) * item.bounds.h * 8 >= frameArea;
        items_.push_back(item);
        // entries_ and items_ grow together: entry i describes item i.
        entries_.push_back({item.hash, item.bounds});
    }
}

// Chooses the cheapest kind that can show the sprite: a plain fill, a copy of its picture, or
// triangles. False means that nothing is to be painted.
bool Painter::PrepareSprite(const DrawCommand& cmd, bool resting, Item& item) {
    const SDL_Rect d = Placed(cmd.rect);
    if (d.w <= 0 || d.h <= 0) return false;
    const float amount = cmd.fill == FillMethod::None ? 1 : std::clamp(cmd.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return false;
    item.color = ToSdl(cmd.color);
    if (cmd.sprite) {
        const SDL_Point size = RasterSize(d, width_, height_);
        item.tex = textures_.Get(*cmd.sprite, size.x, size.y, resting);
        if (!item.tex || !item.tex->texture) return false;
    }
    // 0 stands for a plain rectangle without a picture.
    const uint64_t texBits = item.tex ? item.tex->serial : 0;
    const int flip = (cmd.flipX ? SDL_FLIP_HORIZONTAL : 0) | (cmd.flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_FPoint pivot{cmd.pivot.x * float(d.w), cmd.pivot.y * float(d.h)};
    // Radial fills and turned plain rectangles are triangles; their pixels follow the command itself.
    if ((cmd.fill == FillMethod::Radial360 && amount < 1) || (!item.tex && cmd.rotationDegrees != 0)) {
        item.kind = Item::Kind::Geometry;
        item.dst = d;
        item.bounds = RotatedCopies::Box(d, cmd.rotationDegrees, pivot);
        item.hash = Mix(CommandBits(cmd), texBits);
        return true;
    }
    const Part part = FillPart(cmd, amount);
    // Each edge is rounded on its own, so complementary parts meet exactly: at width 101, the left
    // 0.3 ends at 30 and the right 0.7 begins at 30.
    const int px0 = int(std::lround(part.x0 * d.w)), px1 = int(std::lround(part.x1 * d.w));
    const int py0 = int(std::lround(part.y0 * d.h)), py1 = int(std::lround(part.y1 * d.h));
    item.dst = {d.x + px0, d.y + py0, px1 - px0, py1 - py0};
    // A small fill can round to no pixels at all.
    if (item.dst.w <= 0 || item.dst.h <= 0) return false;
    if (!item.tex) {
        item.kind = Item::Kind::Fill;
        item.cover = item.color.a == 255;
        item.bounds = item.dst;
        // Rectangle and colour are all that decides a fill's pixels, so commands that differ
        // otherwise still match.
        item.hash = MixColor(MixRect(uint64_t(Item::Kind::Fill), item.dst), item.color);
        return true;
    }
    const TextureCache::Texture& tex = *item.tex;
    if (tex.w == d.w && tex.h == d.h) {  // 1:1, the part mirrored where flipped
        // With flipX, width 100 and the left 30 pixels visible, the source starts at 100 - 30 =
        // 70: the mirrored picture shows its right end on the left.
        item.src = {cmd.flipX ? d.w - px1 : px0, cmd.flipY ? d.h - py1 : py0, item.dst.w, item.dst.h};
    } else {
        const float u0 = cmd.flipX ? 1 - part.x1 : part.x0, u1 = cmd.flipX ? 1 - part.x0 : part.x1;
        const float v0 = cmd.flipY ? 1 - part.y1 : part.y0, v1 = cmd.flipY ? 1 - part.y0 : part.y1;
        // At least one source pixel, so that a thin part of a small picture is not empty.
        item.src = {int(std::lround(u0 * tex.w)), int(std::lround(v0 * tex.h)), std::max(1, int(std::lround((u1 - u0) * tex.w))),
                    std::max(1, int(std::lround((v1 - v0) * tex.h)))};
    }
    item.kind = Item::Kind::Copy;
    // A flip without rotation takes the turned path too.
    item.turned = cmd.rotationDegrees != 0 || flip != 0;
    uint64_t h = MixColor(MixRect(MixRect(Mix(uint64_t(Item::Kind::Copy), texBits), item.src), item.dst), item.color);
    if (item.turned) {
        // Turned about the pivot, which is relative to the part's corner.
        item.flip = flip;
        item.center = {pivot.x - float(px0), pivot.y - float(py0)};
        item.bounds = RotatedCopies::Box(item.dst, cmd.rotationDegrees, item.center);
        item.whole = true;
        // Asked once here; DrawCopy uses the same answer. It also enters the hash, so a switch
        // between the two ways of drawing counts as a change.
        if (software_) item.turnCopied = rotated_.Ask(TurnOf(item));
        h = Mix(Mix(h, Bits(cmd.rotationDegrees) << 32 | uint64_t(flip) << 1 | item.turnCopied),
                Bits(item.center.x) << 32 | Bits(item.center.y));
    } else {
        item.whole = item.src.w != item.dst.w || item.src.h != item.dst.h;
        // Only an unturned copy can cover its box, as a rotated one leaves the corners open.
        item.cover = tex.opaque && item.color.a == 255;
        item.bounds = item.dst;
    }
    item.hash = h;
    return true;
}

// The block's serial stands for its contents in the hash. The colour is white because DrawBlock is
// given only the alpha.
bool Painter::PrepareText(const DrawCommand& cmd, Item& item) {
    Uint8 alpha = 0;
    item.block = text_.Prepare(renderer_, cmd, alpha);
    if (!item.block) return false;
    item.kind = Item::Kind::Text;
    item.color = {255, 255, 255, alpha};
    item.dst = TextPainter::Place(cmd, *item.block);
    uint64_t h = MixColor(MixRect(Mix(uint64_t(Item::Kind::Text), item.block->serial), item.dst), item.color);
    item.bounds = item.dst;
    if (cmd.rotationDegrees != 0 || cmd.flipX || cmd.flipY) {
        // The pivot belongs to the command's rectangle, while the block may lie elsewhere in it,
        // so it is made relative to the block's corner.
        const SDL_FPoint center{cmd.rect.x + cmd.pivot.x * cmd.rect.w - float(item.dst.x),
                                cmd.rect.y + cmd.pivot.y * cmd.rect.h - float(item.dst.y)};
        item.bounds = RotatedCopies::Box(item.dst, cmd.rotationDegrees, center);
        h = Mix(h, CommandBits(cmd));
    }
    item.hash = h;
    return true;
}

bool Painter::PrepareLine(const DrawCommand& cmd, Item& item) {
    // A single point has no segment to draw.
    if (cmd.points.size() < 2) return false;
    item.kind = Item::Kind::Line;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    uint64_t h = Mix(CommandBits(cmd), Bits(cmd.lineWidth));
    for (size_t i = 0; i < cmd.points.size(); ++i) {
        const Vec2 p = cmd.points[i];
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        h = Mix(h, Bits(p.x) << 32 | Bits(p.y));
        if (i < cmd.pointColors.size()) h = MixColor(h, ToSdl(cmd.pointColors[i]));
    }
    // Each segment reaches half the width beyond its ends, on every side.
    const float reach = std::max(cmd.lineWidth, 1.0f) * 0.75f + 2;
    // A line spanning a million pixels or more in either direction is not painted.
    if (!(x1 - x0 < 1e6f && y1 - y0 < 1e6f)) return false;
    // The extra pixel makes up for the start being rounded down: from 0.9 with length 10 the box
    // runs from 0 to 11 and holds the end at 10.9.
    item.bounds = {int(std::floor(x0 - reach)), int(std::floor(y0 - reach)), int(std::ceil(x1 - x0 + 2 * reach)) + 1,
                   int(std::ceil(y1 - y0 + 2 * reach)) + 1};
    item.hash = h;
    return true;
}

// Applies clip and frame to the bounds and completes the hash. A clip without width or height
// means none.
void Painter::Finish(Item& item) {
    const PixelRect& c = item.cmd->clip;
    uint64_t h = item.hash;
    if (c.w > 0 && c.h > 0) {
        item.clip = {int(std::floor(c.x)), int(std::floor(c.y)), int(std::ceil(c.w)), int(std::ceil(c.h))};
        item.bounds = Intersect(item.bounds, item.clip);
        h = MixRect(Mix(h, 1), item.clip);
    }
    item.bounds = Intersect(item.bounds, {0, 0, width_, height_});
    // The clipped bounds go into the hash, so an item whose visible box changes no longer matches
    // its old self.
    item.hash = MixRect(h, item.bounds);
}

// ---- Drawing a command

RotatedCopies::Turn Painter::TurnOf(const Item& item) {
    // Ask and Draw both get their turn from here, so the two describe the same one.
    return {item.tex->texture, item.tex->serial, item.src, item.dst, item.cmd->rotationDegrees, item.center, item.flip};
}

// Paints the item, limited to `within` when given. An item whose clip does not meet that area is
// left out before any renderer state changes.
void Painter::Draw(const Item& item, const SDL_Rect* within) {
    SDL_Rect clip{};
    const SDL_Rect* use = nullptr;
    if (item.clip.w > 0) {
        clip = within ? Intersect(item.clip, *within) : item.clip;
        if (clip.w <= 0) return;
        use = &clip;
    } else if (within) {
        use = within;
    }
    SetClip(use);
    switch (item.kind) {
    case Item::Kind::Copy: DrawCopy(item); break;
    case Item::Kind::Fill: DrawFill(item); break;
    case Item::Kind::Geometry: DrawGeometry(item); break;
    case Item::Kind::Text: TextPainter::DrawBlock(renderer_, *item.cmd, *item.block, item.color.a, item.dst); break;
    case Item::Kind::Line: DrawLine(item); break;
    }
}

void Painter::DrawCopy(const Item& item) {
    SDL_Texture* t = item.tex->texture;
    const SDL_Color c = item.color;
    // The software renderer's turned copies go through rotated_, with the answer PrepareSprite
    // got.
    if (item.turned && software_) {
        rotated_.Draw(renderer_, TurnOf(item), item.turnCopied, c);
        return;
    }
    // Tint, alpha and blend mode stay on the texture, which other items may share, so they are set
    // for every draw.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    if (item.turned) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        const SDL_FRect at{float(item.dst.x), float(item.dst.y), float(item.dst.w), float(item.dst.h)};
        SDL_RenderCopyExF(renderer_, t, &item.src, &at, item.cmd->rotationDegrees, &item.center, SDL_RendererFlip(item.flip));
        return;
    }
    // An opaque picture, untinted in alpha, replaces what is below: no blending needed.
    SDL_SetTextureBlendMode(t, item.cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, t, &item.src, &item.dst);
}

void Painter::DrawFill(const Item& item) {
    const SDL_Color c = item.color;
    // Translucent fills try the direct way first; false means nothing was painted and the renderer
    // has to do it.
    if (c.a < 255 && BlendFillDirectly(item.dst, c)) return;
    SetBlending(c.a < 255);  // an opaque fill replaces what is below: no blending needed
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &item.dst);
}

// True means the fill is done, even if nothing of it was visible. It relies on SetClip having been
// called for this item, since it applies the clip itself.
bool Painter::BlendFillDirectly(const SDL_Rect& rect, SDL_Color c) {
    if (!direct_) return false;
    SDL_Rect r = clipOn_ ? Intersect(rect, clipNow_) : rect;
    r = Intersect(r, {0, 0, width_, height_});
    if (r.w <= 0) return true;
    r.x += origin_.x, r.y += origin_.y;  // the viewport's place on the surface
    SDL_RenderFlush(renderer_);  // what the renderer has queued goes first
    // Locking can fail, and the renderer then draws the fill instead.
    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return false;
    // As the renderer blends a fill: the colour premultiplied, each channel scaled down by 255 and
    // truncated; two channels at a time in 16-bit lanes, x / 255 being (x + 1 + (x >> 8)) >> 8.
    const uint32_t a = c.a, inv = 255 - a;
    // The colour's share is the same for every pixel, so it is computed once: red 200 at alpha 128
    // adds 200 * 128 / 255 = 100.
    const uint32_t addRb = (uint32_t(c.r) * a / 255) << 16 | (uint32_t(c.b) * a / 255);
    const uint32_t addAg = a << 16 | (uint32_t(c.g) * a / 255);
    // A lane holds at most 255 * 255 = 65025, and the additions bring it to 65280 at most, so
    // nothing carries into the lane above.
    const auto div255 = [](uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu; };
    for (int y = r.y; y < r.y + r.h; ++y) {
        // Rows are pitch bytes apart, which may be more than the width times 4.
        auto* p = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(surface_->pixels) + size_t(y) * surface_->pitch) + r.x;
        for (int x = 0; x < r.w; ++x) {
            const uint32_t d = p[x];
            // Red 255 under alpha 128 keeps 255 * 127 / 255 = 127, and with the 100 added gives
            // 227. The kept part is at most inv and the added one at most a, so the sum never
            // exceeds 255 or spills into the next lane.
            const uint32_t rb = div255((d & 0x00ff00ffu) * inv) + addRb;
            const uint32_t ag = div255(((d >> 8) & 0x00ff00ffu) * inv) + addAg;
            p[x] = rb | ag << 8;
        }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    return true;
}

// Builds the vertices in the quad's own 0 to 1 coordinates, then turns them with Placement. It
// uses the command's unrounded rectangle, unlike the copies and fills.
void Painter::DrawGeometry(const Item& item) {
    const DrawCommand& cmd = *item.cmd;
    const TextureCache::Texture* tex = item.tex;
    Placement place(cmd);
    const SDL_Color c = item.color;
    const float amount = cmd.fill == FillMethod::None ? 1 : std::clamp(cmd.fillAmount, 0.0f, 1.0f);
    vertices_.clear();
    indices_.clear();
    auto vertex = [&](float nx, float ny) {  // nx, ny in [0, 1] across the quad
        // Only the texture coordinates are mirrored, so the filled part stays where it is on
        // screen.
        const float u = cmd.flipX ? 1 - nx : nx, v = cmd.flipY ? 1 - ny : ny;
        return SDL_Vertex{place(nx * cmd.rect.w, ny * cmd.rect.h), c, tex ? SDL_FPoint{u, v} : SDL_FPoint{0, 0}};
    };
    if (cmd.fill == FillMethod::Radial360 && amount < 1) {
        // A fan of triangles from the centre to the rectangle's edge, swept from the origin side
        // (0 bottom, 1 right, 2 top, 3 left) by the fill amount. Angles run clockwise from straight up.
        static constexpr float kStart[4] = {180, 90, 0, 270};
        const float start = kStart[std::clamp(cmd.fillOrigin, 0, 3)];
        // Negative for a counter-clockwise fill; the tests below multiply by it so that one form
        // serves both directions.
        const float sweep = amount * 360 * (cmd.fillClockwise ? 1 : -1);
        std::vector<float> angles{start};
        const int steps = 48;
        for (int i = 1; i < steps; ++i) angles.push_back(start + sweep * i / steps);
        // The directions of the quad's corners get points of their own, or the fan would cut them
        // off. The turns by 360 find them when the sweep leaves 0 to 360: from 270 over 180
        // degrees, the corner at 45 is met as 405.
        for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
            for (float k : {-360.0f, 0.0f, 360.0f}) {
                const float a = corner + k;
                if ((a - start) * sweep > 0 && std::fabs(a - start) < std::fabs(sweep)) angles.push_back(a);
            }
        angles.push_back(start + sweep);
        // The start stays first; the others are ordered by how far along the sweep they lie.
        std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return (a - start) * sweep < (b - start) * sweep; });
        vertices_.push_back(vertex(0.5f, 0.5f));
        for (float a : angles) {
            const float dx = std::sin(a * kDeg2Rad), dy = -std::cos(a * kDeg2Rad);
            // Dividing by the larger component moves the point from the circle to the quad's edge:
            // at 45 degrees both are 0.707, which gives the corner (1, 0).
            const float m = std::max(std::fabs(dx), std::fabs(dy));
            vertices_.push_back(vertex(0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m));
        }
        // Vertex 0 is the centre; each triangle joins it to two neighbours on the edge.
        for (int i = 1; i + 1 < int(vertices_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    } else {  // a turned plain rectangle, its fill's part
        const Part p = FillPart(cmd, amount);
        const float xs[4] = {p.x0, p.x1, p.x0, p.x1}, ys[4] = {p.y0, p.y0, p.y1, p.y1};
        for (int i = 0; i < 4; ++i) vertices_.push_back(vertex(xs[i], ys[i]));
        // The corners are top left, top right, bottom left, bottom right; the two triangles share
        // the diagonal from 1 to 2.
        indices_ = {0, 1, 2, 1, 3, 2};
    }
    if (tex) {  // vertex colours tint it
        // Clears the tint and alpha an earlier copy may have left on the texture, which would
        // otherwise multiply with the vertex colours.
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
        SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_BLEND);
    } else {
        SetBlending(true);
    }
    SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

void Painter::DrawLine(const Item& item) {
    const DrawCommand& cmd = *item.cmd;
    const auto& pts = cmd.points;
    const float half = std::max(cmd.lineWidth, 1.0f) / 2;
    auto colorAt = [&](size_t i) {
        // A point without a colour of its own counts as white and so takes the command's.
        Color base = i < cmd.pointColors.size() ? cmd.pointColors[i] : Color::White();
        return ToSdl(Times(base, cmd.color));
    };
    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[i + 1], d = b - a;
        float len = d.Length();
        // Two equal points have no direction, and the division below would be by zero.
        if (len <= 0) continue;
        // n points across the line and e along it. From (0, 0) to (10, 0) at width 4 they are (0,
        // 2) and (2, 0), so the quad spans x from -2 to 12 and y from -2 to 2.
        Vec2 n{-d.y / len * half, d.x / len * half};
        // Each segment is a quad, stretched by half the width at both ends so that joints close.
        Vec2 e{d.x / len * half, d.y / len * half};
        Vec2 a0 = a - e, b0 = b + e;
        // Indices count from this segment's first vertex, as all segments share one vertex list
        // and one draw call.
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

void Painter::SetClip(const SDL_Rect* clip) {
    if (!clip) {
        if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipOn_ = false;
        return;
    }
    // Commands often share a clip, so an unchanged one is not set again. clipNow_ means something
    // only while clipOn_ is true.
    if (clipOn_ && std::memcmp(clip, &clipNow_, sizeof clipNow_) == 0) return;
    clipNow_ = *clip;
    clipOn_ = true;
    SDL_RenderSetClipRect(renderer_, clip);
}

void Painter::SetBlending(bool blend) {
    if (blend == blending_) return;
    blending_ = blend;
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

// Fills r with the background regardless of the clip of the last item. It leaves clip and blending
// off, which the draw routines set again as they need.
void Painter::FillClear(const SDL_Rect& r) {
    SetClip(nullptr);
    SetBlending(false);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderFillRect(renderer_, &r);
}

} // namespace engine::sdl
