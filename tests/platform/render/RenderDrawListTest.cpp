// The world drawing list: what is drawn, where in window pixels, and in which order; the UI comes last.
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/AnimationDescriptions.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect2D.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/render/SpriteRenderer.h"
#include "support/GameHarness.h"
#include "platform/ui/UiTestKit.h"

using namespace engine;

namespace {
// The tests draw at 100 pixels per world unit, and there a sprite at scale 1 shows at its own
// pixel size: the default 100 x 100 covers one unit.
SpriteRef MakeSprite(const std::string& name, Vec2 pixels = {100, 100}, Vec2 pivot = {0.5f, 0.5f}) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->sizePixels = pixels;
    s->pivot = pivot;
    return s;
}

// A main camera at the origin showing 100 pixels per world unit on the default 720 x 1280 window.
Camera* MainCamera() {
    auto* go = GameObject::Create("Main Camera");
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->SetMain(true);
    cam->SetOrthographicSize(6.4f);
    return cam;
}

// The object and its sprite share the name, so a command in the list can be traced back to the
// object it came from.
SpriteRenderer* SpriteAt(const std::string& name, Vec3 at, int order) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(MakeSprite(name));
    r->SetSortingOrder(order);
    return r;
}

// Lines get a placeholder, and for every other kind the sprite is read without a check, so lists
// passed here must hold no command without a sprite apart from lines.
std::vector<std::string> SpriteNames(const DrawList& list) {
    std::vector<std::string> out;
    for (const auto& c : list.commands) out.push_back(c.kind == DrawKind::Line ? "<line>" : c.sprite->name);
    return out;
}

// A skeleton showing one picture.
const char* kOnePictureFigure = R"({ "bones": [ { "name": "root" } ],
                                      "slots": [ { "name": "s", "bone": "root", "attachment": "figure" } ] })";

// Returns a snapshot: a change made to the scene afterwards shows up in the next call, not in a
// list already built.
DrawList Build() {
    DrawList list;
    Renderer::BuildDrawList(list);
    return list;
}
} // namespace

TEST(RenderDrawListTest, OrderIsSortingOrderThenDepthThenCreation) {
    testsupport::GameHarness game;
    MainCamera();
    SpriteAt("cover", {0, 0, 0}, 0);
    SpriteAt("piece", {0, 0, 0}, -9);
    // Within one sorting order the farther object is drawn first, so z 2 comes before z -1
    // although it was created later.
    SpriteAt("floorNear", {0, 0, -1}, -15);
    SpriteAt("floorFar", {0, 0, 2}, -15);
    SpriteAt("coverLater", {0, 0, 0}, 0);
    // The description is registered under the name that Initialize is given below, so it has to be
    // in place first.
    AnimationDescriptions::Register("fish", kOnePictureFigure);
    auto* skel = GameObject::Create("fish")->AddComponent<SkeletonAnimation>();
    skel->Initialize("fish");
    skel->SetSortingOrder(999);
    auto* line = GameObject::Create("beam")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 1, 0}});
    line->SetSortingOrder(-9);
    // The line shares order -9 with "piece". A depth of 5 would put it before the piece; with
    // depth 0 they tie, and creation order puts it after.
    line->transform().SetPosition({0, 0, 5});  // depth of a world-space line comes from its points (z 0)
    auto* burst = GameObject::Create("burst")->AddComponent<ParticleSystem>();
    // Order -10 places the particles between the floors at -15 and the piece at -9, which shows
    // that they sort in the same list as sprites and lines.
    burst->SetSortingOrder(-10);

    EXPECT_EQ(SpriteNames(Build()), (std::vector<std::string>{"floorFar", "floorNear", "burst", "piece", "<line>",
                                                              "cover", "coverLater", "figure"}));
}

