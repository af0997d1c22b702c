/*
 * Looks animation descriptions up by name through one process-wide map. The first Get of a name
 * loads and parses its text, and the result, even an empty one, stays in the map until it is
 * cleared or replaced by Register. Callers share that object, so a replacement reaches only those
 * who call Get again.
 */
#include "platform/anim/AnimationDescriptions.h"

#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/core/Statics.h"

namespace engine {

namespace {
// Built on the first call, so code running during static initialization can already use it.
std::map<std::string, AnimationDescriptions::Ptr>& Cache() {
    static std::map<std::string, AnimationDescriptions::Ptr> cache;
    return cache;
}
StaticReset reset_("AnimationDescriptions", [] { Cache().clear(); });

// Asset names are relative paths inside the animation folder; anything that could leave it is refused.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::stringstream parts(name);
    // "a/../b" splits into a, .. and b and is refused at the second part; "a//b" fails on its
    // empty part.
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

AnimationDescriptions::Ptr Empty(const std::string& name) {
    auto d = std::make_shared<AnimationDescription>();
    d->assetName = name;
    return d;
}

AnimationDescriptions::Ptr Load(const std::string& name) {
    if (!SafeName(name)) {
        Log::Warning("animation description refused: \"" + name + "\"");
        return Empty(name);
    }
    const std::optional<std::string> text = Resources::LoadText("anim/" + name);
    if (!text) return Empty(name);
    try {
        return std::make_shared<AnimationDescription>(AnimationDescription::Parse(name, *text));
    } catch (const std::exception& e) {
        Log::Error(std::string("animation description not read: ") + e.what());
        return Empty(name);
    }
}
} // namespace

AnimationDescriptions::Ptr AnimationDescriptions::Get(const std::string& assetName) {
    auto& slot = Cache()[assetName];
    if (!slot) slot = Load(assetName);
    return slot;
}

void AnimationDescriptions::Register(const std::string& assetName, const std::string& jsonText) {
    // Text that makes Parse throw leaves a description cached earlier under this name in place.
    Cache()[assetName] = std::make_shared<AnimationDescription>(AnimationDescription::Parse(assetName, jsonText));
}

void AnimationDescriptions::Clear() { Cache().clear(); }

} // namespace engine
