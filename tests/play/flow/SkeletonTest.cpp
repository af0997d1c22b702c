// Skeletons by name: one cache whatever kind asks first, the engine's default for a name without a
// template, and the table-driven skeleton of an object named in the skeleton table.
#include <gtest/gtest.h>

#include "shell/AnimSkeleton.h"
#include "play/flow/SkeletonAnimItem.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "support/BoardHarness.h"

namespace {

using game::AnimSkeleton;
using testsupport::BoardHarness;

std::string Board() { return BoardHarness::LevelJson({.floor = "X"}); }

// Both orders are tried: here the UI getter fills the cache and the world getter follows, while
// further down "heiqie" is first asked for through a world object and then through the UI getter.
// Comparing the references checks for the same data object, not just equal contents.
TEST(Skeletons, ANameKeepsTheDataOfWhicheverKindAskedFirst) {
    BoardHarness board(Board());
    const engine::SkeletonDataRef ui = AnimSkeleton::GetSkeletonData_UI("diaoluoyu");
    EXPECT_EQ(AnimSkeleton::GetSkeletonData("diaoluoyu"), ui);
    EXPECT_EQ(ui->FindAnimation("fish2").length, 0.6f);  // the shipped description

    engine::GameObject* holder = engine::GameObject::Create("holder");
    engine::SkeletonAnimation* world = AnimSkeleton::AddToObject(*holder, "heiqie");
    EXPECT_EQ(world->skeletonData(), AnimSkeleton::GetSkeletonData_UI("heiqie"));
    EXPECT_EQ(world->GetCurrent(0), nullptr);  // nothing plays yet
    EXPECT_TRUE(world->skeletonData()->FindAnimation("fish1").loop);
}

TEST(Skeletons, ANameWithoutATemplateGetsTheDefaultOnceWithALogLine) {
    BoardHarness board(Board());
    const engine::SkeletonDataRef data = AnimSkeleton::GetSkeletonData("nosuchskeleton");
    EXPECT_EQ(data->FindAnimation("anything").length, 1.0f);
    // This second lookup has to come before the count below, so that a repeated log line would
    // show up there.
    EXPECT_EQ(AnimSkeleton::GetSkeletonData_UI("nosuchskeleton"), data);
    int lines = 0;
    // Each comparison adds 0 or 1, so this counts lines that contain the name, not how often it
    // occurs in them.
    for (const std::string& line : engine::Log::Recent()) lines += line.find("nosuchskeleton") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// An object of a template with the item, named after a table row.
engine::GameObject* Make(const std::string& name, bool isUi, bool boxui, const std::string& after) {
    // The lambda captures copies, so the registered template does not depend on Make's arguments
    // after it returns. The fields are set while the template is being built, before the caller
    // gets the object.
    engine::Templates::Register("test/" + name, [isUi, boxui, after](engine::GameObject& g) {
        auto* item = g.AddComponent<game::SkeletonAnimItem>();
        item->isUi = isUi;
        item->boxui = boxui;
        item->dijiStr = after;
    });
    return engine::Templates::Instantiate("test/" + name);
}

TEST(Skeletons, AnObjectNamedInTheTableGetsItsSkeletonAndAnimationAsStored) {
    // Key|SkeletonAnimName|Anim|Loop|Layer
    BoardHarness board({.level = Board(),
                        .rows = {{"DataSkeleton", "worldOnce|heiqie|fish2|0|7"},
                                 {"DataSkeleton", "worldQuiet|heiqie||1|7"},
                                 {"DataSkeleton", "uiLoop|heiqie|fish1|1|"}}});
    {
        engine::GameObject* g = Make("worldOnce", false, false, "fish1");
        // The instance carries a "(Clone)" suffix that the table key lacks, yet the row
        // "worldOnce" must still be found for it.
        EXPECT_EQ(g->name(), "worldOnce(Clone)");
        auto* s = g->GetComponent<engine::SkeletonAnimation>();
        // The two ASSERTs end the test before a missing component or an empty track could be
        // dereferenced.
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->GetCurrent(0));
        EXPECT_EQ(s->GetCurrent(0)->animationName(), "fish2");  // no prefix on the animation
        EXPECT_FALSE(s->GetCurrent(0)->loop());
        EXPECT_EQ(s->sortingOrder(), 7);
        board.RunFor(1.3f);  // once through, then the queued one loops
        EXPECT_EQ(s->GetCurrent(0)->animationName(), "fish1");
        // The row's Loop of 0 holds for fish2 alone; the queued fish1 loops all the same.
        EXPECT_TRUE(s->GetCurrent(0)->loop());
    }
    {
        // With an empty Anim the object still gets its skeleton, but the rest of the row has no
        // effect: Layer 7 leaves the sorting order at 0, and the follow-up fish1 does not start,
        // even after 1.3 seconds.
        engine::GameObject* g = Make("worldQuiet", false, false, "fish1");
        auto* s = g->GetComponent<engine::SkeletonAnimation>();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->GetCurrent(0), nullptr);
        EXPECT_EQ(s->sortingOrder(), 0);
        board.RunFor(1.3f);
        EXPECT_EQ(s->GetCurrent(0), nullptr);
    }
    // With isUi set the component is a SkeletonGraphic, and the row's Layer may be empty.
    engine::GameObject* g = Make("uiLoop", true, true, "");
    auto* s = g->GetComponent<engine::SkeletonGraphic>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetCurrent(0)->animationName(), "fish1");
    EXPECT_TRUE(s->GetCurrent(0)->loop());
    // The row holds no scale; 0.6 is expected here with isUi and boxui both set.
    EXPECT_EQ(g->transform().localScale().x, 0.6f);
}

} // namespace
