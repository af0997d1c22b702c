#pragma once
// The start scene's controller: plays the music and, when the start animation ends, routes the very
// first launch to the board and every later one to the map.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class velmorastartselect : public engine::Component {
public:
    static inline engine::Ref<velmorastartselect> acandy;
    static constexpr const char* kFirstLaunchKey = "Velmorafirst";

    void goVelmorastart();

protected:
    void Start() override;
};

// Receives the start animation's events.
class AnimEvents : public engine::Component {
public:
    void candystart();

protected:
    void Awake() override;
};

// The start button: the board on the first tap of each day, the map on later taps.
class home : public engine::Component {
public:
    void click();
};

} // namespace game
