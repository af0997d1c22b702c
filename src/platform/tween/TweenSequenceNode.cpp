/*
 * Plays child tweens and callbacks on one shared time line, forwards or backwards. Items are
 * collected until the first forward Goto, which freezes their times into marks_. Goto cuts a move
 * at the loop borders, PlaySegment cuts each piece at the marks, and Forward or Backward applies
 * the small step to the items, calling Goto on the children, nested sequences included. tau_ is
 * the place inside the current loop, while loopsDone and position give the place over all loops,
 * so the three must change together.
 */
#include "platform/tween/TweenSequenceNode.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine::detail {

// Building.

bool SequenceNode::Add(const std::shared_ptr<TweenNode>& child, double at) {
    if (!child || started || child->started || child->killed || child->parent) return false;
    // A cycle would show up as the child being this sequence or one that encloses it, so walking
    // up the parents is enough.
    for (TweenNode* n = this; n; n = n->parent)
        if (n == child.get()) return false;  // would contain itself
    if (child->loops < 0) {
        Log::Warning("an endless tween inside a sequence plays one loop");
        child->loops = 1;
    }
    child->parent = this;
    child->paused = false;
    at = std::max(0.0, at);
    items_.push_back({at, 0, child, nullptr});
    lastStart = at;
    return true;
}

void SequenceNode::AddCallback(double at, std::function<void()> fn) {
    if (started || !fn) return;
    at = std::max(0.0, at);
    items_.push_back({at, 0, nullptr, std::move(fn)});
    // Duration() takes its ends from nodes only, so a callback beyond the last tween has to extend
    // the length here: a tween ending at 2 and a callback at 3 make 3.
    intervalEnd_ = std::max(intervalEnd_, at);
}

void SequenceNode::AddInterval(double seconds) {
    if (started || seconds <= 0) return;
    // The gap goes after everything added so far: a length of 2 and an interval of 0.5 give 2.5. A
    // tween placed inside the gap later does not lengthen it.
    intervalEnd_ = Duration() + seconds;
}

void SequenceNode::Prepend(double seconds) {
    if (started || seconds <= 0) return;
    for (auto& it : items_) it.at += seconds;
    intervalEnd_ += seconds;
    lastStart += seconds;
}

double SequenceNode::Duration() const {
    // Once started, the length stays fixed even if a child's delay or loops change, so the loop
    // borders do not move during play.
    if (frozenDuration_ >= 0) return frozenDuration_;
    double end = intervalEnd_;
    for (auto& it : items_)
        if (it.node) end = std::max(end, it.at + it.node->Span());
    return end;
}

void SequenceNode::Freeze() {
    // Stable, so items with equal times play in the order they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    double end = intervalEnd_;
    marks_.clear();
    // A tween at 0 lasting 1, a callback at 0.5 and a tween at 1 lasting 2 give the marks 0, 0.5,
    // 1 and 3.
    for (auto& it : items_) {
        marks_.push_back(it.at);
        if (!it.node) continue;
        it.span = it.node->Span();
        marks_.push_back(it.at + it.span);
        end = std::max(end, it.at + it.span);
    }
    marks_.push_back(0);
    marks_.push_back(end);
    std::sort(marks_.begin(), marks_.end());
    marks_.erase(std::unique(marks_.begin(), marks_.end()), marks_.end());
    frozenDuration_ = end;
}

// Playing.

void SequenceNode::Goto(double pos, bool forward) {
    if (Halted() || CheckLost()) return;
    if (!started) {
        if (!forward) return;
        started = true;
        Freeze();
        tau_ = 0;
        freshLoop_ = true;
        Fire(&TweenCallbacks::onStart, "OnStart");
        if (Halted()) return;
    }
    const double d = Duration(), full = FullDuration();
    pos = std::clamp(pos, 0.0, full);
    auto finish = [this] {
        complete = true;
        Fire(&TweenCallbacks::onStepComplete, "OnStepComplete");
        if (!Halted()) Fire(&TweenCallbacks::onComplete, "OnComplete");
    };
    // Without length the items play once, whatever loops says, and complete keeps later steps from
    // playing them again.
    if (d <= 0) {  // everything happens at time zero
        if (!forward || complete) return;
        PlaySegment(0, 0, freshLoop_);
        if (Halted()) return;
        freshLoop_ = false;
        Fire(&TweenCallbacks::onUpdate, "OnUpdate");
        if (!Halted()) finish();
        return;
    }
    if (forward) {
        // One pass per loop touched: with d = 2 and Restart, a move from 1.5 to 2.5 plays 1.5 to
        // 2, rewinds the children, then plays 0 to 0.5.
        for (;;) {
            const double loopStart = double(loopsDone) * d, loopEnd = loopStart + d;
            const double segEnd = std::min(pos, loopEnd), inLoop = segEnd - loopStart;
            // In a back loop the inner time runs down from d: with d = 2, being 0.5 into the loop
            // means 1.5.
            PlaySegment(tau_, IsBackLoop(loopsDone) ? d - inLoop : inLoop, freshLoop_);
            if (Halted()) return;
            freshLoop_ = false;
            position = segEnd;
            if (segEnd < loopEnd - kTimeEpsilon) break;
            if (loopsDone >= LastLoop()) {
                position = full;
                Fire(&TweenCallbacks::onUpdate, "OnUpdate");
                if (!Halted() && !complete) finish();
                return;
            }
            ++loopsDone;
            Fire(&TweenCallbacks::onStepComplete, "OnStepComplete");
            if (Halted()) return;
            if (loopType == LoopType::Restart) {
                // Last item first, so where several tweens drive the same value the earliest
                // writes last and its start value remains.
                for (size_t i = items_.size(); i-- > 0;) {
                    if (items_[i].node && !items_[i].node->killed) items_[i].node->Rewind();
                    if (Halted()) return;
                }
                tau_ = 0;
                freshLoop_ = true;
            }
            // A move that lands on the border stops here; the next loop begins with the next move.
            if (pos <= loopEnd + kTimeEpsilon) break;
        }
    } else {
        // The mirror of the forward case: with d = 1 and Restart, going from 2.3 to 1.6 plays 0.3
        // down to 0, snaps the children to their ends, then plays 1 down to 0.6.
        for (;;) {
            const double loopStart = double(loopsDone) * d;
            const double segStart = std::max(pos, loopStart), inLoop = segStart - loopStart;
            PlaySegment(tau_, IsBackLoop(loopsDone) ? d - inLoop : inLoop, false);
            if (Halted()) return;
            position = segStart;
            if (loopsDone == 0 || segStart > loopStart + kTimeEpsilon || pos >= loopStart - kTimeEpsilon) break;
            --loopsDone;  // on into the end of the loop before
            if (loopType == LoopType::Restart) {
                for (auto& it : items_) {
                    if (it.node && !it.node->killed) it.node->SnapToEnd();
                    if (Halted()) return;
                }
                tau_ = d;
            }
        }
        // Lets the completion callbacks fire again when play returns to the end.
        complete = false;
    }
    Fire(&TweenCallbacks::onUpdate, "OnUpdate");
}

