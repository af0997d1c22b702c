#pragma once
// Base of every behaviour attached to a scene object, with the lifecycle hooks the frame loop calls:
// Awake (created), OnEnable, Start (first frame), Update, LateUpdate, OnDisable, OnDestroy.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object, public detail::PooledNew<detail::PoolLane::Components> {
public:
    ~Component() override;

    GameObject& gameObject() const { return *go_; }
    Transform& transform() const;
    const std::string& name() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Lower runs earlier in every phase; within one order, creation order decides.
    virtual int ExecutionOrder() const { return 0; }

    template <class T>
    T* GetComponent() const;

    // Timed routines owned by this component.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
    // Writes the handle to `into` before the routine's first step.
    RoutineHandle StartRoutine(Routine routine, RoutineHandle& into) {
        return Routines::Start(this, std::move(routine), into);
    }
    void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();

    // Methods callable by name (delayed calls, animation events, messages from the phone side).
    void DefineMethod(const std::string& name, std::function<void(const std::string&)> fn);
    void DefineMethod(const std::string& name, std::function<void()> fn);
    bool HasMethod(const std::string& name) const { return extras_ && extras_->methods.count(name) != 0; }
    // Calls the method now; false when this component has none of that name.
    bool CallMethod(const std::string& name, const std::string& argument = "");
    // Calls the named method after `delay` seconds of game time (then every `repeat` seconds when > 0).
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float repeat);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();  // every delayed call of this component, CallLater ones included
    bool IsInvoking(const std::string& method) const;
    // Runs fn after `delay` seconds of game time, unless this component is destroyed first.
    void CallLater(float delay, std::function<void()> fn);

protected:
    Component() : Object(LifeLane<detail::PoolLane::ComponentLives>()) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class Routines;
    GameObject* go_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool dying_ = false;          // its OnDestroy ran (or is running)
    bool hasDelayedCalls_ = false;  // made a delayed call since its calls were last all cancelled
    int listedOrder_ = 0;         // the execution order it was listed under
    int64_t seq_ = 0;
    size_t listedSlot_ = size_t(-1);  // its place in the world's update list, unless moved since
    // What only some components have, made on first use: most components never define a method
    // or start a routine, and a smaller component is cheaper to walk over and to destroy.
    struct Extras : detail::PooledNew<detail::PoolLane::General> {
        std::map<std::string, std::function<void(const std::string&)>> methods;
        std::vector<std::weak_ptr<RoutineState>> routines;
    };
    Extras& extras() {
        if (!extras_) extras_.reset(new Extras);
        return *extras_;
    }
    std::unique_ptr<Extras> extras_;
};

} // namespace engine
