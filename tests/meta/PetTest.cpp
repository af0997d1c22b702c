// The pet: its level from experience, feeding, the daily tasks and their claims, play taps counted by
// the panel on the map, the wardrobe's worn items and locks, the figure and its sounds, the developer
// keys, and the board's tracker counting a level's events for today's tasks.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_ui/GameUI.h"
#include "board_ui/PropsSkillBG.h"
#include "board_ui/Skill4Panel.h"
#include "data/UserData.h"
#include "meta/CatPanel.h"
#include "meta/DogrenwuManager.h"
#include "meta/MySkin.h"
#include "meta/SkinItem.h"
#include "meta/TaskItem.h"
#include "platform/core/Clock.h"
#include "platform/io/Prefs.h"
#include "shell/AnimSkeleton.h"
#include "shell/MyUiManager.h"
#include "support/MapHarness.h"

namespace {

using game::CatPanel;
using game::DogrenwuManager;
using game::UserData;
using testsupport::BoardHarness;
using testsupport::MapHarness;
using List = std::vector<std::string>;

// Reading and writing go through the same accessor: the last argument is false here, and true
// where a test's store puts a count in place.
int Progress(const std::string& id) { return UserData::DB_CatTaskValue(id, 0, false, false); }

// Matches by substring, so a sound is found whatever stands before or after its name in the entry;
// an entry counts once even if the part occurs in it twice.
int Count(const List& list, const std::string& part) {
    return int(std::count_if(list.begin(), list.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; }));
}

// The sprites the figure shows now.
List Shown(const engine::SkeletonBase& figure) {
    List out;
    // A part without a sprite gives an empty name instead of being skipped, so a bare slot cannot
    // crash the read.
    for (const auto& part : figure.Figure()) out.push_back(part.sprite ? part.sprite->name : "");
    return out;
}

bool Wears(const engine::SkeletonBase& figure, const std::string& sprite) {
    const List shown = Shown(figure);
    return std::find(shown.begin(), shown.end(), sprite) != shown.end();
}

// The map at pass level 30 with the pet panel open; `store` writes values before the map loads.
struct Pet {
    MapHarness map;
    CatPanel* panel = nullptr;
    // The defaults are written first and the test's own store last, so a test can override any of
    // them. An empty store must be checked for, because calling an empty std::function throws.
    explicit Pet(std::function<void()> store = {})
        : map({.passLevel = 30, .store = [store] {
                   UserData::DB_ToDayCatTask({"1", "8", "10", "9", "6"});
                   UserData::DB_CatClickTaskOne(true);
                   UserData::DB_CatClickSkinOne(true);
                   if (store) store();
               }}) {
        map.RunFor(0.5f);
        Open();
    }
    // Fetches the panel pointer anew each time. After a Close, call this before Row() or Figure(),
    // which both go through that pointer.
    void Open() {
        panel = game::MyUiManager::OpenUI<CatPanel>();
        map.RunFor(0.6f);
    }
    // Rows follow the order of today's stored list, so with the default list row 0 is task "1" and
    // row 4 is task "6".
    game::TaskItem& Row(int i) { return *panel->taskItems[size_t(i)]; }
    engine::SkeletonAnimation& Figure() { return *panel->mySkin->gameObject().GetComponent<engine::SkeletonAnimation>(); }
    // The method returns void because ASSERT_TRUE needs that. A failed assert leaves only this
    // helper, and the calling test runs on.
    void Wardrobe(int tab) {
        ASSERT_TRUE(map.ClickUi("SkinBt"));
        map.RunFor(0.6f);
        ASSERT_TRUE(map.ClickUi("Tab" + std::to_string(tab)));
    }
};

