// Skeleton figures: bones carry slots whose sprites are placed, turned, scaled, switched and faded by the
// playing animations, drawn in the world through the camera and on canvases fitted to their rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/AnimationDescriptions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/SkeletonPose.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiTestKit.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
// A pup: an arm on a body turned a quarter to the left, a tail whose picture swaps, a hat that fades.
const char* kPup = R"({
  "size": [200, 100],
  "bones": [
    { "name": "body", "y": -10 },
    { "name": "arm", "parent": "body", "x": 20, "rotation": 90 },
    { "name": "hand", "parent": "arm", "x": 10, "scaleX": 2 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "pup_body", "width": 60, "height": 40 },
    { "name": "hand", "bone": "hand", "attachment": "pup_hand", "x": 5, "width": 10, "height": 8 },
    { "name": "hat", "bone": "body", "y": 30, "width": -20, "height": 10 }
  ],
  "animations": [
    { "name": "lift", "length": 1,
      "bones": { "body": { "translate": [[0, 0, 0], [1, 0, 40]] }, "arm": { "rotate": [[0, 0], [1, -90]] } },
      "slots": { "hat": { "attachment": [[0.5, "pup_hat"]], "alpha": [[0.5, 1], [1, 0.5]] } } },
    { "name": "grow", "length": 1, "loop": true, "bones": { "body": { "scale": [[0, 1], [1, 3, 2]] } } },
    { "name": "blink", "length": 1, "slots": { "body": { "attachment": [[0, ""]] } } }
  ]
})";

SkeletonAnimation* Pup(const char* json = kPup) {
    AnimationDescriptions::Register("pup", json);
    auto* s = GameObject::Create("pup")->AddComponent<SkeletonAnimation>();
    s->Initialize("pup");
    return s;
}

std::string Names(const std::vector<SkeletonBase::FigurePart>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : " ") + p.sprite->name;
    return out;
}

void ExpectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}
} // namespace

TEST(AnimationFigureTest, TheSetUpPoseChainsBonesFromParentToChild) {
    testsupport::GameHarness game;
    const auto parts = Pup()->Figure();
    EXPECT_EQ(Names(parts), "pup_body pup_hand");  // the hat shows nothing until an animation gives it a picture
    ExpectNear(parts[0].center, {0, -10});
    // The arm turns a quarter left at (20, -10); its hand bone lies 10 along it, its slot 5 further
    // along the hand's doubled x axis.
    ExpectNear(parts[1].center, {20, 10});
    EXPECT_FLOAT_EQ(parts[1].rotation, 90);
    ExpectNear(parts[1].size, {20, 8});
}

TEST(AnimationFigureTest, TimelinesEaseBetweenKeysHoldOutsideThemAndSwitchPictures) {
    testsupport::GameHarness game;
    SkeletonAnimation* pup = Pup();
    pup->SetAnimation(0, "lift", false);
    pup->Advance(0.25f);
    auto parts = pup->Figure();
    // Eased in and out: a quarter of the way in time is 15.625 % of the way.
    ExpectNear(parts[0].center, {0, -10 + 40 * 0.15625f});
    EXPECT_EQ(Names(parts), "pup_body pup_hand");
    pup->Advance(0.5f);  // 0.75 s
    parts = pup->Figure();
    EXPECT_EQ(Names(parts), "pup_body pup_hand pup_hat");
    EXPECT_NEAR(parts[2].alpha, 1 - 0.5f * 0.5f, 1e-3f);
    ExpectNear(parts[2].size, {-20, 10});  // mirrored
    pup->Advance(5);  // past the end: the last keys hold
    parts = pup->Figure();
    ExpectNear(parts[0].center, {0, 30});
    ExpectNear(parts[1].center, {40, 30});  // the arm points right again
    EXPECT_NEAR(parts[2].alpha, 0.5f, 1e-3f);

    // A later track overrides what it keys; the rest of the earlier track's pose stays.
    pup->SetAnimation(1, "blink", false);
    pup->SetAnimation(2, "grow", true);
    pup->Advance(1.5f);  // grow loops back to its middle
    parts = pup->Figure();
    EXPECT_EQ(Names(parts), "pup_hand pup_hat");
    ExpectNear(parts[0].center, {20 + 2 * 30, 30});  // the body's x axis is twice as long
    ExpectNear(parts[1].size, {-40, 15});
    pup->ClearTracks();
    EXPECT_EQ(Names(pup->Figure()), "pup_body pup_hand");  // back to the set-up pose
}

