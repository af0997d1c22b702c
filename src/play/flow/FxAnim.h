#pragma once
// The look of an effect: a skeleton of the effect's name (assets/anim) that plays its animation "play"
// from the start each time its object becomes active, so that a pooled copy plays again when reused.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// Plays an effect's skeleton whenever the effect shows.
class FxAnim : public engine::Component {
public:
    static constexpr const char* kAnimation = "play";
    // Gives the object the skeleton of that name, drawn in that sorting order, and its player.
    static FxAnim* Add(engine::GameObject& g, const std::string& skeleton, int order, bool loop = false);
    // Registers the skeleton template of a look (the board scene's boot).
    static void RegisterLook(const std::string& skeleton);

    // Plays the animation from its start.
    void Replay();

    engine::Ref<engine::SkeletonAnimation> skeleton;
    bool loop = false;

protected:
    void OnEnable() override { Replay(); }
};

} // namespace game
