// A world figure that draws in its canvas: drawn in the canvas's pass at its place in the hierarchy
// (over what comes before it, under what comes after and under later canvases), not in the world pass;
// without an enabled canvas above it, or without asking, it stays a world figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationDescriptions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTestKit.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
const char* kPup = R"({
  "size": [200, 100],
  "bones": [ { "name": "body" } ],
  "slots": [ { "name": "body", "bone": "body", "attachment": "pup_body", "width": 60, "height": 40 } ]
})";

SpriteRef Named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

GameObject* Tile(GameObject* parent, const std::string& name) {
    auto* g = uitest::MakeBox(parent, name, {}, {100, 100});
    g->GetComponent<Image>()->SetSprite(Named(name));
    return g;
}

std::vector<std::string> Drawn() {
    DrawList list;
    Renderer::BuildDrawList(list);
    std::vector<std::string> out;
    for (auto& c : list.commands)
        if (c.sprite) out.push_back(c.sprite->name);
    return out;
}

class CanvasFigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* camGo = GameObject::Create("Main Camera");
        camGo->transform().SetPosition({0, 0, -10});
        auto* cam = camGo->AddComponent<Camera>();
        cam->SetMain(true);
        cam->SetOrthographicSize(6.4f);
        AnimationDescriptions::Register("pup", kPup);
    }
    // Under a panel of the low canvas, between its back and its front image.
    SkeletonAnimation* PupInPanel(GameObject* panel) {
        Tile(panel, "back");
        auto* holder = uitest::MakeBox(panel, "pup", {}, {100, 100}, false);
        auto* pup = holder->AddComponent<SkeletonAnimation>();
        pup->Initialize("pup");
        Tile(panel, "front");
        return pup;
    }
    testsupport::GameHarness game;
};
} // namespace

TEST_F(CanvasFigureTest, ItDrawsAtItsPlaceInTheCanvasAndUnderLaterCanvases) {
    auto* low = uitest::MakeCanvas("low", 0);
    auto* high = uitest::MakeCanvas("high", 5);
    Tile(high, "popup");
    auto* panel = uitest::MakeFull(low, "panel", false);
    SkeletonAnimation* pup = PupInPanel(panel);
    using V = std::vector<std::string>;
    // Not asked: a world figure, under every canvas.
    EXPECT_EQ(Drawn(), (V{"pup_body", "back", "front", "popup"}));
    pup->SetDrawInCanvas(true);
    EXPECT_EQ(Drawn(), (V{"back", "pup_body", "front", "popup"}));
    // Its canvas off: back to the world (the figure itself still shows).
    low->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Drawn(), (V{"pup_body", "popup"}));
    low->GetComponent<Canvas>()->SetEnabled(true);
    // A hidden panel hides it; a group's alpha fades it with the panel.
    panel->SetActive(false);
    EXPECT_EQ(Drawn(), (V{"popup"}));
    panel->SetActive(true);
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    DrawList list;
    Renderer::BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_FLOAT_EQ(list.commands[1].color.a, 0.5f);
}

TEST_F(CanvasFigureTest, ItLandsOnItsRectanglesPixelsAtAHundredUnitsToItsScale) {
    auto* canvas = uitest::MakeCanvas("ui", 0, 1);
    auto* holder = uitest::MakeBox(canvas, "pup", {50, -100}, {100, 100}, false);
    holder->transform().SetLocalScale({100, 100, 1});
    auto* pup = holder->AddComponent<SkeletonAnimation>();
    pup->Initialize("pup");
    pup->SetDrawInCanvas(true);
    game.RunFrames(1);
    DrawList list;
    Renderer::BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const float k = canvas->GetComponent<Canvas>()->scaleFactor();
    const DrawCommand& body = list.commands[0];
    EXPECT_NEAR(body.rect.w, 60 * k, 1e-2f);
    EXPECT_NEAR(body.rect.h, 40 * k, 1e-2f);
    EXPECT_NEAR(body.rect.x + body.rect.w / 2, 360 + 50 * k, 1e-2f);
    EXPECT_NEAR(body.rect.y + body.rect.h / 2, 640 + 100 * k, 1e-2f);
}

TEST_F(CanvasFigureTest, AFigureDestroyedOrReparentedByAHookDrawsWhereItIsThatFrame) {
    auto* low = uitest::MakeCanvas("low", 0);
    auto* panel = uitest::MakeFull(low, "panel", false);
    SkeletonAnimation* pup = PupInPanel(panel);
    pup->SetDrawInCanvas(true);
    // A hook that moves the figure out of the canvas, then one that destroys it.
    struct Mover : Component {
        Ref<GameObject> target;
        int frame = 0;
        void Update() override {
            if (!target) return;
            if (++frame == 1) target->SetParent(nullptr);
            else GameObject::Destroy(target.Get());
        }
    };
    auto* mover = GameObject::Create("mover")->AddComponent<Mover>();
    mover->target = &pup->gameObject();
    using V = std::vector<std::string>;
    game.RunFrames(1);
    EXPECT_EQ(Drawn(), (V{"pup_body", "back", "front"}));  // out of the canvas: a world figure
    game.RunFrames(1);
    EXPECT_EQ(Drawn(), (V{"back", "front"}));
}
