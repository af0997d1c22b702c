#pragma once
// The map's display of the crown streak (levels won in a row above level 20): a bar of four steps with
// a marker on the crown reached. It opens on the count shown last time and half a second later moves to
// the current count, which it then remembers as shown.
#include <array>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "shell/MyUIBase.h"

namespace game {

class CrownPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "CrownPanel";

    void Show(const UIArgs& objs) override;

    // The bar's fill for a count: 0, 0.19, 0.51, 0.86, then full from four on.
    float FillValue(int c) const;
    // Shows the marker of the crown reached by a count (none at 0, the third from 3 on).
    void SetMarkers(int c);

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> fill;
    std::vector<engine::Ref<engine::GameObject>> backObjs;
    std::array<float, 5> fillValues{0, 0.19f, 0.51f, 0.86f, 1.0f};

private:
    engine::Routine Refresh();
};

} // namespace game
