#pragma once
// The builders of the game's three scenes and of the UI root that every scene holds.
#include "platform/core/GameObject.h"

namespace game {

class ShellScenes {
public:
    // Registers the start, map and board scenes under their scene names.
    static void Register();
    // The persistent panel root with its canvas, layer parents and UI camera; a later copy (made by the
    // next scene) destroys itself.
    static engine::GameObject* BuildUiRoot();
    // The scene's camera (fitted to the screen) and its resource registry.
    static engine::GameObject* BuildCamera(bool boardCamera);
    static void BuildResources();
    // What every scene holds: the advert manager, the camera, the UI root and the registry.
    static void BuildSceneRoots(bool boardCamera);
    // Puts the board's display on the board scene's canvas; the board interface sets it at boot.
    static inline void (*boardDisplay)(engine::GameObject& canvas) = nullptr;

private:
    static void BuildStartScene();
    static void BuildMapScene();
    static void BuildBoardScene();
};

} // namespace game
