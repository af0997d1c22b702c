// The scene's art registry: the single instance, index getters that fail outside their arrays, the
// clamped highlight getter, the booster icons, and the default art of the scene builders.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "shell/MyResources.h"
#include "support/GameHarness.h"

using namespace game;

namespace {
// The component registers itself as the instance while it is being added, so no frame is needed
// before MyResources::instance can be read. Its arrays are empty until a test fills them or calls
// FillDefaults.
MyResources* MakeRegistry() { return engine::GameObject::Create("MyResources")->AddComponent<MyResources>(); }

// A null sprite becomes "(none)", which lets the tables below state "no icon" as an expected name.
std::string Name(const engine::SpriteRef& s) { return s ? s->name : "(none)"; }
} // namespace

TEST(MyResourcesTest, TheRegistryOfTheSceneIsTheInstance) {
    testsupport::GameHarness game;
    EXPECT_FALSE(MyResources::instance);
    MyResources* res = MakeRegistry();
    EXPECT_EQ(MyResources::instance.TryGet(), res);
    engine::GameObject::Destroy(&res->gameObject());
    // Destroy takes effect with the frame, so the instance is read again only after one has run.
    game.RunFrames(1);
    EXPECT_FALSE(MyResources::instance);
}

TEST(MyResourcesTest, GettersFailOutsideTheirArraysButTheHighlightClampsToItsLast) {
    testsupport::GameHarness game;
    MyResources* res = MakeRegistry();
    // With two entries, 1 is the last valid index, 2 the first one past the end and -1 the first
    // one below.
    const auto two = MyResources::LoadSprites({"a", "b"});
    res->floorSprites = res->downSprites = res->collectSprites = two;
    res->interiorEdge = res->lineEdge = res->outSidelEdge = two;
    res->objSprites = res->topSprites = res->targetSprites = res->rewardProps = two;
    // Three entries, so that a clamped result (light2) can't be mistaken for an index shared with
    // the two-entry arrays.
    res->objlightSprites = MyResources::LoadSprites({"light0", "light1", "light2"});
    // The arrays keep a pointer to this local template, so it has to live as long as they are
    // read. The null in front of it shows that an empty slot inside the array is returned as null
    // and doesn't throw.
    engine::Template anim("fx/test", [](engine::GameObject&) {});
    res->obj_Anims = res->down_Anims = {nullptr, &anim};

    // The ten getters share one contract, so the loop puts the same three indices to them; the
    // number printed on failure is the position in this list.
    const std::vector<std::function<engine::SpriteRef(int)>> getters = {
        [&](int i) { return res->GetFloorImg(i); },    [&](int i) { return res->GetDownImg(i); },
        [&](int i) { return res->GetCollectImg(i); },  [&](int i) { return res->GetInteriorImg(i); },
        [&](int i) { return res->GetLineImg(i); },     [&](int i) { return res->GetOutSidelImg(i); },
        [&](int i) { return res->GetObjImg(i); },      [&](int i) { return res->GetTopImg(i); },
        [&](int i) { return res->GetTargetSprite(i); }, [&](int i) { return res->GetRewardSprite(i); }};
    for (size_t g = 0; g < getters.size(); ++g) {
        EXPECT_EQ(Name(getters[g](1)), "b") << g;
        EXPECT_THROW(getters[g](2), std::out_of_range) << g;
        EXPECT_THROW(getters[g](-1), std::out_of_range) << g;
    }
    EXPECT_EQ(res->GetObj_Anim(1), &anim);
    EXPECT_EQ(res->GetDown_Anim(0), nullptr);
    EXPECT_THROW(res->GetObj_Anim(2), std::out_of_range);
    EXPECT_THROW(res->GetDown_Anim(-1), std::out_of_range);

    // Index 2 is the last entry, and both 3 and 133 fall back to it. The clamp works upwards only:
    // -1 still throws.
    const std::pair<int, const char*> light[] = {{0, "light0"}, {2, "light2"}, {3, "light2"}, {133, "light2"}};
    for (auto [index, name] : light) EXPECT_EQ(Name(res->GetObjImg_Light(index)), name) << index;
    EXPECT_THROW(res->GetObjImg_Light(-1), std::out_of_range);
    // With no entries there is no last one to clamp to, so even index 0 must throw.
    res->objlightSprites.clear();
    EXPECT_THROW(res->GetObjImg_Light(0), std::out_of_range);
}

