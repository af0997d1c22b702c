#pragma once
// Small builders for UI tests: a canvas over the window, boxes with an image, and a component that
// records the pointer notifications it gets.
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHandlers.h"

namespace uitest {

using namespace engine;

inline GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0, float match = 0) {
    auto* g = GameObject::Create(name);
    g->AddComponent<RectTransform>();
    g->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    g->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(match);
    return g;
}

// A centred-anchor box of the given size at an anchored position, with an image.
inline GameObject* MakeBox(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, bool image = true) {
    auto* g = GameObject::Create(name, parent);
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    if (image) g->AddComponent<Image>();
    return g;
}

// A box stretched over its whole parent.
inline GameObject* MakeFull(GameObject* parent, const std::string& name, bool image = true) {
    auto* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>()->StretchToParent();
    if (image) g->AddComponent<Image>();
    return g;
}

// Records every pointer notification as "<name>:<kind>" into a shared log.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    static inline std::vector<std::string> log;
    void OnPointerDown(const PointerEventData&) override { Add("down"); }
    void OnPointerUp(const PointerEventData&) override { Add("up"); }
    void OnPointerClick(const PointerEventData&) override { Add("click"); }
    void OnBeginDrag(const PointerEventData&) override { Add("begin"); }
    void OnDrag(const PointerEventData&) override { Add("drag"); }
    void OnEndDrag(const PointerEventData&) override { Add("end"); }

private:
    void Add(const std::string& kind) { log.push_back(name() + ":" + kind); }
};

} // namespace uitest
