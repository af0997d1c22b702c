#pragma once
// The animation descriptions by asset name: the text asset "anim/<name>" of the resources
// (assets/anim/<name>.json; a name may hold '/' for a subfolder), read once and cached. A missing file
// gives an empty description (every animation 1 s); a broken one is logged and treated as missing.
// Code and tests may register descriptions as text.
#include <memory>
#include <string>

#include "platform/anim/AnimationDescription.h"

namespace engine {

class AnimationDescriptions {
public:
    using Ptr = std::shared_ptr<const AnimationDescription>;

    static Ptr Get(const std::string& assetName);
    // Parses and caches a description under the name, replacing a cached one; JsonError on bad text.
    static void Register(const std::string& assetName, const std::string& jsonText);
    // Forgets every cached and registered description.
    static void Clear();
};

} // namespace engine
