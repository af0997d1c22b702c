#include "platform/anim/SkeletonGraphic.h"

namespace engine {

void SkeletonGraphic::AppendDraw(std::vector<DrawCommand>& out, const UiDrawState& state) {
    DrawCommand cmd = MakeCommand(state);
    cmd.kind = DrawKind::Sprite;
    cmd.sprite = StandInSprite();
    out.push_back(std::move(cmd));
}

} // namespace engine