TEST(RenderDrawListTest, SpritesLandOnTheirPixels) {
    testsupport::GameHarness game;
    MainCamera()->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
    auto* plain = SpriteAt("plain", {1, 2, 0}, 0);
    plain->transform().SetLocalScale({2, 2, 1});
    plain->SetColor({1, 0, 0, 0.5f});
    auto* corner = SpriteAt("corner", {0, 0, 0}, 1);
    corner->SetSprite(MakeSprite("corner", {50, 200}, {0, 0}));  // pivot bottom-left
    auto* mirrored = SpriteAt("mirrored", {-1, 0, 0}, 2);
    // A negative x scale is expected to come out as a flip flag with the rectangle still placed by
    // its pivot, and the rotation is added to check that the two do not disturb each other.
    mirrored->transform().SetLocalScale({-1, 1, 1});
    mirrored->transform().SetLocalRotationZ(30);

    const DrawList list = Build();
    EXPECT_EQ(list.widthPixels, 720);
    EXPECT_EQ(list.heightPixels, 1280);
    EXPECT_EQ(list.clearColor, (Color{0.2f, 0.3f, 0.4f, 1}));
    ASSERT_EQ(list.commands.size(), 3u);
    const DrawCommand& p = list.commands[0];
    // World (1, 2) is pixel (460, 440). The sprite is 100 pixels at scale 2, so its corner lies
    // half of 200 further left and up, at (360, 340).
    EXPECT_FLOAT_EQ(p.rect.x, 360 + 100 - 100);
    EXPECT_FLOAT_EQ(p.rect.y, 640 - 200 - 100);
    EXPECT_FLOAT_EQ(p.rect.w, 200);
    EXPECT_FLOAT_EQ(p.rect.h, 200);
    EXPECT_EQ(p.color, (Color{1, 0, 0, 0.5f}));
    const DrawCommand& c = list.commands[1];
    // The pivot sits at pixel (360, 640), the window's centre, and the 200 pixel tall sprite fills
    // y 440 to 640.
    EXPECT_FLOAT_EQ(c.rect.x, 360);
    EXPECT_FLOAT_EQ(c.rect.y, 640 - 200);  // grows up from the pivot
    EXPECT_EQ(c.pivot, (Vec2{0, 1}));       // bottom-left, counted from the top-left
    const DrawCommand& m = list.commands[2];
    EXPECT_TRUE(m.flipX);
    EXPECT_FALSE(m.flipY);
    EXPECT_FLOAT_EQ(m.rotationDegrees, -30);  // counter-clockwise in the world is clockwise negative on screen
    // The pivot point inside the rectangle is what must stay put: world x -1 is pixel 360 - 100 =
    // 260.
    EXPECT_FLOAT_EQ(m.rect.x + m.rect.w * m.pivot.x, 260);
}

TEST(RenderDrawListTest, OnlyLiveVisibleThingsAreDrawn) {
    testsupport::GameHarness game;
    // This sprite exists before there is a camera. It is absent from the first list and present in
    // the later ones, so the camera decides, not the time of creation.
    SpriteAt("before camera", {0, 0, 0}, 0);
    EXPECT_TRUE(Build().commands.empty());  // no main camera, no world
    MainCamera();
    SpriteAt("disabled", {0, 0, 0}, 0)->SetEnabled(false);
    SpriteAt("hidden", {0, 0, 0}, 0)->gameObject().SetActive(false);
    SpriteAt("empty", {0, 0, 0}, 0)->SetSprite(nullptr);
    // The object is only marked for destruction and no frame runs before the build, yet it must
    // already be left out.
    GameObject::Destroy(&SpriteAt("dying", {0, 0, 0}, 0)->gameObject());
    auto* oneDot = GameObject::Create("dot")->AddComponent<LineRenderer>();
    // One point makes no segment, so the line adds no command.
    oneDot->SetPositions({{0, 0, 0}});
    auto* burst = GameObject::Create("burst")->AddComponent<ParticleSystem>();
    // The last particle can start at 0.5 s and live 0.5 s, so nothing is left after the 1.0 s that
    // the test runs below.
    burst->SetDuration(0.5f);
    burst->SetStartLifetime(0.5f);
    // The burst is listed before any frame has run. No sprite was set on it, yet its command
    // carries one whose name reads as the object's name.
    EXPECT_EQ(SpriteNames(Build()), (std::vector<std::string>{"before camera", "burst"}));
    game.RunFor(1.0f);  // emission and lifetime are over
    EXPECT_EQ(SpriteNames(Build()), (std::vector<std::string>{"before camera"}));
}

TEST(RenderDrawListTest, LinesCarryPixelPointsAndGradientColours) {
    testsupport::GameHarness game;
    MainCamera();
    auto* line = GameObject::Create("beam")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    line->SetWidth(0.2f, 0.2f);
    Gradient g;
    // The first list holds colour keys and the second alpha keys, each as value and time: white
    // throughout, with alpha falling from 1 at the start to 0 at the end.
    g.SetKeys({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {0, 1}});
    line->SetColorGradient(g);
    const DrawList list = Build();
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.kind, DrawKind::Line);
    ASSERT_EQ(c.points.size(), 3u);
    // x 3 becomes 360 + 3 * 100 = 660, and the width of 0.2 units becomes 20 pixels by the same
    // scale.
    EXPECT_EQ(c.points[2], (Vec2{660, 640}));
    EXPECT_FLOAT_EQ(c.lineWidth, 20);
    EXPECT_FLOAT_EQ(c.pointColors[0].a, 1);
    // The middle point is 1 unit along a line of 3, so alpha is 1 - 1/3; spacing by index would
    // give 0.5.
    EXPECT_NEAR(c.pointColors[1].a, 2.0f / 3, 1e-5f);  // by length, not by index
    EXPECT_FLOAT_EQ(c.pointColors[2].a, 0);
}

