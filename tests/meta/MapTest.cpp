// The map scene: its header, the end state it clears, the pager, the level map on its start page, the
// page map in its own scene and the top bar with lives.
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "meta/LevelMapButton.h"
#include "meta/LevelMapManager.h"
#include "meta/LevelSceneUI.h"
#include "meta/LevelScrollView.h"
#include "meta/MapBtn.h"
#include "meta/MapCell.h"
#include "meta/MapController.h"
#include "meta/MapOpenBtn.h"
#include "meta/MapOpenPanel.h"
#include "meta/TopUIPanel.h"
#include "meta/newmapobj.h"
#include "data/Ulti.h"
#include "platform/ui/Canvas.h"
#include "shell/MyUiManager.h"
#include "shell/ShellScenes.h"
#include "data/RewardType.h"
#include "platform/io/Prefs.h"
#include "platform/core/Clock.h"
#include "platform/core/SceneManager.h"
#include "play/flow/GameManager.h"
#include "shell/LoadingObj.h"
#include "support/MapHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::GameEndState;
using game::UserData;
using testsupport::MapHarness;

// The instance is tested first, so the question can also be asked when there is no bar.
bool TopBarShows() { return game::TopUIPanel::instance && game::TopUIPanel::instance->ui->activeSelf(); }

// The count-down if there is one, otherwise the text of the "Full" label.
std::string LivesText(MapHarness& map) { return map.Text("LiveTime").empty() ? map.Text("Full") : map.Text("LiveTime"); }

// A level button of the level map: its picture's name, "" when the map shows no such button.
std::string Picture(const std::string& name) {
    // Each step may be missing: the object, its button component, the image or the sprite. All of
    // these give "", so a test can compare names without checking for null.
    engine::GameObject* g = MapHarness::Find(name);
    const auto* b = g ? g->GetComponent<game::LevelMapButton>() : nullptr;
    return b && b->image && b->image->sprite() ? b->image->sprite()->name : "";
}

TEST(MapScene, AFreshPlayerSeesLevelOneFullLivesAndTheBalloonAndAStartSpendsALifeThatComesBackIn1800Seconds) {
    MapHarness map({.store = [] { UserData::DB_InitInGame(false); }});
    EXPECT_EQ(map.Text("levelText"), "Level 1");
    EXPECT_EQ(map.Coins(), 2000);
    map.RunFor(1.1f);
    EXPECT_TRUE(TopBarShows());
    EXPECT_EQ(map.Lives(), 5);
    EXPECT_EQ(map.Text("LoveText"), "5");
    EXPECT_EQ(map.Text("Full"), "Full");
    EXPECT_EQ(map.Page(), 1);
    // The balloon stands on level 1, the current level.
    game::LevelMapManager& levels = *game::LevelMapManager::instance;
    ASSERT_TRUE(levels.balloon && levels.balloon->activeSelf());
    // The balloon's place is compared with the position the manager keeps for the current level,
    // so the test needs no coordinates of its own.
    EXPECT_EQ(levels.mapPassButton->num, 1);
    EXPECT_EQ(levels.balloon->transform().localPosition().xy(), levels.mapPassButtonPos);
    EXPECT_EQ(Picture("Level1"), "mapa_bt_red");
    EXPECT_EQ(Picture("Level2"), "mapa_bt_gray");

    // A tap on level 1 opens its start panel; Play spends a life and starts the board.
    ASSERT_TRUE(map.ClickUi("Level1"));
    EXPECT_EQ(map.OpenPanel(), "PlayPanel");
    map.RunFor(0.5f);
    ASSERT_TRUE(map.ClickUi("Play"));
    // The life is spent at the tap on Play, before the board has started.
    EXPECT_EQ(map.Lives(), 4);
    // Taken directly after the life was spent; the 1800 s are measured from here.
    const double started = engine::Clock::UtcNowMs() / 1000.0;
    ASSERT_TRUE(map.board().WaitForLevel(1));
    EXPECT_FALSE(TopBarShows());  // hidden on the board
    // Left without a win: back on the map the bar counts the life down.
    engine::SceneManager::LoadSceneNow("velmoraditu");
    map.RunFor(2);
    EXPECT_EQ(map.Lives(), 4);
    EXPECT_TRUE(TopBarShows());
    EXPECT_EQ(map.Text("LoveText"), "4");
    EXPECT_NE(map.Text("LiveTime"), "");
    // Comparing as strings works because minutes and seconds have two digits each, so "29:58"
    // sorts before "30:00".
    EXPECT_LT(map.Text("LiveTime"), "30:00");
    // 1800 s after the start the life is back: the bar reads "Full", and its count follows a tick later.
    map.game().RunUntil([&] { return engine::Clock::UtcNowMs() / 1000.0 >= started + 1799; }, 1900);
    // One second before the end the life is still missing. Together with the 3 s run below this
    // holds the return to a narrow window around 1800 s.
    EXPECT_EQ(map.Lives(), 4);
    EXPECT_EQ(map.Text("LoveText"), "4");
    map.RunFor(3);
    EXPECT_EQ(map.Lives(), 5);
    EXPECT_EQ(map.Text("LoveText"), "5");
    EXPECT_EQ(LivesText(map), "Full");
}

