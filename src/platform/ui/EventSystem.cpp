/*
 * Runs one pointer gesture at a time from the frame loop's UI phase. Process reads the pointer
 * once per frame and hands its position to BeginPress, MovePress and EndPress, which share the
 * single State and send events through UiDispatch. Targets come from Raycast, which goes backwards
 * through the list from CanvasRenderer::Collect, so what is drawn last is hit first. Objects are
 * remembered as Ref and looked up again at each step, since handlers run in between and may change
 * the scene.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/core/Input.h"
#include "platform/core/Statics.h"
#include "platform/ui/UiHandlers.h"

namespace engine {

namespace {
const char* const kHookName = "ui-events";

struct State {
    bool installed = false;
    bool gesture = false;           // a press is in progress
    bool overUI = false;            // ... and it began over a raycast target
    bool eligibleForClick = false;  // no drag has taken the press over
    bool dragging = false;
    Vec2 pressPos, lastPos;
    // -1 stands for no press so far.
    int64_t pressFrame = -1;
    // pressHit is the element under the press; press and drag are the objects, at or above it,
    // that take the events, and they may differ. lastHit changes at press and release, not while
    // the pointer moves.
    Ref<GameObject> pressHit, press, drag, lastHit;
    Ref<GameObject> selected;
    float threshold = 10;
};
// Built on first use, so it does not depend on the initialization order of static objects.
State& S() {
    static State s;
    return s;
}
StaticReset reset_("EventSystem", [] { EventSystem::Reset(); });

bool Hits(const UiElement& e, Vec2 p) {
    // Neither drawn nor alpha is tested, so a mask's hidden graphic and a fully transparent
    // element still take hits.
    return e.graphic->raycastTarget() && e.blocksRaycasts && !e.culled && (e.clip.w <= 0 || e.clip.Contains(p)) &&
           e.graphic->HitTest(p);
}

GameObject* HitObject(Vec2 p) {
    Graphic* g = EventSystem::Raycast(p);
    return g ? &g->gameObject() : nullptr;
}

// One of the three drag interfaces is enough, so an object that handles only the end of a drag
// still takes the drag from its parents.
GameObject* FindDragHandler(GameObject* from) {
    for (GameObject* g = from; g; g = g->parent())
        if (UiDispatch::Has<IDragHandler>(g) || UiDispatch::Has<IBeginDragHandler>(g) || UiDispatch::Has<IEndDragHandler>(g))
            return g;
    return nullptr;
}

// An object counts as being under itself; a null g gives false.
bool IsUnder(const GameObject* g, const GameObject* ancestor) {
    for (; g; g = g->parent())
        if (g == ancestor) return true;
    return false;
}

PointerEventData MakeData(Vec2 pos) {
    auto& s = S();
    PointerEventData d;
    d.position = pos;
    d.pressPosition = s.pressPos;
    // Measured from the previous frame's position, so this must run before Process updates
    // lastPos. BeginPress sets lastPos first, which makes its delta zero.
    d.delta = pos - s.lastPos;
    d.dragging = s.dragging;
    d.pressTarget = s.press.TryGet();
    d.hitObject = s.lastHit.TryGet();
    return d;
}

// ---- One gesture

void BeginPress(Vec2 pos) {
    auto& s = S();
    GameObject* hit = HitObject(pos);
    s.gesture = true;
    s.overUI = hit != nullptr;
    s.eligibleForClick = true;
    s.dragging = false;
    s.pressPos = s.lastPos = pos;
    s.pressFrame = Clock::FrameCount();
    s.pressHit = s.lastHit = hit;
    GameObject* press = UiDispatch::FindHandler<IPointerDownHandler>(hit);
    // Lets an object that handles only clicks still hold the press, which EndPress needs in order
    // to send the click.
    if (!press) press = UiDispatch::FindHandler<IPointerClickHandler>(hit);
    s.press = press;
    s.drag = FindDragHandler(hit);
    // A press on the selected object or its children keeps the selection; one elsewhere, or on no
    // UI at all, clears it. A focused InputField notices this in its next Update and ends the
    // edit.
    if (GameObject* sel = s.selected.TryGet(); sel && !IsUnder(hit, sel)) s.selected.Reset();
    PointerEventData data = MakeData(pos);
    UiDispatch::Send<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(data); });
}

void MovePress(Vec2 pos) {
    auto& s = S();
    GameObject* drag = s.drag.TryGet();
    // Without a drag handler the press is left alone however far the pointer moves, so a click can
    // still follow.
    if (!s.gesture || !drag) return;
    bool began = false;
    // With the threshold at 10, a press at (100, 100) turns into a drag at (106, 108), as the
    // distance is exactly 10.
    if (!s.dragging && (pos - s.pressPos).Length() >= s.threshold) {
        s.dragging = began = true;
        PointerEventData data = MakeData(pos);
        UiDispatch::Send<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(data); });
        // When another object takes the drag, such as a list around a button, the pressed one gets
        // its release now and loses the click. When one object holds both, the press stays and a
        // click may still follow the drag.
        if (GameObject* press = s.press.TryGet(); press && press != drag) {
            UiDispatch::Send<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(data); });
            s.press.Reset();
            s.eligibleForClick = false;
        }
    }
    // The frame that begins the drag sends OnDrag as well; later frames send it only if the
    // pointer moved.
    if (s.dragging && (began || pos != s.lastPos)) {
        PointerEventData data = MakeData(pos);
        UiDispatch::Send<IDragHandler>(s.drag.TryGet(), [&](IDragHandler* h) { h->OnDrag(data); });
    }
}

void EndPress(Vec2 pos) {
    auto& s = S();
    if (!s.gesture) return;
    GameObject* hit = HitObject(pos);
    s.lastHit = hit;
    PointerEventData data = MakeData(pos);
    GameObject* press = s.press.TryGet();
    UiDispatch::Send<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(data); });
    // The handler is searched upwards from the element under the release, so pressing one child of
    // a button and releasing over another still clicks. The order is release, click, end of drag.
    if (press && s.eligibleForClick && UiDispatch::FindHandler<IPointerClickHandler>(hit) == press)
        UiDispatch::Send<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(data); });
    if (s.dragging)
        UiDispatch::Send<IEndDragHandler>(s.drag.TryGet(), [&](IEndDragHandler* h) { h->OnEndDrag(data); });
    s.gesture = false;
    s.dragging = false;
    s.press.Reset();
    s.drag.Reset();
}
} // namespace

// ---- Frame loop

void EventSystem::Install() {
    Engine::SetPhaseHook(FramePhase::UiEvents, kHookName, [] { EventSystem::Process(); });
    S().installed = true;
}

bool EventSystem::Installed() { return S().installed; }

void EventSystem::Process() {
    auto& s = S();
    const bool down = Input::PointerDown(), held = Input::PointerHeld(), up = Input::PointerUp();
    // Clears overUI here and not in EndPress, so PointerOverUI still answers true in the release
    // frame. It also drops a gesture whose release was not seen.
    if (!down && !held && !up) {
        s.overUI = false;
        s.gesture = false;
        s.dragging = false;
    }
    if (Canvas::AnyEnabled()) Canvas::ForceUpdateCanvases();
    const Vec2 pos = Input::PointerPosition();
    if (down) {
        BeginPress(pos);
    } else if (held || up) {
        MovePress(pos);
        if (up) EndPress(pos);
    }
    // Set last, because MovePress and MakeData compare against the previous position.
    s.lastPos = pos;
}

// ---- Queries

bool EventSystem::PointerOverUI() {
    return S().overUI && (Input::PointerDown() || Input::PointerHeld() || Input::PointerUp());
}

Graphic* EventSystem::Raycast(Vec2 p) {
    // Each call updates the layout and collects all elements again, so repeated queries in one
    // frame add up.
    auto elements = CanvasRenderer::Collect();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (Hits(*it, p)) return it->graphic;
    return nullptr;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 p) {
    std::vector<Graphic*> out;
    auto elements = CanvasRenderer::Collect();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (Hits(*it, p)) out.push_back(it->graphic);
    return out;
}

GameObject* EventSystem::PressHitThisFrame() {
    return S().pressFrame == Clock::FrameCount() ? S().pressHit.TryGet() : nullptr;
}
GameObject* EventSystem::pressTarget() { return S().press.TryGet(); }
GameObject* EventSystem::dragTarget() { return S().dragging ? S().drag.TryGet() : nullptr; }
bool EventSystem::dragging() { return S().dragging; }

GameObject* EventSystem::selected() { return S().selected.TryGet(); }
void EventSystem::SetSelected(GameObject* g) { S().selected = g; }

float EventSystem::dragThreshold() { return S().threshold; }
// At zero a drag begins in the first held frame after the press, even if the pointer has not
// moved.
void EventSystem::SetDragThreshold(float pixels) { S().threshold = pixels > 0 ? pixels : 0; }

void EventSystem::Reset() {
    // Also drops the selection, sets the threshold back to 10 and marks the hook as not installed,
    // to match its removal below.
    S() = State{};
    Engine::RemovePhaseHook(FramePhase::UiEvents, kHookName);
}

} // namespace engine
