#pragma once
// Easing curves of the tween library: each maps the normalised time of a tween (0 to 1) to its
// normalised progress (0 at the start, 1 at the end; Back, Elastic and the like overshoot).
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// How far the Back eases pull past their ends by default.
constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress at normalised time t (clamped to 0..1). `overshoot` is used by the Back eases.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The ease's name as written in code ("OutQuad"), for logs and tests.
const char* EaseName(Ease ease);

} // namespace engine