TEST(MapScene, TheHeaderShowsThePassedLevelAndTheEndStateGoesBackToNoWithoutCoins) {
    // All three end states are tried, because each of them has to be cleared to No.
    for (const GameEndState end : {GameEndState::Win, GameEndState::Lose, GameEndState::No}) {
        MapHarness map({.passLevel = 12, .endState = end, .store = [] { UserData::DB_Coin(300); }});
        EXPECT_EQ(map.Text("levelText"), "Level 12");
        EXPECT_EQ(game::GameManager::gameEndState, GameEndState::No);
        map.RunFor(1);
        // Still the 300 from the store a second later: a win left over from the board pays nothing
        // on the map.
        EXPECT_EQ(map.Coins(), 300);
    }
}

// ---- the pager

TEST(MapPager, ADragTurnsThePageOnceItCoversAQuarterOfAPageAndThePagerComesToRestOnAPage) {
    // The pager starts on page 1 of 0 to 2. With a dragNum of 2, 150 is too short and the pager
    // goes back, while 260 turns the page. A drag to the left goes onward, one to the right goes
    // back.
    const struct {
        int dragNum;
        float dx;
        int page;
    } cases[] = {
        {2, -150, 1}, {2, 150, 1}, {2, -260, 2}, {2, 260, 0}, {2, -700, 2}, {2, 700, 0},
        // With no share asked for, any drag turns the page, and a drag of nothing turns it onward.
        {0, -30, 2}, {0, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dragNum) + " " + std::to_string(c.dx));
        MapHarness map;
        map.RunFor(0.5f);
        // Set before the drag, since the share is read from this field to decide about the turn.
        game::LevelSceneUI::instance->levelScrollView->m_dragNum = c.dragNum;
        // A drag on the town's side of the bottom bar would press a button: drag on the bar itself.
        ASSERT_TRUE(map.Drag("LevelStrip", c.dx, 0));
        map.RunFor(1.5f);
        EXPECT_EQ(map.Page(), c.page);
        // Three pages lie at 0, 0.5 and 1, so the page times 0.5 is the place of rest. Checking
        // both catches a pager that names the right page but stops beside it.
        EXPECT_NEAR(map.PagerPosition(), 0.5f * float(c.page), 0.002f);
    }
}

// A player with a leaderboard name: the town's button opens no name panel over the map.
void Named() { game::UserData::DB_PhbName("Me"); }

TEST(MapPager, ThePageButtonsGlideToTheirPageEvenMidGlide) {
    MapHarness map({.store = Named});
    map.RunFor(0.5f);
    ASSERT_TRUE(map.ClickUi("DownBt0"));
    map.RunFor(0.06f);
    // Only a short way into the glide, but no longer at page 0's place; the next tap therefore
    // changes the goal of a moving pager.
    EXPECT_GT(map.PagerPosition(), 0.01f);  // on its way
    // The glide to page 0 gives way to the one to page 2; 1.5 s later nothing of the first goal is
    // left.
    ASSERT_TRUE(map.ClickUi("DownBt2"));
    map.RunFor(1.5f);
    EXPECT_EQ(map.Page(), 2);
    EXPECT_NEAR(map.PagerPosition(), 1, 0.002f);
    ASSERT_TRUE(map.ClickUi("DownBt1"));
    map.RunFor(1.5f);
    EXPECT_NEAR(map.PagerPosition(), 0.5f, 0.002f);
}

