#pragma once
// Mixin of every component drawn in the world through the main camera (sprites, particles, skeletons,
// lines). Each one registers itself while it exists, so the renderer can walk them in creation order.
//
// One that draws in its canvas (SetDrawInCanvas) and lies under an enabled canvas is left out of the
// world pass: the canvas pass draws it in that canvas's layer at its place in the hierarchy (over what
// comes before it, under what comes after and under later canvases), its position read in the UI's world
// space (window pixels, y up). Only drawables with a canvas form (AppendCanvasCommands) show there.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/render/DrawList.h"

namespace engine {

class Camera;
class Component;
class Transform;

class WorldDrawable {
public:
    WorldDrawable(const WorldDrawable&) = delete;
    WorldDrawable& operator=(const WorldDrawable&) = delete;
    virtual ~WorldDrawable();

    // Creation order among all world drawables: the last tie-breaker of the drawing order.
    int64_t drawSequence() const { return sequence_; }
    Component& drawComponent() const { return *self_; }

    virtual int sortingOrder() const = 0;
    // World depth: at equal sorting order, the farther (greater z) is drawn first.
    virtual float drawDepth() const = 0;
    // True when it shows anything this frame (its object is active, it is enabled, it has content).
    virtual bool ShouldDraw() const = 0;
    // Appends its commands, in window pixels, as seen through the camera.
    virtual void AppendDrawCommands(const Camera& camera, std::vector<DrawCommand>& out) const = 0;

    // Drawn in the order of the canvas above it rather than with the world.
    bool drawsInCanvas() const { return drawInCanvas_; }
    void SetDrawInCanvas(bool on) { drawInCanvas_ = on; }
    // It draws in its canvas now: asked to, with an enabled canvas above its object.
    bool InCanvasNow() const;
    // Appends its commands in window pixels, its transform read in the UI's world space (one unit a
    // pixel, y up). Nothing by default.
    virtual void AppendCanvasCommands(std::vector<DrawCommand>& out) const {}

    // Every live world drawable, by creation order.
    static const std::map<int64_t, WorldDrawable*>& All();

protected:
    explicit WorldDrawable(Component* self);
    // Its component is enabled on an active object, and neither is about to be destroyed.
    bool Showing() const;
    // A sprite quad at the transform's world position, rotation and scale; negative scales flip it, and
    // a flip mirrors the quad about its pivot.
    static DrawCommand SpriteCommand(const Camera& camera, const Transform& at, const SpriteRef& sprite,
                                     Color color, bool flipX, bool flipY);

private:
    Component* self_ = nullptr;
    int64_t sequence_ = 0;
    bool drawInCanvas_ = false;
};

} // namespace engine
