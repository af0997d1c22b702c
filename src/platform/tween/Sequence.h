#pragma once
// A handle to a sequence: a time line of tweens, nested sequences, intervals and callbacks, built
// before it starts (in the frame it was made) and then driven as one tween. A tween added to a
// sequence stops running on its own; it takes its start values when the sequence reaches it.
//
//   Tweens::Sequence(this)
//       .Append(Tweens::RotateZ(obj, 20, 0.07f))
//       .Append(Tweens::RotateZ(obj, -15, 0.07f))
//       .Join(Tweens::Scale(obj, 1.2f, 0.07f))
//       .AppendCallback([this] { Done(); });
#include <functional>

#include "platform/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceNode;
}

class Sequence final : public TweenApi<Sequence> {
public:
    Sequence() = default;

    // Adds a tween or sequence at the end of the time line so far.
    Sequence& Append(const TweenHandle& tween);
    // Adds one starting together with the item added last.
    Sequence& Join(const TweenHandle& tween);
    // Adds one at a time in seconds from the sequence's start.
    Sequence& Insert(float at, const TweenHandle& tween);
    // Waits before whatever is appended next.
    Sequence& AppendInterval(float seconds);
    // Moves everything added so far later.
    Sequence& PrependInterval(float seconds);
    // Runs fn when the sequence reaches the end of the time line so far, or the given time.
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    // As a plain tween handle.
    operator Tween() const { return Tween(Lock()); }

private:
    explicit Sequence(std::shared_ptr<detail::TweenNode> node) : TweenApi(std::move(node)) {}
    detail::SequenceNode* Building() const;
    Sequence& Place(const TweenHandle& tween, double at);
    friend class Tweens;
    friend struct detail::HandleAccess;
};

} // namespace engine