TEST(MapPager, AVerticalDragOnTheLevelMapStopsAGlideBetweenPagesUntilTheNextDragOrPageButton) {
    MapHarness map({.passLevel = 30, .store = Named});
    map.RunFor(0.5f);
    ASSERT_TRUE(map.ClickUi("DownBt2"));
    // Short enough to catch the pager between page 1 at 0.5 and page 2 at 1. The two asserts below
    // make sure of that, as otherwise the drag would stop nothing.
    map.RunFor(0.05f);
    const float moving = map.PagerPosition();
    ASSERT_GT(moving, 0.5f);
    ASSERT_LT(moving, 0.99f);
    ASSERT_TRUE(map.Drag("LevelMap", 0, -200));
    // The place where the vertical drag left the pager; it has to be unchanged 1.5 s later.
    const float rest = map.PagerPosition();
    map.RunFor(1.5f);
    EXPECT_NEAR(map.PagerPosition(), rest, 0.002f);  // between pages
    EXPECT_GT(rest, 0.5f);
    EXPECT_LT(rest, 0.99f);
    // A swipe outside the lists still ends on a page.
    ASSERT_TRUE(map.Drag("LevelStrip", 300, 0));
    map.RunFor(1.5f);
    EXPECT_NEAR(map.PagerPosition(), 0.5f * float(map.Page()), 0.002f);
}

TEST(MapPager, APressOnAMapButtonNeverTurnsThePage) {
    MapHarness map;
    map.RunFor(0.5f);
    // A drag of -400 would turn the page if it began on the strip, where -260 is enough; begun on
    // a button it leaves the pager at page 1.
    ASSERT_TRUE(map.Drag("SettingBt", -400, 0));
    map.RunFor(1.5f);
    EXPECT_EQ(map.Page(), 1);
    EXPECT_NEAR(map.PagerPosition(), 0.5f, 0.002f);
}

TEST(MapList, AMapIsLockedWhileTheStoredMapIdIsBelowIt) {
    // Maps count from 0 and are open up to and including the stored id: with id 1 the maps 0 and 1
    // are open and 2 is locked.
    const std::pair<int, std::vector<bool>> cases[] = {{0, {false, true, true}}, {1, {false, false, true}}, {2, {false, false, false}}};
    for (const auto& [mapId, locks] : cases) {
        const int id = mapId;  // a plain name: the store lambda below takes it
        SCOPED_TRACE(id);
        // Written to the store before the map exists, so that the list is built with this id.
        MapHarness map({.store = [id] { engine::Prefs::SetInt(game::MapOpenBtn::kMapIdKey, id); }});
        ASSERT_TRUE(map.ClickUi("DownBt0"));
        map.RunFor(1);
        std::vector<bool> shown;
        for (const auto& button : game::MapOpenPanel::action->btnlist) {
            shown.push_back(button->suoObj->activeSelf());
            // The picture has to agree with the lock: the button with index 1 shows
            // "map_icon2_locked" while locked and "map_icon2" once open.
            EXPECT_EQ(button->MapIcon->sprite()->name,
                      "map_icon" + std::to_string(button->index + 1) + (button->suoObj->activeSelf() ? "_locked" : ""));
        }
        EXPECT_EQ(shown, locks);
    }
}

// ---- the level map

TEST(LevelMap, PassedLevelsAreBlueTheCurrentRedTheRestAndLevelsWithoutALayoutLocked) {
    // Level 9 has no layout and 10 has one; both lie above the current level 8.
    MapHarness map({.passLevel = 8, .levels = {1, 2, 3, 4, 5, 6, 7, 8, 10}});
    map.RunFor(0.5f);
    EXPECT_EQ(Picture("Level1"), "mapa_bt_blue");
    EXPECT_EQ(Picture("Level7"), "mapa_bt_blue");
    EXPECT_EQ(Picture("Level8"), "mapa_bt_red");  // the first level of the first ring panel
    EXPECT_EQ(Picture("Level9"), "mapa_bt_gray");
    EXPECT_EQ(game::LevelMapManager::instance->PanelCount(8), 1);
    // A locked level only sounds; an open one opens its start panel.
    ASSERT_TRUE(map.ClickUi("Level9"));
    EXPECT_EQ(map.OpenPanel(), "");
    // The refused tap on level 9 left the selection at 8; the tap on level 7 below changes it to
    // 7.
    EXPECT_EQ(UserData::DB_SelectLevel(), 8);
    ASSERT_TRUE(map.ClickUi("Level7"));
    EXPECT_EQ(map.OpenPanel(), "PlayPanel");
    EXPECT_EQ(UserData::DB_SelectLevel(), 7);
}

TEST(LevelMap, TheRingPanelOfALevel) {
    MapHarness map;
    const game::LevelMapManager& levels = *game::LevelMapManager::instance;
    // From level 8 on each ring panel holds twenty levels, (level - 8) / 20 + 1: 27 gives 19 / 20
    // + 1 = 1, 28 gives 2 and 88 gives 80 / 20 + 1 = 5. Levels 1 to 7, which lie before the first
    // ring panel, also give 1.
    const std::pair<int, int> cases[] = {{1, 1}, {7, 1}, {8, 1}, {27, 1}, {28, 2}, {88, 5}};
    for (const auto& [level, panel] : cases) EXPECT_EQ(levels.PanelCount(level), panel) << level;
}

