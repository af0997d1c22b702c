#pragma once
// Scenes by name: each is a registered builder that assembles the scene's objects in code. Loading one
// destroys every object not marked to survive, then builds the new scene.
#include <functional>
#include <string>

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // Loads at the end of the current frame (the last request of a frame wins).
    static void LoadScene(const std::string& name);
    // Loads at once (boot, tests).
    static void LoadSceneNow(const std::string& name);
    static const std::string& ActiveSceneName();
    static bool LoadRequested();
    // Runs a requested load; called by the frame loop.
    static void RunRequestedLoad();
    static void Reset();
};

} // namespace engine
