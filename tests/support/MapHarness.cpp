/*
 * Runs the level map on top of a BoardHarness, which supplies the engine, the screen and the
 * clock. Pack turns the map's setup into a board setup whose first scene is the map, or an empty
 * scene when the test goes through the loading screen. Drag, Text and the page readers then find
 * live objects by name or instance each time they are called.
 */
#include "support/MapHarness.h"

#include "data/UserData.h"
#include "meta/LevelSceneUI.h"
#include "meta/LevelScrollView.h"
#include "meta/MapBScene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Screen.h"
#include "platform/ui/Text.h"
#include "shell/SceneType.h"
#include "shell/Transition.h"

namespace testsupport {

namespace {
constexpr const char* kEmptyScene = "MapHarnessEmpty";

// Searches depth first, parent before children. A hidden object ends the search of its whole
// branch, and a match needs a RectTransform, which Drag relies on.
engine::GameObject* FindIn(engine::GameObject* g, const std::string& name) {
    if (!g->activeInHierarchy()) return nullptr;
    if (g->name() == name && g->GetComponent<engine::RectTransform>()) return g;
    for (engine::GameObject* child : g->children())
        if (engine::GameObject* found = FindIn(child, name)) return found;
    return nullptr;
}
} // namespace

std::string MapHarness::Layout() { return BoardHarness::LevelJson({.floor = "X X\nX X", .targets = R"([{"A": 5}])"}); }

BoardHarness::Setup MapHarness::Pack(const Setup& setup) {
    BoardHarness::Setup s{.rows = setup.rows, .seed = setup.seed, .screen = setup.screen};
    // Every listed level gets the same small layout.
    for (int level : setup.levels) s.layouts[level] = Layout();
    // Through the loading screen the map is entered from an empty scene, as from a board.
    s.firstScene = setup.throughLoading ? kEmptyScene : setup.mapB ? game::MapBScene::kSceneName : game::SceneName(game::SceneType::velmoraditu);
    // Held by value, so the callback does not depend on the caller's setup still existing when it
    // runs.
    const Setup copy = setup;
    s.beforeScene = [copy] {
        game::UserData::DB_InitInGame(true);
        game::UserData::DB_PassLevel(copy.passLevel);
        game::UserData::DB_SelectLevel(copy.passLevel);
        game::LevelResult::gameEndState = copy.endState;
        // Runs after the progress is set, so a test's own values win.
        if (copy.store) copy.store();
        if (copy.throughLoading) engine::SceneManager::Register(kEmptyScene, [] {});
    };
    return s;
}

MapHarness::MapHarness(Setup setup) : board_(Pack(setup)) {
    // The board harness has already entered the empty scene here, so the load starts from it.
    if (setup.throughLoading) game::Transition::LoadLevel(game::SceneType::velmoraditu, 1, nullptr, true);
}

bool MapHarness::Drag(const std::string& name, float dx, float dy, int frames) {
    engine::GameObject* target = Find(name);
    if (!target) return false;
    const engine::PixelRect r = target->GetComponent<engine::RectTransform>()->ScreenRect();
    // Reference units to window pixels: the UI matches the 720 x 1280 reference on its width.
    const float k = float(engine::Screen::width()) / 720.0f;
    const engine::Vec2 from{r.x + r.w / 2, r.y + r.h / 2};
    // dx and dy are in reference units: in a window 360 wide k is 0.5, so a dx of -200 moves 100
    // pixels left. A positive dy lowers the window y.
    board_.game().runner().Swipe(from, {from.x + dx * k, from.y - dy * k}, frames);
    board_.game().RunFrames(frames + 3);
    return true;
}

int MapHarness::Page() const {
    const game::LevelSceneUI* map = game::LevelSceneUI::instance.TryGet();
    const game::LevelScrollView* pager = map ? map->levelScrollView.TryGet() : nullptr;
    // -1 means there is no live map or pager.
    return pager ? pager->m_nowPage : -1;
}

float MapHarness::PagerPosition() const {
    const game::LevelSceneUI* map = game::LevelSceneUI::instance.TryGet();
    const game::LevelScrollView* pager = map ? map->levelScrollView.TryGet() : nullptr;
    return pager && pager->scrollRect ? pager->scrollRect->horizontalNormalizedPosition() : -1;
}

std::string MapHarness::Text(const std::string& name) const {
    const engine::GameObject* g = Find(name);
    const engine::Text* t = g ? g->GetComponent<engine::Text>() : nullptr;
    // A missing object, one without a Text and an empty text all read as "".
    return t ? t->text() : "";
}

engine::GameObject* MapHarness::Find(const std::string& name) {
    for (engine::GameObject* root : engine::World::Roots())
        if (engine::GameObject* g = FindIn(root, name)) return g;
    return nullptr;
}

} // namespace testsupport