TEST(LevelMap, AfterAWinTheBalloonWalksFromTheLevelBelowOnceTheLoadingScreenIsGone) {
    // Comes in through the loading screen, since the walk has to wait for its end.
    MapHarness map({.passLevel = 5, .endState = GameEndState::Win, .throughLoading = true});
    // TryGet gives null while no manager exists, so the condition can be asked on every frame
    // until the map is there.
    ASSERT_TRUE(map.game().RunUntil([] { return game::LevelMapManager::instance.TryGet() != nullptr; }, 5));
    game::LevelMapManager& levels = *game::LevelMapManager::instance;
    map.game().RunFrames(2);
    ASSERT_TRUE(levels.isWin);
    // Behind the loading screen the balloon still stands on the level below the current one.
    EXPECT_EQ(levels.balloon->transform().localPosition().xy(), levels.mapLastPassButtonPos);
    ASSERT_TRUE(map.game().RunUntil([] { return !game::LoadingObj::instance; }, 5));
    // The loading screen has just gone and the walk is not finished; 1.6 s later the flag is set
    // and the balloon is at the current level.
    EXPECT_FALSE(levels.isInitBalloon);
    map.RunFor(1.6f);
    EXPECT_TRUE(levels.isInitBalloon);
    EXPECT_EQ(levels.balloon->transform().localPosition().xy(), levels.mapPassButtonPos);
}

// ---- the page map, in its own scene

TEST(PageMap, ThePlayerStandsAboveTheCurrentLevelOnItsPageWithStarsBelowItAndLocksAbove) {
    // A page holds 13 levels, so 13 and 14 test its edge: (13 - 1) / 13 = 0 is the first page and
    // (14 - 1) / 13 = 1 the second.
    for (const int P : {1, 2, 3, 13, 14}) {
        SCOPED_TRACE(P);
        std::vector<int> levels;
        for (int L = 1; L <= 30; ++L) levels.push_back(L);
        MapHarness map({.passLevel = P, .levels = levels, .mapB = true});
        map.RunFor(1);
        game::MapController& pages = *game::MapController::controller;
        ASSERT_TRUE(pages.NextLevelBtn);
        EXPECT_EQ(pages.NextLevelBtn->Level(), P);
        // The button's position is relative to its own page, while the player's figure is placed
        // across all pages. The check below therefore adds the height of the pages before it and
        // the 125 the figure stands above the button.
        const engine::Vec2 at = engine::RectTransform::Ensure(pages.NextLevelBtn->gameObject()).anchoredPosition();
        EXPECT_NEAR(pages.PeopleObjIcon->transform().localPosition().y,
                    at.y + float((P - 1) / 13) * game::MapController::kPageHeight + 125, 0.5f);
        for (const int L : {P - 1, P, P + 1}) {
            // Level 1 has no level below it.
            if (L < 1) continue;
            engine::GameObject* g = MapHarness::Find(std::to_string(L));
            ASSERT_NE(g, nullptr) << L;
            const game::MapBtn& b = *g->GetComponent<game::MapBtn>();
            // Counts the lit stars: three on a passed level, none on the current and on the locked
            // one.
            int lit = 0;
            for (int s = 0; s < 3; ++s) lit += b.starLv[size_t(s)]->gameObject().activeSelf();
            EXPECT_EQ(lit, L < P ? 3 : 0) << L;
            EXPECT_EQ(b.levelText->text(), std::to_string(L)) << L;
            EXPECT_EQ(b.image->sprite()->name, L <= P ? "mapb_bt_open" : "mapb_bt_locked") << L;
        }
    }
}

TEST(PageMap, LevelsRepeatTheTablesFiftyTwoPlacesAndThePagesItsFourImages) {
    MapHarness map({.passLevel = 53, .mapB = true});
    map.RunFor(1);
    const game::MapController& pages = *game::MapController::controller;
    // The filled-out positions start again after 52 levels: 53 is 1 once more, and 104 = 2 * 52 is
    // the 52nd.
    EXPECT_EQ(pages.mapposTmp[53], pages.mapposTmp2[1]);
    EXPECT_EQ(pages.mapposTmp[104], pages.mapposTmp2[52]);
    // The table counts y from the top of a page 1280 high and x from its middle; the stored
    // position has y = 1280 - 1130 = 150 and x = 0 + 360.
    EXPECT_EQ(pages.mapposTmp[1], engine::Vec2(360, 1280 - 1130));  // the table's first row, (0, 1130)
    // Level 53 starts page 4, which shows the first image again.
    const auto* cell = dynamic_cast<const game::MapCell*>(pages.scroll->CellOf(4));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->image->sprite()->name, "VelmoraImg/velmoramp1");
    const auto* below = dynamic_cast<const game::MapCell*>(pages.scroll->CellOf(3));
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->image->sprite()->name, "VelmoraImg/velmoramp4");
}

