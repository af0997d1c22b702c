// Panels on the four layers of the UI root: opening, reuse, closing, lookup and the back key.
#include "shell/ShellFixture.h"

#include "board_ui/GameUI.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "shell/LoadingObj.h"
#include "shell/Transition.h"

using namespace game;
using shelltest::ProbePanel;

namespace {
class PanelFrameworkTest : public shelltest::ShellTest {
protected:
    // Enter loads the scene directly and not through Transition::LoadLevel, so the current scene
    // type is set by hand to match it.
    void SetUp() override {
        ShellTest::SetUp();
        Enter("velmoraditu");
        Transition::currentSceneType = SceneType::velmoraditu;
    }
    // Accepts null as "not visible", and looks at the whole hierarchy, so a panel under a hidden
    // parent doesn't count.
    bool Visible(MyUIBase* p) { return p && p->gameObject().activeInHierarchy(); }
};
} // namespace

TEST_F(PanelFrameworkTest, ReopeningAnOpenPanelReturnsItUnchanged) {
    for (const char* name : {"NorPanel", "MultiPanel"}) {
        ProbePanel* first = Open(name);
        ASSERT_NE(first, nullptr) << name;
        EXPECT_EQ(first->gameObject().name(), name);
        game.RunFor(0.5f);
        ProbePanel* again = Open(name);
        EXPECT_EQ(again, first) << name;
        // Open runs once for an instance and Show can run again, so the two counters tell a second
        // creation from a second show.
        EXPECT_EQ(first->opens, 1);
        EXPECT_EQ(first->shows, 1);  // the second show was ignored
    }
}

TEST_F(PanelFrameworkTest, MenuLayerClosesTheLastMenuPanelFirst) {
    ProbePanel* menu = Open("MenuPanel");
    game.RunFor(0.5f);
    ProbePanel* other = Open("MenuPanel2");
    game.RunFor(0.5f);
    // Opening the second menu panel closes the first without any call to Close from the test.
    EXPECT_FALSE(Visible(menu));
    EXPECT_TRUE(Visible(other));

    // Reopening the open menu panel closes it, and the show that follows is ignored.
    Open("MenuPanel2");
    game.RunFor(0.5f);
    EXPECT_FALSE(Visible(other));
    EXPECT_FALSE(other->isOpenIng);
}

TEST_F(PanelFrameworkTest, OpeningDuringItsOwnCloseLeavesItHidden) {
    ProbePanel* p = Open("NorPanel");
    game.RunFor(0.5f);
    p->Close();
    // Three frames put the test in the middle of the closing, which takes longer than that. The
    // open hands back the same panel but doesn't stop the close, which still ends with one
    // LastClose.
    game.RunFrames(3);
    EXPECT_EQ(Open("NorPanel"), p);
    game.RunFor(0.5f);
    EXPECT_FALSE(Visible(p));
    EXPECT_EQ(p->lastCloses, 1);
    // A later open shows it again.
    Open("NorPanel");
    // No frame runs after the open, so the panel must be active as soon as OpenUI returns.
    EXPECT_TRUE(Visible(p));
}

TEST_F(PanelFrameworkTest, SeveralInstancesOnTheMulLayerAndReuseOfHiddenOnes) {
    ProbePanel* a = Open("MulPanel");
    ProbePanel* b = Open("MulPanel");
    // This layer makes a second instance while the first is open, and both carry the template's
    // name, so a name alone doesn't identify a panel here.
    ASSERT_NE(a, b);
    EXPECT_EQ(a->gameObject().name(), b->gameObject().name());
    EXPECT_EQ(MyUiManager::_3()["MulPanel"].size(), 2u);
    a->Close();
    game.RunFor(0.5f);
    // Only the first was closed, so the open must pick that hidden instance, and the number of
    // stored ones stays at two.
    EXPECT_EQ(Open("MulPanel"), a);
    EXPECT_EQ(MyUiManager::_3()["MulPanel"].size(), 2u);
}

TEST_F(PanelFrameworkTest, GetUIFindsOnlyPooledStoredPanels) {
    EXPECT_EQ(MyUiManager::GetUI("NorPanel"), nullptr);  // never opened
    Open("MulPanel");
    EXPECT_EQ(MyUiManager::GetUI("MulPanel"), nullptr);  // never pooled
    ProbePanel* p = Open("NorPanel");
    // CloseUI hides the panel at once, so no time passes before the check, unlike after Close.
    MyUiManager::CloseUI("NorPanel");
    EXPECT_FALSE(Visible(p));
    EXPECT_EQ(MyUiManager::GetUI("NorPanel"), p);  // hidden, still stored
    // Des takes the panel out of the store within the call; the frame after it lets the object
    // itself go.
    p->Des();
    EXPECT_EQ(MyUiManager::GetUI("NorPanel"), nullptr);
    game.RunFrames(1);
    ProbePanel* fresh = Open("NorPanel");
    EXPECT_NE(fresh, nullptr);
    // The counter and not the address shows that the panel is new, since freed memory may be used
    // again for it.
    EXPECT_EQ(fresh->opens, 1);
}

TEST_F(PanelFrameworkTest, CountAndRefreshSeeTheVisibleNormalPanels) {
    ProbePanel* nor = Open("NorPanel");
    ProbePanel* stuck = Open("StuckPanel");
    Open("MultiPanel");
    // Three panels are open, but the one on the _Multiple layer isn't counted.
    EXPECT_EQ(MyUiManager::GetUICount(), 2);
    int before = nor->resets;
    // This panel has canEesClose off and closes all the same: the flag holds back the back key,
    // not CloseUI. The normal panel left open gets exactly one ResetUI.
    MyUiManager::CloseUI(stuck);
    EXPECT_EQ(nor->resets, before + 1);
    EXPECT_EQ(MyUiManager::GetUICount(), 1);
}

