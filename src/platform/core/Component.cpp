/*
 * Turns enabling, named methods and delayed calls on a component into calls to World and Routines,
 * which run the hooks and keep the timers. Named methods and routine references sit in the lazily
 * made extras, so a component without them answers early.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

Component::~Component() { StopAllRoutines(); }

Transform& Component::transform() const { return go_->transform(); }
const std::string& Component::name() const { return go_->name(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && go_ && go_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake or under an inactive object only the flag changes; GameObject::RefreshActive
    // reads it when the object becomes active.
    if (!go_->activeInHierarchy() || !awoken_) return;
    if (enabled) World::Enable(this);
    else World::Disable(this);
}

void Component::StopAllRoutines() {
    if (!extras_ || extras_->routines.empty()) return;
    // The list is moved out first, so that a Stop that reaches back into this component cannot
    // disturb the loop. References to routines already gone are skipped.
    auto list = std::move(extras_->routines);
    extras_->routines.clear();
    for (auto& w : list)
        if (auto s = w.lock()) RoutineHandle(s).Stop();
}

void Component::DefineMethod(const std::string& name, std::function<void(const std::string&)> fn) {
    extras().methods[name] = std::move(fn);
}

void Component::DefineMethod(const std::string& name, std::function<void()> fn) {
    // Both overloads fill the same map, so either replaces the other under one name.
    extras().methods[name] = [fn = std::move(fn)](const std::string&) { fn(); };
}

bool Component::CallMethod(const std::string& name, const std::string& argument) {
    if (!extras_) return false;
    auto it = extras_->methods.find(name);
    if (it == extras_->methods.end()) return false;
    auto fn = it->second;  // the method may redefine itself
    World::Guard(name.c_str(), this, [&] { fn(argument); });
    return true;
}

void Component::Invoke(const std::string& method, float delay) { InvokeRepeating(method, delay, 0); }

void Component::InvokeRepeating(const std::string& method, float delay, float repeat) {
    Routines::Delay(this, method, delay, repeat, nullptr);
}

void Component::CancelInvoke(const std::string& method) {
    // An empty name does nothing here; cancelling everything takes the overload without arguments.
    if (!method.empty()) Routines::CancelDelayed(this, method);
}
void Component::CancelInvoke() { Routines::CancelDelayed(this, ""); }
bool Component::IsInvoking(const std::string& method) const {
    return Routines::IsDelayed(const_cast<Component*>(this), method);
}

void Component::CallLater(float delay, std::function<void()> fn) {
    // These calls all share one name, so they cannot be cancelled singly by it.
    Routines::Delay(this, "\x01later", delay, 0, std::move(fn));
}

} // namespace engine
