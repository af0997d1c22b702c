/*
 * Sorts the keys when they are set and, on evaluation, finds the pair around t and blends it, with
 * colour and alpha handled separately.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
// Index of the last key at or before t, and the blend factor towards the next one.
template <class Key>
std::pair<size_t, float> Locate(const std::vector<Key>& keys, float t) {
    // Keys must be sorted and not empty; Evaluate checks for empty lists first. With keys at 0,
    // 0.5 and 1, t = 0.75 gives index 1 and factor 0.5.
    if (t <= keys.front().time) return {0, 0};
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const float a = keys[i].time, b = keys[i + 1].time;
        if (t <= b) return {i, b > a ? (t - a) / (b - a) : 1.0f};
    }
    return {keys.size() - 1, 0};
}
} // namespace

Gradient Gradient::Between(Color start, Color end) {
    Gradient g;
    // Alpha gets keys of its own because Evaluate ignores the alpha of colour keys.
    g.SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
    return g;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // A stable sort keeps keys of equal time in the order given, which makes a hard step: the
    // first applies up to that time, the second just after it.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    Color out = Color::White();
    if (!colorKeys_.empty()) {
        auto [i, f] = Locate(colorKeys_, t);
        const Color a = colorKeys_[i].color;
        // The last key has no successor and blends with itself.
        const Color b = i + 1 < colorKeys_.size() ? colorKeys_[i + 1].color : a;
        const Color mixed = Color::Lerp(a, b, f);
        out = {mixed.r, mixed.g, mixed.b, 1};
    }
    if (!alphaKeys_.empty()) {
        auto [i, f] = Locate(alphaKeys_, t);
        const float a = alphaKeys_[i].alpha;
        const float b = i + 1 < alphaKeys_.size() ? alphaKeys_[i + 1].alpha : a;
        out.a = a + (b - a) * f;
    }
    return out;
}

} // namespace engine