// Level n takes 20 * n points, so it begins at 10 * n * (n - 1). For 119 points, level 3 begins at
// 60, which leaves 59 of 60. Level 50 begins at 24500 and is the last: from there on the points
// read 0/1000, even at 90000.
TEST(Pet, ExperienceGivesTheLevelThePointsWithinItAndTheBar) {
    const struct {
        int experience;
        int level;
        const char* points;
        float fill;
    } cases[] = {{0, 1, "0/20", 0},      {19, 1, "19/20", 0.95f},  {20, 2, "0/40", 0},
                 {119, 3, "59/60", 59.f / 60}, {24499, 49, "979/980", 979.f / 980}, {24500, 50, "0/1000", 0},
                 {90000, 50, "0/1000", 0}};
    Pet pet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.experience);
        // With an argument this replaces the total, it does not add to it: 19 followed by 20 must
        // give exactly level 2 with 0/40.
        UserData::DB_CatLevelValue(c.experience);
        pet.panel->RefreShCatLevel();
        pet.map.RunFor(0.35f);
        EXPECT_EQ(pet.map.Text("levelText"), std::to_string(c.level));
        EXPECT_EQ(pet.map.Text("levelFillText"), c.points);
        EXPECT_NEAR(pet.panel->fillImg->fillAmount(), c.fill, 1e-4f);
        EXPECT_EQ(pet.panel->level, c.level);
    }
}

TEST(Pet, FeedingTurnsAllFoodIntoTenPointsEachWithTheThreeSoundsInTurn) {
    Pet pet([] { UserData::DB_CatFoodCount(7); });
    EXPECT_EQ(pet.map.Text("foodText"), "7");
    EXPECT_EQ(pet.Figure().GetCurrent(0)->animationName(), "dogloop");
    ASSERT_TRUE(pet.map.ClickUi("FoodBt"));
    // The 7 food are spent by one tap: 7 * 10 = 70 points. The two single feeds further down bring
    // the total to 90.
    EXPECT_EQ(UserData::DB_CatLevelValue(), 70);
    EXPECT_EQ(UserData::DB_CatFoodCount(), 0);
    EXPECT_EQ(pet.map.Text("foodText"), "0");
    EXPECT_EQ(pet.Figure().GetCurrent(0)->animationName(), "dogeat");
    pet.map.RunFor(1.5f);
    // The eating animation plays once and hands back to the idle loop within 1.5 s.
    EXPECT_EQ(pet.Figure().GetCurrent(0)->animationName(), "dogloop");
    ASSERT_TRUE(pet.map.ClickUi("FoodBt"));  // no food: the button sound only
    EXPECT_EQ(UserData::DB_CatLevelValue(), 70);
    for (int i = 0; i < 2; ++i) {
        UserData::DB_CatFoodCount(1);
        ASSERT_TRUE(pet.map.ClickUi("FoodBt"));
        pet.map.RunFor(0.2f);
    }
    const List sounds = pet.map.board().AllSounds();
    List feeds;
    // The list holds other sounds too, such as the button's, so only the feeding ones are kept,
    // each cut to start at its name. Three entries for four taps show that a feed plays one sound
    // whatever the amount, and that the tap without food plays none.
    for (const std::string& s : sounds)
        if (s.find("HDTrovaschi") != std::string::npos) feeds.push_back(s.substr(s.find("HDTrovaschi")));
    EXPECT_EQ(feeds, (List{"HDTrovaschi2", "HDTrovaschi3", "HDTrovaschi1"}));
    EXPECT_EQ(UserData::DB_CatLevelValue(), 90);
}

TEST(Pet, AReachedTaskIsClaimedOnceForTwoFoodEvenAboveItsTarget) {
    // Today: 1 (30 red), 8 (play 3), 10 (play 5), 9 (win 3), 6 (6 stars).
    Pet pet([] {
        // Twice the target of 6, to show that the label keeps the true count, 12/6, while the bar
        // stops at 1.
        UserData::DB_CatTaskValue("6", 12, false, true);
        UserData::DB_CatTaskValue("1", 4, false, true);
    });
    ASSERT_TRUE(pet.map.ClickUi("TaskBt"));
    game::TaskItem& stars = pet.Row(4);
    EXPECT_EQ(stars.fillText->text(), "12/6");
    EXPECT_FLOAT_EQ(stars.fillImg->fillAmount(), 1);
    EXPECT_EQ(stars.rewardCount->text(), "x2");
    EXPECT_TRUE(stars.claimButton->activeSelf());
    EXPECT_FALSE(stars.noObj->activeSelf());
    game::TaskItem& red = pet.Row(0);
    EXPECT_EQ(red.contentText->text(), "Collect 30 red candies");
    EXPECT_EQ(red.fillText->text(), "4/30");
    EXPECT_TRUE(red.noObj->activeSelf());
    EXPECT_FALSE(red.claimButton->activeSelf());

    // Only row 4 has an active claim button at this point, so the name alone finds the right one.
    ASSERT_TRUE(pet.map.ClickUi("ClaimBt"));
    EXPECT_EQ(UserData::DB_CatFoodCount(), 2);
    EXPECT_EQ(pet.map.Text("foodText"), "2");
    EXPECT_TRUE(stars.yesObj->activeSelf());
    EXPECT_FALSE(stars.claimButton->activeSelf());
    EXPECT_FALSE(pet.map.ClickUi("ClaimBt"));  // no other task is reached
    // Calls the unreached row's handler directly, since its claim button is hidden; the food must
    // stay at 2.
    red.ClickNo();
    EXPECT_EQ(UserData::DB_CatFoodCount(), 2);
    // Shown again later, it stays claimed.
    pet.panel->Close();
    pet.map.RunFor(0.6f);
    // Rows are looked up again through the reopened panel, so the claimed state has to come from
    // storage and not from the view before the close.
    pet.Open();
    EXPECT_TRUE(pet.Row(4).yesObj->activeSelf());
}

