/*
 * Builds tween nodes for the public factory calls and hands them to the runner that steps them. A
 * factory chooses how a value is read and written, wraps that in a node and passes it through
 * Start, which binds the node to an object and registers it; the caller gets a handle to the same
 * node. Factories given a null object, or a value tween without a getter or setter, return an
 * empty handle and register nothing. The control calls at the end keep no state here: they reach
 * nodes through the same runner, which also holds the default ease.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Statics.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/TweenSequenceNode.h"

namespace engine {

namespace detail {
struct HandleAccess {
    static Tween Wrap(std::shared_ptr<TweenNode> n) { return Tween(std::move(n)); }
    static engine::Sequence WrapSequence(std::shared_ptr<TweenNode> n) { return engine::Sequence(std::move(n)); }
};
} // namespace detail

namespace {
using detail::HandleAccess;
using detail::TweenRunner;

// The hook uses the full Reset rather than KillAll, so the default ease goes back to its initial
// value along with the tweens being dropped.
StaticReset reset_("Tweens", [] { Tweens::Reset(); });

// Starts a node bound to `target` (the object it moves or its owner; none = bound to nothing).
template <class Node>
std::shared_ptr<Node> Start(std::shared_ptr<Node> node, const Object* target) {
    // The binding and the ease are filled in before Add, so the runner receives a node that
    // already knows its target. The life token goes with the raw pointer because the pointer alone
    // cannot tell whether the object still exists.
    node->target = target;
    if (target) node->targetLife = target->Life();
    // The default ease is copied now, so a later SetDefaultEase leaves this node alone. Sequences
    // are skipped and keep the ease their node was built with; otherwise the default would bend
    // the timing of the whole sequence on top of the eases of its children.
    if constexpr (!std::is_same_v<Node, detail::SequenceNode>) node->ease = TweenRunner::Get().defaultEase;
    TweenRunner::Get().Add(node);
    return node;
}

// Common path of the value tweens: the accessors are moved into the node, which then owns whatever
// they capture.
template <class V>
Tween Make(const Object* target, std::function<V()> get, std::function<void(const V&)> set, V to, float duration) {
    return HandleAccess::Wrap(Start(std::make_shared<detail::Tweener<V>>(std::move(get), std::move(set), to, duration), target));
}

// One transform property, through accessors of the object's transform.
template <class V>
Tween OnTransform(GameObject* obj, V to, float duration, V (*get)(Transform&), void (*set)(Transform&, V),
                  bool shortestAngle = false) {
    // Returning before the node is built means a null object leaves nothing behind in the runner.
    if (!obj) return {};
    auto node = std::make_shared<detail::TransformTweener<V>>(obj, get, set, to, duration);
    // Set before Start registers the node. It stays false for positions and scales, where going
    // round the short way has no meaning.
    node->shortestAngle = shortestAngle;
    return HandleAccess::Wrap(Start(node, obj));
}
Tween TransformVec3(GameObject* obj, Vec3 to, float duration, Vec3 (*get)(Transform&), void (*set)(Transform&, Vec3)) {
    return OnTransform<Vec3>(obj, to, duration, get, set);
}
// Fixes V to float. The callers below pass captureless lambdas, which convert to plain function
// pointers only when V does not have to be deduced from them.
Tween TransformFloat(GameObject* obj, float to, float duration, float (*get)(Transform&),
                     void (*set)(Transform&, float)) {
    return OnTransform<float>(obj, to, duration, get, set);
}

// These accessors are free functions because OnTransform takes function pointers, which carry no
// state: the transform is handed in on each call.
Vec3 WorldPos(Transform& t) { return t.position(); }
void SetWorldPos(Transform& t, Vec3 v) { t.SetPosition(v); }
Vec3 LocalPos(Transform& t) { return t.localPosition(); }
void SetLocalPos(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
Vec3 LocalScale(Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, Vec3 v) { t.SetLocalScale(v); }
float WorldAngle(Transform& t) { return t.rotationZ(); }
void SetWorldAngle(Transform& t, float v) { t.SetRotationZ(v); }
float LocalAngle(Transform& t) { return t.localRotationZ(); }
void SetLocalAngle(Transform& t, float v) { t.SetLocalRotationZ(v); }

// Shared by Path and LocalPath, which differ only in the `local` flag. The waypoints are moved
// along into the node, so the caller's list need not outlive the call.
Tween PathOn(GameObject* obj, bool local, std::vector<Vec3> waypoints, float duration, PathType type, PathMode mode,
             int resolution) {
    if (!obj) return {};
    return HandleAccess::Wrap(Start(
        std::make_shared<detail::PathTweener>(obj, local, std::move(waypoints), duration, type, mode, resolution),
        obj));
}
} // namespace

// Transforms.

Tween Tweens::Move(GameObject* obj, Vec3 to, float duration) {
    return TransformVec3(obj, to, duration, WorldPos, SetWorldPos);
}
Tween Tweens::LocalMove(GameObject* obj, Vec3 to, float duration) {
    return TransformVec3(obj, to, duration, LocalPos, SetLocalPos);
}
Tween Tweens::MoveX(GameObject* obj, float to, float duration) {
    // The setter reads y and z afresh on each write and changes only x: at (3, 5, 0), writing 4
    // gives (4, 5, 0). That lets a MoveX and a MoveY run on one object together, whereas a Move
    // writes all three axes and would overwrite both.
    return TransformFloat(
        obj, to, duration, [](Transform& t) { return t.position().x; },
        [](Transform& t, float v) { t.SetPosition({v, t.position().y, t.position().z}); });
}
Tween Tweens::MoveY(GameObject* obj, float to, float duration) {
    return TransformFloat(
        obj, to, duration, [](Transform& t) { return t.position().y; },
        [](Transform& t, float v) { t.SetPosition({t.position().x, v, t.position().z}); });
}
Tween Tweens::LocalMoveX(GameObject* obj, float to, float duration) {
    return TransformFloat(
        obj, to, duration, [](Transform& t) { return t.localPosition().x; },
        [](Transform& t, float v) { t.SetLocalPosition({v, t.localPosition().y, t.localPosition().z}); });
}
Tween Tweens::LocalMoveY(GameObject* obj, float to, float duration) {
    return TransformFloat(
        obj, to, duration, [](Transform& t) { return t.localPosition().y; },
        [](Transform& t, float v) { t.SetLocalPosition({t.localPosition().x, v, t.localPosition().z}); });
}
Tween Tweens::Path(GameObject* obj, std::vector<Vec3> waypoints, float duration, PathType type, PathMode mode,
                   int resolution) {
    return PathOn(obj, false, std::move(waypoints), duration, type, mode, resolution);
}
Tween Tweens::LocalPath(GameObject* obj, std::vector<Vec3> waypoints, float duration, PathType type, PathMode mode,
                        int resolution) {
    return PathOn(obj, true, std::move(waypoints), duration, type, mode, resolution);
}
Tween Tweens::Scale(GameObject* obj, float uniform, float duration) {
    return Scale(obj, Vec3{uniform, uniform, uniform}, duration);
}
Tween Tweens::Scale(GameObject* obj, Vec3 to, float duration) {
    return TransformVec3(obj, to, duration, LocalScale, SetLocalScale);
}
Tween Tweens::ScaleX(GameObject* obj, float to, float duration) {
    // As with the single-axis moves, the other two axes are read back on each write, so tweens of
    // different scale axes can overlap.
    return TransformFloat(
        obj, to, duration, [](Transform& t) { return t.localScale().x; },
        [](Transform& t, float v) { t.SetLocalScale({v, t.localScale().y, t.localScale().z}); });
}
Tween Tweens::ScaleY(GameObject* obj, float to, float duration) {
    return TransformFloat(
        obj, to, duration, [](Transform& t) { return t.localScale().y; },
        [](Transform& t, float v) { t.SetLocalScale({t.localScale().x, v, t.localScale().z}); });
}
Tween Tweens::ScaleZ(GameObject* obj, float to, float duration) {
    return TransformFloat(
        obj, to, duration, [](Transform& t) { return t.localScale().z; },
        [](Transform& t, float v) { t.SetLocalScale({t.localScale().x, t.localScale().y, v}); });
}
Tween Tweens::RotateZ(GameObject* obj, float degrees, float duration, RotateMode mode) {
    // Calls OnTransform directly because TransformFloat has no parameter for the angle flag. With
    // Shortest, a turn from 350 to 10 degrees goes 20 forward; with Full it goes 340 back.
    return OnTransform<float>(obj, degrees, duration, WorldAngle, SetWorldAngle, mode == RotateMode::Shortest);
}
Tween Tweens::LocalRotateZ(GameObject* obj, float degrees, float duration, RotateMode mode) {
    return OnTransform<float>(obj, degrees, duration, LocalAngle, SetLocalAngle, mode == RotateMode::Shortest);
}

// Values, delayed calls and sequences.

template <class V>
Tween Tweens::Value(Object* owner, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    // Calling an empty std::function throws, so a missing accessor is turned away here instead of
    // failing once the tween runs.
    if (!get || !set) return {};
    // The node's setter takes a const reference while the public one takes V by value, hence the
    // small adapter around it.
    return Make<V>(owner, std::move(get), [set = std::move(set)](const V& v) { set(v); }, to, duration);
}
// The template body is visible only in this source file, so other files can link just the types
// instantiated here. A new value type needs its own line.
template Tween Tweens::Value<float>(Object*, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::Value<int>(Object*, std::function<int()>, std::function<void(int)>, int, float);
template Tween Tweens::Value<Vec2>(Object*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tweens::Value<Vec3>(Object*, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tweens::Value<engine::Color>(Object*, std::function<engine::Color()>,
                                            std::function<void(engine::Color)>, engine::Color, float);

Tween Tweens::Float(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration) {
    return Value<float>(owner, std::move(get), std::move(set), to, duration);
}
Tween Tweens::Float(Object* owner, float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter returns the captured constant, so the tween starts from `from` whenever it reads
    // its start value, even after a delay. Nothing is written at creation: onValue is first called
    // when the tween runs.
    return Value<float>(owner, [from] { return from; }, std::move(onValue), to, duration);
}
Tween Tweens::Int(Object* owner, std::function<int()> get, std::function<void(int)> set, int to, float duration) {
    return Value<int>(owner, std::move(get), std::move(set), to, duration);
}
Tween Tweens::Int(Object* owner, int from, int to, float duration, std::function<void(int)> onValue) {
    return Value<int>(owner, [from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::DelayedCall(Object* owner, float delay, std::function<void()> fn) {
    // A delayed call is an interval that writes no value: the delay is its duration and fn its
    // completion callback. Attaching fn after Start is early enough, since even a zero delay
    // completes in a tween phase and not while being added.
    auto node = Start(std::make_shared<detail::IntervalNode>(delay), owner);
    node->SetCallback(&detail::TweenCallbacks::onComplete, std::move(fn));
    return HandleAccess::Wrap(node);
}

engine::Sequence Tweens::Sequence(Object* owner) {
    // The sequence is registered while still empty, so it has to be filled before the tween phase
    // reaches it.
    return HandleAccess::WrapSequence(Start(std::make_shared<detail::SequenceNode>(), owner));
}

// Control by object.

int Tweens::Kill(const Object* target, bool complete) {
    return TweenRunner::Get().ForEachReached(target, [complete](detail::TweenNode& n) {
        // Completion comes first, while the node is not yet marked killed. The flag then ends it
        // in either case; the node is not removed from the runner here.
        if (complete) n.CompleteNow();
        n.killed = true;
    });
}
// Completing is a kill that first jumps to the end, so the tweens it reaches are finished for
// good.
int Tweens::Complete(const Object* target) { return Kill(target, true); }
int Tweens::Pause(const Object* target) {
    return TweenRunner::Get().ForEachReached(target, [](detail::TweenNode& n) { n.PauseNow(); });
}
int Tweens::Play(const Object* target) {
    return TweenRunner::Get().ForEachReached(target, [](detail::TweenNode& n) { n.paused = false; });
}
bool Tweens::IsTweening(const Object* target) { return TweenRunner::Get().AnyPlaying(target); }
int Tweens::Count() { return TweenRunner::Get().AliveCount(); }
void Tweens::KillAll() {
    auto& runner = TweenRunner::Get();
    // Reset also restores the initial default ease, so the current one is saved and put back. With
    // Linear as the default, KillAll leaves Linear in place, while Reset returns to OutQuad.
    const Ease ease = runner.defaultEase;
    runner.Reset();
    runner.defaultEase = ease;
}

void Tweens::SetDefaultEase(Ease ease) { TweenRunner::Get().defaultEase = ease; }
Ease Tweens::DefaultEase() { return TweenRunner::Get().defaultEase; }

// Both deltas are passed on because tweens that ignore the time scale advance by the unscaled one.
void Tweens::Step(float delta, float unscaledDelta) { TweenRunner::Get().Step(delta, unscaledDelta); }
void Tweens::Reset() { TweenRunner::Get().Reset(); }

} // namespace engine
