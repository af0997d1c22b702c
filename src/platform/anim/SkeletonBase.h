#pragma once
// What world and UI skeletons share (a mixin of their components): skeleton data by name, animation tracks on the frame clock
// (set, queue, clear), completion and event callbacks, a time scale, and skins. Replacing or clearing
// a track's animation drops the old one silently: its completion never fires. The figure is its data's
// slots posed by the started animations of its tracks (see SkeletonPose), each attachment a sprite (the
// worn skin's sprite for that attachment name, else the sprite of the name); a skeleton whose data has
// no slots shows nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Animated.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "platform/render/DrawList.h"

namespace engine {

class Component;

class SkeletonBase : public Animated {
public:
    // Data: tracks are cleared and the default skin is worn.
    void SetSkeletonData(SkeletonDataRef data);
    void Initialize(const std::string& dataName) { SetSkeletonData(SkeletonData::Load(dataName)); }
    const SkeletonDataRef& skeletonData() const { return data_; }

    // Tracks.
    TrackEntryRef SetAnimation(int track, const std::string& animation, bool loop);
    // Queues after the track's last entry: delay <= 0 counts from that entry's end (so 0 = right after
    // it); on an empty track the animation starts after `delay` seconds.
    TrackEntryRef AddAnimation(int track, const std::string& animation, bool loop, float delay);
    TrackEntryRef GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int trackCount() const { return int(tracks_.size()); }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Advances every track by `seconds` now (tests, tools); the frame clock does it once a frame.
    void Advance(float seconds);

    // Called for every entry of every track, after the entry's own callback.
    TrackEntry::CompleteFn onComplete;
    TrackEntry::EventFn onEvent;

    // Skins.
    bool SetSkin(const std::string& name);  // false (and nothing changes) when the data has none
    void SetSkin(SkinRef skin);
    SkinRef FindSkin(const std::string& name) const;
    const SkinRef& skin() const { return skin_; }
    int FindSlotIndex(const std::string& slot) const;
    // The worn skin's attachment, falling back to the default skin's.
    AttachmentRef GetAttachment(const std::string& slot, const std::string& key) const;

    // What shows: "<data>/<animation>" of the lowest busy track, else "<data>/<skin>" (logs, tests).
    std::string StandInName() const;
    // The figure now: its visible attachments in drawing order, with their sprites.
    struct FigurePart {
        SpriteRef sprite;
        Vec2 center;         // figure units, y up, from the frame's centre
        float rotation = 0;  // degrees counter-clockwise
        Vec2 size;           // figure units
        float alpha = 1;
    };
    std::vector<FigurePart> Figure() const;
    // Appends the figure's sprites: its origin at `origin` (window pixels), `pixelsPerUnit` figure units
    // to pixels (a negative one mirrors), turned by `turn` degrees counter-clockwise, tinted.
    void AppendFigure(std::vector<DrawCommand>& out, Vec2 origin, Vec2 pixelsPerUnit, float turn, Color tint,
                      PixelRect clip = {}) const;
    // The figure's frame in its units (what a UI skeleton fits into its rectangle).
    Vec2 figureSize() const { return data_->description().size; }

    void AdvanceFrame(float deltaSeconds) override;

protected:
    explicit SkeletonBase(Component* self);

private:
    struct Track {
        TrackEntryRef current;
        std::vector<TrackEntryRef> queue;
    };
    Track& TrackAt(int track);
    void AdvanceTrack(size_t index, double seconds, bool frameClock);
    bool StillCurrent(size_t index, const TrackEntryRef& e) const;

    SkeletonDataRef data_;
    SkinRef skin_;
    std::vector<Track> tracks_;
    float timeScale_ = 1;
};

} // namespace engine
