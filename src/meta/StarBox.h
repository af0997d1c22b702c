#pragma once
// The star chest on the map: the stars collected out of 20 (three per won level), and from 20 on the
// open button. A tap anywhere on it opens its panel, which tells how far the chest is or opens it.
#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class StarBox : public engine::Component {
public:
    // The widget on the map, which the star chest's panel redraws when it closes.
    static inline engine::Ref<StarBox> instance;
    static inline int openStarCount = 20;

    void Refresh();
    void ClickStarReward();
    // Lifts the widget above the map's guide mask, and back (nothing calls SetLight).
    void SetLight();
    void CloseLight();

    // The widget on its place of the map.
    static StarBox* Build(engine::GameObject& place);

    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> fillObj, openBt;
    engine::Ref<engine::Image> fillImg;
    engine::Ref<engine::Canvas> canvas;
    bool Guide = false;

protected:
    void Awake() override { instance = this; }
    void Start() override;
};

} // namespace game
