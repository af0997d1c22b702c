/*
 * Maps names to scene builders and switches scenes in two steps: a request only stores a name and
 * a flag, and RunRequestedLoad later turns it into an immediate load.
 */
#include "platform/core/SceneManager.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

namespace {
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::string active;
    std::string requested;
    bool hasRequest = false;
};
SceneState& S() {
    static SceneState s;
    return s;
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }
bool SceneManager::Has(const std::string& name) { return S().builders.count(name) != 0; }

void SceneManager::LoadScene(const std::string& name) {
    S().requested = name;
    S().hasRequest = true;
}

void SceneManager::LoadSceneNow(const std::string& name) {
    auto it = S().builders.find(name);
    if (it == S().builders.end()) {
        Log::Error("no scene named " + name);
        return;
    }
    World::DestroySceneObjects();
    S().active = name;
    auto builder = it->second;
    // Components the builder adds wake when this scope, if outermost, closes, so after the whole
    // scene is assembled; Guard logs an exception and what was built so far stays.
    World::BuildScope scope;
    World::Guard(("building scene " + name).c_str(), nullptr, builder);
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }
bool SceneManager::LoadRequested() { return S().hasRequest; }

void SceneManager::RunRequestedLoad() {
    if (!S().hasRequest) return;
    // Cleared first, so that a request made while the scene builds is kept for the next call.
    S().hasRequest = false;
    LoadSceneNow(S().requested);
}

// Registered builders stay.
void SceneManager::Reset() {
    S().active.clear();
    S().requested.clear();
    S().hasRequest = false;
}

} // namespace engine