TEST(MyResourcesTest, BoosterIconsComeFromTheirRewardTypesAndOthersGiveNone) {
    testsupport::GameHarness game;
    MyResources* res = MakeRegistry();
    std::vector<std::string> names;
    // Each name carries its own index, so a wrong mapping shows in the failure message which
    // reward was taken.
    for (int i = 0; i < 14; ++i) names.push_back("reward" + std::to_string(i));
    res->rewardProps = MyResources::LoadSprites(names);

    // An in-level value that has an icon takes the reward one higher: 2 gives reward3 and 12 gives
    // reward13. The others give none, even 3, although reward4 exists.
    const std::pair<int, const char*> inLevel[] = {{0, "reward1"}, {1, "reward2"}, {2, "reward3"}, {12, "reward13"},
                                                   {3, "(none)"},  {11, "(none)"}, {13, "(none)"}, {-1, "(none)"}};
    for (auto [value, name] : inLevel)
        EXPECT_EQ(Name(res->GetRewardPropsSkillSprite(PropsSkillType(value))), name) << value;
    // The pre-level boosters are a separate enum with its own offset of four: 0 gives reward4 and
    // 2 gives reward6. Value 3 gives none, although reward7 exists.
    const std::pair<int, const char*> preLevel[] = {
        {0, "reward4"}, {1, "reward5"}, {2, "reward6"}, {3, "(none)"}, {12, "(none)"}, {-1, "(none)"}};
    for (auto [value, name] : preLevel)
        EXPECT_EQ(Name(res->GetRewardPropsSkillSprite(PlayPropsSkvelmoraillType(value))), name) << value;
}

TEST(MyResourcesTest, DefaultArtCoversTheIndicesTheGameReaches) {
    testsupport::GameHarness game;
    // Set before FillDefaults, so that the default art is looked up among the source tree's own
    // assets.
    engine::Resources::SetAssetsRoot(testsupport::SourceRoot() + "/assets");
    MyResources* res = MakeRegistry();
    res->FillDefaults();

    // The array order is the piece type, so type 0 must be red and type 5 purple; reordering the
    // default art would change which candy a type shows.
    const char* candies[] = {"candy_red", "candy_orange", "candy_yellow", "candy_green", "candy_blue", "candy_purple"};
    for (int type = 0; type < 6; ++type) {
        EXPECT_EQ(res->GetObjImg(type)->name, candies[type]);
        // A sprite can have a name without a file behind it, so the name check alone wouldn't show
        // that the art exists.
        EXPECT_FALSE(res->GetObjImg(type)->file.empty()) << candies[type] << " has art";
    }
    EXPECT_EQ(res->GetObjImg(6)->name, "special_colorbomb");
    EXPECT_EQ(res->GetObjImg_Light(6)->name, "special_colorbomb");
    EXPECT_EQ(res->skillSprites_C->name, "special_colorbomb");
    EXPECT_EQ(res->skillSprites_H.at(0)->name, "icon_special_row");
    EXPECT_EQ(res->skillSprites_V.at(0)->name, "icon_special_column");
    EXPECT_EQ(res->skillSprites_X.at(0)->name, "icon_special_plane");
    EXPECT_FALSE(res->GetFloorImg(1)->file.empty());

    // Indices read by the board, the pieces and the board's display.
    EXPECT_NO_THROW(res->GetObjImg(139));
    // The getters throw past the end, so not throwing means the array is long enough: index 26
    // needs at least 27 entries.
    EXPECT_NO_THROW(res->GetTopImg(26));
    EXPECT_NO_THROW(res->GetDownImg(8));
    EXPECT_NO_THROW(res->GetTargetSprite(10));
    EXPECT_NO_THROW(res->GetRewardSprite(13));
    EXPECT_NO_THROW(res->GetInteriorImg(3));
    EXPECT_NO_THROW(res->GetLineImg(3));
    EXPECT_NO_THROW(res->GetOutSidelImg(3));
    // These arrays are read directly and not through a getter, so their sizes are checked; 21
    // entries cover the indices 0 to 20.
    EXPECT_GE(res->R4SPrites.size(), 21u);
    EXPECT_EQ(res->Number09.size(), 10u);
    EXPECT_EQ(res->targetSpritesBg.size(), 6u);
    // Templates come from the subsystems that build them.
    EXPECT_EQ(res->Obj_NG, nullptr);
    EXPECT_EQ(res->Obj_YC, nullptr);
    EXPECT_TRUE(res->obj_Anims.empty());
}
