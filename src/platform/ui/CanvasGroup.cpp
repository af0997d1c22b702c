#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

namespace {
// Calls fn on each enabled group from g upwards, until one ignores its parents or fn says stop.
template <class F>
void ForGroupsUp(const GameObject& g, F&& fn) {
    for (const GameObject* o = &g; o; o = o->parent())
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!fn(*group) || group->ignoreParentGroups()) return;
        }
}
} // namespace

float CanvasGroup::AlphaAt(const GameObject& g) {
    float a = 1;
    ForGroupsUp(g, [&](const CanvasGroup& c) {
        a *= c.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& g) {
    bool ok = true;
    ForGroupsUp(g, [&](const CanvasGroup& c) { return ok = c.interactable(); });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& g) {
    bool ok = true;
    ForGroupsUp(g, [&](const CanvasGroup& c) { return ok = c.blocksRaycasts(); });
    return ok;
}

} // namespace engine
