#pragma once
// The builders of the game's three scenes and of the UI root that every scene holds.
#include "platform/core/GameObject.h"

namespace game {

class MyResources;

class ShellScenes {
public:
    // The sorting order of the panel root's canvas: every scene's own canvases lie below it (at 0 or
    // so), the loading screen above it.
    static constexpr int kPanelRootOrder = 100;

    // Registers the start scene under its scene name (the meta-game registers the map's, the level flow
    // the board's), and the top bar's count-up for the grants without a display.
    static void Register();
    // The persistent panel root with its canvas, layer parents and UI camera; a later copy (made by the
    // next scene) destroys itself.
    static engine::GameObject* BuildUiRoot();
    // The scene's camera (fitted to the screen) and its resource registry.
    static engine::GameObject* BuildCamera(bool boardCamera);
    static MyResources* BuildResources();
    // What every scene holds: the advert manager, the phone bridge, the camera, the UI root and the
    // registry.
    static MyResources* BuildSceneRoots(bool boardCamera);
    // Puts the board's display on the board scene's canvas (the level flow builds that scene); the
    // board interface sets it at boot.
    static inline void (*boardDisplay)(engine::GameObject& canvas) = nullptr;
    // The developer's debug bar, put on the board's canvas by its template path (the board interface
    // registers the template; the bar decides at its first frame whether it stays).
    static constexpr const char* kDebugBarPath = "velmoraPrefabrasks/GameDebug";

private:
    static void BuildStartScene();
};

} // namespace game
