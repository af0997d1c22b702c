// Pointer events of the UI: the topmost raycast target takes the press, a click needs the release over
// the pressed object, and board input can tell a press that began over UI.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/Input.h"
#include "platform/ui/Mask.h"
#include "support/GameHarness.h"
#include "platform/ui/UiTestKit.h"

using namespace engine;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeFull;
using uitest::Recorder;

namespace {
// Stands in for the board: notes, on each press, whether the UI claimed it.
class BoardProbe : public Component {
public:
    // One entry per frame in which a press arrives, in order, so a test can compare the whole list
    // with the presses it made.
    std::vector<bool> pressesOverUI;

protected:
    void Update() override {
        // Asked in the same frame as the press, because the answer only holds while the pointer is
        // down; after the release it is false again.
        if (Input::PointerDown()) pressesOverUI.push_back(EventSystem::PointerOverUI());
    }
};

struct Counts {
    int clicks = 0, presses = 0, releases = 0;
};

// The listeners keep a reference to the counts, so the Counts object must outlive every event the
// button can still get. Declare it before the button and reset it by assignment, never by
// replacing the object.
Button* MakeButton(GameObject* parent, const std::string& name, Vec2 pos, Counts& counts) {
    auto* b = MakeBox(parent, name, pos, {200, 100})->AddComponent<Button>();
    b->onClick.Add([&counts] { counts.clicks++; });
    b->onPress.Add([&counts] { counts.presses++; });
    b->onRelease.Add([&counts] { counts.releases++; });
    return b;
}

class UiEventTest : public ::testing::Test {
protected:
    // The log is static and shared by all Recorder components, so entries of an earlier test would
    // otherwise show up in this one.
    void SetUp() override { Recorder::log.clear(); }
    // Each of these helpers runs one frame after feeding the pointer, so the handlers have been
    // called by the time it returns, and successive moves are seen one by one.
    void Press(Vec2 p) {
        game.runner().PointerDown(p);
        game.RunFrames(1);
    }
    void Move(Vec2 p) {
        game.runner().PointerMove(p);
        game.RunFrames(1);
    }
    void Release(Vec2 p) {
        game.runner().PointerUp(p);
        game.RunFrames(1);
    }
    testsupport::GameHarness game;
    // The default 720 x 1280 window at scale 1: canvas centre is window pixel (360, 640).
    const Vec2 centre{360, 640};
};
} // namespace

