// The developer panel on the map: what each button stores, the number field's bad inputs, erasing
// every stored value, and the calls that reach the phone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/UserData.h"
#include "meta/DebugPanel.h"
#include "meta/TopUIPanel.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"
#include "support/MapHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::DebugPanel;
using game::MyUiManager;
using game::UserData;
using testsupport::MapHarness;

// The map on the phone with the developer panel open.
struct Panel {
    // Has to stand before map: members are built in declaration order, and the store lambda handed
    // to the map's constructor calls phone.Install(). Destruction runs in reverse, so the phone
    // also outlives the map.
    testsupport::PhoneSide phone;
    MapHarness map;
    DebugPanel* panel = nullptr;
    Panel() : map({.passLevel = 6, .store = [this] { phone.Install(); }}) {
        panel = MyUiManager::OpenUI<DebugPanel>();
        // Half a second of game time passes, so that the panel is up before a test taps on it.
        map.RunFor(0.5f);
    }
    // The field is written before each tap, also for buttons that take no number. The empty
    // default thus wipes what an earlier Click on the same panel typed. The result tells whether
    // the tap was made, not whether the button accepted the input.
    bool Click(const std::string& button, const std::string& input = "") {
        panel->inputField->SetText(input);
        return map.ClickUi(button);
    }
    // Asks the board by the panel's name instead of going through the panel pointer, so the
    // question still works after a button has closed the panel.
    bool Open() { return map.board().PanelShown(DebugPanel::kUIName); }
};

TEST(DebugPanel, EachButtonStoresItsValue) {
    // The coin rows start from the 2000 coins of a fresh store: 2000 + 120 = 2120, and a negative
    // number is accepted and takes coins away, 2000 - 5 = 1995. In the two switch rows the "0" in
    // front of the string keeps std::stoi from throwing on an empty one: "" is read as 0 and "1"
    // as "01", which is 1.
    const struct {
        const char* button;
        const char* input;
        // A function and not a value, because the store has to be read after the tap.
        std::function<int()> read;
        int expected;
        // Whether the button also shuts the panel; the two buttons that use the number field do.
        bool closes;
    } cases[] = {
        {"clickdebugshow1", "", [] { return std::stoi("0" + engine::Prefs::GetString("Velmoragmdbg", "")); }, 1, false},
        {"clikdebugide1", "", [] { return std::stoi("0" + engine::Prefs::GetString("Velmoragmdbg", "")); }, 1, false},
        {"Setbr", "", [] { return engine::Prefs::GetInt("VelmoraBR", -1); }, 1, false},
        {"setNoBr", "", [] { return engine::Prefs::GetInt("VelmoraBR", -1); }, 0, false},
        {"clickaddnewstart", "", [] { return UserData::DB_NewStar(); }, 50, false},
        {"ClickOpenLevel", "25", [] { return UserData::DB_PassLevel(); }, 25, true},
        {"ClickAddGB", "120", [] { return UserData::DB_Coin(); }, 2120, true},
        {"ClickAddGB", "-5", [] { return UserData::DB_Coin(); }, 1995, true},
        {"AddKeyCount", "", [] { return UserData::DB_BraskKeyBoxCount(); }, 20, false},
        {"OpenKey", "", [] { return UserData::DB_BraskKeyWinCount(); }, 20, false},
        {"AddStarCount", "", [] { return UserData::DB_BraskStarBoxCount(); }, 20, false},
        {"clickLover1", "", [] { return UserData::BraskLoveCount(); }, 4, false},
        {"ClickJingZhu", "", [] { return UserData::DB_JingZhuCoinCount(); }, 5800, false},
        {"ClickCatFood", "", [] { return UserData::DB_CatFoodCount(); }, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " \"" + c.input + "\"");
        // A new phone and map for each row, so a row's expected value does not depend on the rows
        // before it.
        Panel p;
        // This row starts from a stored "0" and so shows the switch being turned on; the row
        // before it takes the key as the new store has it.
        if (std::string(c.button) == "clikdebugide1") engine::Prefs::SetString("Velmoragmdbg", "0");
        ASSERT_TRUE(p.Click(c.button, c.input));
        // Read before more time runs: the value is stored by the tap itself, while the panel's
        // closing needs the half second below.
        EXPECT_EQ(c.read(), c.expected);
        p.map.RunFor(0.5f);
        EXPECT_EQ(p.Open(), !c.closes);
    }
}

TEST(DebugPanel, APassLevelGoesToTheMapThroughTheLoadingScreen) {
    Panel p;
    ASSERT_TRUE(p.Click("ClickOpenLevel", "40"));
    // The loading screen's canvas is there directly after the tap and has to be gone again before
    // the scene and the level are looked at.
    EXPECT_TRUE(game::Transition::canvasObject);
    ASSERT_TRUE(p.map.game().RunUntil([] { return !game::Transition::canvasObject; }, 3));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoraditu");
    EXPECT_EQ(UserData::DB_PassLevel(), 40);
}

