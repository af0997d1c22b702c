#pragma once
// Builds what one frame shows: the world through the main camera (sprites, particle, skeleton and line
// stand-ins, by sorting order, then depth - farther first -, then creation order), then the UI.
//
// The UI part is appended by CanvasRenderer::AppendUi, or by `uiAppender` instead when that is set.
#include <functional>

#include "platform/render/DrawList.h"

namespace engine {

class Renderer {
public:
    // Fills the list: window size and clear colour, world commands, then the UI.
    static void BuildDrawList(DrawList& list);
    // Only the world part (appended to the list's commands).
    static void AppendWorld(DrawList& list);

    // Replaces the canvas renderer's UI pass when set (tools, tests); not reset between tests.
    static std::function<void(DrawList&)> uiAppender;
};

} // namespace engine
