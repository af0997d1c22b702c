#pragma once
// Settings shared by a UI subtree: an alpha multiplied into everything below (and into nested
// groups), whether its widgets take input, and whether its elements can be hit by the pointer.
#include "platform/core/Component.h"
#include "platform/tween/TweenTargets.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component, public IAlpha {
public:
    float alpha() const override { return alpha_; }
    void SetAlpha(float a) override;
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // The groups above this one stop counting (alpha, interactable, raycasts).
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // What the enabled groups on g and above it allow.
    static float AlphaAt(const GameObject& g);
    static bool InteractableAt(const GameObject& g);
    static bool BlocksRaycastsAt(const GameObject& g);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