TEST(PageMap, MovingTwoPagesFromTheAnchorCoversTheViewWithACloudAndStopsScrollingUntilThePagesOpenIt) {
    // (70 - 1) / 13 = 5, and the assert below confirms page 5 as the anchor from which the moves
    // are counted.
    MapHarness map({.passLevel = 70, .mapB = true});  // page 5
    map.RunFor(1.5f);
    game::MapController& pages = *game::MapController::controller;
    game::ScrollLoopController& loop = *pages.scroll;
    engine::ScrollRect& view = *loop.scrollRect;
    ASSERT_EQ(loop.index1, 5);
    ASSERT_TRUE(view.vertical());
    const auto moveTo = [&](int page) {
        engine::RectTransform& content = *view.content();
        // Pages lie 1280 apart and the content moves down as the view goes up. The extra 100 put
        // the view inside the page and not on its edge: page 7 gives -9060.
        content.SetAnchoredPosition({content.anchoredPosition().x, -1280.0f * float(page) - 100});
        // A single frame, so that the cloud is seen before the pages have been rebuilt and opened
        // it.
        map.game().RunFrames(1);
    };
    // First two pages up from 5 to 7, then two down from there to 5; each move makes its goal the
    // new anchor, so the second needs the first.
    const struct {
        int page;
        bool upper;
    } moves[] = {{7, true}, {5, false}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.page);
        moveTo(m.page);
        EXPECT_EQ(loop.index1, m.page);
        // Scrolling is locked while the cloud covers the view, and free again 1.5 s later.
        EXPECT_FALSE(view.vertical());
        EXPECT_TRUE((m.upper ? pages.loadCloudUP : pages.loadCloudDown)->gameObject().activeSelf());
        map.RunFor(1.5f);
        EXPECT_TRUE(view.vertical());  // the pages are set up and opened the cloud
        // The rebuilt window is the new page with its neighbour on either side.
        for (const int k : {m.page - 1, m.page, m.page + 1}) EXPECT_NE(loop.CellOf(k), nullptr) << k;
    }
    // One page from the anchor rebuilds nothing.
    moveTo(6);
    // The view is on page 6 but the anchor is still 5: one page away lies within the window.
    EXPECT_EQ(loop.index1, 5);
    EXPECT_TRUE(view.vertical());
}

// ---- the top bar

TEST(TopBar, TimeTexts) {
    // The life count-down has minutes and seconds only, so 1800 gives "30:00".
    const std::pair<int, const char*> lives[] = {{1800, "30:00"}, {1, "00:01"}, {0, "00:00"}, {61, "01:01"}};
    for (const auto& [s, text] : lives) EXPECT_EQ(game::TopUIPanel::LiveTimeText(s), text) << s;
    // The hours do not turn into days and may take three digits: 90061 = 25 * 3600 + 60 + 1 gives
    // "25:01:01".
    const std::pair<int, const char*> infinite[] = {{90061, "25:01:01"}, {360000, "100:00:00"}, {1, "00:00:01"}};
    for (const auto& [s, text] : infinite) EXPECT_EQ(game::TopUIPanel::InfiniteTimeText(s), text) << s;
}

TEST(TopBar, InfiniteLivesCountDownAndTheAddButtonComesBackOnlyOnceTheyEnd) {
    MapHarness map({.store = [] { UserData::AddLoveInfinite(3); }});
    // 1.1 s into the 3 s: the infinite sign shows and the add button is gone. The 4 s below go
    // past the end, and the ordinary lives are back.
    map.RunFor(1.1f);
    EXPECT_TRUE(MapHarness::Find("LoveInfiniteObj"));
    EXPECT_FALSE(MapHarness::Find("AddLove"));
    map.RunFor(4);
    EXPECT_FALSE(MapHarness::Find("LoveInfiniteObj"));
    EXPECT_TRUE(MapHarness::Find("LoveObj"));
}

} // namespace

