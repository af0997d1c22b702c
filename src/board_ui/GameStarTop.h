#pragma once
// The star bar at the top of the board screen: a fill that shows the score against the level's third
// threshold (a full bar) and three markers at the thresholds; the stars reached are counted into the
// level's counters with a sound each.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

class GameStarTop : public engine::Component {
public:
    // Places the markers; once per level, before the first redraw.
    void Init();
    // The threshold score of marker i (-1: the last star reached): 1, then the level's second and third.
    int GetNextScore(int i) const;
    void RefreshFill();
    void StarsAnim(int i);
    // The score of a full bar: the level's third threshold, read as 1 when it is 0 or less.
    static int FullScore();

    // The bar under parent: a fill over its back and the three markers.
    static GameStarTop* Build(engine::GameObject* parent, engine::Vec2 position);
    static constexpr float kBarWidth = 500;

    // Set in the scene.
    engine::Ref<engine::Image> fill;
    std::vector<engine::Ref<engine::RectTransform>> starObj_hui;
    // State.
    int index = -1;               // the last star reached, from 0
    std::vector<float> targetF;   // each marker's threshold as a fraction of a full bar
};

} // namespace game
