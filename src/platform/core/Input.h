#pragma once
// Pointer and key input of the current frame. The backend (window or headless script) queues events
// between frames; the frame loop turns them into this frame's state.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// Keys the game reads: the back key, letters, digits (top row and keypad share a name: "1"), others.
enum class Key { Escape, Space, Return, Backspace, Letter, Digit, Other };

// One event as the backend queues it.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Key, Text };
    Kind kind = Kind::PointerMove;
    Vec2 pos;          // pointer events, window pixels
    std::string text;  // the key's name, or the text typed
    bool operator==(const InputEvent&) const = default;
};

class Input {
public:
    // This frame's pointer (mouse or first touch), in window pixels, y growing downwards.
    static bool PointerDown();      // went down this frame
    static bool PointerHeld();
    static bool PointerUp();        // went up this frame
    static Vec2 PointerPosition();
    // Keys by name: "escape", "space", "return", "backspace", "a".."z", "0".."9" (keypad digits too).
    static bool KeyDown(const std::string& name);
    static bool AnyKeyDown();
    static const std::vector<std::string>& KeysDownThisFrame();
    // Text typed this frame (for input fields).
    static const std::string& TextTyped();

    // Backend side: queue events that become visible at the next frame.
    static void QueuePointerDown(Vec2 pixels);
    static void QueuePointerMove(Vec2 pixels);
    static void QueuePointerUp(Vec2 pixels);
    static void QueueKey(const std::string& name);
    static void QueueText(const std::string& utf8);
    static void Queue(const InputEvent& event);
    // Told of every event as it is queued (a play's recorder); none to stop.
    using QueueWatch = std::function<void(const InputEvent&)>;
    static void SetQueueWatch(QueueWatch watch);
    // Frame loop: applies the queue. A press and a release queued in one frame both show: the press in
    // this frame, the release in the next.
    static void BeginFrame();
    static void Reset();
};

} // namespace engine