namespace {

// ---- the controller

// How often a clip was played.
int SoundsOf(MapHarness& map, const std::string& clip) {
    // Matches part of the name, so a clip whose name contains the given text counts as well.
    int n = 0;
    for (const std::string& s : map.board().AllSounds()) n += s.find(clip) != std::string::npos;
    return n;
}

TEST(MapController, TheFreeRewardsButtonIsHiddenForTheVisitWhenNoVideoCanBeShown) {
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        testsupport::PhoneSide phone;
        phone.Videos(ready);
        MapHarness map({.store = [&phone] { phone.Install(); }});
        EXPECT_EQ(MapHarness::Find("freeObj") != nullptr, ready);
        // The phone's answer is turned round after the map has come up, which shows that the
        // button's state was settled once, on entry.
        phone.Videos(!ready);  // a video ready later does not bring it back during the visit
        map.RunFor(1);
        EXPECT_EQ(MapHarness::Find("freeObj") != nullptr, ready);
    }
}

TEST(MapController, TheGuideMaskBlocksTheCrownFreeRewardsAndPageButtonsButNotTheSettings) {
    // The same taps without and with the mask, so that a button that does nothing under the mask
    // is known to work without it.
    for (const bool masked : {false, true}) {
        SCOPED_TRACE(masked);
        MapHarness map({.store = Named});
        map.board().ExpectError("FreeRewardPanel");
        map.RunFor(0.5f);
        if (masked) game::LevelSceneUI::instance->OpenMask();
        EXPECT_EQ(TopBarShows(), !masked);
        // ClickUi reports true for a blocked button too, as for the page and crown buttons below;
        // what a tap did shows only in the open panel and the page.
        ASSERT_TRUE(map.ClickUi("SettingBt"));
        map.RunFor(0.5f);
        EXPECT_EQ(map.OpenPanel(), "SettingPanel");
        // Closed again, so that OpenPanel() below speaks of the crown button alone.
        game::MyUiManager::CloseUI("SettingPanel");
        map.RunFor(0.5f);
        ASSERT_TRUE(map.ClickUi("DownBt2"));
        map.RunFor(1);
        EXPECT_EQ(map.Page(), masked ? 1 : 2);
        ASSERT_TRUE(map.ClickUi("CrownBt"));
        map.RunFor(0.5f);
        EXPECT_EQ(map.OpenPanel(), masked ? "" : "CrownPanel");
        // Called in both rounds: it brings the bar back after a mask and does no harm where there
        // was none.
        game::LevelSceneUI::instance->CloseMask();
        EXPECT_TRUE(TopBarShows());
    }
}

TEST(MapController, ThePetButtonWarnsBelowThePetsLevelAndOpensThePetFromIt) {
    // The two sides of the limit: 20 gives the warning, 21 the pet.
    for (const int pass : {20, 21}) {
        SCOPED_TRACE(pass);
        MapHarness map({.passLevel = pass});
        map.RunFor(0.5f);
        ASSERT_TRUE(map.ClickUi("PetBt"));
        map.RunFor(0.5f);
        EXPECT_EQ(map.OpenPanel(), pass < 21 ? "CatWarnPanel" : "CatPanel");
    }
}

TEST(MapController, BoostersFlyOneIconEach0Point6SecondsApartCoinsOneForTheGrant) {
    MapHarness map;
    map.RunFor(0.5f);
    game::LevelSceneUI& controller = *game::LevelSceneUI::instance;
    controller.FlySkillReward(int(game::RewardType::Reward01), 3);
    // The times add up: at 0.05 s the first icon has been heard, at 0.65 s the second, at 1.25 s
    // the third, and 2 s later there is still no fourth.
    const std::pair<float, int> heard[] = {{0.05f, 1}, {0.6f, 2}, {0.6f, 3}, {2, 3}};
    for (const auto& [after, count] : heard) {
        map.RunFor(after);
        EXPECT_EQ(SoundsOf(map, "ui_sign7"), count);
    }
    controller.FlySkillReward(int(game::RewardType::Reward00), 500);
    map.RunFor(2);
    // The three sounds from the boosters plus one: 500 coins fly as a single icon.
    EXPECT_EQ(SoundsOf(map, "ui_sign7"), 4);
    EXPECT_EQ(map.Coins(), 2000);  // the flight shows a grant; it pays nothing
}

