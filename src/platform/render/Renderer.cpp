/*
 * Refills the draw list on each call: window size, background, world commands, then the UI over
 * them. The world pass collects what wants drawing, sorts it back to front and lets each drawable
 * append its own commands. Without a main camera the clear colour is left as Clear set it and the
 * world is skipped, but the UI is still appended.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect2D.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/core/Screen.h"
#include "platform/render/WorldDrawable.h"

namespace engine {

std::function<void(DrawList&)> Renderer::uiAppender;

void Renderer::BuildDrawList(DrawList& list) {
    list.Clear();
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
        if (d->ShouldDraw() && !d->InCanvasNow()) items.push_back({d, d->sortingOrder(), d->drawDepth()});
    // Equal order and depth must keep the creation order of the walk above, hence the stable sort.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        // Orders -15, -15, -9 start two layers: one at the first item, one where the order
        // changes.
        if (i == 0 || it.order != items[i - 1].order) list.StartLayer();
        // An item may append several commands; the clip below applies only to those from here on.
        const size_t first = list.commands.size();
        it.d->AppendDrawCommands(*cam, list.commands);
        if (!ClipRect2D::AnyLive()) continue;
        const ClipRect2D* clip = it.d->drawComponent().gameObject().GetComponentInParent<ClipRect2D>();
        if (!clip || !clip->IsActiveAndEnabled()) continue;
        const PixelRect r = clip->ScreenRect(*cam);
        // An empty clip shows nothing (a clip of width 0 would read as none).
        if (r.w <= 0 || r.h <= 0) list.commands.resize(first);
        else
            for (size_t i = first; i < list.commands.size(); ++i) list.commands[i].clip = r;
    }
}

} // namespace engine
