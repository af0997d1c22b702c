// The crown streak panel: the bar's fill and the marker of each count, and the move from the count
// shown last time to the current one half a second after opening.
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "meta/CrownPanel.h"
#include "shell/MyUiManager.h"
#include "support/MapHarness.h"

namespace {

using game::CrownPanel;
using game::UserData;
using testsupport::MapHarness;

// "-" for no marker, else the marker's number 1 to 3.
std::string Marker(const CrownPanel& panel) {
    // Stops at the first active marker, so if two were on, the lower number would be reported.
    for (size_t i = 0; i < panel.backObjs.size(); ++i)
        if (panel.backObjs[i]->activeSelf()) return std::to_string(i + 1);
    return "-";
}

// Puts the count shown last time and the current count in the store through the harness, then lets
// the map run for 1.1 s before a test opens the panel.
struct Crown {
    MapHarness map;
    Crown(int shownLast, int now)
        : map({.passLevel = 30, .store = [shownLast, now] {
                   UserData::DB_BraskLastCrownNumber(shownLast);
                   UserData::DB_BraskCrownNumber(now);
               }}) {
        map.RunFor(1.1f);
    }
    CrownPanel& Open() {
        auto* panel = game::MyUiManager::OpenUI<CrownPanel>();
        EXPECT_TRUE(panel);
        return *panel;
    }
    // The slider and the fill image show the same amount, so each reading also checks that they
    // agree.
    static float Bar(const CrownPanel& p) {
        EXPECT_FLOAT_EQ(p.slider->value(), p.fill->fillAmount());
        return p.fill->fillAmount();
    }
};

// Last and current count are equal here, so the panel opens in its final state. From four on the
// bar is full, and the marker stays at 3.
TEST(CrownPanel, EachCountFillsTheBarToItsStepAndMarksItsCrown) {
    const std::tuple<int, float, std::string> cases[] = {{0, 0, "-"},     {1, 0.19f, "1"}, {2, 0.51f, "2"},
                                                         {3, 0.86f, "3"}, {4, 1, "3"},     {5, 1, "3"}};
    for (const auto& [count, value, marker] : cases) {
        SCOPED_TRACE(count);
        Crown c(count, count);
        CrownPanel& panel = c.Open();
        EXPECT_FLOAT_EQ(Crown::Bar(panel), value);
        EXPECT_EQ(Marker(panel), marker);
        c.map.RunFor(1);
        EXPECT_FLOAT_EQ(Crown::Bar(panel), value);  // nothing moves: the count was shown already
        EXPECT_EQ(Marker(panel), marker);
    }
}

// Nothing moves at 0.45 s. By 0.55 s the marker is gone and 0 is saved as the last shown count,
// but the bar is still on its way, so it is checked only at 0.9 s.
TEST(CrownPanel, ALossSinceTheLastOpeningEmptiesTheBarHalfASecondIn) {
    Crown c(7, 0);
    CrownPanel& panel = c.Open();
    EXPECT_FLOAT_EQ(Crown::Bar(panel), 1);
    EXPECT_EQ(Marker(panel), "3");
    c.map.RunFor(0.45f);
    EXPECT_FLOAT_EQ(Crown::Bar(panel), 1);
    c.map.RunFor(0.1f);
    EXPECT_EQ(Marker(panel), "-");
    EXPECT_EQ(UserData::DB_BraskLastCrownNumber(), 0);
    c.map.RunFor(0.35f);
    EXPECT_FLOAT_EQ(Crown::Bar(panel), 0);
}

// The first opening starts at the step for 1 (0.19) and ends at the step for 3 (0.86). It also
// saves 3 as shown, so the second opening starts at 0.86.
TEST(CrownPanel, AGrownStreakMovesOnceAndTheSecondOpeningStandsStill) {
    Crown c(1, 3);
    CrownPanel& panel = c.Open();
    EXPECT_FLOAT_EQ(Crown::Bar(panel), 0.19f);
    c.map.RunFor(1);
    EXPECT_FLOAT_EQ(Crown::Bar(panel), 0.86f);
    panel.Close();
    c.map.RunFor(1);
    CrownPanel& again = c.Open();
    EXPECT_FLOAT_EQ(Crown::Bar(again), 0.86f);
    EXPECT_EQ(Marker(again), "3");
}

} // namespace
