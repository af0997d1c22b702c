/*
 * Turns the JSON text of an animation asset into an AnimationDescription and answers lookups by
 * name in it. Parse reads the figure first, because clips refer to its bones and slots, and then
 * the animations, parameters, states, transitions and skins. Absent keys take defaults, while a
 * value that a check rejects goes to Fail, whose exception abandons the whole description. The
 * lookups are linear searches; for an unknown name they give a default record, a null pointer,
 * false or -1.
 */
#include "platform/anim/AnimationDescription.h"

#include <algorithm>

namespace engine {

namespace {
// Does not return, so the callers go straight on to use the value they have just checked. The
// asset name in the message tells which file is wrong.
[[noreturn]] void Fail(const std::string& asset, const std::string& what) {
    throw JsonError("animation description \"" + asset + "\": " + what);
}

// A node that is not an object counts as having no keys, so the readers below give their fallback
// for it. The pointer leads into the parsed tree and is valid only as long as that tree.
const Json* Member(const Json& node, const char* key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

std::string Text(const std::string& asset, const Json& node, const char* key, const std::string& fallback = "") {
    const Json* v = Member(node, key);
    if (!v) return fallback;
    // The fallback is for an absent key only: a key that is present with another kind of value,
    // null included, is an error.
    if (!v->is_string()) Fail(asset, std::string("\"") + key + "\" must be a text");
    return v->get<std::string>();
}

double Number(const std::string& asset, const Json& node, const char* key, double fallback) {
    const Json* v = Member(node, key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(asset, std::string("\"") + key + "\" must be a number");
    return v->get<double>();
}

bool Flag(const std::string& asset, const Json& node, const char* key, bool fallback) {
    const Json* v = Member(node, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(asset, std::string("\"") + key + "\" must be true or false");
    return v->get<bool>();
}

// An absent list gives null without an error, so callers test the pointer before they loop.
const Json* List(const std::string& asset, const Json& node, const char* key) {
    const Json* v = Member(node, key);
    if (v && !v->is_array()) Fail(asset, std::string("\"") + key + "\" must be a list");
    return v;
}

// [time, a, b] keys of one timeline, `numbers` values each (the second one defaults to the first).
std::vector<TimelineKey> ParseKeys(const std::string& asset, const Json* list, int numbers, const char* what) {
    std::vector<TimelineKey> keys;
    if (!list) return keys;
    if (!list->is_array()) Fail(asset, std::string("\"") + what + "\" keys must be a list");
    for (const Json& k : *list) {
        // With numbers = 1 a key has exactly two entries; with numbers = 2 it may have two or
        // three.
        if (!k.is_array() || k.size() < 2 || k.size() > size_t(numbers) + 1)
            Fail(asset, std::string("a \"") + what + "\" key must be [time, " + (numbers == 1 ? "value]" : "x, y]"));
        for (const Json& n : k)
            if (!n.is_number()) Fail(asset, std::string("a \"") + what + "\" key holds numbers only");
        // The last entry is the second value if there is one and otherwise the first again: [0.5,
        // 20] gives a = 20 and b = 20, while [0.5, 0, 8] gives a = 0 and b = 8.
        TimelineKey key{k[0].get<float>(), k[1].get<float>(), k[k.size() - 1].get<float>()};
        // Equal times are accepted; only a step back in time fails.
        if (!keys.empty() && key.time < keys.back().time) Fail(asset, std::string("\"") + what + "\" keys must be in time order");
        keys.push_back(key);
    }
    return keys;
}

// Resolves bone and slot names to indexes in d, so d must already hold the whole figure.
std::shared_ptr<const ClipTimelines> ParseTimelines(const std::string& asset, const AnimationDescription& d,
                                                    const Json& node) {
    auto timelines = std::make_shared<ClipTimelines>();
    if (const Json* bones = Member(node, "bones")) {
        if (!bones->is_object()) Fail(asset, "an animation's \"bones\" must map bone names to timelines");
        for (auto it = bones->begin(); it != bones->end(); ++it) {
            BoneTimeline t;
            t.bone = d.FindBone(it.key());
            if (t.bone < 0) Fail(asset, "an animation moves the unknown bone \"" + it.key() + "\"");
            t.translate = ParseKeys(asset, Member(*it, "translate"), 2, "translate");
            t.rotate = ParseKeys(asset, Member(*it, "rotate"), 1, "rotate");
            t.scale = ParseKeys(asset, Member(*it, "scale"), 2, "scale");
            timelines->bones.push_back(std::move(t));
        }
    }
    if (const Json* slots = Member(node, "slots")) {
        if (!slots->is_object()) Fail(asset, "an animation's \"slots\" must map slot names to timelines");
        for (auto it = slots->begin(); it != slots->end(); ++it) {
            SlotTimeline t;
            t.slot = d.FindSlot(it.key());
            if (t.slot < 0) Fail(asset, "an animation changes the unknown slot \"" + it.key() + "\"");
            // These keys pair a time with a sprite name, so they are read here and not by
            // ParseKeys, which takes numbers only.
            if (const Json* keys = List(asset, *it, "attachment"))
                for (const Json& k : *keys) {
                    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_string())
                        Fail(asset, "an \"attachment\" key must be [time, sprite name]");
                    t.attachment.emplace_back(k[0].get<float>(), k[1].get<std::string>());
                }
            t.alpha = ParseKeys(asset, Member(*it, "alpha"), 1, "alpha");
            timelines->slots.push_back(std::move(t));
        }
    }
    // Null comes back only when no bone and no slot is named. A named bone without any keys still
    // yields a timeline with empty lists.
    if (timelines->bones.empty() && timelines->slots.empty()) return nullptr;
    return timelines;
}

void ParseFigure(const std::string& asset, const Json& root, AnimationDescription& d) {
    if (const Json* size = Member(root, "size")) {
        if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number())
            Fail(asset, "\"size\" must be [width, height]");
        // Each side is raised to at least 1, so [0, 200] becomes 1 by 200 and the frame never has
        // an empty or negative side.
        d.size = {std::max(1.0f, (*size)[0].get<float>()), std::max(1.0f, (*size)[1].get<float>())};
    }
    if (const Json* bones = List(asset, root, "bones"))
        for (const Json& b : *bones) {
            if (!b.is_object()) Fail(asset, "a bone must be an object");
            BoneInfo bone;
            bone.name = Text(asset, b, "name");
            // The search covers the bones added so far, so the second of two equal names fails.
            // Names must be unique because FindBone returns the first match.
            if (bone.name.empty() || d.FindBone(bone.name) >= 0) Fail(asset, "a bone needs a name of its own");
            const std::string parent = Text(asset, b, "parent");
            // The parent is looked up before this bone is added, so its index is always the
            // smaller one, and neither a cycle nor a bone that is its own parent can arise. An
            // absent or empty parent makes a root.
            bone.parent = parent.empty() ? -1 : d.FindBone(parent);
            if (!parent.empty() && bone.parent < 0) Fail(asset, "bone \"" + bone.name + "\" names a parent not listed before it");
            bone.x = float(Number(asset, b, "x", 0));
            bone.y = float(Number(asset, b, "y", 0));
            bone.rotation = float(Number(asset, b, "rotation", 0));
            bone.scaleX = float(Number(asset, b, "scaleX", 1));
            bone.scaleY = float(Number(asset, b, "scaleY", 1));
            d.bones.push_back(std::move(bone));
        }
    if (const Json* slots = List(asset, root, "slots"))
        for (const Json& s : *slots) {
            if (!s.is_object()) Fail(asset, "a slot must be an object");
            SlotInfo slot;
            slot.name = Text(asset, s, "name");
            if (slot.name.empty() || d.FindSlot(slot.name) >= 0) Fail(asset, "a slot needs a name of its own");
            const std::string bone = Text(asset, s, "bone");
            // An absent "bone" gives an empty name, which no bone can have, so the lookup yields
            // -1 and the check below rejects it. Unlike a bone's parent, a slot's bone is
            // therefore required.
            slot.bone = d.FindBone(bone);
            if (slot.bone < 0) Fail(asset, "slot \"" + slot.name + "\" needs a listed bone");
            slot.attachment = Text(asset, s, "attachment");
            slot.x = float(Number(asset, s, "x", 0));
            slot.y = float(Number(asset, s, "y", 0));
            slot.rotation = float(Number(asset, s, "rotation", 0));
            slot.width = float(Number(asset, s, "width", 100));
            slot.height = float(Number(asset, s, "height", 100));
            d.slots.push_back(std::move(slot));
        }
}

AnimationClipInfo ParseClip(const std::string& asset, const AnimationDescription& d, const Json& node) {
    if (!node.is_object()) Fail(asset, "an animation must be an object");
    AnimationClipInfo clip;
    clip.name = Text(asset, node, "name");
    if (clip.name.empty()) Fail(asset, "an animation needs a name");
    // A length of 0 or less becomes 0.001 s, so a parsed clip always has a positive duration.
    clip.length = std::max(0.001f, float(Number(asset, node, "length", 1.0)));
    clip.loop = Flag(asset, node, "loop", false);
    clip.described = true;
    if (const Json* events = List(asset, node, "events"))
        for (const Json& e : *events) {
            if (!e.is_object()) Fail(asset, "an event must be an object");
            AnimationEventInfo ev;
            ev.name = Text(asset, e, "name");
            // Events are pulled into the clip: with a length of 0.5, a time of 0.8 becomes 0.5 and
            // -1 becomes 0. The length must be set before this, as the clamp needs an upper bound
            // that is not below 0.
            ev.time = std::clamp(float(Number(asset, e, "time", 0)), 0.0f, clip.length);
            ev.argument = Text(asset, e, "argument");
            clip.events.push_back(std::move(ev));
        }
    // The file may list events in any order. The stable sort keeps events with the same time in
    // their listed order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEventInfo& a, const AnimationEventInfo& b) { return a.time < b.time; });
    clip.timelines = ParseTimelines(asset, d, node);
    return clip;
}

AnimatorParameterInfo ParseParameter(const std::string& asset, const std::string& name, const Json& v) {
    AnimatorParameterInfo p;
    p.name = name;
    // The way a number is written decides its kind: 0 makes an Int, 1.0 a Float. All kinds share
    // one double, with a Bool held as 1 or 0, and a Trigger keeps the initial 0.
    if (v.is_boolean()) p.type = AnimatorParameterType::Bool, p.initial = v.get<bool>() ? 1 : 0;
    else if (v.is_number_integer()) p.type = AnimatorParameterType::Int, p.initial = v.get<double>();
    else if (v.is_number_float()) p.type = AnimatorParameterType::Float, p.initial = v.get<double>();
    else if (v.is_string() && v.get<std::string>() == "trigger") p.type = AnimatorParameterType::Trigger;
    else Fail(asset, "parameter \"" + name + "\" must be true/false, a number or \"trigger\"");
    return p;
}

AnimatorTransitionInfo ParseTransition(const std::string& asset, const Json& node) {
    if (!node.is_object()) Fail(asset, "a transition must be an object");
    AnimatorTransitionInfo t;
    t.from = Text(asset, node, "from");
    // "*" and an absent "from" both end up as the empty text, which stands for any state.
    if (t.from == "*") t.from.clear();
    t.parameter = Text(asset, node, "parameter");
    t.to = Text(asset, node, "to");
    if (t.parameter.empty() || t.to.empty()) Fail(asset, "a transition needs a parameter and a target state");
    // Only one test is kept: "equals" wins over "greater", and "greater" over "less". With none of
    // them the test stays Set. For example, "greater": 2 gives the test Greater with the value 2.
    if (const Json* v = Member(node, "equals")) {
        if (!v->is_boolean() && !v->is_number()) Fail(asset, "\"equals\" must be true/false or a number");
        t.test = TransitionTest::Equals;
        // A boolean becomes 1 or 0, the same form in which ParseParameter stores a Bool's initial
        // value.
        t.value = v->is_boolean() ? (v->get<bool>() ? 1 : 0) : v->get<double>();
    } else if (Member(node, "greater")) {
        // The key is known to be present here, so the fallback 0 is not used; Number only checks
        // the kind and reads the value.
        t.test = TransitionTest::Greater, t.value = Number(asset, node, "greater", 0);
    } else if (Member(node, "less")) {
        t.test = TransitionTest::Less, t.value = Number(asset, node, "less", 0);
    }
    return t;
}

// Slot names are kept as text and are not resolved to indexes, unlike those in an animation's
// timelines.
SkinInfo ParseSkin(const std::string& asset, const std::string& name, const Json& node) {
    if (!node.is_object()) Fail(asset, "skin \"" + name + "\" must map slots to attachment lists");
    SkinInfo skin;
    skin.name = name;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!it->is_array()) Fail(asset, "slot \"" + it.key() + "\" must list attachment names");
        SkinInfo::Slot slot{it.key(), {}};
        for (const Json& a : *it) {
            if (!a.is_string()) Fail(asset, "an attachment name must be a text");
            slot.attachments.push_back(a.get<std::string>());
        }
        skin.slots.push_back(std::move(slot));
    }
    return skin;
}
} // namespace

