/*
 * Logs each call with the current frame number, picks a scripted answer, and then lets the test's
 * onCall react before the answer is returned. The bool and int calls share one template for
 * choosing the answer.
 */
#include "platform/host/RecordingPhoneHost.h"

#include "platform/core/Clock.h"

namespace engine {

namespace {
// The oldest queued answer is used up first, then the standing one is repeated, and without either
// the result is false or 0. With true queued and false standing, the first call gives true and
// later ones false.
template <class T>
T Answer(std::map<std::string, std::vector<T>>& queued, const std::map<std::string, T>& standing,
         const std::string& method) {
    auto q = queued.find(method);
    if (q != queued.end() && !q->second.empty()) {
        // Declared as T and not auto: front() of a vector<bool> is a proxy into the vector, which
        // the erase below would spoil.
        T v = q->second.front();
        q->second.erase(q->second.begin());
        return v;
    }
    auto s = standing.find(method);
    return s == standing.end() ? T{} : s->second;
}
} // namespace

const RecordingPhoneHost::Call& RecordingPhoneHost::Record(const std::string& method, const Args& args, Kind kind) {
    calls_.push_back({method, args, kind, Clock::FrameCount()});
    return calls_.back();
}

void RecordingPhoneHost::CallVoid(const std::string& method, const Args& args) {
    // A copy and not a reference, because onCall may make further calls or clear the list, and
    // either can invalidate references into calls_.
    Call c = Record(method, args, Kind::Void);
    if (onCall) onCall(c);
}

bool RecordingPhoneHost::CallBool(const std::string& method, const Args& args) {
    Call c = Record(method, args, Kind::Bool);
    const bool answer = Answer(boolQueue_, bools_, method);
    if (onCall) onCall(c);
    return answer;
}

int RecordingPhoneHost::CallInt(const std::string& method, const Args& args) {
    Call c = Record(method, args, Kind::Int);
    // Chosen before onCall runs, so answers scripted there apply from the next call on.
    const int answer = Answer(intQueue_, ints_, method);
    if (onCall) onCall(c);
    return answer;
}

int RecordingPhoneHost::CountOf(const std::string& method) const {
    int n = 0;
    for (const auto& c : calls_) n += c.method == method;
    return n;
}

// The pointer leads into calls_ and holds only until the next call is recorded or the list is
// cleared; null means the method was not called.
const RecordingPhoneHost::Call* RecordingPhoneHost::LastCallOf(const std::string& method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

} // namespace engine
