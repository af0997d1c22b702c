#pragma once
// The phone's host app, as the game sees it. Outgoing: methods called by name with text arguments,
// answering nothing, a yes/no or an integer. Incoming: callbacks by method name with one text argument,
// addressed to a root scene object by name. They may arrive on any thread; they are queued and
// delivered on the main thread between frames, in the order they came, by running the method on the
// object's components (GameObject::SendMessage).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PhoneHost {
public:
    using Args = std::vector<std::string>;

    virtual ~PhoneHost() = default;
    virtual void CallVoid(const std::string& method, const Args& args = {}) = 0;
    virtual bool CallBool(const std::string& method, const Args& args = {}) = 0;
    virtual int CallInt(const std::string& method, const Args& args = {}) = 0;
    // Whether the host's activity could be obtained (only then are calls worth making).
    virtual bool HasActivity() const = 0;

    // The installed host (the desktop one until another is installed; each test starts with it).
    static PhoneHost& Current();
    static void Install(std::unique_ptr<PhoneHost> host);

    // Incoming callbacks; QueueCallback is safe from any thread.
    static void QueueCallback(const std::string& objectName, const std::string& method, const std::string& argument);
    static size_t PendingCallbacks();
    // Delivers what was queued before the call (the frame loop does it in its between-frames phase).
    static void DeliverCallbacks();
};

} // namespace engine
