#pragma once
// The window backend's demo scene, built from the engine's own components: a board of candies and
// specials on cells (world sprites through the camera, a line), and a canvas with a panel, texts in
// four scripts, fill meters and a button. Used to look at the backend and by its tests.
#include "platform/core/Math.h"

namespace engine {
class CanvasScaler;
}

namespace engine::sdl {

class DemoScene {
public:
    static constexpr const char* kName = "sdl-demo";
    static constexpr Color kBackground{0.22f, 0.13f, 0.38f, 1};
    // The candy sprite names, in piece-key order "A".."F".
    static const char* const kCandies[6];

    // Registers the scene under kName.
    static void Register();
    // Builds the scene's objects into the current scene.
    static void Build();

private:
    static void BuildBoard();
    static CanvasScaler* BuildCanvas();
};

} // namespace engine::sdl
