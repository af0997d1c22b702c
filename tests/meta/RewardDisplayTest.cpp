// The reward display: the coins that fly to the top bar, the tiles over the mask, their timing on the
// game clock, and the one display kept for both scenes.
#include <gtest/gtest.h>

#include <functional>

#include "bridge/velmorapaymanagers.h"
#include "data/RewardType.h"
#include "data/UserData.h"
#include "meta/RewardManager.h"
#include "meta/TopUIPanel.h"
#include "platform/core/SceneManager.h"
#include "support/MapHarness.h"

namespace {

using game::RewardControl;
using game::RewardManager;
using game::RewardType;
using game::UserData;
using testsupport::MapHarness;

int Kind(RewardType t) { return int(t); }

// Entries go in with Add one by one, in the order given, and that order decides which kind gets
// which tile: in the long bundle below the first kind after the coins fills slot 0.
RewardControl Bundle(std::initializer_list<std::pair<RewardType, int>> entries) {
    RewardControl b;
    for (const auto& [type, num] : entries) b.Add(int(type), num);
    return b;
}

// Counts the slots by their own active flag, so a slot counts even while its scale is still 0.
int ShownTiles() {
    int n = 0;
    for (auto& item : RewardManager::instance->rewardItems) n += item->gameObject().activeSelf();
    return n;
}

// Still true while the mask fades; it turns false only when the mask object is switched off.
bool MaskShows() { return RewardManager::instance->mask->gameObject().activeSelf(); }

// Walks the whole tree under the display, inactive branches included, and counts the active
// objects of that name. The walker is a std::function because the lambda has to call itself for
// the children.
int Coins(const std::string& name) {
    int n = 0;
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& g) {
        if (g.name() == name && g.activeSelf()) ++n;
        for (engine::GameObject* c : g.children()) walk(*c);
    };
    walk(RewardManager::instance->gameObject());
    return n;
}

std::string CoinText(MapHarness& map) { return map.Text("coinText"); }

// A map with the display up, the top bar showing 2000 coins.
struct Display : ::testing::Test {
    MapHarness map{{.store = [] { UserData::DB_InitInGame(false); }}};
    void SetUp() override {
        // Every test of this fixture starts its own times after these 1.1 s. A failed ASSERT in
        // SetUp keeps the test body from running, so the bodies may use the instance unchecked.
        map.RunFor(1.1f);
        ASSERT_TRUE(RewardManager::instance);
        ASSERT_EQ(CoinText(map), "2000");
    }
};

TEST(RewardDisplay, FlyingCoinsAreATenthOfTheAmountBelow510AndTenFromThere) {
    // Whole-number division: 9 / 10 gives no sprite and 509 / 10 gives 50. At 510 the count falls
    // from 50 to a flat 10, so more coins can mean fewer sprites.
    const std::pair<int, int> cases[] = {{9, 0}, {500, 50}, {509, 50}, {510, 10}, {5000, 10}};
    for (const auto& [coins, sprites] : cases) EXPECT_EQ(RewardManager::CoinSprites(coins), sprites) << coins;
}

TEST_F(Display, TilesReadTheAmountOrTheTimeOfTheirKind) {
    struct Case {
        RewardType kind;
        int count;
        std::string amount, time;  // "-" when that text is hidden
    };
    // Times up to 60 stay in minutes; above that they turn to whole hours, so 61 reads "1h" and
    // loses its odd minute. A count of 0 leaves the amount text active but empty, which differs
    // from the hidden "-".
    const Case cases[] = {
        {RewardType::Reward01, 3, "+3", "-"},     {RewardType::Reward07, 0, "", "-"},
        {RewardType::Reward044, 2, "+2", "-"},    {RewardType::TimeSkill10, 45, "-", "45m"},
        {RewardType::TimeSkill11, 60, "-", "60m"}, {RewardType::TimeSkill12, 61, "-", "1h"},
        {RewardType::TimeSkill10, 120, "-", "2h"},
    };
    // One slot serves every case in turn, so Init must also undo the last kind: going from
    // Reward044 to TimeSkill10 has to hide the amount and show the time.
    game::RewardItem& item = *RewardManager::instance->rewardItems[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        item.Init(int(c.kind), c.count, 0);
        EXPECT_EQ(item.Text->gameObject().activeSelf() ? item.Text->text() : "-", c.amount);
        EXPECT_EQ(item.TimeObj->activeSelf() ? item.timeText->text() : "-", c.time);
        ASSERT_TRUE(item.image->sprite());
        EXPECT_FALSE(item.image->sprite()->file.empty()) << item.image->sprite()->name;  // drawn art
    }
}

TEST_F(Display, NineCoinsShowNoMaskNoTileNoCoinAndStillCountUpFromHalfASecond) {
    game::velmorapaymanagers::Reward(Bundle({{RewardType::Reward00, 9}}), true);
    // The store holds the new sum as soon as Reward returns; only the top bar lags behind it.
    EXPECT_EQ(UserData::DB_Coin(), 2009);
    map.RunFor(0.45f);
    EXPECT_FALSE(MaskShows());
    EXPECT_EQ(ShownTiles(), 0);
    EXPECT_EQ(Coins("coin"), 0);
    EXPECT_EQ(CoinText(map), "2000");
    // Now 1.05 s after the grant: the count-up is under way or done, so the test only asks that
    // the text has left 2000. At 2.05 s it must read the final sum.
    map.RunFor(0.6f);
    EXPECT_NE(CoinText(map), "2000");
    map.RunFor(1);
    EXPECT_EQ(CoinText(map), "2009");
}

