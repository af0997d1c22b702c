#pragma once
// The warning toast: a short text that shows for a second, fades out over the next and is gone. Each
// toast is a new panel; it takes no touches.
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class braskWarnUI : public MyUIBase {
public:
    static constexpr const char* kUIName = "braskWarnUI";
    static constexpr float kMaxWidth = 750;

    // objs[0] is the text; without it nothing opens.
    void Show(const UIArgs& objs) override;
    engine::Routine HideAnim() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::CanvasGroup> group;  // over the whole toast
    engine::Ref<engine::RectTransform> rectBack;
};

} // namespace game
