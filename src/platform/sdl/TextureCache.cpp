/*
 * Keeps sprite pictures as textures at the pixel sizes they are drawn, for one renderer at a time.
 * Get finds a sprite's picture and returns the texture of the asked size, makes it, or falls back
 * to the nearest size; unreadable files become placeholders. Prepare does the SVG work ahead for
 * many requests, rasterising on several threads but creating textures on the calling one. Pictures
 * are referred to by their index in pictures_, which holds until Clear. EndFrame evicts the least
 * recently used textures over the budget and then advances the frame count.
 */
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/io/AssetHeaders.h"
#include "platform/sdl/PlaceholderArt.h"
#include "platform/sdl/SdlLibraries.h"

namespace engine::sdl {

namespace {
// The length test keeps size() - 4 from wrapping. Anything but ".svg" or ".SVG" is loaded as a
// picture of fixed size.
bool IsSvg(const std::string& file) {
    return file.size() > 4 && (file.compare(file.size() - 4, 4, ".svg") == 0 || file.compare(file.size() - 4, 4, ".SVG") == 0);
}

// One counter serves both cache ids and texture serials, so no number is given twice in a process;
// it is atomic because caches may live on different threads.
uint64_t NextCacheId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// The size an SVG file gives itself, read from its root element (no rasterising); 0 x 0 when unreadable.
std::pair<int, int> SvgNaturalSize(const std::string& file) {
    std::optional<Vec2> size;
    for (size_t bytes : {size_t(64) << 10, size_t(1) << 20}) {  // the root element comes early, but for long prologues
        std::ifstream in(file, std::ios::binary);
        std::string head(bytes, '\0');
        in.read(head.data(), std::streamsize(head.size()));
        head.resize(size_t(in.gcount()));
        size = AssetHeaders::SvgSize(head);
        // A read shorter than the buffer has seen the whole file, so the larger second try could
        // find nothing more.
        if (size || head.size() < bytes) break;
    }
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!size || !(size->x >= 1 && size->y >= 1 && size->x < 1e6f && size->y < 1e6f)) return {0, 0};
    return {int(std::lround(size->x)), int(std::lround(size->y))};
}

bool AllOpaque(SDL_Surface* s) {
    // Without an alpha mask a surface is opaque by nature. One with alpha but not four bytes per
    // pixel isn't examined and counts as not opaque.
    if (s->format->BytesPerPixel != 4 || !s->format->Amask) return !s->format->Amask;
    const Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & amask) != amask) return false;
    }
    return true;
}
} // namespace

// One picture at one size: the SVG rasterised at a uniform scale that covers the drawn size, cut to
// the sprite's part and, when that is not already the drawn size (another aspect, rounding), stretched
// to it once. Safe on any thread.
struct TextureCache::Job {
    // An index rather than a pointer, since pictures_ may grow and move while Prepare collects
    // jobs.
    uint32_t picture = 0;
    std::string file;
    // Must be above 0, because Run divides by them; both places that make jobs check the width
    // first.
    int naturalW = 0, naturalH = 0;
    bool hasRect = false;
    float rectX = 0, rectY = 0, rectW = 0, rectH = 0;
    int w = 0, h = 0;
    // Set by Run and null when it failed. Make takes it over and frees it.
    SDL_Surface* surface = nullptr;
    bool opaque = false;

