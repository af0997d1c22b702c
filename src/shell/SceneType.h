#pragma once
// The game's three scenes; a scene is loaded by the name of its value.
#include <string>

namespace game {

enum class SceneType { velmoralogin = 0, velmoraditu = 1, velmoragamein = 2 };

inline std::string SceneName(SceneType type) {
    switch (type) {
        case SceneType::velmoralogin: return "velmoralogin";
        case SceneType::velmoraditu: return "velmoraditu";
        case SceneType::velmoragamein: return "velmoragamein";
    }
    return "velmoraditu";
}

} // namespace game