TEST(MapController, TheRatingRequestFollows1Point7SecondsAfterTheSecondDaysSignInOnly) {
    // The days count from 0, so day 1 is the second sign-in; the days on either side of it show
    // that it is the only one of the three that asks.
    for (const int day : {0, 1, 2}) {
        SCOPED_TRACE(day);
        MapHarness map;
        map.RunFor(0.5f);
        game::LevelSceneUI::instance->HaoPing(day);
        // Nothing is open at 1.6 s and the pane is there at 1.8 s, which holds the delay between
        // the two.
        map.RunFor(1.6f);
        EXPECT_EQ(map.OpenPanel(), "");
        map.RunFor(0.2f);
        EXPECT_EQ(map.OpenPanel(), day == 1 ? "HaoPing1Pane" : "");
    }
}

TEST(MapController, TheKeyEventStartsAfreshEachTime) {
    MapHarness map;
    for (int i = 0; i < 2; ++i) {
        // Plants a count that differs from the start value, so the event has something to clear in
        // the second round as well.
        UserData::DB_BraskKeyWinCount(4);
        game::LevelSceneUI::instance->OpenKeyActive();
        EXPECT_EQ(UserData::DB_BraskKeyWinCount(), 0);
        // 1 in both rounds: the box count is set, not added to.
        EXPECT_EQ(UserData::DB_BraskKeyBoxCount(), 1);
    }
}

// ---- the town

TEST(Town, UnmapPlaysTheStoredStagesUnlockWithItsSoundsAndHidesTheTopBarUntilItsEnd) {
    // The sounds of each stage's events, drawn with the harness's seed; a count of 0 or past the five
    // stages unlocks nothing.
    const char* const heard[] = {
        "",
        "mu1 caocrush1 caocrush1 caocrush1 combo_sound2 cheer",
        "caocrush1 mu1 caocrush1 caocrush1 mu2 cheer",
        "mu1 ui_star_fly1 ui_star_fly1 caocrush1 caocrush1 cheer",
        "mu1 caocrush1 ui_star_fly1 caocrush1 combo_sound9 cheer",
        "mu1 caocrush1 ui_star_fly1 mu1 combo_sound9 cheer",
        "",
    };
    // Runs from one below the five stages to one above them, as both ends have to unlock nothing.
    for (int n = 0; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // The count has to be stored before the map is built, because the town shows its stages
        // from it.
        MapHarness map({.store = [n] { engine::Prefs::SetInt(game::newmapobj::kStageKey, n); }});
        map.RunFor(0.5f);
        int shown = 0;
        for (int s = 1; s <= 5; ++s) shown += MapHarness::Find("Stage" + std::to_string(s)) != nullptr;
        // A count of 6 shows the five stages there are.
        EXPECT_EQ(shown, std::min(n, 5));
        // Drops the sounds of the map's start, so that the list below holds those of the unlock
        // alone.
        map.board().ClearLogs();
        MapHarness::Find("Page2")->GetComponent<game::newmapobj>()->Unmap();
        const bool plays = n >= 1 && n <= 5;
        // The bar is hidden as soon as the unlock starts; with a count of 0 or 6 there is no
        // unlock and it stays.
        EXPECT_EQ(TopBarShows(), !plays);
        map.RunFor(2.5f);
        EXPECT_TRUE(TopBarShows());
        // Joined with blanks in the order played, so that one comparison covers the clips, their
        // number and their order.
        std::string all;
        for (const std::string& sound : map.board().AllSounds()) all += (all.empty() ? "" : " ") + sound;
        EXPECT_EQ(all, heard[n]);
    }
}

// ---- the top bar

TEST(TopBar, TheLevelButtonOpensTheCurrentLevelOnlyOnTheMapWithNoPanelOpen) {
    {
        MapHarness map({.passLevel = 3});
        map.RunFor(0.5f);
        ASSERT_TRUE(map.ClickUi("TopLevelBt"));
        EXPECT_EQ(map.OpenPanel(), "PlayPanel");
        EXPECT_EQ(UserData::DB_SelectLevel(), 3);
        // Moved off the current level, so that a tap that got through would show by setting it
        // back to 3.
        UserData::DB_SelectLevel(1);
        ASSERT_TRUE(map.ClickUi("TopLevelBt"));  // over the open panel: nothing
        EXPECT_EQ(UserData::DB_SelectLevel(), 1);
    }
    // A level without a layout stays shut.
    MapHarness beyond({.passLevel = 11});
    beyond.RunFor(0.5f);
    ASSERT_TRUE(beyond.ClickUi("TopLevelBt"));
    // The tap is made, but no start panel opens.
    EXPECT_EQ(beyond.OpenPanel(), "");
}