TEST(Pet, APlayTapOnTheMapCountsOnlyTheFirstPlayTaskWhileBelowItsTarget) {
    // One below the target of 3, so the first tap fills task "8" and the second meets a full one.
    // Task "10" also counts plays but comes later in today's list, and it must not take over.
    Pet pet([] { UserData::DB_CatTaskValue("8", 2, false, true); });
    ASSERT_FALSE(DogrenwuManager::instance);  // no board: no tracker
    ASSERT_TRUE(pet.map.ClickUi("PlayBt"));
    EXPECT_EQ(Progress("8"), 3);
    EXPECT_EQ(Progress("10"), 0);
    EXPECT_EQ(pet.Figure().GetCurrent(0)->animationName(), "doghappy");
    ASSERT_TRUE(pet.map.ClickUi("PlayBt"));  // the first is full: nothing counts
    EXPECT_EQ(Progress("8"), 3);
    EXPECT_EQ(Progress("10"), 0);
    // The wardrobe and the figure's own reactions count nothing on the map.
    pet.Wardrobe(0);
    ASSERT_TRUE(pet.map.ClickUi("Skin0_1"));
    pet.panel->mySkin->ClickFood();
    // The sum is still the 3 + 0 from before, so dressing and feeding moved neither play task.
    EXPECT_EQ(Progress("8") + Progress("10"), 3);
}

TEST(Pet, TakingOffTheWornHatStoresNoneForEveryLaterFigure) {
    Pet pet;
    pet.Wardrobe(0);
    game::SkinItem& hat = *pet.panel->skinItems1[0];
    ASSERT_TRUE(pet.map.ClickUi("Skin0_1"));
    // The arguments are the slot, a value and whether to write; with false the value is not
    // stored. Items are numbered from 1 within a slot and 0 means nothing is worn, so the entry at
    // index 0 is item 1.
    EXPECT_EQ(UserData::DB_CatSkin(0, 0, false), 1);
    EXPECT_EQ(hat.bgImg->sprite()->name, "pet_item_worn");
    EXPECT_TRUE(Wears(pet.Figure(), "pet_hat1"));
    ASSERT_TRUE(pet.map.ClickUi("Skin0_1"));
    EXPECT_EQ(UserData::DB_CatSkin(0, 0, false), 0);
    EXPECT_EQ(hat.bgImg->sprite()->name, "pet_item");
    EXPECT_FALSE(Wears(pet.Figure(), "pet_hat1"));

    // A figure made later reads the stored items: a scarf, no hat.
    UserData::DB_CatSkin(1, 2, true);
    auto* later = engine::GameObject::Create("later");
    auto* figure = game::AnimSkeleton::AddToObject(*later, game::MySkin::kSkeleton);
    // The skin goes on the same object as its skeleton, the pairing that Figure() relies on too.
    // The short run that follows gives it frames to dress in before the sprites are read.
    later->AddComponent<game::MySkin>()->UseShippedSprites();
    pet.map.RunFor(0.1f);
    EXPECT_TRUE(Wears(*figure, "pet_scarf2"));
    // All four hats are checked, not just the one taken off, so falling back to a default hat
    // would fail too.
    for (int h = 1; h <= 4; ++h) EXPECT_FALSE(Wears(*figure, "pet_hat" + std::to_string(h)));
    EXPECT_EQ(figure->GetCurrent(0)->animationName(), "dogloop");
}

