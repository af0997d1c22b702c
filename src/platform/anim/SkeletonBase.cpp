/*
 * Keeps a list of tracks, each with a current entry and a queue, and turns their state into
 * sprites. The set, add and clear calls edit the tracks; AdvanceTrack moves one track's entry,
 * runs its callbacks and hands over to queued entries, while Figure and AppendFigure only read the
 * result. Callbacks may change tracks or destroy the component, so after each one the code checks
 * that both the component and the entry are still in place before it touches members again.
 */
#include "platform/anim/SkeletonBase.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/SkeletonPose.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/core/World.h"

namespace engine {

namespace {
constexpr double kEps = 1e-5;
constexpr int kMaxEntriesPerAdvance = 64;

// One shared empty skeleton takes the place of null data, so data_ can be used without a check.
SkeletonDataRef EmptyData() {
    static const SkeletonDataRef empty = std::make_shared<SkeletonData>(std::make_shared<AnimationDescription>());
    return empty;
}
} // namespace

// skin_ is read from data_, so data_ must stay declared before skin_ in the class.
SkeletonBase::SkeletonBase(Component* self) : Animated(self), data_(EmptyData()), skin_(data_->defaultSkin()) {}

// ---- data and skins

void SkeletonBase::SetSkeletonData(SkeletonDataRef data) {
    data_ = data ? std::move(data) : EmptyData();
    // A skin belongs to its data, so the old one is not kept across a change.
    skin_ = data_->defaultSkin();
    tracks_.clear();
}

bool SkeletonBase::SetSkin(const std::string& name) {
    SkinRef found = data_->FindSkin(name);
    if (!found) {
        Log::Warning("skeleton \"" + data_->name() + "\" has no skin \"" + name + "\"");
        return false;
    }
    skin_ = std::move(found);
    return true;
}

void SkeletonBase::SetSkin(SkinRef skin) { skin_ = skin ? std::move(skin) : data_->defaultSkin(); }

SkinRef SkeletonBase::FindSkin(const std::string& name) const { return data_->FindSkin(name); }

int SkeletonBase::FindSlotIndex(const std::string& slot) const { return data_->FindSlotIndex(slot); }

AttachmentRef SkeletonBase::GetAttachment(const std::string& slot, const std::string& key) const {
    const int index = FindSlotIndex(slot);
    if (index < 0) return nullptr;
    // A worn skin needs to hold only the attachments it changes; the rest come from the default
    // skin.
    if (skin_)
        if (AttachmentRef a = skin_->GetAttachment(index, key)) return a;
    return data_->defaultSkin()->GetAttachment(index, key);
}

// ---- tracks

SkeletonBase::Track& SkeletonBase::TrackAt(int track) {
    // Setting track 3 first also creates tracks 0 to 2 with no entry. Callers refuse negative
    // numbers beforehand, as the cast would make them huge. The reference holds only until tracks_
    // grows again.
    if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
    return tracks_[size_t(track)];
}

TrackEntryRef SkeletonBase::SetAnimation(int track, const std::string& animation, bool loop) {
    if (track < 0) return nullptr;
    auto e = std::make_shared<TrackEntry>(track, data_->FindAnimation(animation), loop);
    e->setFrame_ = Clock::FrameCount();
    Track& t = TrackAt(track);
    t.current = e;
    t.queue.clear();
    return e;
}

TrackEntryRef SkeletonBase::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    if (track < 0) return nullptr;
    auto e = std::make_shared<TrackEntry>(track, data_->FindAnimation(animation), loop);
    e->setFrame_ = Clock::FrameCount();
    Track& t = TrackAt(track);
    if (!t.current) {
        e->delay_ = std::max(delay, 0.0f);
        // On an empty track the delay is a wait that AdvanceTrack counts down; without one the
        // entry starts at once.
        e->started_ = e->delay_ <= 0;
        t.current = e;
        return e;
    }
    // This refers into the queue, so it must be read before push_back, which can move the
    // elements.
    const TrackEntryRef& last = t.queue.empty() ? t.current : t.queue.back();
    // The delay is kept as a time on the previous entry. After an animation ending at 2 s, -0.5
    // gives 1.5, 0 gives 2, 0.3 stays 0.3, and -3 clamps to 0.
    e->delay_ = std::max(0.0f, delay <= 0 ? last->animationEnd() + delay : delay);
    e->started_ = false;
    t.queue.push_back(e);
    return e;
}