TEST(AnimationFigureTest, WorldAndUiFiguresLandOnTheirPixels) {
    testsupport::GameHarness game;
    auto* camGo = GameObject::Create("Main Camera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetMain(true);
    cam->SetOrthographicSize(6.4f);  // 100 pixels a world unit on the 720 x 1280 window
    SkeletonAnimation* pup = Pup();
    pup->transform().SetPosition({1, 2, 0});
    pup->transform().SetLocalScale({-2, 2, 1});
    DrawList list;
    Renderer::BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 2u);
    // 100 figure units to a world unit: the body's centre is 0.2 units below the object, 120 x 80 pixels.
    const DrawCommand& body = list.commands[0];
    EXPECT_EQ(body.sprite->name, "pup_body");
    EXPECT_NEAR(body.rect.x + body.rect.w / 2, 360 + 100, 1e-2f);
    EXPECT_NEAR(body.rect.y + body.rect.h / 2, 640 - 200 + 20, 1e-2f);
    EXPECT_NEAR(body.rect.w, 120, 1e-2f);
    EXPECT_NEAR(body.rect.h, 80, 1e-2f);
    EXPECT_TRUE(body.flipX);
    // Mirrored, the hand is left of the body and its turn runs the other way.
    const DrawCommand& hand = list.commands[1];
    EXPECT_NEAR(hand.rect.x + hand.rect.w / 2, 360 + 100 - 40, 1e-2f);
    EXPECT_NEAR(hand.rotationDegrees, 90, 1e-3f);

    // On a canvas the 200 x 100 frame fits a 100 x 100 box: half a pixel per unit, centred on it.
    GameObject::Destroy(&pup->gameObject());
    GameObject* canvas = uitest::MakeCanvas("ui");
    auto* ui = uitest::MakeBox(canvas, "pup", {0, 0}, {100, 100}, false)->AddComponent<SkeletonGraphic>();
    ui->Initialize("pup");
    game.RunFrames(1);
    list = {};
    Renderer::BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_NEAR(list.commands[0].rect.w, 30, 1e-2f);
    EXPECT_NEAR(list.commands[0].rect.y + list.commands[0].rect.h / 2, 640 + 5, 1e-2f);
    EXPECT_NEAR(list.commands[0].rect.x + list.commands[0].rect.w / 2, 360, 1e-2f);
}

TEST(AnimationFigureTest, ASkeletonWithoutAFigureDrawsNothing) {
    testsupport::GameHarness game;
    auto* unknown = GameObject::Create("ghost")->AddComponent<SkeletonAnimation>();
    unknown->Initialize("no such skeleton");
    unknown->SetAnimation(0, "walk", true);
    AnimationDescriptions::Register("clipsOnly", R"({ "animations": [ { "name": "walk", "length": 2 } ] })");
    auto* clipsOnly = GameObject::Create("clipsOnly")->AddComponent<SkeletonAnimation>();
    clipsOnly->Initialize("clipsOnly");
    clipsOnly->SetAnimation(0, "walk", true);
    EXPECT_TRUE(unknown->Figure().empty());
    EXPECT_TRUE(clipsOnly->Figure().empty());
    EXPECT_FLOAT_EQ(clipsOnly->GetCurrent(0)->animationEnd(), 2);  // it still plays its clips
    DrawList list;
    Renderer::BuildDrawList(list);
    EXPECT_TRUE(list.commands.empty());
}

TEST(AnimationFigureTest, FiguresThatCannotBeBuiltAreRefused) {
    struct Case {
        const char* json;
        const char* says;
    };
    const Case cases[] = {
        {R"({ "bones": [ { "name": "arm", "parent": "body" }, { "name": "body" } ] })", "parent not listed before"},
        {R"({ "bones": [ { "name": "a" }, { "name": "a" } ] })", "name of its own"},
        {R"({ "slots": [ { "name": "s", "bone": "none" } ] })", "needs a listed bone"},
        {R"({ "bones": [ { "name": "a" } ], "animations": [ { "name": "x", "bones": { "b": { "rotate": [[0, 1]] } } } ] })",
         "unknown bone"},
        {R"({ "animations": [ { "name": "x", "slots": { "s": { "alpha": [[0, 1]] } } } ] })", "unknown slot"},
        {R"({ "bones": [ { "name": "a" } ], "animations": [ { "name": "x", "bones": { "a": { "rotate": [[1, 1], [0, 2]] } } } ] })",
         "time order"},
        {R"({ "bones": [ { "name": "a" } ], "animations": [ { "name": "x", "bones": { "a": { "translate": [[0, 1, 2, 3]] } } } ] })",
         "[time, x, y]"},
        {R"({ "size": [10] })", "[width, height]"},
    };
    for (const Case& c : cases) {
        try {
            AnimationDescription::Parse("bad", c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(AnimationFigureTest, SamplingEasesAndHolds) {
    const std::vector<TimelineKey> keys{{0, 0, 0}, {1, 10, 20}, {1, 30, 30}, {2, 30, 30}};
    EXPECT_FLOAT_EQ(SkeletonPose::Sample(keys, -1, {}).a, 0);
    EXPECT_FLOAT_EQ(SkeletonPose::Sample(keys, 0.5, {}).b, 10);
    EXPECT_FLOAT_EQ(SkeletonPose::Sample(keys, 1.5, {}).a, 30);  // a step at 1 s jumps
    EXPECT_FLOAT_EQ(SkeletonPose::Sample(keys, 9, {}).a, 30);
    EXPECT_FLOAT_EQ(SkeletonPose::Sample({}, 9, {0, 7, 8}).b, 8);
}
