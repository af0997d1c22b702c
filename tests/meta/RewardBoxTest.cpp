// The three reward chests on the map: their widgets and views, the draw of three prizes by weight,
// the prizes credited in the frame of the open button together with the chest's reset, the advert's
// second draw, and the panel closing itself when no video can follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/DataMathLangauge.h"
#include "data/PropsSkillType.h"
#include "data/UserData.h"
#include "meta/KeyBox.h"
#include "meta/KeyBoxPanel.h"
#include "meta/LevelBox.h"
#include "meta/LevelBoxPanel.h"
#include "meta/StarBox.h"
#include "meta/StarBoxPanel.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "shell/LanguagePanel.h"
#include "shell/MyUiManager.h"
#include "shell/SceneType.h"
#include "support/MapHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::BoxPanelBase;
using game::PropsSkillType;
using game::UserData;
using testsupport::MapHarness;

using Rows = std::vector<std::pair<std::string, std::string>>;

// A star table whose draw is always 50 coins, a hammer and a hammer again.
const Rows kFixedStars = {{"DatavelmoraStarBox", "Star1Coins100|1|x100|0|100|0"},
                          {"DatavelmoraStarBox", "Star1Life|1|x1|7|1|0"},
                          {"DatavelmoraStarBox", "Star2Column|2|x1|2|1|0"},
                          {"DatavelmoraStarBox", "Star2Row|2|x1|3|1|0"},
                          {"DatavelmoraStarBox", "Star3Booster0|3|x1|1|1|35"},
                          {"DatavelmoraStarBox", "Star3Booster1|3|x1|5|1|0"},
                          {"DatavelmoraStarBox", "Star3Lives30m|3|30m|8|1|0"}};

// The false flag makes this a read; the 0 is not stored.
int Hammers() { return UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0, false, 0); }

// A missing object counts as not shown. The whole parent chain must be active, so a button inside
// a hidden view is not shown either.
bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }

// The map on an Android phone whose videos are ready or not, the stored values as given.
struct Boxes {
    // Must stay declared before the map: members are built in order, and the map's constructor
    // runs the store function, which already uses the phone.
    testsupport::PhoneSide phone;
    MapHarness map;
    explicit Boxes(std::function<void()> store, bool video = false, Rows rows = {})
        : map({.rows = std::move(rows), .store = [this, store, video] {
                   // Whether a video is ready is set before the phone is installed, and the test's
                   // own store runs last so that its values stand.
                   phone.Videos(video);
                   phone.Install();
                   UserData::DB_InitInGame(false);
                   if (store) store();
               }}) {
        map.RunFor(1.1f);
    }
    // Taps a widget's chest (or its open button) and lets the panel come up.
    template <class P>
    P* Open(const std::string& control) {
        // EXPECT and not ASSERT, because a method that returns a value cannot use ASSERT. The
        // result is null if the panel did not come up, so callers must check it before use.
        EXPECT_TRUE(map.ClickUi(control)) << control;
        map.RunFor(0.6f);
        EXPECT_EQ(map.OpenPanel(), P::kUIName);
        return P::instance.TryGet();
    }
    // Presses the open button and runs the whole draw (4.03 s) and the panel's own closing, if any.
    void OpenAndDraw(float after = 0.5f) {
        // The 4.1 s just cover the draw. The default 0.5 s more lets the panel close itself; tests
        // with a video pass 0 to look at it right after the draw.
        ASSERT_TRUE(map.ClickUi("btObj"));
        map.RunFor(4.1f + after);
    }
    // Gives the labels in the order the prizes came out, from direct children only. Inactive ones
    // are left out, so the result can be shorter than the number of prizes.
    std::vector<std::string> Texts(BoxPanelBase& panel, const char* child) const {
        std::vector<std::string> out;
        for (auto& obj : panel.objs)
            for (engine::GameObject* c : obj->children())
                if (c->name() == child && c->activeSelf()) out.push_back(c->GetComponent<engine::Text>()->text());
        return out;
    }
};

