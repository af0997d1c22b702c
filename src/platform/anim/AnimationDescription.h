#pragma once
// What one animation asset (a skeleton, an animator controller, a clip set) is made of, read from a
// small JSON file under assets/anim/. Every key is optional:
//
//   { "animations": [ { "name": "shake", "length": 0.5, "loop": false,
//                       "events": [ { "name": "AudioShake", "time": 0.1, "argument": "" } ] } ],
//     "defaultState": "idle",                                   // animator: state entered first
//     "parameters": { "U": false, "count": 0, "speed": 1.0, "Clear": "trigger" },
//     "states": [ { "name": "up", "animation": "shake", "next": "idle", "speed": 1.0 } ],
//     "transitions": [ { "from": "idle", "parameter": "U", "equals": true, "to": "up" },
//                      { "parameter": "Clear", "to": "gone" },
//                      { "parameter": "count", "greater": 2, "to": "many" } ],
//     "skins": { "default": { "hatSlot": [ "hat1", "hat2" ] } },      // skeleton: slot -> attachments
//     "size": [ 200, 200 ],                                     // skeleton: the figure's frame
//     "bones": [ { "name": "body", "parent": "", "x": 0, "y": -40, "rotation": 0, "scaleX": 1, "scaleY": 1 } ],
//     "slots": [ { "name": "body", "bone": "body", "attachment": "dog_body",
//                  "x": 0, "y": 0, "rotation": 0, "width": 120, "height": 90 } ] }
//
// A skeleton's figure: bones (a parent must come first) carry slots, drawn in the listed order, each
// showing an attachment - a sprite by name, centred on the slot's place on its bone, of the slot's
// size. Units are the figure's pixels, y up, the origin at the centre of its `size` frame; rotations are
// degrees counter-clockwise. An animation of a skeleton may move it:
//
//   { "name": "wag", "length": 1,
//     "bones": { "tail": { "rotate": [[0, 0], [0.5, 20], [1, 0]],       // added to the set-up rotation
//                          "translate": [[0, 0, 0], [0.5, 0, 8]],        // added to the set-up place
//                          "scale": [[0, 1, 1], [0.5, 1.1, 0.9]] } },    // multiplies the set-up scale
//     "slots": { "eyes": { "attachment": [[0, "dog_eyes_shut"], [0.2, "dog_eyes"]],   // "" hides it
//                          "alpha": [[0, 1], [1, 0]] } } }
//
// Keys are [time, value...] in time order; between two keys a value eases in and out, before the
// first and after the last it holds.
//
// An animation that is not described lasts 1 s, does not loop and has no events. A state that is not
// described plays the animation of its own name. A parameter's JSON type gives its kind.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/io/Json.h"

namespace engine {

struct AnimationEventInfo {
    std::string name;
    float time = 0;
    std::string argument;
};

// One keyed value of a timeline: its time and up to two numbers (x and y of a place or a scale).
struct TimelineKey {
    float time = 0;
    float a = 0, b = 0;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<TimelineKey> translate, rotate, scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<std::pair<float, std::string>> attachment;
    std::vector<TimelineKey> alpha;
};

// What an animation does to a skeleton's figure (shared by every playing copy of the clip).
struct ClipTimelines {
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

struct AnimationClipInfo {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEventInfo> events;  // sorted by time
    bool described = false;
    std::shared_ptr<const ClipTimelines> timelines;  // none: the figure holds its set-up pose
};

struct BoneInfo {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotInfo {
    std::string name;
    int bone = 0;
    std::string attachment;  // the sprite shown in the set-up pose; "" = nothing
    float x = 0, y = 0, rotation = 0, width = 100, height = 100;
};

struct AnimatorStateInfo {
    std::string name;
    std::string animation;
    std::string next;  // entered when a non-looping animation ends; "" = stay
    float speed = 1;
};

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameterInfo {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    double initial = 0;
};

enum class TransitionTest { Set, Equals, Greater, Less };

struct AnimatorTransitionInfo {
    std::string from;  // "" = from any state
    std::string parameter;
    TransitionTest test = TransitionTest::Set;
    double value = 0;
    std::string to;
};

struct SkinInfo {
    struct Slot {
        std::string name;
        std::vector<std::string> attachments;
    };
    std::string name;
    std::vector<Slot> slots;
};

class AnimationDescription {
public:
    // Parses a description; JsonError on text that is not JSON or a value of the wrong kind.
    static AnimationDescription Parse(const std::string& assetName, const std::string& jsonText);

    // The described animation, or the 1 s default under that name.
    AnimationClipInfo Clip(const std::string& animation) const;
    bool HasClip(const std::string& animation) const;
    // The described state, or one that plays the animation of its name.
    AnimatorStateInfo State(const std::string& state) const;
    const AnimatorParameterInfo* Parameter(const std::string& name) const;
    const SkinInfo* Skin(const std::string& name) const;
    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;

    std::string assetName;
    bool found = false;  // a file (or registered text) described it
    std::vector<AnimationClipInfo> animations;
    std::string defaultState;
    std::vector<AnimatorParameterInfo> parameters;
    std::vector<AnimatorStateInfo> states;
    std::vector<AnimatorTransitionInfo> transitions;
    std::vector<SkinInfo> skins;
    // Skeletons: the figure (no slots: nothing is drawn).
    Vec2 size{100, 100};
    std::vector<BoneInfo> bones;
    std::vector<SlotInfo> slots;
};

} // namespace engine