TrackEntryRef SkeletonBase::GetCurrent(int track) const {
    return track >= 0 && size_t(track) < tracks_.size() ? tracks_[size_t(track)].current : nullptr;
}

void SkeletonBase::ClearTrack(int track) {
    // The emptied track keeps its place, so the numbers of the others do not shift.
    if (track >= 0 && size_t(track) < tracks_.size()) tracks_[size_t(track)] = {};
}

void SkeletonBase::ClearTracks() { tracks_.clear(); }

bool SkeletonBase::StillCurrent(size_t index, const TrackEntryRef& e) const {
    // The size is checked first because a callback may have cleared all tracks.
    return index < tracks_.size() && tracks_[index].current == e;
}

void SkeletonBase::AdvanceFrame(float deltaSeconds) {
    Ref<Component> self(&animatedComponent());
    // A callback can destroy the component or add tracks, so self is tested before tracks_ and the
    // size is read anew on each pass.
    for (size_t i = 0; self && i < tracks_.size(); ++i) AdvanceTrack(i, deltaSeconds, true);
}

void SkeletonBase::Advance(float seconds) {
    Ref<Component> self(&animatedComponent());
    for (size_t i = 0; self && i < tracks_.size(); ++i) AdvanceTrack(i, seconds, false);
}

void SkeletonBase::AdvanceTrack(size_t index, double seconds, bool frameClock) {
    Ref<Component> self(&animatedComponent());
    TrackEntryRef e = tracks_[index].current;
    if (!e) return;
    // On the frame clock an entry set during this frame starts counting in the next one.
    double step = frameClock && e->setFrame_ == Clock::FrameCount() ? 0.0 : seconds * double(timeScale_);
    // One step can run through several short entries; the limit ends a long chain of them, and the
    // rest go on in the next advance.
    for (int n = 0; n < kMaxEntriesPerAdvance; ++n) {
        if (!e->started_) {
            e->waited_ += step;
            if (e->waited_ + kEps < e->delay_) return;
            // Only time beyond the wait goes to the animation: with delay 0.5, 0.45 waited and a
            // step of 0.1, it starts with 0.05. The entry's own time scale does not affect the
            // wait.
            step = std::max(0.0, e->waited_ - e->delay_);
            e->started_ = true;
        }
        auto stillHere = [this, &self, index, e] { return self && StillCurrent(index, e); };
        Component* owner = &animatedComponent();
        auto eventFn = [this, owner, e, stillHere](const AnimationEventInfo& ev) {
            // The callback is copied before the call, so a handler may replace or clear it while
            // it runs.
            if (auto own = e->onEvent) World::Guard("track event", owner, [&] { own(*e, ev); });
            // A handler that replaces its entry also keeps the skeleton-wide callback from hearing
            // of this event.
            if (!stillHere()) return false;
            if (auto all = this->onEvent) World::Guard("skeleton event", owner, [&] { all(*e, ev); });
            return stillHere();
        };
        auto completeFn = [this, owner, e, stillHere] {
            if (auto own = e->onComplete) World::Guard("track completion", owner, [&] { own(*e); });
            if (!stillHere()) return false;
            if (auto all = this->onComplete) World::Guard("skeleton completion", owner, [&] { all(*e); });
            return stillHere();
        };
        const double before = e->trackTime();
        if (!e->playhead_.Advance(step * double(e->timeScale_), eventFn, completeFn) || !stillHere()) return;

        // The next queued entry takes over once this one has played its delay.
        Track& t = tracks_[index];
        // The track is looked up only after the callbacks, since one that sets a higher track can
        // move the elements of tracks_.
        if (t.queue.empty()) return;
        TrackEntryRef next = t.queue.front();
        if (e->trackTime() + kEps < next->delay_) return;
        const bool reachedNow = before + kEps < next->delay_ && e->timeScale_ > 0;
        // Time past the handover goes to the next entry, turned back from the old entry's scale.
        // With delay 1, scale 2 and a step of 0.3, the old entry goes from 0.9 to 1.5, so 0.5 / 2
        // = 0.25 s remains. If the delay had passed before this step, as with an entry queued
        // late, the next one starts at 0.
        step = reachedNow ? std::max(0.0, (e->trackTime() - next->delay_) / double(e->timeScale_)) : 0.0;
        t.queue.erase(t.queue.begin());
        t.current = next;
        // Its delay was spent on the previous entry, so it must not wait again.
        next->started_ = true;
        e = std::move(next);
    }
}

