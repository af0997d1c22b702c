/*
 * Computes each curve directly from the time, with no state kept between calls. EaseValue clamps
 * the time and picks the formula; bounce is written once in its Out form and elastic once in its
 * In form, and their other variants are mirrored or halved from these. EaseName looks names up by
 * the enum's numeric value.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at height 1. Since n = d * d, the first reaches 1 at t = 1 / d; the
// next ones dip to 0.75, 0.9375 and 0.984375, each centred between its two touches. At t = 1 the
// last gives 0.015625 + 0.984375 = 1. Changing n or d alone breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t) {  // the "in" form
    // Pins the ends: at t = 0 the formula would leave about -0.0005 instead of 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // Makes one swing last 0.3 of the time; with the 10.75 shift the sine is -1 at t = 1, so the
    // curve arrives at exactly its peak.
    constexpr float c = (2 * kPi) / 3;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}
} // namespace

float EaseValue(Ease ease, float t, float s) {
    if (t <= 0) t = 0;
    if (t >= 1) t = 1;
    switch (ease) {
    case Ease::Linear: return t;
    // Sine.
    case Ease::InSine: return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // Powers.
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The InOut powers join two halves at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 /
    // 2 = 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    // Exponential and circular.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    // Without the test the curve would end at 1 - 2^-10, just short of 1.
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0 || t >= 1) return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    // Back: pulls past the start (In) or the end (Out) by an amount set by the overshoot.
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
        const float u = t - 1;
        // With the default overshoot this peaks at about 1.10 near t = 0.58, then settles back to
        // 1.
        return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, so the larger factor keeps the pull at about a tenth,
        // as in the one-sided forms.
        const float k = s * 1.525f;
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((k + 1) * 2 * t - k)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((k + 1) * (t * 2 - 2) + k) + 2) / 2;
    }
    // Elastic and bounce.
    case Ease::InElastic: return Elastic(t);
    // Out is In turned around: 1 - f(1 - t).
    case Ease::OutElastic: return 1 - Elastic(1 - t);
    case Ease::InOutElastic: return t < 0.5f ? Elastic(2 * t) / 2 : 1 - Elastic(2 - 2 * t) / 2;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

const char* EaseName(Ease ease) {
    // Must list the names in the enum's order, as the value is the index; a new ease needs its
    // entry at the same place.
    static const char* const names[] = {
        "Linear",    "InSine",     "OutSine",      "InOutSine", "InQuad",     "OutQuad",      "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",   "OutQuart",   "InOutQuart",   "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",   "InOutExpo",  "InCirc",       "OutCirc",
        "InOutCirc", "InBack",     "OutBack",      "InOutBack", "InElastic",  "OutElastic",   "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce",
    };
    const int i = int(ease);
    return i >= 0 && i < int(sizeof(names) / sizeof(names[0])) ? names[i] : "?";
}

} // namespace engine