    void Run(const ImageLibrary& img) {
        const float partW = hasRect && rectW > 0 ? rectW : float(naturalW);
        const float partH = hasRect && rectH > 0 ? rectH : float(naturalH);
        // A small part of a large picture drawn large would make a huge whole: at most 4096 a side.
        const float scale = std::min({std::max(float(w) / partW, float(h) / partH), 4096.0f / float(naturalW),
                                      4096.0f / float(naturalH)});
        // For a natural size of 100 x 50 drawn at 200 x 80 the scale is 2, so 200 x 100 is asked
        // for and stretched afterwards. The small subtraction keeps a product such as 200.0001
        // from rounding up to 201.
        const int askW = std::max(1, int(std::ceil(float(naturalW) * scale - 1e-3f)));
        const int askH = std::max(1, int(std::ceil(float(naturalH) * scale - 1e-3f)));
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (!rw) return;
        SDL_Surface* whole = img.LoadSizedSVG_RW(rw, askW, askH);
        SDL_RWclose(rw);
        if (!whole) return;
        SDL_Rect part{0, 0, whole->w, whole->h};
        if (hasRect) {
            // The factors come from the surface received, which need not have exactly the size
            // asked for. The sprite's rectangle is in natural units: x 10 at a factor of 2 starts
            // at pixel 20.
            const float sx = float(whole->w) / float(naturalW), sy = float(whole->h) / float(naturalH);
            part = {int(std::lround(rectX * sx)), int(std::lround(rectY * sy)), std::max(1, int(std::lround(rectW * sx))),
                    std::max(1, int(std::lround(rectH * sy)))};
            SDL_Rect all{0, 0, whole->w, whole->h};
            // Rounding can push the part past the edge, so it is cut to the surface.
            SDL_IntersectRect(&part, &all, &part);
        }
        if (part.x == 0 && part.y == 0 && part.w == w && part.h == h && whole->w == w && whole->h == h) {
            surface = whole;
        } else {
            // Takes the format of the whole, since the stretch needs both surfaces in the same
            // one. A part that ends up empty skips the stretch and leaves a blank picture.
            surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, whole->format->format);
            if (surface && part.w > 0 && part.h > 0 && SDL_SoftStretchLinear(whole, &part, surface, nullptr) != 0) {
                SDL_FreeSurface(surface);
                surface = nullptr;
            }
            SDL_FreeSurface(whole);
        }
        if (surface) opaque = AllOpaque(surface);
    }
};

struct TextureCache::Batch {
    std::vector<Job> jobs;  // not resized while helpers run; each job is written by the one taking it
    std::atomic<size_t> next{0};
    const ImageLibrary* img = nullptr;
    // Have to be joined before the batch goes away: destroying a running std::thread ends the
    // program.
    std::vector<std::thread> helpers;

    // The rasteriser keeps no state between calls: each taker makes the next job not taken.
    void Work() {
        // The atomic increment gives each index to one taker. Each taker stops at its first index
        // past the end.
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i].Run(*img);
    }
};

TextureCache::TextureCache() : id_(NextCacheId()) {}
TextureCache::~TextureCache() { Clear(); }

void TextureCache::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    // Cleared first, because the textures belong to the old renderer.
    Clear();
    renderer_ = renderer;
}

void TextureCache::Clear() {
    for (auto& p : pictures_)
        for (auto& t : p.sizes) SDL_DestroyTexture(t->texture);
    pictures_.clear();
    byKey_.clear();
    bytes_ = 0;
    // A new id makes the slots remembered in sprites stale at once, without visiting the sprites.
    id_ = NextCacheId();
}

size_t TextureCache::CachedCount() const {
    size_t n = 0;
    for (const auto& p : pictures_) n += p.sizes.size();
    return n;
}

// ---- Pictures

TextureCache::Picture& TextureCache::PictureOf(const Sprite& sprite) {
    Sprite::PaintSlot& slot = sprite.paintSlot;
    // The slot is a shortcut past building the key. A sprite copied with its slot fails the
    // address test, and a slot from another cache or from before a Clear fails the id test.
    if (slot.sprite == &sprite && slot.owner == id_ && slot.index < pictures_.size()) return pictures_[slot.index];
    if (sprite.file.empty()) return PlaceholderOf(sprite);
    std::string key = sprite.file;
    // Sprites with the same file and rectangle share one picture and its textures; another part of
    // the same file gets its own.
    if (sprite.hasRect)
        key += "#" + std::to_string(sprite.rectX) + "," + std::to_string(sprite.rectY) + "," + std::to_string(sprite.rectW) +
               "," + std::to_string(sprite.rectH);
    // The index is the one the push_back below will fill, so the map entry and the picture must be
    // added together.
    auto [it, added] = byKey_.emplace(key, uint32_t(pictures_.size()));
    if (added) {
        Picture p;
        p.file = sprite.file;
        p.svg = IsSvg(sprite.file);
        p.hasRect = sprite.hasRect;
        p.rectX = sprite.rectX, p.rectY = sprite.rectY, p.rectW = sprite.rectW, p.rectH = sprite.rectH;
        pictures_.push_back(std::move(p));
    }
    slot = {&sprite, id_, it->second};
    // The reference holds only until another picture is added, as pictures_ may then move.
    return pictures_[it->second];
}