TEST(RewardBoxes, TheStarChestTellsTheStarsStillMissingBelow20AndOpensFrom20) {
    // The count on the widget is not capped, hence 40/20, and the message names what is missing:
    // 20 - 19 = 1.
    struct Case {
        int count;
        const char* widget;
        bool open;
        const char* message;  // "" for the open view
    } cases[] = {
        {0, "0/20", false, "Collect <color=#FF0089>20</color> stars to open!"},
        {19, "19/20", false, "Collect <color=#FF0089>1</color> stars to open!"},
        {20, "20/20", true, ""},
        {40, "40/20", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Each count gets a map of its own, because the widget takes its state from the store as
        // the map loads.
        Boxes b([c] { UserData::DB_BraskStarBoxCount(c.count); });
        game::StarBox& widget = *game::StarBox::instance;
        EXPECT_EQ(widget.countText->text(), c.widget);
        EXPECT_EQ(Shown(widget.openBt), c.open);
        EXPECT_EQ(Shown(widget.fillObj), !c.open);
        // Below 20 the open button is hidden and the chest picture is what takes the tap.
        game::StarBoxPanel* panel = b.Open<game::StarBoxPanel>(c.open ? "StarBox_openBt" : "StarBoxChest");
        ASSERT_TRUE(panel);
        EXPECT_EQ(Shown(panel->panel2), c.open);
        EXPECT_EQ(Shown(panel->panel1), !c.open);
        if (!c.open) {
            EXPECT_EQ(panel->text->text(), c.message);
            continue;
        }
        EXPECT_TRUE(Shown(panel->btObj));
        // The open view offers no way out before the chest is opened.
        EXPECT_FALSE(Shown(panel->closeObj));
        b.OpenAndDraw();
        EXPECT_EQ(UserData::DB_BraskStarBoxCount(), 0);  // 40 too: no surplus is kept
        // The widget follows the reset at once, without the map being loaded again.
        EXPECT_EQ(widget.countText->text(), "0/20");
    }
}

TEST(RewardBoxes, TheOpenButtonsFrameStoresTheResetAndTheRewardsTogetherAndTheCoinsCountUpFrom2Point2s) {
    // In these rows the second field is the place, the fourth the kind, the fifth the amount and
    // the last the weight. With the other weights at 0, each place has a single row left to draw.
    Boxes b([] { UserData::DB_BraskStarBoxCount(20); }, false, kFixedStars);
    // Taken before the press, since the prizes are stored in that very frame and a later reading
    // would already include them.
    const int coins = UserData::DB_Coin(), hammers = Hammers();
    game::StarBoxPanel* panel = b.Open<game::StarBoxPanel>("StarBox_openBt");
    ASSERT_TRUE(panel);
    // The chest the panel handed itself drops in and rests; each prize lifts its lid.
    ASSERT_TRUE(panel->skeleton && panel->skeleton.Get() == panel->sk.Get());
    EXPECT_EQ(panel->skeleton->GetCurrent(0)->animationName(), "idle2");
    ASSERT_TRUE(b.map.ClickUi("btObj"));
    // The frame of the press has ended: both are stored, nothing waits to be written.
    EXPECT_EQ(UserData::DB_BraskStarBoxCount(), 0);
    EXPECT_EQ(UserData::DB_Coin(), coins + 50);
    EXPECT_EQ(Hammers(), hammers + 2);  // a kind drawn twice is two entries
    // With everything written at the press, the rest of the draw is only show: ending the game
    // during it neither loses a prize nor leaves the chest full.
    EXPECT_FALSE(engine::Prefs::HasPendingChanges());
    EXPECT_TRUE(panel->isOpenRewardIng);

    // Times from here count from the press: the lid is opening at 0.2 s, two prizes are out at 2.1
    // s and the third at 2.3 s.
    b.map.RunFor(0.2f);
    EXPECT_EQ(panel->skeleton->GetCurrent(0)->animationName(), "openbox");
    b.map.RunFor(1.9f);
    EXPECT_EQ(panel->objs.size(), 2u);
    // The label still shows the old amount although the store has held the 50 more since the
    // press.
    EXPECT_EQ(b.map.Text("coinText"), std::to_string(coins));
    b.map.RunFor(0.2f);
    EXPECT_EQ(panel->objs.size(), 3u);
    EXPECT_EQ(b.Texts(*panel, "Text"), (std::vector<std::string>{"x50", "x1", "x1"}));
    EXPECT_EQ(b.Texts(*panel, "title"), (std::vector<std::string>{"x50", "x1", "x1"}));
    EXPECT_TRUE(Shown(panel->boxFx));
    b.map.RunFor(1.1f);
    // At 3.4 s the count-up has arrived at the stored amount, while the draw itself is still
    // running.
    EXPECT_EQ(b.map.Text("coinText"), std::to_string(coins + 50));
    EXPECT_TRUE(panel->isOpenRewardIng);
    panel->Close();  // refused while the prizes fly
    EXPECT_FALSE(panel->isClosing());

    // No video when the draw ends (4.03 s): no claim, the panel closes itself; nothing more granted.
    b.map.RunFor(0.7f);
    // This is 4.1 s after the press, just past the end of the draw. The panel gets another 0.5 s
    // to close.
    EXPECT_FALSE(panel->isOpenRewardIng);
    EXPECT_FALSE(Shown(panel->claimBtObj));
    EXPECT_FALSE(Shown(panel->freeAdsObj));
    b.map.RunFor(0.5f);
    EXPECT_EQ(b.map.OpenPanel(), "");
    EXPECT_EQ(UserData::DB_Coin(), coins + 50);
    EXPECT_EQ(Hammers(), hammers + 2);
    EXPECT_EQ(b.map.Text("coinText"), std::to_string(coins + 50));
}

TEST(RewardBoxes, TheLevelChestOpensAtEachGoalAndMovesItTenLevelsOn) {
    {
        // The block ends this map before the next one is built, so two harnesses never exist
        // together.
        Boxes b([] {
            UserData::DB_PassLevel(10);
            UserData::DB_BraskLevelBoxPassNumber(20);
        });
        EXPECT_EQ(game::LevelBox::instance->text->text(), "Lv 10/20");
        game::LevelBoxPanel* panel = b.Open<game::LevelBoxPanel>("LevelBoxChest");
        ASSERT_TRUE(panel);
        EXPECT_TRUE(Shown(panel->panel1));
        EXPECT_EQ(panel->text->text(), "Reach Level <color=#FF0089>20</color> to open!");
    }
    // No goal is stored here, so the chest starts from its first one, 10.
    Boxes b([] { UserData::DB_PassLevel(57); });
    for (int goal = 10; goal <= 50; goal += 10) {
        SCOPED_TRACE(goal);
        // The widget caps the level at the goal: level 57 with goal 10 reads 10/10, and the true
        // 57 appears only once the goal is above it.
        EXPECT_EQ(game::LevelBox::instance->text->text(), "Lv " + std::to_string(goal) + "/" + std::to_string(goal));
        game::LevelBoxPanel* panel = b.Open<game::LevelBoxPanel>("LevelBox_openBt");
        ASSERT_TRUE(panel);
        ASSERT_TRUE(Shown(panel->panel2));
        b.OpenAndDraw();
        // The goal moves by one step, not to the first one above the player's level, so a player
        // at 57 opens five chests, for 10 to 50, before 60 closes the row.
        EXPECT_EQ(UserData::DB_BraskLevelBoxPassNumber(), goal + 10);
        EXPECT_EQ(b.map.OpenPanel(), "");
    }
    EXPECT_EQ(game::LevelBox::instance->text->text(), "Lv 57/60");
    EXPECT_FALSE(Shown(game::LevelBox::instance->openBt));
    game::LevelBoxPanel* panel = b.Open<game::LevelBoxPanel>("LevelBoxChest");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Shown(panel->panel1));
}

