// The painter's frames: painted whole, or only where they changed.
#include <algorithm>
#include <map>

#include "platform/sdl/Painter.h"

namespace engine::sdl {

namespace {
bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
int64_t Area(const SDL_Rect& r) { return int64_t(r.w) * r.h; }
} // namespace

void Painter::PaintWhole(bool fromCover) {
    const SDL_Rect all{0, 0, width_, height_};
    stats_.whole = true;
    stats_.rects = 1;
    stats_.pixels = Area(all);
    const int cover = fromCover ? LastCover(all) : -1;
    if (cover < 0) {
        SetClip(nullptr);
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
        SDL_RenderClear(renderer_);
    }
    for (int i = std::max(cover, 0); i < int(items_.size()); ++i) {
        Draw(items_[size_t(i)], nullptr);
        ++stats_.drawn;
    }
}

void Painter::PaintChanged() {
    damage_.Compare(lastEntries_, entries_);
    if (dirty_.width() != width_ || dirty_.height() != height_) dirty_.Reset(width_, height_);
    else dirty_.Clear();
    std::vector<int> added, gone;
    for (int i = 0; i < int(entries_.size()); ++i)
        if (damage_.OldOf(i) < 0) added.push_back(i), dirty_.Mark(entries_[size_t(i)].bounds);
    for (int k = 0; k < int(lastEntries_.size()); ++k)
        if (damage_.NewOf(k) < 0) gone.push_back(k), dirty_.Mark(lastEntries_[size_t(k)].bounds);
    layers_.Follow(damage_, lastEntries_, entries_);
    if (added.empty() && gone.empty()) return;  // nothing changed: nothing to paint
    const std::vector<SDL_Rect> rects = Unsplit(dirty_.Rects());
    // Each rectangle's first change: the first command in it that is new, or where a gone one stood.
    std::vector<int> firstChanges;
    firstChanges.reserve(rects.size());
    for (const SDL_Rect& r : rects) {
        int first = int(items_.size());
        for (int i : added)
            if (i < first && Overlaps(entries_[size_t(i)].bounds, r)) first = i;
        for (int k : gone)
            if (damage_.PositionOf(k) < first && Overlaps(lastEntries_[size_t(k)].bounds, r)) first = damage_.PositionOf(k);
        firstChanges.push_back(first);
    }
    ChooseLayers(rects, firstChanges);
    for (size_t i = 0; i < rects.size(); ++i) PaintRect(rects[i], firstChanges[i]);
}

std::vector<SDL_Rect> Painter::Unsplit(std::vector<SDL_Rect> rects) const {
    // A scaled copy is painted whole or not at all, within one rectangle: the scaler's pixels depend
    // on where it is cut; and a turn is turned once. The rectangles it meets become one that holds it.
    for (bool merged = true; merged;) {
        merged = false;
        for (const Item& item : items_) {
            if (!item.whole) continue;
            int meets = 0;
            bool holds = false;
            for (const SDL_Rect& r : rects)
                if (Overlaps(r, item.bounds)) ++meets, holds = Contains(r, item.bounds);
            if (meets == 0 || (meets == 1 && holds)) continue;
            SDL_Rect box = item.bounds;
            std::erase_if(rects, [&](const SDL_Rect& r) {
                if (!Overlaps(r, item.bounds)) return false;
                SDL_UnionRect(&box, &r, &box);
                return true;
            });
            // On whole tiles, as every repainted rectangle is.
            const int t = TileMask::kTile;
            const int x0 = box.x / t * t, y0 = box.y / t * t;
            box = {x0, y0, std::min(width_, (box.x + box.w + t - 1) / t * t) - x0, std::min(height_, (box.y + box.h + t - 1) / t * t) - y0};
            std::erase_if(rects, [&](const SDL_Rect& r) { return Contains(box, r); });
            rects.push_back(box);
            merged = true;
        }
    }
    return rects;
}

void Painter::ChooseLayers(const std::vector<SDL_Rect>& rects, const std::vector<int>& firstChanges) {
    // The layer that most of the changed area could start from: the latest to start at or before the
    // rectangle's first change, above anything opaque that covers the rectangle.
    std::map<int, int64_t> wanted;
    for (size_t i = 0; i < rects.size(); ++i) {
        const int cover = LastCover(rects[i]);
        auto it = std::upper_bound(layerStarts_.begin(), layerStarts_.end(), firstChanges[i]);
        if (it == layerStarts_.begin()) continue;
        const int start = *(it - 1);
        if (start > cover) wanted[start] += Area(rects[i]);
    }
    int best = -1;
    int64_t most = 0;
    for (const auto& [start, area] : wanted)
        if (area > most) best = start, most = area;
    if (best < 0 || layers_.At(best)) return;
    // All copies taken: one not restored from for a while makes way.
    constexpr int64_t kIdleFrames = 30;
    auto& copies = layers_.copies();
    const bool full = int(copies.size()) >= LayerSnapshots::kMaxCopies;
    if (full && std::none_of(copies.begin(), copies.end(), [&](const auto& c) { return c.lastRestored < frame_ - kIdleFrames; }))
        return;
    layers_.Add(best, frame_);
}

int Painter::LastCover(const SDL_Rect& r, int before) const {
    for (int i = (before < 0 ? int(items_.size()) : before) - 1; i >= 0; --i)
        if (items_[size_t(i)].cover && Contains(items_[size_t(i)].bounds, r)) return i;
    return -1;
}

void Painter::PaintRect(const SDL_Rect& r, int firstChange) {
    ++stats_.rects;
    stats_.pixels += Area(r);
    const int cover = LastCover(r);
    LayerSnapshots::Copy* from = nullptr;
    for (auto& c : layers_.copies())
        if (c.position <= firstChange && c.position > cover && (!from || c.position > from->position)) from = &c;
    if (!from) {
        PaintRange(r, std::max(cover, 0), int(items_.size()), cover < 0);
        return;
    }
    // Where the copy is not up to date, the layers under it are painted and kept in it first.
    for (const SDL_Rect& gap : from->valid.Gaps(r)) {
        const int under = LastCover(gap, from->position);
        PaintRange(gap, std::max(under, 0), from->position, under < 0);
        layers_.Save(*from, gap);
    }
    SetClip(nullptr);
    layers_.Restore(*from, r, frame_);
    ++stats_.restored;
    PaintRange(r, from->position, int(items_.size()), false);
}

void Painter::PaintRange(const SDL_Rect& r, int from, int to, bool clearFirst) {
    if (clearFirst) FillClear(r);
    for (int i = from; i < to; ++i) {
        // The frame as it stands before this command, where a copy is kept of it.
        if (i > from)
            if (LayerSnapshots::Copy* c = layers_.At(i)) layers_.Save(*c, r);
        const Item& item = items_[size_t(i)];
        if (!Overlaps(item.bounds, r)) continue;
        Draw(item, &r);
        ++stats_.drawn;
    }
}

} // namespace engine::sdl