TextureCache::Picture& TextureCache::PlaceholderOf(const Sprite& sprite) {
    // One picture per name and aspect (in steps of a quarter).
    float aspect = sprite.sizePixels.y > 0 ? sprite.sizePixels.x / sprite.sizePixels.y : 1;
    // Runs from 1 to 16. A sprite of 300 x 100 has aspect 3 and gives 12, and so a placeholder of
    // 128 x 43 below.
    const int quarter = int(std::lround(std::clamp(aspect, 0.25f, 4.0f) * 4));
    // The leading control character sets these keys apart from those made of file names.
    const std::string key = "\x02" + sprite.name + "|" + std::to_string(quarter);
    auto [it, added] = byKey_.emplace(key, uint32_t(pictures_.size()));
    if (added) {
        Picture p;
        p.placeholder = true;
        p.placeholderName = sprite.name;
        p.naturalW = quarter >= 4 ? 128 : int(std::lround(128 * quarter / 4.0f));
        p.naturalH = quarter >= 4 ? int(std::lround(128 / (quarter / 4.0f))) : 128;
        pictures_.push_back(std::move(p));
    }
    // A sprite with a file keeps its slot on the file's picture; Get sees that one is broken and
    // comes here again.
    if (sprite.file.empty()) sprite.paintSlot = {&sprite, id_, it->second};
    return pictures_[it->second];
}

void TextureCache::ReadNaturalSize(Picture& p) {
    // naturalW is 0 while unread, positive once known and -1 when unreadable, so callers have to
    // test for > 0.
    if (p.naturalW > 0 || p.broken) return;
    std::tie(p.naturalW, p.naturalH) = SvgNaturalSize(p.file);
    if (p.naturalW <= 0) p.naturalW = -1;  // unreadable: not asked again
}

TextureCache::Texture* TextureCache::Find(Picture& p, int w, int h) {
    for (auto& t : p.sizes)
        if (t->w == w && t->h == h) return t.get();
    return nullptr;
}

// Stands in until the exact size exists; null when the picture has no texture yet. Asked for 100 x
// 100 with 50 x 50 and 200 x 200 at hand, both are equally far in log scale and the tiny bonus
// picks the larger.
const TextureCache::Texture* TextureCache::Nearest(Picture& p, int w, int h) {
    Texture* best = nullptr;
    double bestScore = 0;
    for (auto& t : p.sizes) {
        // The closest in log scale on both sides, a larger one preferred at equal distance.
        const double score = std::fabs(std::log(double(t->w) / w)) + std::fabs(std::log(double(t->h) / h)) - (t->w >= w ? 1e-6 : 0);
        if (!best || score < bestScore) best = t.get(), bestScore = score;
    }
    if (!best) return nullptr;
    best->lastUsed = frame_;
    return best;
}

// Frees the surface whether or not the texture could be made, so callers must not touch it
// afterwards.
const TextureCache::Texture* TextureCache::Make(Picture& p, SDL_Surface* surface, bool opaque) {
    auto t = std::make_unique<Texture>();
    t->texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t->w = surface->w, t->h = surface->h;
    SDL_FreeSurface(surface);
    if (!t->texture) return nullptr;
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t->texture, SDL_ScaleModeLinear);
    t->placeholder = p.placeholder;
    t->opaque = opaque;
    t->lastUsed = frame_;
    t->serial = NextCacheId();
    if (p.sizes.empty()) p.firstMade = frame_;
    // Evict subtracts by this same formula; the two must change together or bytes_ would drift.
    bytes_ += size_t(t->w) * size_t(t->h) * 4;
    p.sizes.push_back(std::move(t));
    // Each texture is held by its own unique_ptr, so this address stays good when sizes grows.
    return p.sizes.back().get();
}

