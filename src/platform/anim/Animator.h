#pragma once
// A small state machine of animations, described by a controller asset (see AnimationDescription):
// named states each playing one animation, bool/int/float/trigger parameters set by name, and
// transitions taken when a parameter changes. Changes and Play are applied at the animator's next
// update in the frame (or at once with Update(0)). A state's clip events call the method of the event's
// name on the object's components; a trigger lasts until the next update, used or not.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/anim/Animated.h"
#include "platform/anim/AnimationDescriptions.h"
#include "platform/anim/ClipPlayhead.h"
#include "platform/core/Component.h"

namespace engine {

class Animator : public Component, public Animated {
public:
    Animator();

    // Controller: parameters go back to their declared values, and the default state is entered at
    // the next update.
    void SetController(const std::string& assetName);
    const std::string& controllerName() const { return controllerName_; }

    // States.
    void Play(const std::string& state);
    // Applies what changed and advances by `deltaSeconds` now (0: apply only).
    void Update(float deltaSeconds);
    const std::string& currentState() const { return state_.name; }
    bool IsInState(const std::string& state) const { return !state_.name.empty() && state_.name == state; }
    // Time in the current state's animation, and its fraction of one cycle.
    double stateTime() const { return playhead_.clipTime(); }
    double normalizedTime() const { return playhead_.normalizedTime(); }
    // The current state's non-looping animation has played to its end.
    bool stateFinished() const { return playhead_.finished(); }
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Parameters, created on first use when the controller does not declare them.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    void AdvanceFrame(float deltaSeconds) override;

private:
    struct Param {
        AnimatorParameterType type = AnimatorParameterType::Bool;
        double value = 0;
    };
    void Set(const std::string& name, AnimatorParameterType type, double value);
    double Get(const std::string& name) const;
    void Apply();
    void TakeTransition(const std::string& parameter);
    void Enter(const std::string& state, int64_t askedInFrame);
    void Advance(double seconds);
    bool FireEvent(const AnimationEventInfo& ev, uint64_t generation);

    AnimationDescriptions::Ptr controller_;
    std::string controllerName_;
    std::map<std::string, Param> params_;
    std::vector<std::string> changed_;  // in the order they changed
    std::string pendingPlay_;
    bool hasPendingPlay_ = false;
    AnimatorStateInfo state_;
    ClipPlayhead playhead_;
    int64_t enteredFrame_ = -1;  // frame in which the current state was asked for
    int64_t requestFrame_ = -1;  // frame of the last Play or parameter change
    uint64_t generation_ = 0;  // bumped at every state entry
    float speed_ = 1;
};

} // namespace engine
