/*
 * Events collect in queues as they arrive, and BeginFrame turns them into the state that the query
 * methods return until the next BeginFrame. The convenience queuing methods all go through Queue,
 * so a watch sees every event in arrival order. Pointer events may stay queued over several
 * frames, while keys and text are handed over whole at each BeginFrame. All of it sits in one
 * static object, created on first use.
 */
#include "platform/core/Input.h"

#include <deque>

namespace engine {

namespace {
enum class PointerEvent { Down, Move, Up };
struct Queued {
    PointerEvent kind;
    Vec2 pos;
};
struct InputState {
    Input::QueueWatch watch;
    std::deque<Queued> pointerQueue;
    std::vector<std::string> keyQueue;
    std::string textQueue;
    bool down = false, held = false, up = false;
    Vec2 pos;
    std::vector<std::string> keys;
    std::string text;
};
InputState& S() {
    static InputState s;
    return s;
}
} // namespace

bool Input::PointerDown() { return S().down; }
bool Input::PointerHeld() { return S().held; }
bool Input::PointerUp() { return S().up; }
Vec2 Input::PointerPosition() { return S().pos; }

bool Input::KeyDown(const std::string& name) {
    for (auto& k : S().keys)
        if (k == name) return true;
    return false;
}
bool Input::AnyKeyDown() { return !S().keys.empty(); }
const std::vector<std::string>& Input::KeysDownThisFrame() { return S().keys; }
const std::string& Input::TextTyped() { return S().text; }

void Input::QueuePointerDown(Vec2 p) { Queue({InputEvent::Kind::PointerDown, p, ""}); }
void Input::QueuePointerMove(Vec2 p) { Queue({InputEvent::Kind::PointerMove, p, ""}); }
void Input::QueuePointerUp(Vec2 p) { Queue({InputEvent::Kind::PointerUp, p, ""}); }
void Input::QueueKey(const std::string& name) { Queue({InputEvent::Kind::Key, {}, name}); }
void Input::QueueText(const std::string& utf8) { Queue({InputEvent::Kind::Text, {}, utf8}); }

void Input::Queue(const InputEvent& e) {
    auto& s = S();
    if (s.watch) s.watch(e);
    switch (e.kind) {
    case InputEvent::Kind::PointerDown: s.pointerQueue.push_back({PointerEvent::Down, e.pos}); break;
    case InputEvent::Kind::PointerMove: s.pointerQueue.push_back({PointerEvent::Move, e.pos}); break;
    case InputEvent::Kind::PointerUp: s.pointerQueue.push_back({PointerEvent::Up, e.pos}); break;
    case InputEvent::Kind::Key: s.keyQueue.push_back(e.text); break;
    case InputEvent::Kind::Text: s.textQueue += e.text; break;
    }
}

void Input::SetQueueWatch(QueueWatch watch) { S().watch = std::move(watch); }

void Input::BeginFrame() {
    auto& s = S();
    // Press and release flags last one frame; held and the position carry over.
    s.down = s.up = false;
    // Apply moves freely; stop after the first press or release so each shows in a frame of its own.
    while (!s.pointerQueue.empty()) {
        Queued e = s.pointerQueue.front();
        if (e.kind == PointerEvent::Move) {
            s.pos = e.pos;
            s.pointerQueue.pop_front();
            continue;
        }
        if (e.kind == PointerEvent::Down) {
            if (s.held) {  // a press while held: release first
                // The press stays in the queue and the position is left alone, so the next
                // BeginFrame finds nothing held and applies it. Down at A, then Down at B gives:
                // down at A, up at A, down at B, over three frames.
                s.up = true;
                s.held = false;
                break;
            }
            s.down = s.held = true;
        } else {
            // A release with nothing held is dropped without moving the pointer, and the loop goes
            // on to the next event.
            if (!s.held) {
                s.pointerQueue.pop_front();
                continue;
            }
            s.up = true;
            s.held = false;
        }
        s.pos = e.pos;
        s.pointerQueue.pop_front();
        break;
    }
    s.keys = std::move(s.keyQueue);
    // A moved-from container has no guaranteed content, so it is cleared before new events are
    // added.
    s.keyQueue.clear();
    s.text = std::move(s.textQueue);
    s.textQueue.clear();
}

void Input::Reset() {
    QueueWatch watch = std::move(S().watch);  // the watch belongs to its recorder, not to the frame state
    S() = InputState{};
    S().watch = std::move(watch);
}

} // namespace engine
