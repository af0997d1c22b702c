#pragma once
// The tutorial of a level: numbered steps read from the level's tutorial file darken the board, light
// the cells, the target display or a booster button a step is about, show a translated text on a
// panel and point a hand at what to do. The object wakes 1.4 s into the level (GameUI::GuideIE); with
// no tutorial for the level it goes at once and the crown streak's specials begin, as they do when the
// last step is done. While a step is active the board answers only the guided cells, hints and the
// pause menu stay off, and the level flow and the booster buttons advance the steps.
//
// The file: one JSON object whose property names are the key table's OutKey cells of its rows
// "Guide_1" (the number of steps), "Guide_3" (the steps, under "Step1", "Step2", ...) and, in each
// step, "Guide_4" (its type), "Guide_5" (a note), "Guide_6" (the text's key in the language table),
// "Guide_7" and "Guide_8" (the panel's place) and "Guide_9" (the cell grid, top row first, cells
// "0", "1" or "2"), with an optional literal "Time" (seconds before the step shows).
//
// The mask has two parts: the board's own mask sprite over the board (the lit cells are raised above
// it), and a dark frame on a canvas of its own over the display around the board's rectangle, below
// the lifted target icon and booster buttons. The hand, the text panel and the buttons stand on the
// tutorial's top canvas.
#include <string>

#include "play/board/BoardGrid.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/io/Json.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class GameUI;
class GuideHandPoint;
class Obj;

class GuideUI : public engine::Component {
public:
    static constexpr int kMaskOrder = 5;   // the display's mask: above the display, below lifted icons (10)
    static constexpr int kTopOrder = 40;   // the hand, the text and the buttons: above the lifted buttons

    // The level's (reset where a level starts).
    static inline engine::Ref<GuideUI> instance;
    static inline bool isGuideIng = false;  // a tutorial step is active
    static inline bool click11 = false;     // a type "11" step waits for a press anywhere
    static inline int stepNumber = 0;       // the next step to load (k + 1 while step k shows)
    static inline std::string GuideType = "";
    static inline BoardGrid<std::string> GuideObj;  // the step's cells [row, col], row 0 at the bottom (empty: none)
    static inline int propsIndex = -1;      // the booster of a booster step (0 to 3), else -1

    // Advances the tutorial (the level flow, the booster buttons); nothing unless a step is active.
    static void ClickNextStep();
    // Hides the hand and advances 1.2 s later.
    static void Wait();
    // Lowers every highlight and hides the mask, the hand, the text panel and the skip button.
    static void ClearGridHightLayer();

    // The next button: one advance 0.3 s after the last press.
    void ClickNextStepIE();
    void Skip();
    // Lights the step's cells again; with click = 1 the hand taps on its "1" cells.
    void HightLayerShow(int click);

    // The tutorial of the board scene on its own canvases, asleep until GameUI::GuideIE wakes it.
    static GuideUI* Build(GameUI& gui);

    // ---- the step
    int GuideCount = 0;
    std::string PanelText = "";
    int PanelPosX = 0, PanelPosY = 0;
    engine::Ref<Obj> game1, game2;  // the pieces of a guided swap or tap
    engine::Json guideJsonData;

    // ---- set in the scene
    engine::Ref<engine::GameObject> maskPanel;  // the display's dark frame
    std::vector<engine::Ref<engine::RectTransform>> maskParts;  // above, below, left and right of the board
    engine::Ref<engine::GameObject> guiWarnPanel;
    engine::Ref<engine::Text> guiWarnText;
    engine::Ref<engine::GameObject> guiWarnBt, guiSkipBt;
    engine::Ref<engine::LegacyAnimation> handPointAnim;
    engine::Ref<GuideHandPoint> hand;
    engine::Ref<engine::GameObject> fishui_hand;
    engine::Ref<engine::GameObject> readtGoAnim;  // the level's start animation (none on this board)
    engine::RoutineHandle nextCor;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void NextData();
    void NextS();
    void Next();
    void HandClickAnim(engine::Vec3 world);
    void HandClickAt(engine::Vec3 canvasPoint);
    void Close();
    engine::Routine IENExts(float time);
    engine::Routine WaitIE();
    engine::Routine NextStepIE();
    void ClearOwnHighlights();
    void ShowMask();
    void LightCells(bool withCells);
    // A board world point on the top canvas.
    static engine::Vec3 BoardToTop(engine::Vec3 world);
    // The step's property by its key-table row; throws when missing.
    static std::string Key(const char* row);
    // Ends the tutorial before it began: the crown specials follow and the object goes.
    void NoTutorial();
    bool closed_ = false;
};

} // namespace game
