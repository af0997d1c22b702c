#pragma once
// The tween library: tweens of scene transforms, of widget properties and of plain values, paths,
// sequences and delayed calls, all run on the frame clock in the Tweens phase of the frame.
//
//   Tweens::LocalMove(piece, cell, 0.3f).SetEase(Ease::Linear).OnComplete([p = Ref<Obj>(this)] { ... });
//   Tweens::Path(token, {c, target}, 1.2f, PathType::CatmullRom, PathMode::Full3D, 1).SetEase(Ease::OutSine);
//   Tweens::Fade(background, 0, 0.2f);
//   Tweens::Int(this, [this] { return shown; }, [this](int v) { shown = v; }, coins, 0.5f);
//
// Rules:
// - A tween takes its start value when it starts (after its delay), moves for its duration with its
//   ease (OutQuad unless set) and ends exactly on its end value.
// - A tween belongs to the object it moves, or to the owner given to a value tween, a sequence or a
//   delayed call (SetOwner adds one to any). It dies with that object, firing nothing; a sequence
//   also dies, whole and silent, when the target of one of its tweens dies. One without an owner
//   runs until it ends, is killed or the tweens are reset.
// - A zero or negative duration completes in the next tween phase: in the same frame, before drawing,
//   when made before the Tweens phase or in a tween callback; in the next frame when made later in a
//   frame (late-frame hooks, end-of-frame routines). A tween made outside a frame (a test's set-up)
//   completes in the next frame.
// - A tween made before the Tweens phase advances by that frame's delta already; one made during the
//   phase (in another tween's callback) starts there with no time and advances from the next frame.
// - Tweens run on game time (scaled); SetIgnoreTimeScale runs one on real time.
// - Callbacks that throw are logged and skipped; a setter that throws drops its tween.
#include <functional>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenTargets.h"

