#include "platform/render/Renderer.h"

#include <algorithm>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/core/Screen.h"
#include "platform/render/WorldDrawable.h"

namespace engine {

std::function<void(DrawList&)> Renderer::uiAppender;

void Renderer::BuildDrawList(DrawList& list) {
    list.commands.clear();
    list.widthPixels = Screen::width();
    list.heightPixels = Screen::height();
    if (Camera* cam = Camera::main()) list.clearColor = cam->backgroundColor();
    AppendWorld(list);
    if (uiAppender) uiAppender(list);
    else CanvasRenderer::AppendUi(list);
}

void Renderer::AppendWorld(DrawList& list) {
    Camera* cam = Camera::main();
    if (!cam) return;
    struct Item {
        const WorldDrawable* d = nullptr;
        int order = 0;
        float depth = 0;
    };
    std::vector<Item> items;
    for (auto& [seq, d] : WorldDrawable::All())  // creation order
        if (d->ShouldDraw()) items.push_back({d, d->sortingOrder(), d->drawDepth()});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    for (const Item& it : items) it.d->AppendDrawCommands(*cam, list.commands);
}

} // namespace engine
