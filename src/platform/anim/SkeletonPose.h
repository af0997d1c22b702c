#pragma once
// A skeleton's figure at one moment: its bones posed by the animations playing on its tracks (a later
// track overrides what an earlier one keys), and the slots' attachments placed on them, in drawing
// order. Places are in the figure's units (y up, origin at the centre of its frame).
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimationDescription.h"

namespace engine {

struct PosedAttachment {
    int slot = 0;
    const std::string* attachment = nullptr;  // the sprite's name, held by the figure's description
    Vec2 center;
    float rotation = 0;      // degrees counter-clockwise
    Vec2 size;               // a negative width or height mirrors the picture
    float alpha = 1;
};

class SkeletonPose {
public:
    // One playing animation: its clip and the time inside it.
    using Playing = std::pair<const AnimationClipInfo*, double>;

    // The visible attachments (alpha > 0, a sprite named) for the animations in track order.
    static std::vector<PosedAttachment> Pose(const AnimationDescription& figure, const std::vector<Playing>& playing);
    // A timeline's value at a time: eased between keys, held outside them; `fallback` without keys.
    static TimelineKey Sample(const std::vector<TimelineKey>& keys, double time, TimelineKey fallback);
};

} // namespace engine