TEST_F(PanelFrameworkTest, BackKeyClosesTheFirstOpenNormalPanelUnlessItRefuses) {
    // Opened first, so the back key reaches it first. Its refusal uses up the key press: the panel
    // behind it stays open, and the quit panel isn't opened either.
    ProbePanel* stuck = Open("StuckPanel");
    ProbePanel* nor = Open("NorPanel");
    game.RunFor(0.5f);
    PressBack();
    game.RunFor(0.5f);
    EXPECT_TRUE(Visible(stuck));
    EXPECT_TRUE(Visible(nor));
    EXPECT_EQ(MyUiManager::GetUI("ExitGamePanel"), nullptr);  // the scene rule did not apply either

    MyUiManager::CloseUI(stuck);
    PressBack();
    game.RunFor(0.5f);
    EXPECT_FALSE(Visible(nor));
}

TEST_F(PanelFrameworkTest, BackKeyOnTheMapTogglesTheQuitPanel) {
    PressBack();
    MyUIBase* quit = MyUiManager::GetUI("ExitGamePanel");
    ASSERT_NE(quit, nullptr);
    game.RunFor(0.5f);
    EXPECT_TRUE(Visible(quit));
    // The open quit panel now takes the key itself, so the second press closes it and doesn't open
    // another.
    PressBack();
    game.RunFor(0.5f);
    EXPECT_FALSE(Visible(quit));
}

TEST_F(PanelFrameworkTest, BackKeyDoesNothingOnTheStartSceneAndOpensTheQuitPanelOnTheMapAfterIt) {
    engine::Prefs::SetInt("Velmorafirst", 1);  // a later launch: the start scene goes on to the map
    Enter("velmoralogin");
    PressBack();
    game.RunFor(0.5f);
    EXPECT_EQ(MyUiManager::GetUI("ExitGamePanel"), nullptr);
    // The start scene leaves by itself, so the test waits for the map, then runs a frame there
    // before the key is pressed.
    ASSERT_TRUE(game.RunUntil([] { return engine::SceneManager::ActiveSceneName() == "velmoraditu"; }, 5.0f));
    game.RunFrames(1);
    PressBack();
    EXPECT_NE(MyUiManager::GetUI("ExitGamePanel"), nullptr);
}

TEST_F(PanelFrameworkTest, BackKeyOnTheBoardTogglesThePauseMenuPastTheExitPanel) {
    Enter("velmoragamein");
    // Asserted because the pause flag is read through this instance below.
    ASSERT_TRUE(GameUI::instance);
    // Registered by the fixture on the normal layer, where an open panel would take the back key
    // on the map. On the board the key pauses the game and leaves this panel open.
    ProbePanel* exitPanel = Open("ExitPanel");
    game.RunFor(0.5f);
    PressBack();
    EXPECT_TRUE(GameUI::instance->isPaused);
    game.RunFor(0.5f);
    EXPECT_TRUE(Visible(exitPanel));
}

TEST_F(PanelFrameworkTest, BackKeyIsIgnoredDuringASceneChange) {
    // The last argument is false, so no scene is loaded, yet the loading screen is up and that
    // alone must block the key.
    Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, false);
    ASSERT_TRUE(LoadingObj::instance);
    PressBack();
    EXPECT_EQ(MyUiManager::GetUI("ExitGamePanel"), nullptr);
}

namespace {
struct ScreenCase {
    int w, h;
    float match;
};
// Names the failing case by its size, such as 1080x2160. It has to stay in the namespace of
// ScreenCase for the test library to find it.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }
// The scene is entered only once the screen has its size, so not through PanelFrameworkTest's set-up.
class WideScreenTest : public shelltest::ShellTest, public ::testing::WithParamInterface<ScreenCase> {};
} // namespace

TEST_P(WideScreenTest, WideScreensMatchTheCanvasHeight) {
    // The size is set before the scene loads, because the scaler's match is chosen when the UI
    // root is built.
    engine::Screen::SetSize(GetParam().w, GetParam().h);
    engine::SceneManager::LoadSceneNow("velmoraditu");
    ASSERT_TRUE(MyUiManager::action);
    auto* scaler = MyUiManager::action->UISetting->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->matchWidthOrHeight(), GetParam().match);
}
// The ratio of width to height decides, not the size: 1080x1920 and 720x1280 are both 0.5625 and
// give 1, while 1080x2160 is 0.5 and gives 0.
INSTANTIATE_TEST_SUITE_P(Screens, WideScreenTest,
                         ::testing::Values(ScreenCase{1080, 1920, 1}, ScreenCase{1080, 2160, 0},
                                           ScreenCase{720, 1280, 1}));

TEST_F(PanelFrameworkTest, OneRootSurvivesSceneLoads) {
    engine::Ref<MyUiManager> root = MyUiManager::action;
    ProbePanel* p = Open("NorPanel");
    Enter("velmoragamein");
    Enter("velmoraditu");
    EXPECT_EQ(MyUiManager::action, root);
    EXPECT_EQ(MyUiManager::GetUI("NorPanel"), p);
    int roots = 0;
    // Adds one for each root object of that name, so a second UI root left behind by a scene load
    // would make the sum 2.
    for (auto* r : engine::World::Roots()) roots += r->name() == "MyUiManager";
    EXPECT_EQ(roots, 1);
}