AnimationDescription AnimationDescription::Parse(const std::string& assetName, const std::string& jsonText) {
    const Json root = ParseJson(jsonText);
    if (!root.is_object()) Fail(assetName, "the file must hold an object");
    AnimationDescription d;
    d.assetName = assetName;
    d.found = true;
    // Must run before the clips are parsed: ParseTimelines looks its bones and slots up in d and
    // fails on a name that is not there yet.
    ParseFigure(assetName, root, d);
    if (const Json* list = List(assetName, root, "animations"))
        for (const Json& a : *list) d.animations.push_back(ParseClip(assetName, d, a));
    d.defaultState = Text(assetName, root, "defaultState");
    if (const Json* params = Member(root, "parameters")) {
        if (!params->is_object()) Fail(assetName, "\"parameters\" must be an object");
        for (auto it = params->begin(); it != params->end(); ++it)
            d.parameters.push_back(ParseParameter(assetName, it.key(), *it));
    }
    if (const Json* list = List(assetName, root, "states"))
        for (const Json& s : *list) {
            if (!s.is_object()) Fail(assetName, "a state must be an object");
            AnimatorStateInfo st;
            st.name = Text(assetName, s, "name");
            if (st.name.empty()) Fail(assetName, "a state needs a name");
            // An absent "animation" takes the state's own name, but one written as an empty text
            // stays empty.
            st.animation = Text(assetName, s, "animation", st.name);
            st.next = Text(assetName, s, "next");
            st.speed = float(Number(assetName, s, "speed", 1));
            d.states.push_back(std::move(st));
        }
    if (const Json* list = List(assetName, root, "transitions"))
        for (const Json& t : *list) d.transitions.push_back(ParseTransition(assetName, t));
    if (const Json* skins = Member(root, "skins")) {
        if (!skins->is_object()) Fail(assetName, "\"skins\" must be an object");
        for (auto it = skins->begin(); it != skins->end(); ++it) d.skins.push_back(ParseSkin(assetName, it.key(), *it));
    }
    return d;
}