TEST(Pet, ALockedItemIgnoresTapsUntilFeedingUnlocksIt) {
    Pet pet;  // level 1; the second hat opens at level 4 (120 points)
    pet.Wardrobe(0);
    game::SkinItem& hat2 = *pet.panel->skinItems1[1];
    EXPECT_TRUE(hat2.lockObj->activeSelf());
    EXPECT_EQ(hat2.lvText->text(), "Lv.4");
    // The tap itself succeeds, because ClickUi reports only that the control was hit. The lock
    // shows in the store, which stays at 0.
    ASSERT_TRUE(pet.map.ClickUi("Skin0_2"));
    EXPECT_EQ(UserData::DB_CatSkin(0, 0, false), 0);
    // 12 * 10 = 120 points, exactly 20 + 40 + 60, the first total that gives level 4. The lock
    // must go while the wardrobe is still open, without showing it again.
    UserData::DB_CatFoodCount(12);
    pet.panel->ClickFood();
    EXPECT_EQ(pet.panel->level, 4);
    EXPECT_FALSE(hat2.lockObj->activeSelf());
    ASSERT_TRUE(pet.map.ClickUi("Skin0_2"));
    EXPECT_EQ(UserData::DB_CatSkin(0, 0, false), 2);
}

TEST(Pet, AfterMidnightTheSameTasksShowAgainFromNothing) {
    Pet pet([] { UserData::DB_CatTaskValue("6", 7, false, true); });
    // Claims the task first, so the new day has both a count and a claim to clear.
    pet.Row(4).Click();
    EXPECT_TRUE(pet.Row(4).yesObj->activeSelf());
    const List today = UserData::DB_ToDayCatTask();
    // To one second after the next local midnight.
    const int64_t local = engine::Clock::LocalNowMs(), day = 86400000;
    // local % day is the time since local midnight. At 23:00 that is 82800000 ms, so the clock
    // moves on by 3600000 + 1000 ms. Only this difference is added to UTC, so the time zone's
    // offset does not enter the result.
    engine::Clock::SetVirtualUtcMs(engine::Clock::UtcNowMs() + (day - local % day) + 1000);
    pet.map.RunFor(0.1f);
    // The panel stayed open over midnight, so the rows are refreshed by hand before they are read.
    pet.panel->RefreShTasks();
    EXPECT_EQ(UserData::DB_ToDayCatTask(), today);
    EXPECT_EQ(pet.Row(4).fillText->text(), "0/6");
    EXPECT_TRUE(pet.Row(4).noObj->activeSelf());
    EXPECT_FALSE(pet.Row(4).yesObj->activeSelf());
}

TEST(Pet, TheNameIsStoredAsTypedAndTheUiFigureOutsideTheBoardStandsStill) {
    Pet pet;
    ASSERT_TRUE(pet.map.ClickUi("NameBt"));
    pet.panel->tMP->SetText("Biscuit");
    ASSERT_TRUE(pet.map.ClickUi("NameDoneBt"));
    EXPECT_EQ(UserData::DB_CatName(), "Biscuit");
    EXPECT_EQ(pet.map.Text("catNameText"), "Biscuit");
    EXPECT_FALSE(pet.panel->namePanel->activeSelf());

    // A UI figure: dressed, never looping, and feeding and play do nothing to it.
    auto* holder = engine::GameObject::Create("ui figure");
    auto* ui = game::AnimSkeleton::AddToObject_UI(*holder, game::MySkin::kSkeleton);
    auto* skin = holder->AddComponent<game::MySkin>();
    skin->UseShippedSprites();
    // Set before any frame runs, so the skin already counts as a UI figure when it first updates
    // and no idle loop is started.
    skin->isui = true;
    pet.map.RunFor(0.1f);
    EXPECT_FALSE(ui->GetCurrent(0));
    // The list keeps the sounds of the whole run, so the test compares with a count taken before
    // the calls.
    const int sounds = Count(pet.map.board().AllSounds(), "HDTrovaschi");
    skin->ClickFood();
    skin->ClickPlay(1);
    EXPECT_FALSE(ui->GetCurrent(0));
    EXPECT_EQ(Count(pet.map.board().AllSounds(), "HDTrovaschi"), sounds);
}