// Tries the cheapest source first. The image library is asked for only when a file must really be
// decoded, not for placeholders or kept pictures.
const TextureCache::Texture* TextureCache::MakeNow(Picture& p, const Sprite& sprite, int w, int h) {
    if (p.placeholder) return Make(p, PlaceholderArt::Render(p.placeholderName, p.naturalW, p.naturalH, text_), false);
    const ImageLibrary* img = nullptr;
    if (!p.svg) {
        img = libraries::Image();
        // AllOpaque is evaluated before Make is entered, while the surface still exists.
        if (SDL_Surface* s = img ? img->Load(p.file.c_str()) : nullptr)
            if (const Texture* t = Make(p, s, AllOpaque(s))) return t;
    } else if (const Texture* kept = TakeKept(p, w, h)) {
        return kept;
    } else if (ReadNaturalSize(p); p.naturalW > 0 && (img = libraries::Image())) {
        Job job{0, p.file, p.naturalW, p.naturalH, p.hasRect, p.rectX, p.rectY, p.rectW, p.rectH, w, h};
        job.Run(*img);
        if (job.surface)
            if (const Texture* t = MakeNoted(p, w, h, job.surface, job.opaque)) return t;
    }
    Log::Warning("sprite file not readable, drawn as a placeholder: " + p.file + " (" + SDL_GetError() + ")");
    // Must be set before the call below: Get then turns to the placeholder, whereas otherwise it
    // would come straight back here. It also limits the warning to one per picture.
    p.broken = true;
    return Get(sprite, w, h);
}

// ---- The first frame's pictures

std::string TextureCache::StartKey(const Picture& p, int w, int h) {
    // The size is part of the key because the finished pixels are kept, not the drawing they came
    // from.
    std::string key = "picture|" + p.file + "|" + std::to_string(w) + "x" + std::to_string(h);
    if (p.hasRect)
        key += "|" + std::to_string(p.rectX) + "," + std::to_string(p.rectY) + "," + std::to_string(p.rectW) + "," +
               std::to_string(p.rectH);
    return key;
}

const TextureCache::Texture* TextureCache::TakeKept(Picture& p, int w, int h) {
    if (!start_ || !start_->active()) return nullptr;
    bool opaque = false;
    const std::string key = StartKey(p, w, h);
    SDL_Surface* s = start_->Find(key, {p.file}, opaque);
    if (!s) return nullptr;
    // Noted before Make, which frees the surface. The false says it was taken from the store,
    // where MakeNoted passes true.
    start_->Note(key, {p.file}, s, opaque, false);
    return Make(p, s, opaque);
}

const TextureCache::Texture* TextureCache::MakeNoted(Picture& p, int w, int h, SDL_Surface* surface, bool opaque) {
    if (start_ && start_->active()) start_->Note(StartKey(p, w, h), {p.file}, surface, opaque, true);
    return Make(p, surface, opaque);
}

// ---- Drawing

const TextureCache::Texture* TextureCache::Get(const Sprite& sprite, int drawW, int drawH, bool resting) {
    if (!renderer_) return nullptr;
    // At least one pixel a side, which the logarithms in Nearest and the surfaces made in Job::Run
    // rely on.
    const int w = std::max(1, drawW), h = std::max(1, drawH);
    Picture* p = &PictureOf(sprite);
    if (p->broken) p = &PlaceholderOf(sprite);
    // Placeholders and PNG pictures have one texture, at their own size.
    if (p->placeholder || !p->svg) {
        if (!p->sizes.empty()) {
            // Stamping the frame keeps Evict from dropping a texture that is in use now.
            p->sizes.front()->lastUsed = frame_;
            return p->sizes.front().get();
        }
        return MakeNow(*p, sprite, w, h);
    }
    if (Texture* t = Find(*p, w, h)) {
        t->lastUsed = frame_;
        return t;
    }
    // When Makes declines, the nearest size at hand is drawn instead, or nothing if there is none.
    if (Makes(*p, resting)) return MakeNow(*p, sprite, w, h);
    return Nearest(*p, w, h);
}