double SequenceNode::SnapTime(double tau) const {
    // Summed frame times rarely hit a mark exactly: 0.4999996 becomes the mark 0.5, so the exact
    // comparisons in Forward and Backward include the item there.
    auto it = std::lower_bound(marks_.begin(), marks_.end(), tau - kTimeEpsilon);
    if (it != marks_.end() && std::abs(*it - tau) <= kTimeEpsilon) return *it;
    return tau;
}

void SequenceNode::PlaySegment(double from, double to, bool fresh) {
    to = SnapTime(to);
    if (to > from || (fresh && to >= from)) {
        // Forward leaves out its lower edge, so a fresh loop starts from -1 to include the items
        // at time 0, even when the move itself has no length.
        double a = fresh ? -1.0 : from;
        // Stopping at each mark keeps events in time order: with tweens over 0..1 and 0.5..2, one
        // large step would complete the first before starting the second.
        for (auto it = std::upper_bound(marks_.begin(), marks_.end(), from); it != marks_.end() && *it < to; ++it) {
            Forward(a, *it);
            if (Halted()) return;
            a = *it;
        }
        Forward(a, to);
    } else if (to < from) {
        double a = from;
        for (auto it = std::lower_bound(marks_.begin(), marks_.end(), from); it != marks_.begin();) {
            --it;
            if (*it <= to) break;
            Backward(a, *it);
            if (Halted()) return;
            a = *it;
        }
        Backward(a, to);
    }
    tau_ = to;
}

void SequenceNode::Forward(double a, double b) {
    // The building methods refuse once started is set, so callbacks run from here cannot change
    // items_ during the loop.
    for (auto& it : items_) {
        if (it.callback) {
            // Steps that share an edge fire a callback on it only once, because one end of the
            // range is open.
            if (a < it.at && it.at <= b) FireGuarded(it.callback, "sequence callback");
        } else if (TweenNode& n = *it.node; !n.killed && a < it.at + it.span && b >= it.at) {
            // A child at 1 with a delay of 0.5 is at its own time 0.5 when b is 2.
            const double local = b - it.at - double(n.delay);
            if (local < -kTimeEpsilon) continue;  // still in its delay
            n.Goto(std::clamp(local, 0.0, n.FullDuration()), true);
        }
        if (Halted()) return;
    }
}

void SequenceNode::Backward(double a, double b) {
    // Reverse order undoes later items before earlier ones.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& it = items_[i];
        if (it.callback) {
            if (b <= it.at && it.at < a) FireGuarded(it.callback, "sequence callback");
        } else if (TweenNode& n = *it.node; !n.killed && n.started && b < it.at + it.span && a > it.at) {
            // Inside the child's delay the time is held at 0, which shows its first frame.
            const double local = std::max(0.0, b - it.at - double(n.delay));
            n.Goto(std::min(local, n.FullDuration()), false);
        }
        if (Halted()) return;
    }
}

// Silent jumps.

void SequenceNode::Rewind() {
    if (!started || Halted() || CheckLost()) return;
    for (size_t i = items_.size(); i-- > 0;) {
        if (items_[i].node && !items_[i].node->killed) items_[i].node->Rewind();
        if (Halted()) return;
    }
    loopsDone = 0;
    position = 0;
    tau_ = 0;
    // Makes the items at time 0 play again on the next forward move.
    freshLoop_ = true;
    complete = false;
}

void SequenceNode::SnapToEnd() {
    if (!started || Halted()) return;
    for (auto& it : items_) {
        if (it.node && !it.node->killed) it.node->SnapToEnd();
        if (Halted()) return;
    }
    loopsDone = LastLoop();
    position = FullDuration();
    tau_ = IsBackLoop(loopsDone) ? 0 : Duration();
    // The loop counts as played, so a later forward move does not repeat the items at time 0.
    freshLoop_ = false;
}

} // namespace engine::detail