// ---- the figure

std::string SkeletonBase::StandInName() const {
    const std::string base = data_->name().empty() ? "skeleton" : data_->name();
    for (const auto& t : tracks_)
        if (t.current && t.current->started()) return base + "/" + t.current->animationName();
    return base + "/" + (skin_ ? skin_->name() : "default");
}

std::vector<SkeletonBase::FigurePart> SkeletonBase::Figure() const {
    std::vector<FigurePart> parts;
    const AnimationDescription& figure = data_->description();
    if (figure.slots.empty()) return parts;
    std::vector<SkeletonPose::Playing> playing;
    // The pointers lead into the tracks' entries, which stay unchanged until the pose is taken.
    for (const auto& t : tracks_)
        if (t.current && t.current->started()) playing.emplace_back(&t.current->playhead_.clip(), t.current->animationTime());
    for (const PosedAttachment& a : SkeletonPose::Pose(figure, playing)) {
        const AttachmentRef worn = GetAttachment(figure.slots[size_t(a.slot)].name, *a.attachment);
        SpriteRef sprite = worn && worn->sprite ? worn->sprite : Resources::LoadSprite(*a.attachment);
        parts.push_back({std::move(sprite), a.center, a.rotation, a.size, a.alpha});
    }
    return parts;
}

void SkeletonBase::AppendFigure(std::vector<DrawCommand>& out, Vec2 origin, Vec2 pixelsPerUnit, float turn,
                                Color tint, PixelRect clip) const {
    const float r = turn * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
    // Mirroring on one axis reverses the sense of a part's own rotation; on both axes the two
    // cancel out.
    const bool mirrored = (pixelsPerUnit.x < 0) != (pixelsPerUnit.y < 0);
    for (const FigurePart& part : Figure()) {
        // A negative size flips a part as well, so a negative scale and a negative size together
        // show it unflipped.
        const bool mirrorX = (pixelsPerUnit.x < 0) != (part.size.x < 0), mirrorY = (pixelsPerUnit.y < 0) != (part.size.y < 0);
        // Figure units (y up) to window pixels (y down), turned with the object.
        const float px = part.center.x * pixelsPerUnit.x, py = part.center.y * pixelsPerUnit.y;
        const Vec2 at{origin.x + cs * px - sn * py, origin.y - (sn * px + cs * py)};
        const float w = std::fabs(part.size.x * pixelsPerUnit.x), h = std::fabs(part.size.y * pixelsPerUnit.y);
        DrawCommand cmd;
        cmd.kind = DrawKind::Sprite;
        cmd.sprite = part.sprite;
        cmd.rect = {at.x - w / 2, at.y - h / 2, w, h};
        cmd.pivot = {0.5f, 0.5f};
        // Angles are counter-clockwise with y up and change sign for the window. With turn 30 and
        // part rotation 10 this gives -40, or -20 when mirrored.
        cmd.rotationDegrees = -(turn + (mirrored ? -part.rotation : part.rotation));
        cmd.flipX = mirrorX;
        cmd.flipY = mirrorY;
        cmd.color = tint.WithAlpha(tint.a * part.alpha);
        cmd.clip = clip;
        out.push_back(std::move(cmd));
    }
}

} // namespace engine
