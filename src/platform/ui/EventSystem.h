#pragma once
// Pointer events of the UI. Once a canvas is enabled it runs in the frame loop's UI phase: it reads
// this frame's pointer, finds the topmost raycast target under it (the last element drawn there that
// is active, enabled, a raycast target, inside its masks and not under a canvas group that lets
// raycasts through) and delivers press, release, click and drag notifications (see UiHandlers.h).
// A press goes to the nearest press handler up from the element hit (or, without one, the nearest
// click handler); the release goes to that same object; a click follows when the release is over it.
// A drag begins once the pointer has moved dragThreshold pixels: it goes to the nearest drag handler,
// and when that is another object than the one pressed, the press is released without a click.
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;
class Graphic;

class EventSystem {
public:
    // Plugs the pointer pass into the frame loop (done by the first enabled canvas; harmless twice).
    static void Install();
    static bool Installed();
    // One frame of pointer handling (the frame-loop hook).
    static void Process();

    // The pointer's present press (held, or released this frame) began over a UI raycast target:
    // board input ignores such presses.
    static bool PointerOverUI();
    // Raycast queries at a window-pixel point: the topmost target (none when no UI is there), and
    // every target there, topmost first.
    static Graphic* Raycast(Vec2 windowPixels);
    static std::vector<Graphic*> RaycastAll(Vec2 windowPixels);
    static bool IsOverUI(Vec2 windowPixels) { return Raycast(windowPixels) != nullptr; }

    // The element hit by the press of this frame, when the pointer went down this frame.
    static GameObject* PressHitThisFrame();
    // The object holding the current press (none when released or taken over by a drag).
    static GameObject* pressTarget();
    static GameObject* dragTarget();
    static bool dragging();

    // The selected object (a focused input field); none by default.
    static GameObject* selected();
    static void SetSelected(GameObject* g);

    // Pixels the pointer must move from the press before a drag begins (10 by default).
    static float dragThreshold();
    static void SetDragThreshold(float pixels);

    // Forgets the gesture in progress and leaves the frame loop (tests; statics reset).
    static void Reset();
};

} // namespace engine
