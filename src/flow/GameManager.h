#pragma once
// The level controller of the board scene. For now it holds what the shell reads of it: the end state of
// the last level; the level flow fills in the rest.
#include "flow/GameEndState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;
    static inline GameEndState gameEndState = GameEndState::No;

protected:
    void Awake() override { instance = this; }
};

} // namespace game