void TextureCache::Prepare(const std::vector<Request>& requests) {
    if (!renderer_) return;
    auto batch = std::make_unique<Batch>();
    // Two requests for one picture at one size must make only one job; neither has a texture yet
    // that Find could see.
    std::set<std::tuple<uint32_t, int, int>> planned;
    for (const Request& r : requests) {
        Picture& p = PictureOf(*r.sprite);
        if (!p.svg || p.broken || p.placeholder) continue;
        const int w = std::max(1, r.drawW), h = std::max(1, r.drawH);
        ReadNaturalSize(p);
        if (p.naturalW <= 0 || Find(p, w, h) || !Makes(p, r.resting)) continue;
        const uint32_t index = uint32_t(&p - pictures_.data());
        // A kept picture becomes a texture right here and needs no job.
        if (!planned.emplace(index, w, h).second || TakeKept(p, w, h)) continue;
        batch->jobs.push_back({index, p.file, p.naturalW, p.naturalH, p.hasRect, p.rectX, p.rectY, p.rectW, p.rectH, w, h});
    }
    // The library is fetched once, before a helper starts, and the helpers only read the pointer.
    if (batch->jobs.empty() || !(batch->img = libraries::Image())) return;
    // A few helpers besides this thread, which takes jobs too.
    const size_t wanted = std::min<size_t>({batch->jobs.size() - 1, std::max(1u, std::thread::hardware_concurrency()) - 1, 4});
    // Seven jobs on eight cores get min(6, 7, 4) = 4 helpers, a single job none.
    // hardware_concurrency may answer 0, and the max with 1 keeps the subtraction from wrapping.
    try {
        for (size_t i = 0; i < wanted; ++i) batch->helpers.emplace_back([b = batch.get()] { b->Work(); });
    } catch (const std::system_error&) {
        // fewer helpers, or none: this thread does the rest
    }
    batch->Work();
    // After the joins the surfaces can be read here without locks, and the batch the helpers point
    // to may go.
    for (auto& t : batch->helpers) t.join();
    // In the order asked, as Get would have made them. What failed is left to Get, which reports it.
    for (Job& job : batch->jobs)
        if (job.surface) MakeNoted(pictures_[job.picture], job.w, job.h, job.surface, job.opaque);
}

void TextureCache::EndFrame() {
    // Runs before the count advances, so that lastUsed < frame_ means not used in the frame just
    // ending.
    Evict();
    ++frame_;
}

void TextureCache::Evict() {
    while (bytes_ > budget_) {
        Picture* owner = nullptr;
        size_t at = 0;
        for (auto& p : pictures_)
            for (size_t i = 0; i < p.sizes.size(); ++i)
                if (p.sizes[i]->lastUsed < frame_ && (!owner || p.sizes[i]->lastUsed < owner->sizes[at]->lastUsed))
                    owner = &p, at = i;
        // The budget may stay exceeded then, rather than losing a texture still in use.
        if (!owner) return;  // all drawn in this frame
        const Texture& t = *owner->sizes[at];
        // Counted off before the erase, which destroys the entry t refers to.
        bytes_ -= size_t(t.w) * size_t(t.h) * 4;
        SDL_DestroyTexture(t.texture);
        // Only this size goes. The picture stays in pictures_, so indices held elsewhere remain
        // right and the size can be made again.
        owner->sizes.erase(owner->sizes.begin() + long(at));
    }
}

} // namespace engine::sdl