// Returns a copy that shares its timelines with the stored clip. In the fallback, described stays
// false, which tells it apart from a clip that was read from the file.
AnimationClipInfo AnimationDescription::Clip(const std::string& animation) const {
    for (const auto& c : animations)
        if (c.name == animation) return c;
    AnimationClipInfo fallback;
    fallback.name = animation;
    return fallback;
}

bool AnimationDescription::HasClip(const std::string& animation) const {
    return std::any_of(animations.begin(), animations.end(), [&](const auto& c) { return c.name == animation; });
}

// The fallback keeps speed 1 and an empty next, so such a state plays at normal speed and has no
// follow-up state.
AnimatorStateInfo AnimationDescription::State(const std::string& state) const {
    for (const auto& s : states)
        if (s.name == state) return s;
    AnimatorStateInfo fallback;
    fallback.name = state;
    fallback.animation = state;
    return fallback;
}

// The pointer leads into the parameters vector, so it must not be kept once that vector changes or
// the description is destroyed or moved to another place.
const AnimatorParameterInfo* AnimationDescription::Parameter(const std::string& name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// The same limit on keeping the pointer applies here, with the skins vector.
const SkinInfo* AnimationDescription::Skin(const std::string& name) const {
    for (const auto& s : skins)
        if (s.name == name) return &s;
    return nullptr;
}

// The index is what BoneInfo::parent, SlotInfo::bone and BoneTimeline::bone hold, so reordering or
// removing bones after parsing would make those point to the wrong bone. During parsing it finds
// only bones already added, and the parent rule relies on that.
int AnimationDescription::FindBone(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return int(i);
    return -1;
}

// SlotTimeline::slot holds this index. As the list order is also the drawing order, moving a slot
// changes both what is drawn on top and which slot a timeline changes.
int AnimationDescription::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return int(i);
    return -1;
}

} // namespace engine