TEST(RewardBoxes, TheKeyChestAlwaysShowsItsOpenViewAndOnTheMapOnlyItsOpenButtonOpensIt) {
    Boxes b(
        [] {
            UserData::DB_BraskKeyBoxCount(3);
            // Any value but 0 would do; it makes the reset of the time visible below.
            UserData::DB_BraskKeyBoxLastTime(123456789);
        },
        false, {{"DataKeyBox", "Key3Shuffle|3|Shuffle|10|120|50"}, {"DataKeyBox", "Key3Lives|3|Unlimited Lives|8|1|0"}});
    game::KeyBox& widget = *game::KeyBox::instance;
    EXPECT_EQ(widget.text->text(), "3/10");
    EXPECT_FALSE(Shown(widget.openBt));
    ASSERT_TRUE(b.map.ClickUi("KeyBoxChest"));  // a picture: the tap goes to the map under it
    b.map.RunFor(0.6f);
    EXPECT_EQ(b.map.OpenPanel(), "");

    // Opened from code, because with 3 of 10 keys the widget offers no control that leads to the
    // panel.
    auto* panel = game::MyUiManager::OpenUI<game::KeyBoxPanel>();
    b.map.RunFor(0.6f);
    EXPECT_TRUE(Shown(panel->panel2));
    EXPECT_EQ(panel->text->text(), "3/10");
    EXPECT_FLOAT_EQ(panel->fill->fillAmount(), 0.3f);
    b.map.RunFor(0.1f);
    ASSERT_TRUE(b.map.ClickUi("btObj"));
    // The panel does not check for ten keys: opening it with 3 sets both the count and the stored
    // time to 0.
    EXPECT_EQ(UserData::DB_BraskKeyBoxCount(), 0);
    EXPECT_EQ(UserData::DB_BraskKeyBoxLastTime(), 0);
    b.map.RunFor(2.3f);
    // A timed booster of 120 minutes reads 120m on the chest; the key chest's titles are translated.
    ASSERT_EQ(panel->objs.size(), 3u);
    // One entry for three prizes: the time label is active only on the timed one. The store keeps
    // 120 as the amount, and the chest adds the unit.
    EXPECT_EQ(b.Texts(*panel, "timetext"), (std::vector<std::string>{"120m"}));
    EXPECT_EQ(b.Texts(*panel, "title").back(), "Shuffle");
    b.map.RunFor(2.5f);
    EXPECT_EQ(b.map.OpenPanel(), "");
    EXPECT_EQ(widget.text->text(), "0/10");
}

