#pragma once
// A colour gradient over t in [0, 1]: colour keys and alpha keys, each blended linearly between the
// neighbouring keys and held flat before the first and after the last. No keys means white, opaque.
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct GradientColorKey {
    Color color;  // alpha ignored
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    Gradient() = default;
    // A two-key gradient from `start` to `end`, alpha included.
    static Gradient Between(Color start, Color end);

    // Keys are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

} // namespace engine