TEST(DebugPanel, ANumberFieldThatHoldsNoSuitableNumberChangesNothing) {
    // The rows cover an empty field, trailing letters, an exponent, a leading space and
    // 99999999999, which is above the 2147483647 a 32-bit int can hold. Zero and -5 are refused as
    // levels only; as a coin amount -5 is valid and has its row in the test of the stored values.
    const struct {
        const char* button;
        const char* input;
    } cases[] = {
        {"ClickAddGB", ""},      {"ClickAddGB", "12a"},      {"ClickAddGB", "1e3"},    {"ClickAddGB", "99999999999"},
        {"ClickAddGB", " 5"},    {"ClickOpenLevel", ""},     {"ClickOpenLevel", "12a"}, {"ClickOpenLevel", "1e3"},
        {"ClickOpenLevel", "99999999999"}, {"ClickOpenLevel", "0"}, {"ClickOpenLevel", "-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " \"" + c.input + "\"");
        Panel p;
        // A copy of the whole store, so that a write to any key would show, not just one to the
        // coins or the level.
        const auto stored = engine::Prefs::All();
        ASSERT_TRUE(p.Click(c.button, c.input));
        p.map.RunFor(0.5f);
        EXPECT_EQ(engine::Prefs::All(), stored);
        EXPECT_TRUE(p.Open());
        EXPECT_FALSE(game::Transition::canvasObject);
    }
}

TEST(DebugPanel, EraseLeavesTheDefaultStoreAndTheTopBarCountsToItsCoins) {
    Panel p;
    UserData::DB_Coin(350);
    UserData::DB_PassLevel(30);
    engine::Prefs::SetString("Caegmopen1", "1");
    game::TopUIPanel& bar = *game::TopUIPanel::instance;
    // Brings the bar to 350 first; the count-up after the erase then has a known start.
    bar.Refresh();
    ASSERT_EQ(bar.coinText->text(), "350");
    ASSERT_TRUE(p.Click("Clear"));
    // Checked before the getters are called, so it speaks of the erase alone. The 2000 coins and
    // level 1 that follow are what the getters give for an empty store.
    EXPECT_TRUE(engine::Prefs::All().empty());
    EXPECT_EQ(UserData::DB_Coin(), 2000);
    EXPECT_EQ(UserData::DB_PassLevel(), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("Caegmopen1"));  // the switch goes too
    p.map.RunFor(0.5f);
    // The bar counts instead of jumping: after 0.5 s it shows neither the old nor the new number,
    // after 1.1 s it has arrived at 2000.
    EXPECT_NE(bar.coinText->text(), "350");
    EXPECT_NE(bar.coinText->text(), "2000");
    p.map.RunFor(0.6f);
    EXPECT_EQ(bar.coinText->text(), "2000");
}

TEST(DebugPanel, ThePhoneButtonsReachThePhoneAndTheFirstRatingWaitsForThePanel) {
    {
        // The inner block ends this phone and map before the second Panel is built, so the call
        // counts below start from a new phone.
        Panel p;
        for (const char* button : {"clickvideo", "clickIns", "clickadmob", "clickhaop2"}) ASSERT_TRUE(p.Click(button));
        EXPECT_EQ(p.phone.Calls("ShowAdVideo"), 1);
        EXPECT_EQ(p.phone.Calls("CandyShowins"), 1);
        EXPECT_EQ(p.phone.Calls("velmoradebugadmobtest"), 1);
        EXPECT_EQ(p.phone.Calls("velmorahaoping2"), 1);
        EXPECT_EQ(engine::Prefs::GetInt("Velmoraadtimelastime", 0), 0);  // no pacing
        ASSERT_TRUE(p.Click("clickhaop1"));
        // Together with the 0.2 s below this brackets the delay: no request at 1.9 s, one at 2.1
        // s.
        p.map.RunFor(1.9f);
        EXPECT_EQ(p.phone.Calls("velmorahp1"), 0);
        p.map.RunFor(0.2f);
        EXPECT_EQ(p.phone.Calls("velmorahp1"), 1);
    }
    Panel p;
    ASSERT_TRUE(p.Click("clickhaop1"));
    p.map.RunFor(1);
    p.panel->Close();
    // Three seconds after the tap, well past the delay, but the panel was closed after one: the
    // pending request has gone with it.
    p.map.RunFor(2);
    EXPECT_EQ(p.phone.Calls("velmorahp1"), 0);
}

TEST(DebugPanel, TheGiftButtonsOpenTheOffersWithoutOne) {
    for (const char* button : {"ClickHot1", "ClickHot2"}) {
        SCOPED_TRACE(button);
        Panel p;
        ASSERT_TRUE(p.Click(button));
        p.map.RunFor(0.5f);
        // The pane that belongs to the button has to show; the next check proves that it was
        // opened without an offer being started.
        EXPECT_TRUE(p.map.board().PanelShown(std::string(button) == "ClickHot1" ? "HotGift1Pane" : "HotGift2Pane"));
        EXPECT_FALSE(UserData::DB_Hot1_OpenState() || UserData::DB_Hot2_OpenState());  // no offer runs
    }
}

} // namespace