// Star, key and level chest with a video ready: the draw offers the claim, the claim the advert, and
// each watched advert's second draw is granted once, in the frame of its callback; then the panel
// closes itself. With the panel closed a watched advert grants nothing.
TEST(RewardBoxes, WithAVideoTheClaimOffersTheAdvertsSecondDrawOncePerRequestThenThePanelClosesItself) {
    // The panel is fetched by a function and not held as a pointer, because it does not exist when
    // the table is built and is opened twice in each case.
    struct Case {
        const char* name;
        std::function<void()> store;
        std::function<BoxPanelBase*()> panel;
    } cases[] = {
        {"StarBox", [] { UserData::DB_BraskStarBoxCount(20); }, [] { return game::StarBoxPanel::instance.TryGet(); }},
        {"KeyBox", [] { UserData::DB_BraskKeyBoxCount(10); }, [] { return game::KeyBoxPanel::instance.TryGet(); }},
        {"LevelBox",
         [] {
             UserData::DB_PassLevel(10);
             UserData::DB_BraskLevelBoxPassNumber(10);
         },
         [] { return game::LevelBoxPanel::instance.TryGet(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixed rows change only the star chest's table. The other two chests draw from their
        // own, so their exact amounts are not known here.
        Boxes b(c.store, true, kFixedStars);
        ASSERT_TRUE(b.map.ClickUi(std::string(c.name) + "_openBt"));
        b.map.RunFor(0.6f);
        BoxPanelBase* panel = c.panel();
        ASSERT_TRUE(panel);
        // Stopping right after the draw finds the panel waiting: with a video ready it offers the
        // claim and does not close itself.
        b.OpenAndDraw(0);
        EXPECT_EQ(panel->objs.size(), 3u);
        EXPECT_TRUE(Shown(panel->claimBtObj));
        EXPECT_FALSE(Shown(panel->closeObj));
        ASSERT_TRUE(b.map.ClickUi("claimBtObj"));
        b.map.RunFor(0.1f);
        // The claim clears the first draw's prizes from view, and only then do the advert and the
        // close button appear.
        EXPECT_TRUE(panel->objs.empty());
        EXPECT_TRUE(Shown(panel->freeAdsObj));
        EXPECT_TRUE(Shown(panel->closeObj));
        b.map.RunFor(1.5f);

        // Read after the first draw was stored, so any rise from here on comes from the advert.
        const int coins = UserData::DB_Coin();
        ASSERT_TRUE(b.map.ClickUi("freeAdsObj"));
        EXPECT_EQ(b.phone.Calls("ShowAdVideo"), 1);
        EXPECT_EQ(UserData::DB_Coin(), coins);  // nothing before the video is watched
        b.phone.Watched();
        const int granted = UserData::DB_Coin();
        // The request was used up by the first callback. A second one with no new request must
        // leave the coins alone, or one advert would pay twice.
        b.phone.Watched();  // a repeated callback
        EXPECT_EQ(UserData::DB_Coin(), granted);
        if (std::string(c.name) == "StarBox") EXPECT_EQ(granted, coins + 50);
        EXPECT_FALSE(Shown(panel->freeAdsObj));
        EXPECT_FALSE(Shown(panel->closeObj));
        // Long enough for the second draw's full run and the closing after it.
        b.map.RunFor(4.6f);
        EXPECT_EQ(b.map.OpenPanel(), "");  // the second draw ends the panel
        EXPECT_EQ(b.map.Text("coinText"), std::to_string(UserData::DB_Coin()));

        // The panel closed before its advert ends: nothing is granted.
        c.store();
        game::StarBox::instance->Refresh();
        game::KeyBox::instance->Refresh();
        game::LevelBox::instance->Refresh();
        ASSERT_TRUE(b.map.ClickUi(std::string(c.name) + "_openBt"));
        b.map.RunFor(0.6f);
        b.OpenAndDraw(0);
        ASSERT_TRUE(b.map.ClickUi("claimBtObj"));
        ASSERT_TRUE(b.map.ClickUi("freeAdsObj"));
        // The panel is closed between the request and its callback. The close is accepted because
        // no draw is running at this point.
        c.panel()->Close();
        b.map.RunFor(0.6f);
        const int before = UserData::DB_Coin();
        b.phone.Watched();
        EXPECT_EQ(UserData::DB_Coin(), before);
        // Longer than a whole draw, so a grant that came late would be seen too.
        b.map.RunFor(4.5f);
        EXPECT_EQ(UserData::DB_Coin(), before);
    }
}

TEST(RewardBoxes, TheMapReloadedDuringADrawLeavesTheDrawToEndAndRedrawsTheNewMapsChest) {
    Boxes b([] { UserData::DB_BraskStarBoxCount(20); }, false, kFixedStars);
    const int coins = UserData::DB_Coin();
    game::StarBoxPanel* panel = b.Open<game::StarBoxPanel>("StarBox_openBt");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(b.map.ClickUi("btObj"));
    b.map.RunFor(1.0f);
    // A Ref and not a plain pointer: it turns false once the old map's chest is destroyed, which
    // is how the test knows that the load really replaced it.
    const engine::Ref<game::StarBox> before = game::StarBox::instance;
    engine::SceneManager::LoadScene(game::SceneName(game::SceneType::velmoraditu));  // as a frame ends
    b.map.RunFor(0.3f);
    EXPECT_FALSE(before);
    ASSERT_TRUE(game::StarBox::instance);
    // The new widget reads the reset that was stored at the press, not the 20 stars the draw began
    // with.
    EXPECT_EQ(game::StarBox::instance->countText->text(), "0/20");
    // 1.0 + 0.3 + 1.0 = 2.3 s since the press, when the third prize is due. The load neither
    // restarted nor delayed the draw.
    b.map.RunFor(1.0f);
    EXPECT_EQ(panel->objs.size(), 3u);  // the panel lives on the root, across the load
    EXPECT_TRUE(panel->isOpenRewardIng);
    b.map.RunFor(2.3f);
    EXPECT_EQ(b.map.OpenPanel(), "");
    EXPECT_EQ(UserData::DB_Coin(), coins + 50);
    // The coin label belongs to the new map, and it too must end on the stored amount.
    EXPECT_EQ(b.map.Text("coinText"), std::to_string(coins + 50));
}

TEST(RewardBoxes, EveryLabelOfTheChestsIsTranslatedInEveryLanguage) {
    Boxes b([] { UserData::DB_BraskStarBoxCount(20); });
    // The order matters: three widgets first, then the three panels, which the loop below reaches
    // by starting at index 3.
    std::vector<engine::GameObject*> roots = {&game::StarBox::instance->gameObject(), &game::KeyBox::instance->gameObject(),
                                              &game::LevelBox::instance->gameObject()};
    roots.push_back(&game::MyUiManager::OpenUI<game::StarBoxPanel>()->gameObject());
    roots.push_back(&game::MyUiManager::OpenUI<game::KeyBoxPanel>()->gameObject());
    roots.push_back(&game::MyUiManager::OpenUI<game::LevelBoxPanel>()->gameObject());
    b.map.RunFor(0.1f);
    const game::DataMathLangauge& lang = game::DataMathLangauge::Instance();
    std::set<std::string> keys;
    for (size_t i = 3; i < roots.size(); ++i) {  // each panel: its title and its four buttons' labels
        const auto& str = roots[i]->GetComponent<game::languagetext>()->str;
        // Counted through a set, as a label may stand on more than one button. The four are the
        // chest's own title plus Claim, Open and More rewards.
        EXPECT_EQ(std::set<std::string>(str.begin(), str.end()).size(), 4u);
        EXPECT_EQ(std::count(str.begin(), str.end(), "Claim"), 1);
        EXPECT_EQ(std::count(str.begin(), str.end(), "Open"), 1);
    }
    for (engine::GameObject* root : roots)
        for (const std::string& key : root->GetComponent<game::languagetext>()->str) keys.insert(key);
    // Three titles and the three labels that the panels share. A new label on a chest has to be
    // added here as well as to the language table.
    EXPECT_EQ(keys, (std::set<std::string>{"Claim", "Key Chest", "Level Chest", "More rewards", "Open", "Star Chest"}));
    for (const std::string& key : keys) {
        ASSERT_TRUE(lang.dDataObj->ContainsKey(key)) << key;
        // An empty string is how a missing translation shows, and the twelve languages are
        // numbered from 1.
        for (int c = 1; c <= 12; ++c) EXPECT_NE(lang.GetKeyAndType(key, game::DataLangaugeType(c)), "") << key << " in " << c;
    }
}

TEST(RewardBoxes, TheDrawIsSeededAndEachPrizesShareFollowsItsWeight) {
    Boxes b({});
    // Joins the kinds of 20 draws into one string, so a single comparison covers the whole
    // sequence.
    auto titles = [] {
        std::string out;
        for (int i = 0; i < 20; ++i)
            for (const game::BoxPrize& p : game::StarBoxPanel::DrawPrizes()) out += std::to_string(p.kind) + ",";
        return out;
    };
    engine::Random::InitState(7);
    const std::string first = titles();
    // The same seed is set again right before the second run. Any random number used in between
    // would shift the sequence.
    engine::Random::InitState(7);
    EXPECT_EQ(titles(), first);

    // Place 1 of the star chest: 50 coins (50), 100 coins (30), a life (20).
    std::map<int, int> counts;
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) {
        const game::BoxPrize p = game::StarBoxPanel::DrawPrizes()[0];
        // Coins are told apart by amount, 50 or 100, and other kinds by their negated number, so a
        // life, kind 7, goes under -7 and cannot fall together with an amount.
        ++counts[p.kind == 0 ? p.count : -p.kind];
    }
    // The weights add up to 100, so 50 means a share of 0.5. Over 6000 draws the standard
    // deviation is about 0.0065, which makes the tolerance nearly four of them.
    EXPECT_NEAR(counts[50] / double(kDraws), 0.5, 0.025);
    EXPECT_NEAR(counts[100] / double(kDraws), 0.3, 0.025);
    EXPECT_NEAR(counts[-7] / double(kDraws), 0.2, 0.025);
    // For the other two chests only the number of prizes is checked, one for each of the three
    // places.
    for (auto draw : {game::KeyBoxPanel::DrawPrizes, game::LevelBoxPanel::DrawPrizes}) EXPECT_EQ(draw().size(), 3u);
}

TEST(RewardBoxes, AChestWhoseTableCannotGiveAPrizeStaysClosedAndKeepsItsStars) {
    // These rows set the weights in place 3 to 0, so that place has nothing to draw while the
    // first two still could.
    Boxes b([] { UserData::DB_BraskStarBoxCount(20); }, false,
            {{"DatavelmoraStarBox", "Star3Booster0|3|x1|4|1|0"},
             {"DatavelmoraStarBox", "Star3Booster1|3|x1|5|1|0"},
             {"DatavelmoraStarBox", "Star3Lives30m|3|30m|8|1|0"}});
    // The error is announced in advance, since the draw is meant to report it here.
    b.map.game().ExpectError("no prizes can be drawn");
    const int coins = UserData::DB_Coin();
    game::StarBoxPanel* panel = b.Open<game::StarBoxPanel>("StarBox_openBt");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(b.map.ClickUi("btObj"));
    // The draw is all or nothing: one place without a prize keeps the stars and also holds back
    // what the other places would have given.
    EXPECT_EQ(UserData::DB_BraskStarBoxCount(), 20);
    EXPECT_EQ(UserData::DB_Coin(), coins);
    EXPECT_FALSE(panel->isOpenRewardIng);
    EXPECT_TRUE(Shown(panel->btObj));
    // The open view normally hides the close button. It appears after the failed draw, so the
    // player can leave a chest that will not open.
    ASSERT_TRUE(Shown(panel->closeObj));
    panel->Close();
    b.map.RunFor(0.6f);
    EXPECT_EQ(b.map.OpenPanel(), "");
}

} // namespace
