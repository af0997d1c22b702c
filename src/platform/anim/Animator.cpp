/*
 * Runs one state at a time from a controller description. Play and the parameter setters only
 * record a request; Apply later turns requests into state entries, and Advance then moves the
 * playhead, sends the clip's events and enters the state's next one when the clip ends. The frame
 * clock and a direct Update both go through that Apply-then-Advance pair. Event handlers can call
 * back into the animator in mid-advance, so generation_ counts entries and lets a running advance
 * see that its state was replaced.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
// Stands in until SetController, so controller_ is never null.
const AnimationDescriptions::Ptr& NoController() {
    static const AnimationDescriptions::Ptr none = std::make_shared<AnimationDescription>();
    return none;
}

bool Holds(const AnimatorTransitionInfo& t, double value) {
    switch (t.test) {
    case TransitionTest::Set: return value != 0;
    // The tolerance absorbs float rounding: 0.1f stored as a double is about 0.1000000015 and
    // still equals 0.1 here.
    case TransitionTest::Equals: return std::fabs(value - t.value) < 1e-6;
    case TransitionTest::Greater: return value > t.value;
    case TransitionTest::Less: return value < t.value;
    }
    return false;
}
} // namespace

Animator::Animator() : Animated(this), controller_(NoController()) {}

// ---- controller and states

void Animator::SetController(const std::string& assetName) {
    controllerName_ = assetName;
    controller_ = AnimationDescriptions::Get(assetName);
    params_.clear();
    changed_.clear();
    // Written directly and not through Set, so the initial values test no transitions.
    for (const auto& p : controller_->parameters) params_[p.name] = {p.type, p.initial};
    state_ = {};
    playhead_ = {};
    // Drops a Play made earlier, so Play has to follow SetController.
    hasPendingPlay_ = false;
}

void Animator::Play(const std::string& state) {
    pendingPlay_ = state;
    hasPendingPlay_ = true;
    requestFrame_ = Clock::FrameCount();
}

void Animator::Update(float deltaSeconds) {
    Apply();
    Advance(deltaSeconds);
}

void Animator::AdvanceFrame(float deltaSeconds) {
    Apply();
    // A state asked for in this frame starts at time 0 and gets no delta yet. Play in frame 10,
    // applied in frame 10, advances by 0; applied only in frame 11, it gets the full delta, as
    // enteredFrame_ is 10.
    Advance(enteredFrame_ == Clock::FrameCount() ? 0.0 : deltaSeconds);
}

void Animator::Apply() {
    if (state_.name.empty() && !hasPendingPlay_ && !controller_->defaultState.empty())
        Enter(controller_->defaultState, Clock::FrameCount());
    if (hasPendingPlay_) {
        hasPendingPlay_ = false;
        Enter(pendingPlay_, requestFrame_);
    }
    auto changed = std::move(changed_);
    changed_.clear();
    // Each name is handled once, at its first change: a, b, a tests a and then b. The value tested
    // is the latest one, and b is tested in the state that a may have led to.
    for (size_t i = 0; i < changed.size(); ++i)
        if (std::find(changed.begin(), changed.begin() + long(i), changed[i]) == changed.begin() + long(i))
            TakeTransition(changed[i]);
    for (auto& [name, p] : params_)
        if (p.type == AnimatorParameterType::Trigger) p.value = 0;
}

void Animator::TakeTransition(const std::string& parameter) {
    auto it = params_.find(parameter);
    if (it == params_.end()) return;
    for (const auto& t : controller_->transitions) {
        // An empty from matches every state. A transition into the current state is skipped, so it
        // cannot restart that state.
        if (t.parameter != parameter || (!t.from.empty() && t.from != state_.name) || t.to == state_.name) continue;
        if (!Holds(t, it->second.value)) continue;
        if (it->second.type == AnimatorParameterType::Trigger) it->second.value = 0;
        Enter(t.to, requestFrame_);
        return;
    }
}

void Animator::Enter(const std::string& state, int64_t askedInFrame) {
    state_ = controller_->State(state);
    AnimationClipInfo clip = controller_->Clip(state_.animation);
    const bool loop = clip.loop;
    playhead_ = ClipPlayhead(std::move(clip), loop);
    enteredFrame_ = askedInFrame;
    generation_++;
}

void Animator::Advance(double seconds) {
    if (state_.name.empty()) return;
    const uint64_t generation = generation_;
    // Negative speeds clamp to 0; the clip never runs backwards.
    const double scaled = std::max(0.0, seconds * double(speed_) * double(state_.speed));
    bool ok = playhead_.Advance(
        scaled, [this, generation](const AnimationEventInfo& ev) { return FireEvent(ev, generation); },
        [this, generation] { return generation == generation_; });
    // ok comes first because it is false when a handler destroyed this component, and then no
    // member may be read.
    if (ok && generation == generation_ && playhead_.finished() && !state_.next.empty()) {
        // Time past the clip's end is not carried over: a 1 s clip going from 0.95 to 1.05 starts
        // the next state at 0, not 0.05.
        Enter(state_.next, Clock::FrameCount());
        Advance(0);  // the next state's events at time 0
    }
}

bool Animator::FireEvent(const AnimationEventInfo& ev, uint64_t generation) {
    Ref<Component> self(this);
    if (!gameObject().SendMessage(ev.name, ev.argument))
        Log::Warning("animation event \"" + ev.name + "\" of \"" + state_.animation + "\" has no receiver on \"" +
                     gameObject().name() + "\"");
    // Also false when the handler disabled the component. The playhead has already moved to the
    // end of the step, so the events left in it are skipped, not sent later.
    return self && generation == generation_ && IsActiveAndEnabled();
}

// ---- parameters

void Animator::Set(const std::string& name, AnimatorParameterType type, double value) {
    auto [it, added] = params_.try_emplace(name, Param{type, 0});
    // Setting the same value again is no change, but a trigger counts every time, and so does a
    // parameter's first use, even with 0. An existing parameter keeps its type.
    if (!added && it->second.value == value && type != AnimatorParameterType::Trigger) return;
    it->second.value = value;
    changed_.push_back(name);
    requestFrame_ = Clock::FrameCount();
}

double Animator::Get(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0.0 : it->second.value;
}

void Animator::SetBool(const std::string& name, bool value) { Set(name, AnimatorParameterType::Bool, value ? 1 : 0); }
bool Animator::GetBool(const std::string& name) const { return Get(name) != 0; }
void Animator::SetInteger(const std::string& name, int value) { Set(name, AnimatorParameterType::Int, value); }
int Animator::GetInteger(const std::string& name) const { return int(std::lround(Get(name))); }
void Animator::SetFloat(const std::string& name, float value) { Set(name, AnimatorParameterType::Float, value); }
float Animator::GetFloat(const std::string& name) const { return float(Get(name)); }
void Animator::SetTrigger(const std::string& name) { Set(name, AnimatorParameterType::Trigger, 1); }

void Animator::ResetTrigger(const std::string& name) {
    auto it = params_.find(name);
    // The name stays in changed_, so its transitions are still tested, now against 0, which a Set
    // test fails.
    if (it != params_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.value = 0;
}

} // namespace engine
