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
//     "skins": { "default": { "hatSlot": [ "hat1", "hat2" ] } } }    // skeleton: slot -> attachments
//
// An animation that is not described lasts 1 s, does not loop and has no events. A state that is not
// described plays the animation of its own name. A parameter's JSON type gives its kind.
#include <string>
#include <vector>

#include "platform/io/Json.h"

namespace engine {

struct AnimationEventInfo {
    std::string name;
    float time = 0;
    std::string argument;
};

struct AnimationClipInfo {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEventInfo> events;  // sorted by time
    bool described = false;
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

    std::string assetName;
    bool found = false;  // a file (or registered text) described it
    std::vector<AnimationClipInfo> animations;
    std::string defaultState;
    std::vector<AnimatorParameterInfo> parameters;
    std::vector<AnimatorStateInfo> states;
    std::vector<AnimatorTransitionInfo> transitions;
    std::vector<SkinInfo> skins;
};

} // namespace engine