TEST_F(UiEventTest, APanelOverAButtonTakesThePressAndTheBoardIsTold) {
    auto* canvas = MakeCanvas("ui");
    Counts counts;
    MakeButton(canvas, "play", {0, 0}, counts);
    // Created after the button under the same canvas, so it lies on top of it and covers the whole
    // window.
    auto* panel = MakeFull(canvas, "panel");
    panel->AddComponent<Recorder>();
    auto* probe = GameObject::Create("board")->AddComponent<BoardProbe>();
    game.RunFrames(1);

    game.runner().Tap(centre);
    game.RunFrames(3);
    EXPECT_EQ(Recorder::log, (std::vector<std::string>{"panel:down", "panel:up", "panel:click"}));
    EXPECT_EQ(counts.presses, 0);
    EXPECT_EQ(counts.clicks, 0);

    // Without the panel the button is on top; a press outside every element is not over UI.
    panel->SetActive(false);
    // The same point as before now reaches the button, which spans pixels 260 to 460 across and
    // 590 to 690 down.
    game.runner().Tap(centre);
    game.RunFrames(3);
    // The canvas object has no image of its own, so the corner of the window hits nothing even
    // though a canvas covers it.
    game.runner().Tap({20, 20});
    game.RunFrames(3);
    EXPECT_EQ(counts.presses, 1);
    EXPECT_EQ(counts.clicks, 1);
    // One entry per tap: on the panel, on the button, in the empty corner. The first is true
    // although the button never heard of that press.
    EXPECT_EQ(probe->pressesOverUI, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(EventSystem::PointerOverUI());  // nothing pressed now
}

TEST_F(UiEventTest, AClickNeedsTheReleaseOverThePressedButton) {
    auto* canvas = MakeCanvas("ui");
    Counts a, b;
    MakeButton(canvas, "a", {0, 200}, a);
    MakeButton(canvas, "b", {0, -200}, b);
    // Anchored positions count y upwards from the centre while window pixels count downwards: a at
    // y 200 is centred on pixel 640 - 200 = 440, b at y -200 on 840. The empty point lies left of
    // both, which begin at x 260.
    const Vec2 overA{360, 440}, overB{360, 840}, empty{40, 640};
    game.RunFrames(1);

    struct Case {
        const char* what;
        std::vector<Vec2> moves;
        Vec2 release;
        int clicksA, clicksB;
    };
    // Only the place of the release decides the click. The path in between does not matter, so
    // leaving a, crossing b and coming back still clicks a, while a release over b clicks neither.
    const Case cases[] = {
        {"released on it", {}, overA, 1, 0},
        {"moved within it", {{400, 450}, {320, 430}}, {330, 445}, 1, 0},
        {"moved off and released outside", {empty}, empty, 0, 0},
        {"released over another button", {overB}, overB, 0, 0},
        {"moved off and back", {empty, overB}, overA, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigning fresh values keeps the same two objects, which the button listeners still
        // refer to.
        a = {};
        b = {};
        Press(overA);
        for (Vec2 m : c.moves) Move(m);
        EXPECT_EQ(a.clicks, 0) << "no click before the release";
        Release(c.release);
        EXPECT_EQ(a.clicks, c.clicksA);
        EXPECT_EQ(b.clicks, c.clicksB);
        EXPECT_EQ(a.presses, 1);
        EXPECT_EQ(a.releases, 1) << "the pressed button always hears the release";
        EXPECT_EQ(b.presses, 0);
    }
}

namespace {
// The setup is a plain function pointer, so the lambdas in the table cannot capture anything; they
// work on the two objects passed in or look others up by path.
struct TopmostCase {
    const char* what;
    void (*setup)(GameObject* front, GameObject* frontCanvas);
    const char* expected;  // name of the object hit at the centre, "" = nothing
};
// GoogleTest finds this by argument-dependent lookup and prints the case description instead of
// the raw bytes of the struct.
void PrintTo(const TopmostCase& c, std::ostream* os) { *os << c.what; }
const TopmostCase kTopmostCases[] = {
    {"the later sibling is on top", [](GameObject*, GameObject*) {}, "front"},
    {"not a raycast target", [](GameObject* f, GameObject*) { f->GetComponent<Image>()->SetRaycastTarget(false); }, "back"},
    {"image disabled", [](GameObject* f, GameObject*) { f->GetComponent<Image>()->SetEnabled(false); }, "back"},
    {"object inactive", [](GameObject* f, GameObject*) { f->SetActive(false); }, "back"},
    {"group lets raycasts through",
     [](GameObject* f, GameObject*) { f->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "back"},
    {"transparent still blocks", [](GameObject* f, GameObject*) { f->GetComponent<Image>()->SetAlpha(0); }, "front"},
    {"front's canvas moved first among the roots", [](GameObject*, GameObject* c) { c->SetAsFirstSibling(); }, "back"},
    {"front's canvas sorts below", [](GameObject*, GameObject* c) { c->GetComponent<Canvas>()->SetSortingOrder(-1); }, "back"},
    {"front outside its mask",
     [](GameObject* f, GameObject* c) {
         // The mask covers only the front's right part, away from the centre.
         auto* mask = MakeBox(c, "mask", {200, 0}, {100, 100});
         // The mask spans x 510 to 610 in pixels. The widened front spans 60 to 660 and keeps its
         // world place when reparented, so its rectangle still contains the centre and only the
         // clipping by the mask can rule it out.
         mask->AddComponent<Mask>();
         f->GetComponent<RectTransform>()->SetSizeDelta({600, 200});
         f->SetParent(mask, true);
     },
     "back"},
    {"front's canvas disabled", [](GameObject*, GameObject* c) { c->GetComponent<Canvas>()->SetEnabled(false); }, "back"},
    {"nothing but the back disabled too",
     [](GameObject* f, GameObject*) {
         f->SetActive(false);
         // The setup receives only the front objects, so the back box is reached by its path. With
         // both inactive the raycast has to return null.
         World::Find("back canvas/back")->SetActive(false);
     },
     ""},
};
// Deriving from the fixture as well as the parameter interface gives the parameterized test the
// harness and the centre point.
class UiTopmostTest : public UiEventTest, public ::testing::WithParamInterface<TopmostCase> {};
} // namespace

TEST_P(UiTopmostTest, TheTopmostTargetFollowsDrawingOrderAndTheRaycastRules) {
    auto* backCanvas = MakeCanvas("back canvas", 0);
    MakeBox(backCanvas, "back", {0, 0}, {300, 300});
    auto* frontCanvas = MakeCanvas("front canvas", 0);  // same order: hierarchy order decides
    auto* front = MakeBox(frontCanvas, "front", {0, 0}, {200, 200});
    // A later sibling than front, but it spans x 60 to 160 and misses the centre: being last in
    // order must not be enough to be hit.
    MakeBox(frontCanvas, "beside", {-250, 0}, {100, 100});
    GetParam().setup(front, frontCanvas);
    // No frame is run after the setup, so the raycast has to reflect the changes at once.
    Graphic* hit = EventSystem::Raycast(centre);
    EXPECT_EQ(hit ? hit->gameObject().name() : "", GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, UiTopmostTest, ::testing::ValuesIn(kTopmostCases));

TEST_F(UiEventTest, ANonInteractableButtonSwallowsThePressWithoutReacting) {
    auto* canvas = MakeCanvas("ui");
    Counts counts;
    auto* button = MakeButton(canvas, "b", {0, 0}, counts);
    auto* probe = GameObject::Create("board")->AddComponent<BoardProbe>();
    button->SetInteractable(false);
    game.runner().Tap(centre);
    game.RunFrames(3);
    // Switched back on so that in the second round the group alone makes the button
    // non-interactable. The group still blocks raycasts, hence the second true in the probe.
    button->SetInteractable(true);
    button->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    game.runner().Tap(centre);
    game.RunFrames(3);
    // The counters only ever go up, so a sum of zero means that each of them is zero.
    EXPECT_EQ(counts.clicks + counts.presses + counts.releases, 0);
    EXPECT_EQ(probe->pressesOverUI, (std::vector<bool>{true, true}));
}

TEST_F(UiEventTest, HandlersAreFoundUpTheHierarchyAndAThrowingOneDoesNotStopTheFrame) {
    auto* canvas = MakeCanvas("ui");
    auto* row = MakeBox(canvas, "row", {0, 0}, {400, 100});
    row->AddComponent<Recorder>();
    auto* icon = MakeBox(row, "icon", {0, 0}, {50, 50});  // no handler of its own
    Counts counts;
    auto* button = icon->AddComponent<Button>();
    // Added before the counting listener, so the click count of 1 shows that the listeners after a
    // throwing one still run.
    button->onClick.Add([] { throw std::runtime_error("handler failed"); });
    // Announced before the tap, since the error is raised while the frames below run.
    game.ExpectError("ui event handler: handler failed");
    button->onClick.Add([&counts] { counts.clicks++; });
    game.runner().Tap(centre);
    game.RunFrames(3);
    EXPECT_EQ(counts.clicks, 1) << "the nearest handler is the icon's button";
    EXPECT_TRUE(Recorder::log.empty()) << "the row above it is not told";

    // Removes only the button component. The icon keeps its image and still takes the raycast, but
    // the search for a handler now goes on to the row.
    GameObject::Destroy(button);
    game.RunFrames(1);
    game.runner().Tap(centre);
    game.RunFrames(3);
    EXPECT_EQ(Recorder::log, (std::vector<std::string>{"row:down", "row:up", "row:click"}));
}

TEST_F(UiEventTest, ADestroyedPressTargetIsSkippedAndTheResetLeavesNothing) {
    auto* canvas = MakeCanvas("ui");
    auto* box = MakeBox(canvas, "box", {0, 0}, {200, 200});
    box->AddComponent<Recorder>();
    Press(centre);
    // Destroyed between press and release, with a frame in between: the release must neither reach
    // the old target nor produce a click.
    GameObject::Destroy(box);
    game.RunFrames(1);
    Release(centre);
    EXPECT_EQ(Recorder::log, (std::vector<std::string>{"box:down"}));

    Press(centre);
    // The reset comes while the pointer is still held, so the press state has to go along with the
    // canvases.
    Engine::Reset();
    EXPECT_FALSE(EventSystem::PointerOverUI());
    EXPECT_FALSE(Canvas::AnyEnabled());
    EXPECT_EQ(EventSystem::Raycast(centre), nullptr);
    game.RunFrames(2);  // the hook may stay; with no canvas it does nothing
}