TEST(TopBar, TheLivesAndTheTimeToTheNextLifeFollowFromTheStoredFullTimeAtDisplayStart) {
    // A life takes 1800 s, and each interval still to run, even one just begun, is a missing life
    // out of five. 1801 s are two such intervals, so 3 lives with the next in 1 s; 9000 s are
    // five, so 0 lives with a whole interval, "30:00", to go.
    const struct {
        int count;     // stored
        int fullIn;    // seconds from now to the stored full time (none when the count is full)
        int lives;     // shown and stored after the first tick
        const char* time;  // "Full" or the time to the next life
    } cases[] = {
        {3, 0, 4, "Full"},  // the last life is due this second: the time reads "Full" a second early
        {3, 1800, 4, "30:00"}, {3, 1801, 3, "00:01"}, {0, 9000, 0, "30:00"},
        {6, 0, 6, "Full"}, {9, 500, 9, "Full"},  // more than full: kept, and no time pending
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.fullIn));
        MapHarness map({.store = [c] {
            UserData::BraskLoveCount(c.count);
            // The full time is given relative to now, so the rows do not depend on the clock the
            // harness starts with.
            UserData::BraskFullLoveTime(game::Ulti::GetNowTime() + c.fullIn);
        }});
        // Asked without running the map further: the first tick has already worked the lives out
        // and stored them.
        EXPECT_EQ(map.Lives(), c.lives);
        EXPECT_EQ(map.Text("LoveText"), std::to_string(c.lives));
        EXPECT_EQ(LivesText(map), c.time);
    }
}

TEST(TopBar, APastFullTimeShowsTheOldCountForATickThenFiveAndTheTimeKeptOnTheCompletingTick) {
    MapHarness map({.store = [] {
        UserData::BraskLoveCount(2);
        // The moment for full lives passed ten seconds ago, as after a longer time away from the
        // game.
        UserData::BraskFullLoveTime(game::Ulti::GetNowTime() - 10);
    }});
    game::TopUIPanel& bar = *game::TopUIPanel::instance;
    // The store already has 5 lives while the label still shows the 2 it started with; the next
    // tick, within the 1.1 s below, brings the label up to date.
    EXPECT_EQ(map.Text("LoveText"), "2");
    EXPECT_EQ(map.Lives(), 5);  // stored at once
    EXPECT_EQ(bar.LoveFullTime, 0);
    map.RunFor(1.1f);
    EXPECT_EQ(map.Text("LoveText"), "5");
    EXPECT_EQ(LivesText(map), "Full");
}

TEST(TopBar, TheBarStandsUnderTheOpenPanelsAndOverThemWhenRaised) {
    MapHarness map;
    game::TopUIPanel& bar = *game::TopUIPanel::instance;
    const int panels = game::ShellScenes::kPanelRootOrder;
    // One below the panels' order. ShowTop_H lifts the bar to one above it, and
    // ClearTop_defsortingOrder has to put back exactly this value.
    EXPECT_EQ(bar.canvas->sortingOrder(), panels - 1);
    bar.ShowTop_H();
    EXPECT_EQ(bar.canvas->sortingOrder(), panels + 1);
    bar.ClearTop_defsortingOrder();
    EXPECT_EQ(bar.canvas->sortingOrder(), panels - 1);
    // The map's own canvas lies under both.
    EXPECT_LT(MapHarness::Find("MapCanvas")->GetComponent<engine::Canvas>()->sortingOrder(), panels - 1);
    // It is no panel: the count of open panels and the back key never see it.
    EXPECT_EQ(game::MyUiManager::GetUICount(), 0);
}

TEST(TopBar, OnAScreenTallerThanTwiceItsWidthTheBarMovesDownClearOfTheNotch) {
    // 540 x 1080 is exactly twice as high as wide and stays put, so the limit itself does not
    // count as taller; 1080 x 2340 is about 2.17 times and moves the bar down by 30.
    const std::pair<engine::Vec2, float> cases[] = {{{540, 960}, 0}, {{540, 1080}, 0}, {{1080, 2340}, -30}};
    for (const auto& [screen, y] : cases) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        MapHarness map({.screen = screen});
        EXPECT_EQ(engine::RectTransform::Ensure(*game::TopUIPanel::instance->ui).anchoredPosition().y, y);
    }
}

TEST(TopBar, TheDevelopersLifeKeysDoNothingWithTheDebugSwitchOff) {
    MapHarness map;
    // Lets the bar tick once, so that the lives are settled before the first key.
    map.RunFor(1.1f);
    for (const char* key : {"l", "k"}) {
        map.game().runner().PressKey(key);
        // Two frames give the key press time to be handled before the lives are read.
        map.game().RunFrames(2);
        EXPECT_EQ(map.Lives(), 5) << key;
    }
}

} // namespace
