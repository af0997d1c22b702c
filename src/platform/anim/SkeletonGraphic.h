#pragma once
// A skeleton figure on a UI canvas: the shared skeleton player as a UI graphic, its figure (see
// SkeletonBase) fitted into its rectangle and painted in hierarchy order. Unlike other graphics it does not
// catch the pointer unless asked to.
#include "platform/ui/Graphic.h"
#include "platform/anim/SkeletonBase.h"

namespace engine {

class SkeletonGraphic : public Graphic, public SkeletonBase {
public:
    SkeletonGraphic() : SkeletonBase(this) { raycastTarget_ = false; }

    void AppendDraw(std::vector<DrawCommand>& out, const UiDrawState& state) override;
};

} // namespace engine
