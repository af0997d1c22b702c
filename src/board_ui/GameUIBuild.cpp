// The board display's objects, built in code on the board scene's canvas: the top bar (level, moves
// or clock, targets, star bar, pause button, bonus coin counter), the mascot and the skip button below
// the board, the praise, the win display and the pause menu. Only buttons take the pointer.
#include "board_ui/GameStarTop.h"
#include "board_ui/GameUI.h"
#include "board_ui/GuideUI.h"
#include "board_ui/PraiseClips.h"
#include "board_ui/TargetItem.h"
#include "shell/AnimSkeleton.h"
#include "shell/UiBuild.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

const Color kBar(0.22f, 0.1f, 0.32f, 0.85f);
const Color kBox(0.36f, 0.18f, 0.5f, 1);
const Color kLabel(1.0f, 0.86f, 0.55f, 1);
const Color kOff(0.85f, 0.1f, 0.12f, 0.9f);  // the stroke over a switch that is off

// An image that lets the pointer through.
engine::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec2 at,
                       Color color = Color::White()) {
    engine::Image* img = ui::MakeImage(parent, name, sprite, size, at, color);
    img->SetRaycastTarget(false);
    return img;
}

// A rect pinned to the top (edge 1) or the bottom (edge 0) of its parent, centred across.
GameObject* Edge(GameObject* parent, const std::string& name, Vec2 size, float edge) {
    GameObject* g = ui::MakeRect(parent, name, size);
    auto& rect = engine::RectTransform::Ensure(*g);
    rect.SetAnchors({0.5f, edge}, {0.5f, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetAnchoredPosition({0, 0});
    return g;
}

// A box with a label above its value: the move counter and the clock.
engine::Text* CounterBox(GameObject* parent, const std::string& name, const std::string& label,
                         const std::string& value, int valueSize, GameObject*& box) {
    box = ui::MakeRect(parent, name, {170, 150}, {-250, 10});
    Picture(box, "bg", "", {170, 150}, {}, kBox);
    ui::MakeText(box, "label", label, {170, 40}, {0, 45}, 26, kLabel);
    return ui::MakeText(box, "value", value, {170, 80}, {0, -15}, valueSize);
}

template <class F>
void OnClick(engine::Button* button, engine::Ref<GameUI> ui, F call) {
    button->AddListener([ui, call] {
        if (ui) call(*ui);
    });
}

} // namespace

void GameUI::Build(GameObject& canvas) {
    // Wakes when the build is done, with its objects in place.
    canvas.SetActive(false);
    auto* gui = canvas.AddComponent<GameUI>();
    const engine::Ref<GameUI> ref = gui;

    // Top bar.
    GameObject* top = Edge(&canvas, "toptrs", {720, 330}, 1);
    gui->toptrs = &engine::RectTransform::Ensure(*top);
    Picture(top, "bg", "", {700, 310}, {0, 5}, kBar);
    gui->levelText = ui::MakeText(top, "levelText", "", {200, 50}, {-250, 115}, 34);
    GameObject* box = nullptr;
    gui->stepText = CounterBox(top, "BaseMoveObj", "Moves", "", 60, box);
    gui->BaseMoveObj = box;
    gui->timetext = CounterBox(top, "bosstimeobj", "Time", "", kClockFontSize, box);
    gui->bosstimeobj = box;
    box->SetActive(false);

    gui->targetItemTemplate = TargetItem::Build(top, "targetItemTemplate", {60, 25});
    GameObject* list = ui::MakeRect(top, "NewTargetListObj", {460, 140}, {80, 25});
    gui->NewTargetListObj = list;
    for (int i = 0; i < kTargetIcons; ++i)
        gui->newtargetObjList.push_back(TargetItem::Build(list, "target" + std::to_string(i), {-184.0f + 92.0f * float(i), 0}));

    GameObject* win = ui::MakeRect(top, "NewTargetWin", {260, 110}, {80, 25});
    gui->NewTargetWin = win;
    gui->NewTargetWinGB = &Picture(win, "NewTargetWinGB", "reward_coin", {80, 80}, {-60, 0})->gameObject();
    gui->NewTargetWinText = ui::MakeText(win, "NewTargetWinText", std::to_string(gui->NewTargetWinNumber), {140, 80}, {50, 0}, 56);
    win->SetActive(false);

    gui->gameStarTop = GameStarTop::Build(top, {30, -120});
    OnClick(ui::MakeButton(top, "pause", "II", {80, 80}, {295, 110}), ref, [](GameUI& u) { u.ClickPaused(); });

    // Below the board: the mascot and the skip button of the bonus.
    GameObject* bottom = Edge(&canvas, "bottom", {720, 240}, 0);
    GameObject* mascot = ui::MakeRect(bottom, "animaiconGame", {200, 200}, {-240, 0});
    gui->animaiconGame = mascot;
    gui->animaiconAnim = AnimSkeleton::AddToObject_UI(*mascot, "dog");
    BuildBoosterBar(*bottom, canvas);
    BuildStartSpecials(*bottom, *gui);
    engine::Button* skip = ui::MakeButton(bottom, "skipAnim", "Skip", {200, 90}, {220, 45});
    // It hangs from its position: moved at the bonus to half a unit under the bottom row's centre, it
    // shows below the board's frame and covers no cell.
    engine::RectTransform::Ensure(skip->gameObject()).SetPivot({0.5f, 1});
    OnClick(skip, ref, [](GameUI& u) { u.ClickSkip(); });
    gui->skipAnim = skip->gameObject().AddComponent<engine::LegacyAnimation>();
    skip->gameObject().SetActive(false);

    // Over the board: praise and the win display.
    gui->animation_Good = PraiseClips::Build(&canvas, {0, 180})->clips;
    BuildAdvertBubble(canvas, *gui);
    gui->gameUIAnim = canvas.AddComponent<engine::LegacyAnimation>();
    gui->gameUIAnim->SetClips("gameui");
    gui->gameUIAnim->SetPlayAutomatically(false);
    // The win display, back to front over the board's upper half: confetti, the ribbon, its title.
    gui->winlaba = &Picture(&canvas, "winlaba", "win_laba", {640, 277}, {0, 120})->gameObject();
    gui->winlaba->SetActive(false);
    gui->winlogo = &Picture(&canvas, "winlogo", "win_logo", {600, 160}, {0, 120})->gameObject();
    gui->winlogo->SetActive(false);
    GameObject* winShow = ui::MakeRect(&canvas, "winAnim", {600, 160}, {0, 120});
    gui->winAnim = winShow->AddComponent<engine::LegacyAnimation>();
    ui::MakeText(winShow, "title", "Level complete!", {440, 90}, {0, 6}, 54, Color::White());
    winShow->SetActive(false);

    // The pause menu, over everything: the music and effects switches with their "off" marks, resume,
    // exit, and the two developer buttons (shown in developer mode only).
    GameObject* menu = ui::MakeRect(&canvas, "pausedMenu", {480, 600});
    Picture(menu, "frame", "panel", {480, 600}, {});
    ui::MakeText(menu, "title", "Paused", {400, 80}, {0, 220}, 52, ui::kPanelInk);
    engine::Button* music = ui::MakeButton(menu, "Music", "Music", {190, 90}, {-105, 105});
    OnClick(music, ref, [](GameUI& u) { u.ClickE(); });
    gui->pausedERed = &Picture(&music->gameObject(), "pausedERed", "", {170, 12}, {}, kOff)->gameObject();
    engine::Button* sound = ui::MakeButton(menu, "Sound", "Sound", {190, 90}, {105, 105});
    OnClick(sound, ref, [](GameUI& u) { u.ClickS(); });
    gui->pausedSRed = &Picture(&sound->gameObject(), "pausedSRed", "", {170, 12}, {}, kOff)->gameObject();
    OnClick(ui::MakeButton(menu, "Resume", "Resume", {260, 96}, {0, -10}), ref, [](GameUI& u) { u.ClickPaused(); });
    OnClick(ui::MakeButton(menu, "Exit", "Exit", {260, 96}, {0, -130}), ref, [](GameUI& u) { u.ClickBack(); });
    engine::Button* dev1 = ui::MakeButton(menu, "debug1", "Dev on", {190, 70}, {-105, -240});
    OnClick(dev1, ref, [](GameUI& u) { u.clickdebugshow1(); });
    gui->debug1 = &dev1->gameObject();
    engine::Button* dev2 = ui::MakeButton(menu, "debug2", "Dev off", {190, 70}, {105, -240});
    OnClick(dev2, ref, [](GameUI& u) { u.clikdebugide1(); });
    gui->debug2 = &dev2->gameObject();
    gui->pausedAnim = menu->AddComponent<engine::Animator>();
    menu->SetActive(false);

    GuideUI::Build(*gui);
    canvas.SetActive(true);
}

} // namespace game
