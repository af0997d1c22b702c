/*
 * Turns text commands into cached textures and draws them. Draw asks Prepare for a block, which is
 * looked up by size, wrap width, alignment and runs; on a miss it is taken from the start pictures
 * or rendered from the layout, then uploaded. Place and DrawBlock put it on the screen. Measure
 * and LineWidth go through the same layout as the rendering. Cached textures belong to one
 * renderer, and EndFrame advances the frame count by which idle ones are dropped.
 */
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/SdlLibraries.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {
// Clamped first, since a value outside 0 to 1 would wrap around in eight bits. 0.5 gives 128.
Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
// Frames a texture may go undrawn before EndFrame drops it.
constexpr int64_t kKeepFrames = 120;

// Multiplies the alpha of a 32-bit ARGB surface.
void ScaleAlpha(SDL_Surface* s, float alpha) {
    if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return;
    Uint32 a = Byte(alpha);
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped on a byte pointer
        // before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 pa = (row[x] & s->format->Amask) >> s->format->Ashift;
            // Adding 127 rounds to nearest: alpha 200 times 130 is 26000, which gives 102, where
            // plain division would give 101.
            row[x] = (row[x] & ~s->format->Amask) | (((pa * a + 127) / 255) << s->format->Ashift);
        }
    }
    SDL_UnlockSurface(s);
}
} // namespace

TextPainter::~TextPainter() { Clear(); }

std::vector<std::string> TextPainter::FaceFiles() {
    std::vector<std::string> faces;
    for (int i = 0; i < fonts_.FaceCount(); ++i) faces.push_back(fonts_.FaceFile(i));
    return faces;
}

// The blocks hold raw texture pointers, so they are destroyed by hand before the map is emptied.
// Blocks handed out by Prepare are gone after this.
void TextPainter::Clear() {
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.texture);
    cache_.clear();
    widths_.clear();
}

Vec2 TextPainter::Measure(const std::vector<DrawCommand::Run>& runs, float fontSizePixels, float wrapWidth) {
    TextBlock b = TextLayout::Layout(fonts_, runs, int(std::lround(fontSizePixels)), wrapWidth);
    return {float(b.width), float(b.height)};
}

float TextPainter::LineWidth(const std::string& line, float fontSize) {
    if (line.empty() || fontSize <= 0) return 0;
    // Measured at a whole pixel size of at least 4, then scaled back on return. Size 12.4 is
    // measured at 12, and a width of 60 comes back as 62.
    int px = std::max(4, int(std::lround(fontSize)));
    std::string key = std::to_string(px) + '|' + line;
    auto it = widths_.find(key);
    if (it == widths_.end()) {
        // Bounds the memory by forgetting everything at once; this must come before the new entry
        // is added.
        if (widths_.size() > 8192) widths_.clear();
        // A width the first frame measures may be kept from the last launch, with the same fonts.
        const bool first = start_ && start_->active();
        float width = 0;
        const bool kept = first && start_->FindNumber("width|" + key, FaceFiles(), width);
        if (!kept) width = float(TextLayout::Layout(fonts_, {{line, Color::White()}}, px, 0).width);
        // Noted also when the width was found there; the last argument tells a new measurement
        // from a kept one.
        if (first) start_->NoteNumber("width|" + key, FaceFiles(), width, !kept);
        it = widths_.emplace(key, width).first;
    }
    return it->second * fontSize / float(px);
}