TEST_F(Display, ABundleShowsItsTilesEveryThirdOfASecondAndItsCoinsLandBeforeTheCountUp) {
    // 500 coins (50 sprites) and seven more kinds: six tiles show, all seven are granted.
    const RewardControl bundle =
        Bundle({{RewardType::Reward00, 500}, {RewardType::Reward01, 1}, {RewardType::Reward02, 2},
                {RewardType::Reward03, 3}, {RewardType::Reward04, 4}, {RewardType::Reward05, 5},
                {RewardType::TimeSkill10, 30}, {RewardType::Reward044, 7}});
    // With false and 0 the call changes nothing and serves as a read. Taking the count before and
    // after shows that Reward044, which gets no tile, still adds its 7 to this booster.
    const int shuffles = UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_3, false, 0);
    game::velmorapaymanagers::Reward(bundle, true);
    EXPECT_EQ(UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_3, false, 0), shuffles + 7);  // the seventh
    EXPECT_EQ(UserData::DB_Coin(), 2500);
    // The 0.05 s lead puts each later check just past a multiple of 0.3 s: tile 1 is read at 0.35
    // s, tile 6 at 1.85 s.
    map.RunFor(0.05f);
    EXPECT_TRUE(MaskShows());
    for (int tile = 1; tile <= 6; ++tile) {
        map.RunFor(0.3f);
        SCOPED_TRACE(tile);
        auto& items = RewardManager::instance->rewardItems;
        // The two texts are joined, so the one that does not belong to the kind must be empty:
        // tile 3 gives "+3" and tile 6, a time of 30, gives "30m".
        EXPECT_EQ(items[size_t(tile - 1)]->Text->text() + items[size_t(tile - 1)]->timeText->text(),
                  tile < 6 ? "+" + std::to_string(tile) : "30m");
        // The next tile must not have begun to grow, which pins the pace from both sides. The
        // sixth has no follower, so the index stops there.
        if (tile < 6) EXPECT_EQ(items[size_t(tile)]->gameObject().transform().localScale().x, 0);
    }
    EXPECT_EQ(ShownTiles(), 6);
    map.RunFor(0.4f);  // 2.25 s: the mask fades out from 2.1 s and is hidden at 2.4 s
    EXPECT_TRUE(MaskShows());
    EXPECT_LT(RewardManager::instance->mask->color().a, 1);
    map.RunFor(0.3f);  // 2.55 s: the burst is made by 2.5 s, and no coin has left yet
    EXPECT_FALSE(MaskShows());
    EXPECT_EQ(ShownTiles(), 0);  // the tiles leave with the mask
    EXPECT_EQ(Coins("coin"), 50);
    // The groups leave from 3.1 s, the last at 4.0 s, when the count-up starts; they land 0.6 s later.
    map.RunFor(1.4f);  // 3.95 s
    // The checks at 3.95 s and 4.05 s close in on the start of the count-up at 4.0 s.
    EXPECT_EQ(CoinText(map), "2000");
    map.RunFor(0.1f);
    EXPECT_NE(CoinText(map), "2000");
    map.RunFor(1);
    EXPECT_EQ(CoinText(map), "2500");
    EXPECT_EQ(Coins("coin"), 0);
}

TEST_F(Display, ASecondBundleOverARunningOneResetsTheSlotsAndItsTilesWin) {
    game::velmorapaymanagers::Reward(
        Bundle({{RewardType::Reward01, 1}, {RewardType::Reward02, 2}, {RewardType::Reward03, 3}}), true);
    map.RunFor(0.4f);
    game::velmorapaymanagers::Reward(Bundle({{RewardType::Reward07, 5}}), true);
    // Read with no time passed: the second call itself must clear the three slots of the first
    // bundle, not a later frame.
    EXPECT_EQ(ShownTiles(), 1);
    // This is 0.75 s after the first bundle, past the time its second tile was due, so anything
    // left of its sequence would show in the slots by now.
    map.RunFor(0.35f);
    EXPECT_EQ(RewardManager::instance->rewardItems[0]->Text->text(), "+5");
    map.RunFor(3);
    EXPECT_FALSE(MaskShows());
}

TEST_F(Display, TheMaskTakesTheTapsWhileItShows) {
    game::velmorapaymanagers::Reward(Bundle({{RewardType::Reward01, 1}}), true);
    map.RunFor(0.6f);
    // The result is ignored because the tap is meant to be swallowed; what counts is that no panel
    // opens. The same tap must land once the mask is gone.
    map.ClickUi("Level1");
    EXPECT_EQ(map.OpenPanel(), "");
    map.RunFor(2);
    ASSERT_TRUE(map.ClickUi("Level1"));
    EXPECT_EQ(map.OpenPanel(), "PlayPanel");
}

TEST_F(Display, OneDisplayLivesOnAcrossScenesAndASecondCopyRemovesItself) {
    RewardManager* first = RewardManager::instance.Get();
    engine::GameObject* other = engine::GameObject::Create("other");
    other->AddComponent<RewardManager>();
    // The Ref turns false when its object is destroyed, where a plain pointer would dangle. The
    // copy is checked after a short run, which gives it frames to remove itself.
    const engine::Ref<engine::GameObject> otherRef = other;
    map.RunFor(0.1f);
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(RewardManager::instance.Get(), first);
    // Loading the active scene again tears down its objects, so the same address afterwards shows
    // that the display was carried over and not built anew.
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
    map.RunFor(0.5f);
    EXPECT_EQ(RewardManager::instance.Get(), first);
}

} // namespace
