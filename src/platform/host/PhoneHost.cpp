/*
 * Holds the current phone host and a locked queue that carries callbacks from other threads to the
 * main one. QueueCallback just stores the names and text; the between-frames hook later runs
 * DeliverCallbacks, which finds the root object and sends it the message. The lock covers the
 * queue and not the host pointer, so Install and Current are not meant to race each other.
 */
#include "platform/host/PhoneHost.h"

#include <mutex>

#include "platform/host/DesktopPhoneHost.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"

namespace engine {

namespace {
struct Callback {
    std::string object, method, argument;
};
struct State {
    std::unique_ptr<PhoneHost> host;
    std::mutex queueLock;
    std::vector<Callback> queue;
};
State& S() {
    static State s;
    return s;
}

void Hook() { Engine::SetPhaseHook(FramePhase::BetweenFrames, "phone callbacks", &PhoneHost::DeliverCallbacks); }

// Registered at start-up on the main thread, so that callbacks queued from another thread find it.
const bool hooked_ = (Hook(), true);

StaticReset reset_("PhoneHost", [] {
    S().host = std::make_unique<DesktopPhoneHost>();
    std::lock_guard<std::mutex> lock(S().queueLock);
    S().queue.clear();
});

// Objects pending destroy are passed over, so a live root with the same name can still receive the
// callback.
GameObject* RootNamed(const std::string& name) {
    for (GameObject* g : World::Roots())
        if (g->name() == name && !g->IsDestroyPending()) return g;
    return nullptr;
}
} // namespace

PhoneHost& PhoneHost::Current() {
    if (!S().host) S().host = std::make_unique<DesktopPhoneHost>();
    return *S().host;
}

void PhoneHost::Install(std::unique_ptr<PhoneHost> host) {
    Hook();
    // Installing null puts the desktop host back, so Current can always return a reference.
    S().host = host ? std::move(host) : std::make_unique<DesktopPhoneHost>();
}

void PhoneHost::QueueCallback(const std::string& objectName, const std::string& method, const std::string& argument) {
    std::lock_guard<std::mutex> lock(S().queueLock);
    S().queue.push_back({objectName, method, argument});
}

size_t PhoneHost::PendingCallbacks() {
    std::lock_guard<std::mutex> lock(S().queueLock);
    return S().queue.size();
}

void PhoneHost::DeliverCallbacks() {
    std::vector<Callback> due;
    {
        std::lock_guard<std::mutex> lock(S().queueLock);
        // Taking the whole queue in one swap frees the lock before any game code runs. A called
        // method may then queue another callback without deadlocking, and that one waits for the
        // next delivery.
        due.swap(S().queue);
    }
    for (const Callback& c : due) {
        // Looked up anew for each callback, since the one before may have destroyed, renamed or
        // created objects.
        GameObject* target = RootNamed(c.object);
        if (!target) {
            Log::Warning("phone callback " + c.method + " for missing object \"" + c.object + "\" dropped");
            continue;
        }
        if (!target->SendMessage(c.method, c.argument))
            Log::Warning("phone callback " + c.method + ": no such method on \"" + c.object + "\"");
    }
}

} // namespace engine
