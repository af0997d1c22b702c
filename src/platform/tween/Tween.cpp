/*
 * Implements the handle calls on top of nodes that the handles do not own. Nearly every call first
 * goes through Live, which gives null for a tween that is over, so the call becomes a no-op.
 * Settings then write straight into the node, and the Sequence methods go through Building, which
 * also refuses a sequence that has started.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenSequenceNode.h"

namespace engine {

// Queries.

std::shared_ptr<detail::TweenNode> TweenHandle::Lock() const { return node_.lock(); }

detail::TweenNode* TweenHandle::Live() const {
    auto n = node_.lock();
    // The runner or the enclosing sequence still owns a live node, so the raw pointer stays valid.
    if (!n || !n->Alive() || n->Lost()) return nullptr;
    // A node inside a sequence also counts as dead once its root is lost or complete, whatever its
    // own state.
    detail::TweenNode& root = n->Root();
    return root.Lost() || root.complete ? nullptr : n.get();
}

bool TweenHandle::IsAlive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
    auto* n = Live();
    // Asks the root, because the sequence's pause is what stops its children.
    return n && !n->Root().paused;
}

float TweenHandle::Elapsed() const {
    auto* n = Live();
    return n ? float(n->position) : 0.0f;
}

float TweenHandle::Duration() const {
    auto* n = Live();
    return n ? float(n->Duration()) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    auto* n = Live();
    return n ? n->loopsDone : 0;
}

// Control.

void TweenHandle::Pause() const {
    if (auto* n = Live()) n->PauseNow();
}

void TweenHandle::Play() const {
    if (auto* n = Live(); n && !n->parent) n->paused = false;
}

void TweenHandle::Kill(bool complete) const {
    // Holds the node for the whole call, so that it outlives whatever the callbacks fired by
    // CompleteNow do.
    auto n = node_.lock();
    if (!n || !Live()) return;
    // For a tween inside a sequence the complete flag is ignored and it is just killed.
    if (complete && !n->parent) n->CompleteNow();
    n->killed = true;
}

void TweenHandle::Complete() const {
    auto n = node_.lock();
    if (!n || !Live() || n->parent) return;
    n->CompleteNow();
    n->killed = true;
}

// Settings.

void TweenHandle::DoEase(Ease ease, float overshoot) {
    // Has no check for started, so an ease may change midway; sequences are skipped.
    if (auto* n = Live(); n && !dynamic_cast<detail::SequenceNode*>(n)) {
        n->ease = ease;
        n->overshoot = overshoot;
    }
}

void TweenHandle::DoDelay(float seconds) {
    if (auto* n = Live(); n && !n->started) n->delay = std::max(0.0f, seconds);
}

void TweenHandle::DoLoops(int loops, LoopType type) {
    auto* n = Live();
    if (!n || n->started) return;
    if (loops < 0 && n->parent) {
        Log::Warning("an endless tween inside a sequence plays one loop");
        loops = 1;
    }
    // Any negative count becomes -1, endless, and 0 becomes 1.
    n->loops = loops < 0 ? -1 : std::max(1, loops);
    n->loopType = type;
}

void TweenHandle::DoIgnoreTimeScale(bool ignore) {
    if (auto* n = Live()) n->ignoreTimeScale = ignore;
}

void TweenHandle::DoOwner(Object* owner) {
    auto* n = Live();
    // A null owner leaves the earlier binding in place.
    if (!n || !owner) return;
    n->owner = owner;
    // Must be set together with owner, so that both describe the same object.
    n->ownerLife = owner->Life();
}

void TweenHandle::DoFrom() {
    if (auto* n = Live(); n && !n->started) n->from = true;
}

void TweenHandle::DoRelative() {
    if (auto* n = Live(); n && !n->started) n->relative = true;
}

void TweenHandle::DoCallback(detail::CallbackSlot slot, std::function<void()> fn) {
    if (auto* n = Live()) n->SetCallback(slot, std::move(fn));
}

// Sequences.

detail::SequenceNode* Sequence::Building() const {
    // The cast relies on a Sequence wrapping nothing but a SequenceNode; its constructor takes any
    // TweenNode, so the friends that call it must keep to this.
    auto* n = static_cast<detail::SequenceNode*>(Live());
    if (n && n->started) {
        Log::Warning("a sequence cannot change once it has started");
        return nullptr;
    }
    return n;
}

// An empty or finished tween is skipped without a word; the warning is for a live one that Add
// refuses.
Sequence& Sequence::Place(const TweenHandle& tween, double at) {
    auto* seq = Building();
    auto child = tween.node_.lock();
    if (!seq || !child || !tween.IsAlive()) return *this;
    if (!seq->Add(child, at)) Log::Warning("a tween that has started, or already has a sequence, cannot be added");
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    auto* seq = Building();
    return seq ? Place(tween, seq->End()) : *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    auto* seq = Building();
    // After appending two tweens of 0.07 s, a joined one starts at 0.07, beside the second, not at
    // 0.14.
    return seq ? Place(tween, seq->lastStart) : *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) { return Place(tween, at); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* seq = Building()) seq->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* seq = Building()) seq->Prepend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // The end is read at this call, so tweens appended later do not push the callback back.
    if (auto* seq = Building()) seq->AddCallback(seq->End(), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto* seq = Building()) seq->AddCallback(at, std::move(fn));
    return *this;
}

} // namespace engine
