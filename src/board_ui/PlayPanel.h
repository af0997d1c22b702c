#pragma once
// The level start panel: the selected level's number, three pre-level booster slots and the crown
// streak or the level's stars. Play spends a life and starts the level with the boosters switched on;
// the advert button starts it for a watched video, without a life and with a colour bomb more. Opened
// on the map for a tapped level and on the board after a win, an offer or an unlock.
#include <vector>

#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class HandBtClickGuide;
class PlayPropsItem;
class VictoryGift;

class PlayPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "PlayPanel";
    // The live start panel (a loss panel is one too); the advert's grant finds it here.
    static inline engine::Ref<PlayPanel> instance;
    static constexpr int kAdLevel = 3;        // the advert start shows above this level
    static constexpr float kAdContentY = 79;  // where the content sits while the advert button shows

    void Show(const UIArgs& objs) override;
    void ResetUI() override;
    void Close() override;

    void ClickPlay();
    void ClickPlay_Ads();
    void EnterGame();
    void AdEnterGame();
    void ClickBack();
    void CloseMask();
    // The crown streak while its event runs (pass level above 20), else the stars.
    void CheckVictory();

    static void BuildTemplate(engine::GameObject& root);

    int selectLevel = 0;
    std::vector<engine::Ref<PlayPropsItem>> playPropsItems;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> adBt;
    engine::Ref<engine::RectTransform> panelRect;
    engine::Ref<HandBtClickGuide> handGuide;
    engine::Ref<engine::GameObject> maskObj;           // the boosters' introduction overlay
    engine::Ref<engine::GameObject> RemarkSelectSkill;  // "choose your boosters"
    std::vector<engine::Ref<engine::SkeletonGraphic>> stars;
    engine::Ref<engine::GameObject> loseimg;  // optional
    engine::Ref<engine::GameObject> VictoryGiftobj;

protected:
    // The content both start and loss panels show: title, stars or crowns, the booster slots, the
    // advert button and the boosters' introduction; answers the content's object.
    static engine::GameObject* BuildContent(engine::GameObject& root, PlayPanel& panel);
    // The boosters' introduction over the whole panel: built last, so that it covers the rest.
    static void BuildMask(engine::GameObject& root, PlayPanel& panel);
    // What the board-scene panels refuse: the back key would strand a finished level.
    virtual bool BackKeyCloses() const;

private:
    void AdvertLayout(bool advert);
    // The chosen boosters leave the stock for the level.
    void TakeChosenBoosters();
};

} // namespace game
