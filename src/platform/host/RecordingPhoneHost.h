#pragma once
// A phone host for tests: it records every call with its frame, answers from scripted values (no / 0
// unless set), and lets a test send callbacks as the phone side would.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/PhoneHost.h"

namespace engine {

class RecordingPhoneHost : public PhoneHost {
public:
    enum class Kind { Void, Bool, Int };
    struct Call {
        std::string method;
        Args args;
        Kind kind = Kind::Void;
        int64_t frame = 0;
    };

    void CallVoid(const std::string& method, const Args& args = {}) override;
    bool CallBool(const std::string& method, const Args& args = {}) override;
    int CallInt(const std::string& method, const Args& args = {}) override;
    bool HasActivity() const override { return hasActivity_; }
    void SetHasActivity(bool has) { hasActivity_ = has; }

    // Scripted answers: a queued answer is used once, before the standing one.
    void SetBoolResult(const std::string& method, bool value) { bools_[method] = value; }
    void SetIntResult(const std::string& method, int value) { ints_[method] = value; }
    void QueueBoolResult(const std::string& method, bool value) { boolQueue_[method].push_back(value); }
    void QueueIntResult(const std::string& method, int value) { intQueue_[method].push_back(value); }
    // Runs after each call is recorded (e.g. to answer with a callback).
    std::function<void(const Call&)> onCall;

    // What was called.
    const std::vector<Call>& calls() const { return calls_; }
    int CountOf(const std::string& method) const;
    const Call* LastCallOf(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }

    // As the phone side: a callback to the root object `objectName`, delivered between frames.
    void SendCallback(const std::string& objectName, const std::string& method, const std::string& argument = "") {
        QueueCallback(objectName, method, argument);
    }

private:
    const Call& Record(const std::string& method, const Args& args, Kind kind);

    std::vector<Call> calls_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, std::vector<bool>> boolQueue_;
    std::map<std::string, std::vector<int>> intQueue_;
    bool hasActivity_ = true;
};

} // namespace engine