// The caller owns the surface and must free it. Text of plain spaces is trimmed to width 0 and
// gives null.
SDL_Surface* TextPainter::RenderBlock(const std::vector<DrawCommand::Run>& runs, int pixelSize, float wrapWidth,
                                      TextAlign align) {
    TextBlock block = TextLayout::Layout(fonts_, runs, pixelSize, wrapWidth);
    if (block.width <= 0 || block.height <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    int y = 0;
    for (auto& line : block.lines) {
        // For a block of 100 and a line of 60, x starts at 0, 40 or 20 for left, right and centre.
        int x = align == TextAlign::Left ? 0
                : align == TextAlign::Right ? block.width - line.width
                                            : (block.width - line.width) / 2;
        for (auto& piece : line.pieces) {
            TTF_Font* font = fonts_.Font(piece.face, pixelSize, piece.rtlScript);
            // Rendered with full alpha; ScaleAlpha applies the piece's own alpha afterwards.
            SDL_Color c{Byte(piece.color.r), Byte(piece.color.g), Byte(piece.color.b), 255};
            SDL_Surface* s = font ? libraries::Text()->RenderUTF8_Blended(font, piece.utf8.c_str(), c) : nullptr;
            if (s) {
                if (piece.color.a < 1) ScaleAlpha(s, piece.color.a);
                // Pieces never overlap: copy them with their alpha instead of blending onto nothing.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                // Puts faces of different ascent on one baseline: with a line ascent of 18 and a
                // font ascent of 15, the piece starts 3 pixels down.
                SDL_Rect dst{x, y + line.ascent - libraries::Text()->FontAscent(font), s->w, s->h};
                SDL_BlitSurface(s, nullptr, out, &dst);
                SDL_FreeSurface(s);
            }
            // Advances by the measured width even when the piece could not be rendered, so the
            // following ones keep their places.
            x += piece.width;
        }
        y += line.height;
    }
    return out;
}

std::string TextPainter::Key(const std::vector<DrawCommand::Run>& runs, int pixelSize, float wrapWidth,
                             TextAlign align) {
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(int(wrapWidth)) + '|' + char('0' + int(align));
    for (auto& r : runs) {
        uint32_t rgba = uint32_t(Byte(r.color.r)) << 24 | uint32_t(Byte(r.color.g)) << 16 |
                        uint32_t(Byte(r.color.b)) << 8 | Byte(r.color.a);
        key += '|';
        // The colour goes in as four raw bytes, so the key is not printable text.
        key.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
        key += r.text;
    }
    return key;
}

const TextPainter::Block* TextPainter::Prepare(SDL_Renderer* renderer, const DrawCommand& cmd, Uint8& alphaByte) {
    // A texture can be used only with the renderer that made it, so a change of renderer empties
    // the cache.
    if (owner_ != renderer) {
        Clear();
        owner_ = renderer;
    }
    int pixelSize = int(std::lround(cmd.fontSizePixels));
    if (pixelSize < 2 || cmd.runs.empty()) return nullptr;
    // The runs carry the colours (the command's tint is the same colour, not applied again). Their
    // common alpha is applied when drawing, so that a fading text keeps its one texture.
    float alpha = 0;
    for (auto& r : cmd.runs) alpha = std::max(alpha, r.color.a);
    if (alpha <= 0) return nullptr;
    std::vector<DrawCommand::Run> runs = cmd.runs;
    // Alphas 0.5 and 0.25 become 1 and 0.5, and the block is drawn at 0.5. When both fade together
    // the ratios stay, and so does the key.
    for (auto& r : runs) r.color.a = std::min(1.0f, r.color.a / alpha);
    float wrapWidth = cmd.wrap ? cmd.rect.w : 0;
    std::string key = Key(runs, pixelSize, wrapWidth, cmd.align);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Block e;
        // A block of the first frame may be kept from the last launch, made with the same fonts.
        const bool first = start_ && start_->active();
        bool opaque = false;
        SDL_Surface* kept = first ? start_->Find("text|" + key, FaceFiles(), opaque) : nullptr;
        if (SDL_Surface* s = kept ? kept : RenderBlock(runs, pixelSize, wrapWidth, cmd.align)) {
            // Must come before the surface is freed below. Kept and newly rendered surfaces are
            // both released here.
            if (first) start_->Note("text|" + key, FaceFiles(), s, false, !kept);
            e.texture = SDL_CreateTextureFromSurface(renderer, s);
            e.w = s->w, e.h = s->h;
            SDL_FreeSurface(s);
            if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
        e.serial = ++serial_;
        // A block without a texture is stored too, so text that shows nothing is not laid out
        // again on each frame.
        it = cache_.emplace(key, e).first;
    }
    Block& e = it->second;
    e.lastUsed = frame_;
    alphaByte = Byte(alpha);
    // The address holds while other blocks are added, as unordered_map does not move its elements;
    // it ends when EndFrame or Clear drops the block.
    return e.texture ? &e : nullptr;
}

SDL_Rect TextPainter::Place(const DrawCommand& cmd, const Block& block) {
    const PixelRect& r = cmd.rect;
    float x = cmd.align == TextAlign::Left ? r.x : cmd.align == TextAlign::Right ? r.x + r.w - block.w
                                                                                 : r.x + (r.w - block.w) / 2;
    // Whole pixels keep the 1:1 copy sharp. A block of height 24 in a rectangle at y 10 of height
    // 40 lands at 18; a block larger than the rectangle overhangs it equally above and below.
    return {int(std::round(x)), int(std::round(r.y + (r.h - block.h) / 2)), block.w, block.h};
}

void TextPainter::DrawBlock(SDL_Renderer* renderer, const DrawCommand& cmd, const Block& block, Uint8 alpha,
                            const SDL_Rect& dst) {
    // The alpha stays set on the texture, so it is set again for each draw.
    SDL_SetTextureAlphaMod(block.texture, alpha);
    int flip = (cmd.flipX ? SDL_FLIP_HORIZONTAL : 0) | (cmd.flipY ? SDL_FLIP_VERTICAL : 0);
    if (cmd.rotationDegrees == 0 && flip == 0) {
        SDL_RenderCopy(renderer, block.texture, nullptr, &dst);
        return;
    }
    const PixelRect& r = cmd.rect;
    // The pivot is a fraction of the command's rectangle, but SDL wants a point relative to dst.
    // With x 100, width 200, pivot 0.5 and dst.x 170, the centre is 60.
    SDL_Point center{int(std::lround(r.x + cmd.pivot.x * r.w - dst.x)), int(std::lround(r.y + cmd.pivot.y * r.h - dst.y))};
    SDL_RenderCopyEx(renderer, block.texture, nullptr, &dst, cmd.rotationDegrees, &center, SDL_RendererFlip(flip));
}

void TextPainter::Draw(SDL_Renderer* renderer, const DrawCommand& cmd) {
    Uint8 alpha = 0;
    if (const Block* b = Prepare(renderer, cmd, alpha)) DrawBlock(renderer, cmd, *b, alpha, Place(cmd, *b));
}

void TextPainter::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A texture drawn in the frame just ended is 1 behind here, so it goes at the end of the
        // 120th frame in a row without it.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::sdl
