#pragma once
// The first level map: a tall vertical scroll of level buttons on a winding path. At the bottom a
// first map holds levels 1 to 7; above it stands an endless column of equal panels, of which only a
// ring of four exists: as the player scrolls, the ring's panels are moved up or down and renumbered.
// Levels below the current one show their stars, a balloon stands on the current one, the levels above
// are locked; after a won level the balloon walks from the level below to the new current one.
#include <vector>

#include "meta/LevelMap.h"
#include "meta/LevelMapButton.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace game {

class LevelMapManager : public engine::Component {
public:
    static inline engine::Ref<LevelMapManager> instance;

    // The heights of a ring panel and of the first map as the panels are placed, and as the scroll to
    // a level counts them (the two differ slightly; the map keeps both).
    static constexpr float kPanelHeight = 3967, kFirstHeight = 1884;
    static constexpr float kScrollPanelHeight = 3969, kScrollFirstHeight = 1889;
    static constexpr int kRing = 4;
    // Levels scrollable above the current one.
    static constexpr int kLevelsAhead = 200;

    // A tap on a level's button: an unlocked level is selected and its start panel opens.
    void ClickLevel(int num);
    // Bound to the scroll view's change: lays the ring out again when the panel at the bottom of the
    // view changed, renumbering the panels that enter the view (all four for RefreshMapPosAll).
    void RefreshMapPos();
    void RefreshMapPosAll();
    // Scrolls the map so that a level's button comes into view.
    void MoveLevelBtPos(int level, bool click);
    // The current level's button and the one below it, registered as the maps number their buttons.
    void SetPassBt(LevelMapButton* b);
    void SetLastPassBt(LevelMapButton* b);

    // The 1-based number of the ring panel that holds a level (1 for the levels of the first map).
    int PanelCount(int level) const;

    // Builds the map into parent, a view of `viewSize` at its centre; the manager on the view.
    static LevelMapManager* Build(engine::GameObject* parent, engine::Vec2 viewSize);

    // Set in the scene.
    std::vector<engine::Ref<LevelMap>> levelMaps;      // the first map, then the ring panels in ring order
    std::vector<engine::Ref<LevelMap>> levelMapRects;  // the ring
    engine::SpriteRef blueBt, redBt, huiBt;            // a passed, the current and a locked level
    engine::Ref<engine::RectTransform> rect;           // the scrolled content
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> mapCanvas;      // the visible area
    engine::Ref<engine::GameObject> balloon, mapPassBtWarnImg;
    // State.
    engine::Ref<LevelMapButton> mapPassButton, mapLastPassButton;
    std::vector<int> vs;
    int totalGapPanelCount = 0;
    float totalPanelHight = 0;
    int currentMapValue = -1;
    engine::Vec2 rectVec2;
    // Where the two registered buttons stand in the scrolled content (the balloon's space: it scrolls
    // with the buttons).
    engine::Vec2 mapPassButtonPos, mapLastPassButtonPos;
    int passLevel = 1;
    bool isSetPassData = false, isSetLastPassData = false, isInitBalloon = false, isWin = false;

protected:
    void Awake() override;
    void Start() override;

private:
    // The ring panel that holds a level of 8 or more: its 0-based panel number and the button's index
    // on it; false when no ring panel has buttons.
    bool Locate(int level, int& panel, int& index) const;
    void Relayout(bool all);
    engine::Vec2 InContent(LevelMapButton* b) const;
    void PlaceBalloon();
    engine::Routine IEBalloon();
    void InitBalloonMove();
};

} // namespace game