TEST(RenderDrawListTest, UiIsAppendedAfterTheWorld) {
    testsupport::GameHarness game;
    MainCamera();
    // Even a very high sorting order must not lift a world sprite above the UI, because the UI is
    // added after the world has been sorted.
    SpriteAt("world", {0, 0, 0}, 5000);
    // The appender is static and shared with the other tests, so it is kept here to be put back.
    auto saved = Renderer::uiAppender;
    Renderer::uiAppender = [](DrawList& list) {
        DrawCommand text;
        text.kind = DrawKind::Text;
        list.commands.push_back(text);
    };
    const DrawList list = Build();
    // Restored before the first ASSERT, because a failing ASSERT returns from the test at once and
    // would leave the replacement installed for the tests that follow.
    Renderer::uiAppender = saved;
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].kind, DrawKind::Sprite);
    EXPECT_EQ(list.commands[1].kind, DrawKind::Text);
}

TEST(RenderDrawListTest, UiSkeletonsArePaintedByTheUiPassAfterTheWorld) {
    testsupport::GameHarness game;
    MainCamera();
    SpriteAt("world", {0, 0, 0}, 5000);
    GameObject* canvas = uitest::MakeCanvas("ui");
    AnimationDescriptions::Register("hand", kOnePictureFigure);
    auto* hand = uitest::MakeBox(canvas, "hand", {0, 0}, {100, 100}, false)->AddComponent<SkeletonGraphic>();
    hand->Initialize("hand");
    // The registered description has no animations, so "tap" is not in it; the figure must still
    // be drawn.
    hand->SetAnimation(0, "tap", true);
    EXPECT_FALSE(hand->raycastTarget());
    const DrawList list = Build();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].sprite->name, "world");
    // The sprite name is the attachment from the description, which shows that the skeleton itself
    // was drawn and not merely its box.
    EXPECT_EQ(list.commands[1].sprite->name, "figure");
    EXPECT_GT(list.commands[1].rect.w, 0);
}

TEST(RenderDrawListTest, AClipCutsTheDrawingOfItsObjectAndEverythingBelowItToItsWorldRectangle) {
    testsupport::GameHarness game;
    MainCamera();  // 100 pixels per unit, the origin at pixel (360, 640)
    auto* holder = GameObject::Create("pieces");
    auto* clip = holder->AddComponent<ClipRect2D>();
    // The arguments are the lower-left and upper-right world corners. The bottom, 20 units down,
    // lies far below the window, so the pixel rectangle has to be cut at the window's edge.
    clip->SetWorldRect({-1, -20}, {2, 3});
    // Placed at the same spot as "inner" but not under the holder, so a difference in clip can
    // come only from the hierarchy.
    SpriteAt("outside", {0, 5, 0}, 0);
    SpriteRenderer* inner = SpriteAt("inner", {0, 5, 0}, 0);
    inner->gameObject().SetParent(GameObject::Create("holder", holder));  // two levels down

    const auto clipOf = [](const DrawList& list, const std::string& name) {
        for (const auto& c : list.commands)
            if (c.sprite && c.sprite->name == name) return c.clip;
        // A width of 0 already means that there is no clip, so a missing sprite is reported with a
        // value that cannot pass for that.
        return PixelRect{-1, -1, -1, -1};
    };
    DrawList list = Build();
    const PixelRect r = clipOf(list, "inner");
    // Left 1 unit and right 2 units of the centre, from 3 units above it down to the window's edge.
    EXPECT_EQ(r.x, 260);
    // The sides are 360 - 100 = 260 and 360 + 200 = 560, hence 300 wide; the top is 640 - 300 =
    // 340.
    EXPECT_EQ(r.w, 300);
    EXPECT_EQ(r.y, 340);
    EXPECT_EQ(r.h, 1280 - 340);
    EXPECT_LE(clipOf(list, "outside").w, 0);  // no clip

    clip->SetWorldRect({-1, 7}, {2, 9});  // above the window: nothing shows
    // The window ends 6.4 units above the centre, so a clip starting at 7 misses it. The empty
    // result is given as width -1 because 0 stands for no clip and would show the whole sprite.
    EXPECT_EQ(clipOf(Build(), "inner").w, -1);
    clip->SetEnabled(false);
    EXPECT_EQ(clipOf(Build(), "inner").w, 0);
}