TEST(Pet, TheDeveloperKeysActOnlyWithTheDebugSwitchOn) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        // The switch is stored before the map loads, and each pass builds a new map. The pass with
        // the switch off comes first, so its zeros cannot depend on what the other pass stored.
        Pet pet([debug] { engine::Prefs::SetString("Caegmopen1", debug ? "1" : "0"); });
        pet.map.board().PressKey("a");
        pet.map.RunFor(0.1f);
        pet.map.board().PressKey("d");
        pet.map.RunFor(0.1f);
        EXPECT_EQ(UserData::DB_CatFoodCount(), debug ? 220 : 0);
        EXPECT_EQ(UserData::DB_CatSkin(2, 0, false), debug ? 2 : 0);
        EXPECT_EQ(Wears(pet.Figure(), "pet_coat2"), debug);
    }
}

// A row special among three A candies: tapped, it fires and clears the row, and the three A win.
TEST(PetTracker, AWonLevelCountsItsCandiesSpecialsStarsAndWinAndBoostersCount) {
    BoardHarness board(BoardHarness::Setup{
        .level = BoardHarness::KeysLevel(BoardHarness::Roofed("A A*H B A C"), {.floor = "", .targets = R"([{"A": 3}])"}),
        .beforeScene = [] { UserData::DB_ToDayCatTask({"1", "5", "9", "6", "7"}); }});
    ASSERT_TRUE(board.Settle());
    // The tap lands on the second cell, the A that carries the row special.
    ASSERT_TRUE(board.Tap(0, 1));
    ASSERT_TRUE(board.RunUntilStill(5));
    // Five cells leave the row but only the three A count towards the red task; the special itself
    // counts once for task "5".
    EXPECT_EQ(Progress("1"), 3);
    EXPECT_EQ(Progress("5"), 1);
    // The win and its stars are read only once the win panel is up, because the board coming to
    // rest does not yet mean the level has been scored.
    ASSERT_TRUE(board.game().RunUntil([&] { return board.OpenPanel() == "WinPanel"; }, 30));
    EXPECT_EQ(Progress("9"), 1);
    // The task adds up stars, so one win with three stars gives 3 and not 1.
    EXPECT_EQ(Progress("6"), 3);
    EXPECT_EQ(Progress("7"), 0);
}

TEST(PetTracker, ABoosterTapAndAConfirmedShuffleCountForTheBoosterTask) {
    BoardHarness board(BoardHarness::Setup{
        .level = BoardHarness::KeysLevel("B C D B\nC D B C\nD B C D", {.floor = "", .targets = R"([{"E": 3}])"}),
        .number = 20,
        .beforeScene = [] { UserData::DB_ToDayCatTask({"7", "1", "2", "3", "4"}); }});
    ASSERT_TRUE(board.Settle());
    game::UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_0, true, 3);
    game::GameUI& ui = board.ui();
    // The booster's overlay may not exist yet on this board, and Show needs it.
    if (!ui.propsSkillBG) ui.propsSkillBG = ui.gameObject().AddComponent<game::PropsSkillBG>();
    ui.propsSkillBG->Show(game::PropsSkillType::PropsSkill_0);
    // Puts the board in the state of a chosen booster without going through its button; the next
    // press on a cell then uses it.
    ui.propsSkillReadyIng = true;
    ASSERT_TRUE(board.WaitUntilPlayable());
    // Press and release are sent 0.05 s apart, so frames pass between them as in a real tap.
    board.Press(1, 1);
    board.RunFor(0.05f);
    board.Release(1, 1);
    ASSERT_TRUE(board.RunUntilStill(5));
    // One hammer of the three is spent, and the task rises by one with it.
    EXPECT_EQ(UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_0, false, 0), 2);
    EXPECT_EQ(Progress("7"), 1);
    UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_3, true, 1);
    game::MyUiManager::OpenUI<game::Skill4Panel>();
    board.RunFor(0.4f);
    // The shuffle needs no cell: OK in its panel uses it. It adds to the same task, which goes
    // from 1 to 2.
    ASSERT_TRUE(board.ClickUi("OK"));
    board.RunFor(0.5f);
    EXPECT_EQ(Progress("7"), 2);
}

} // namespace