namespace engine {

// How a rotation reaches its angle: the short way round (at most half a turn), or through every
// degree between (a turn to 720 spins twice).
enum class RotateMode { Shortest, Full };

class Tweens {
public:
    // Transforms. World moves and rotations go through the parents; scales are local.
    static Tween Move(GameObject* obj, Vec3 to, float duration);
    static Tween LocalMove(GameObject* obj, Vec3 to, float duration);
    static Tween MoveX(GameObject* obj, float to, float duration);
    static Tween MoveY(GameObject* obj, float to, float duration);
    static Tween LocalMoveX(GameObject* obj, float to, float duration);
    static Tween LocalMoveY(GameObject* obj, float to, float duration);
    // Along waypoints, from wherever the object is when it starts; resolution = samples per segment.
    static Tween Path(GameObject* obj, std::vector<Vec3> waypoints, float duration,
                      PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D, int resolution = 10);
    static Tween LocalPath(GameObject* obj, std::vector<Vec3> waypoints, float duration,
                           PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D,
                           int resolution = 10);
    static Tween Scale(GameObject* obj, float uniform, float duration);  // all three axes
    static Tween Scale(GameObject* obj, Vec3 to, float duration);
    static Tween ScaleX(GameObject* obj, float to, float duration);
    static Tween ScaleY(GameObject* obj, float to, float duration);
    static Tween ScaleZ(GameObject* obj, float to, float duration);
    // Degrees about z.
    static Tween RotateZ(GameObject* obj, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotateZ(GameObject* obj, float degrees, float duration,
                              RotateMode mode = RotateMode::Shortest);

    // Widgets: any component implementing the property's interface (TweenTargets.h). The tween holds a
    // reference to the component and dies with it; Kill/Pause/Play of the component reach it.
    template <class W>
    static Tween Fill(W* widget, float to, float duration) {
        if (!widget) return {};
        Ref<W> r = Checked<W, IFillAmount>(widget);
        return Value<float>(widget, [r] { return r->fillAmount(); }, [r](float v) { r->SetFillAmount(v); }, to,
                            duration);
    }
    template <class W>
    static Tween Color(W* widget, engine::Color to, float duration) {
        if (!widget) return {};
        Ref<W> r = Checked<W, IColored>(widget);
        return Value<engine::Color>(widget, [r] { return r->color(); }, [r](engine::Color c) { r->SetColor(c); },
                                    to, duration);
    }
    // The alpha of a widget's colour (an image, a text).
    template <class W>
    static Tween ColorAlpha(W* widget, float alpha, float duration) {
        if (!widget) return {};
        Ref<W> r = Checked<W, IColored>(widget);
        return Value<float>(widget, [r] { return r->color().a; },
                            [r](float a) { r->SetColor(r->color().WithAlpha(a)); }, alpha, duration);
    }
    // The alpha of a group (a canvas group).
    template <class W>
    static Tween Alpha(W* widget, float alpha, float duration) {
        if (!widget) return {};
        Ref<W> r = Checked<W, IAlpha>(widget);
        return Value<float>(widget, [r] { return r->alpha(); }, [r](float a) { r->SetAlpha(a); }, alpha, duration);
    }
    // Alpha of whichever the widget has: a group's alpha, else its colour's alpha.
    template <class W>
    static Tween Fade(W* widget, float alpha, float duration) {
        if constexpr (std::is_base_of_v<IAlpha, W>) return Alpha(widget, alpha, duration);
        else return ColorAlpha(widget, alpha, duration);
    }
    template <class W>
    static Tween AnchoredPosition(W* widget, Vec2 to, float duration) {
        if (!widget) return {};
        Ref<W> r = Checked<W, IAnchoredPosition>(widget);
        return Value<Vec2>(widget, [r] { return r->anchoredPosition(); },
                           [r](Vec2 p) { r->SetAnchoredPosition(p); }, to, duration);
    }
    template <class W>
    static Tween SliderValue(W* widget, float to, float duration) {
        if (!widget) return {};
        Ref<W> r = Checked<W, ISliderValue>(widget);
        return Value<float>(widget, [r] { return r->value(); }, [r](float v) { r->SetValue(v); }, to, duration);
    }

    // Plain values through a getter and a setter, bound to an owner (none = bound to nothing: it runs
    // until it ends, is killed or the tweens are reset). V is float, int (rounded), Vec2, Vec3 or Color.
    template <class V>
    static Tween Value(Object* owner, std::function<V()> get, std::function<void(V)> set, V to, float duration);
    static Tween Float(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                       float duration);
    static Tween Float(Object* owner, float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Int(Object* owner, std::function<int()> get, std::function<void(int)> set, int to, float duration);
    static Tween Int(Object* owner, int from, int to, float duration, std::function<void(int)> onValue);
    // Calls fn after `delay` seconds of frame time, unless the owner dies first.
    static Tween DelayedCall(Object* owner, float delay, std::function<void()> fn);
    // An empty sequence, to be filled in the same frame (owner: as for value tweens).
    static engine::Sequence Sequence(Object* owner = nullptr);

    // Every running tween that an object reaches: the object it moves (for a widget tween, the widget
    // component, not its scene object) or its owner. A sequence answers to its owner only, not to
    // the targets of its children. Each returns how many tweens it touched.
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const Object* target);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static bool IsTweening(const Object* target);  // one of them is playing
    static int Count();                            // running tweens and sequences (top level)
    static void KillAll();                         // without callbacks

    // Ease of tweens made from now on that set none (OutQuad at start and after Reset).
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

    // The frame loop's tween phase (benchmarks and tools may call it directly).
    static void Step(float delta, float unscaledDelta);
    // Drops every tween without callbacks (tests; the engine's reset).
    static void Reset();

private:
    template <class W, class Interface>
    static Ref<W> Checked(W* widget) {
        static_assert(std::is_base_of_v<Object, W>, "a tween target must be a scene object or component");
        static_assert(std::is_base_of_v<Interface, W>, "the widget does not have this property");
        return Ref<W>(widget);
    }
};

} // namespace engine
