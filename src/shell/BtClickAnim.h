#pragma once
// Press feedback of a button: it swells while pressed, dips and settles back when released, and, when
// its template asks for it, breathes slowly while idle.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiHandlers.h"

namespace game {

// Scale feedback on a button's press and release, with an optional idle breathing.
class BtClickAnim : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // The object that scales; this object when unset (taken when enabled).
    engine::Ref<engine::GameObject> tr;
    bool orHx = false;    // set on the template: breathes while idle
    bool orStop = false;  // true while disabled
    engine::Tween tweener;  // the scale step now running, if any

    // Starts a breath (and breathes on, breath after breath) unless disabled or not breathing.
    void StartPlayer();

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    // Breath: up over kBreathUpSeconds, back to 1 over kBreathDownSeconds.
    static constexpr engine::Vec3 kBreathScale{1.02f, 1.1f, 1};
    static constexpr float kBreathUpSeconds = 1.3f;
    static constexpr float kBreathDownSeconds = 1.2f;
    // Release: a dip, then back to 1.
    static constexpr float kReleaseScale = 0.98f;
    static constexpr float kReleaseSeconds = 0.15f;
    static constexpr float kSettleSeconds = 0.05f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Stops the running step where it is. It is dropped rather than kept paused: nothing ever resumes
    // it, and a button that lives long would collect paused steps.
    void StopStep();
    void Press(int step);
    void Settle();
};

} // namespace game
