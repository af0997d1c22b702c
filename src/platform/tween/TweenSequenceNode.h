#pragma once
// Inside of the tween library: a sequence, a time line of tweens, nested sequences and callbacks that
// it drives itself (its children are not stepped on their own).
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace engine::detail {

class SequenceNode final : public TweenNode {
public:
    SequenceNode() { ease = Ease::Linear; }

    // Building, before the sequence starts. Add refuses (false) a node that has started, is killed,
    // already has a parent, or would contain this sequence.
    bool Add(const std::shared_ptr<TweenNode>& child, double at);
    void AddCallback(double at, std::function<void()> fn);
    void AddInterval(double seconds);
    void Prepend(double seconds);
    // Where Append puts the next item, and where Join puts it (the start of the last one added).
    double End() const { return Duration(); }
    double lastStart = 0;

    double Duration() const override;
    void Goto(double pos, bool forward) override;
    void Rewind() override;
    void SnapToEnd() override;

private:
    struct Item {
        double at = 0;
        double span = 0;  // frozen at the start
        std::shared_ptr<TweenNode> node;
        std::function<void()> callback;
    };
    void Freeze();
    double SnapTime(double tau) const;
    void PlaySegment(double from, double to, bool fresh);
    void Forward(double a, double b);   // plays (a, b]
    void Backward(double a, double b);  // plays [b, a), a > b
    bool Contains(const TweenNode* n) const;

    std::vector<Item> items_;
    std::vector<double> marks_;  // sorted times where items start, end or fire
    double intervalEnd_ = 0;
    double frozenDuration_ = -1;
    double tau_ = 0;           // time inside the current loop, as last played
    bool freshLoop_ = true;    // the current loop has played nothing yet
};

} // namespace engine::detail
