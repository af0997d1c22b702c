/*
 * Computes where each visible attachment of a figure sits at one moment. Pose starts from the
 * setup values, lets the playing clips overwrite them in track order through Sample, chains the
 * bones from parent to child, and then places the slots on their bones. No state is kept between
 * calls, so the same figure and times give the same result.
 */
#include "platform/anim/SkeletonPose.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;

// A bone's place, turn and scale in the figure, as a 2D affine map of its local space.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;  // (a c; b d) columns, then the offset
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + x, b * p.x + d * p.y + y}; }
    // Applies the local map first and this one second, so a parent's map goes on the left.
    Affine Then(const Affine& local) const {
        return {a * local.a + c * local.b, b * local.a + d * local.b, a * local.c + c * local.d,
                b * local.c + d * local.d, a * local.x + c * local.y + x, b * local.x + d * local.y + y};
    }
};

// Scales first, then turns, then moves: with rotation 90 and sx 2, the point (1, 0) lands at (x, y
// + 2).
Affine Local(float x, float y, float rotation, float sx, float sy) {
    const float r = rotation * kDegrees, cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotPose {
    const std::string* attachment = nullptr;  // a name in the figure's description
    float alpha = 1;
};
} // namespace

// Keys must be in ascending time order, since the ends are tested first and the search runs
// forward.
TimelineKey SkeletonPose::Sample(const std::vector<TimelineKey>& keys, double time, TimelineKey fallback) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // The time now lies strictly between the first and last key, so the search stops before
    // running off the end.
    size_t i = 1;
    while (keys[i].time < time) ++i;
    const TimelineKey& from = keys[i - 1];
    const TimelineKey& to = keys[i];
    const float span = to.time - from.time;
    float t = span > 0 ? float((time - from.time) / span) : 1.0f;
    // Keys of 0 at 0 s and 10 at 2 s, sampled at 0.5 s: t is 0.25, eased to 0.15625, which gives
    // 1.5625 instead of the linear 2.5.
    t = t * t * (3 - 2 * t);  // ease in and out
    return {float(time), from.a + (to.a - from.a) * t, from.b + (to.b - from.b) * t};
}

std::vector<PosedAttachment> SkeletonPose::Pose(const AnimationDescription& figure, const std::vector<Playing>& playing) {
    std::vector<BonePose> bones(figure.bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneInfo& b = figure.bones[i];
        bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
    std::vector<SlotPose> slots(figure.slots.size());
    // Points at the description's string without copying it, so the figure and the clips'
    // timelines must outlive the returned list.
    for (size_t i = 0; i < slots.size(); ++i) slots[i].attachment = &figure.slots[i].attachment;

    for (const auto& [clip, time] : playing) {
        if (!clip || !clip->timelines) continue;
        for (const BoneTimeline& t : clip->timelines->bones) {
            const BoneInfo& setup = figure.bones[size_t(t.bone)];
            BonePose& p = bones[size_t(t.bone)];
            if (!t.translate.empty()) {
                const TimelineKey k = Sample(t.translate, time, {});
                // Keys are offsets from the setup pose, not from the earlier track's result: setup
                // 10 and key 3 give 13 whatever an earlier track set.
                p.x = setup.x + k.a, p.y = setup.y + k.b;
            }
            if (!t.rotate.empty()) p.rotation = setup.rotation + Sample(t.rotate, time, {}).a;
            if (!t.scale.empty()) {
                // Scale keys multiply the setup scale, so the neutral fallback is 1 where
                // translation uses 0.
                const TimelineKey k = Sample(t.scale, time, {0, 1, 1});
                p.scaleX = setup.scaleX * k.a, p.scaleY = setup.scaleY * k.b;
            }
        }
        for (const SlotTimeline& t : clip->timelines->slots) {
            SlotPose& p = slots[size_t(t.slot)];
            // The last listed key that has been reached wins; before the first one, the setup or
            // earlier track's name stays. The small tolerance keeps rounding from delaying a key
            // due right now.
            for (const auto& [at, name] : t.attachment)
                if (at <= time + 1e-6) p.attachment = &name;
            if (!t.alpha.empty()) p.alpha = Sample(t.alpha, time, {0, 1, 1}).a;
        }
    }

    // Bones come after their parents, so one pass places them all.
    std::vector<Affine> world(bones.size());
    // Angle and scale are summed and multiplied down the chain beside the matrices, because the
    // output needs them as plain numbers: a parent at 30 degrees and a child at 20 give 50.
    std::vector<float> turn(bones.size()), scaleX(bones.size()), scaleY(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& p = bones[i];
        const Affine local = Local(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        const int parent = figure.bones[i].parent;
        world[i] = parent < 0 ? local : world[size_t(parent)].Then(local);
        turn[i] = p.rotation + (parent < 0 ? 0 : turn[size_t(parent)]);
        scaleX[i] = p.scaleX * (parent < 0 ? 1 : scaleX[size_t(parent)]);
        scaleY[i] = p.scaleY * (parent < 0 ? 1 : scaleY[size_t(parent)]);
    }

    std::vector<PosedAttachment> out;
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotInfo& s = figure.slots[i];
        const SlotPose& p = slots[i];
        if (p.attachment->empty() || p.alpha <= 0) continue;
        const size_t bone = size_t(s.bone);
        PosedAttachment a;
        // This is the slot's index in the figure, not its position in the output, as hidden slots
        // are skipped. SkeletonData lists figure slots first, so it matches the index that skins
        // use as a key.
        a.slot = int(i);
        a.attachment = p.attachment;
        a.center = world[bone].Apply({s.x, s.y});
        a.rotation = turn[bone] + s.rotation;
        // Scales follow the bone's own axes; a turned figure's non-uniform scale is kept, not sheared.
        // A negative size mirrors the picture.
        a.size = {s.width * scaleX[bone], s.height * scaleY[bone]};
        a.alpha = std::min(1.0f, p.alpha);
        out.push_back(a);
    }
    return out;
}

} // namespace engine
