#pragma once
// Pointer notifications of the UI. A component on a UI object implements the interfaces it wants; the
// event system gives each notification to the nearest object up the hierarchy from the element under
// the pointer that has an active, enabled component implementing it, and there to every such component.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

namespace engine {

// One pointer gesture as the handlers see it. Positions are window pixels, y growing downwards.
struct PointerEventData {
    Vec2 position;                      // where the pointer is now
    Vec2 pressPosition;                 // where the press began
    Vec2 delta;                         // movement since the previous notification
    bool dragging = false;              // a drag has begun in this gesture
    GameObject* pressTarget = nullptr;  // the object that took the press (none after a drag took over)
    GameObject* hitObject = nullptr;    // the element under the pointer now
};

// Told when the pointer goes down over the object.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
// Sent to the object that took the press, wherever the pointer is released.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// Sent on release when the pointer is over the object that took the press.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
// Told once when a drag that began over the object starts moving.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
// Told on each pointer move of that drag.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
// Told when that drag ends with the release.
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// Finding and calling handlers; game code may use these to pass a notification on to another object.
class UiDispatch {
public:
    // The active, enabled components of `target` that implement I, in component order.
    template <class I>
    static std::vector<I*> Handlers(GameObject* target) {
        std::vector<I*> out;
        if (!target || !target->activeInHierarchy()) return out;
        for (auto& c : target->components())
            if (auto* h = dynamic_cast<I*>(c.get()); h && c->enabled() && !c->IsDestroyPending()) out.push_back(h);
        return out;
    }
    template <class I>
    static bool Has(GameObject* target) {
        return !Handlers<I>(target).empty();
    }
    // The nearest object from `from` up to the root that has a handler of I; none when there is none.
    template <class I>
    static GameObject* FindHandler(GameObject* from) {
        for (GameObject* g = from; g; g = g->parent())
            if (Has<I>(g)) return g;
        return nullptr;
    }
    // Calls fn on every handler of I on target (each guarded: one that throws is logged).
    template <class I, class F>
    static void Send(GameObject* target, F&& fn) {
        std::vector<Ref<Component>> alive;
        auto handlers = Handlers<I>(target);
        for (auto* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
        for (size_t i = 0; i < handlers.size(); ++i) {
            Component* c = alive[i].TryGet();
            if (!c || !c->IsActiveAndEnabled()) continue;
            World::Guard("pointer handler", c, [&] { fn(handlers[i]); });
        }
    }
};

} // namespace engine
