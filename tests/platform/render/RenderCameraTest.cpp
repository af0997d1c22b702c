// The orthographic camera: screen/world conversions in window pixels and the choice of main camera.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
// The main flag defaults to true, so a test passes false when it needs a camera that must not
// become Camera::main().
Camera* MakeCamera(const std::string& name, Vec3 at, float size, bool main = true) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographicSize(size);
    cam->SetMain(main);
    return cam;
}

// Each axis is compared on its own, so a failure shows which coordinate is off.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(RenderCameraTest, ScreenCornersAndCentreMapToTheVisibleWorld) {
    testsupport::GameHarness game;
    Screen::SetSize(720, 1280);
    Camera* cam = MakeCamera("cam", {1, -2, -10}, 6.4f);  // 100 pixels per unit
    // The orthographic size is half the visible height: 1280 / (2 * 6.4) = 100.
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 100);
    // The z of a screen point is the distance in front of the camera, so 10 from a camera at z -10
    // lands on world z 0, while z 0 stays in the camera's own plane.
    ExpectNear(cam->ScreenToWorldPoint({360, 640, 10}), {1, -2, 0});
    // Window pixels grow downwards: the top-left pixel is the world's upper-left corner.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}), {1 - 3.6f, -2 + 6.4f, -10});
    ExpectNear(cam->ScreenToWorldPoint({720, 1280, 0}), {1 + 3.6f, -2 - 6.4f, -10});
    // The point lies 1 unit right of and 1 above the camera, giving 360 + 100 and 640 - 100; z
    // comes back as the distance 0 - (-10) = 10.
    ExpectNear(cam->WorldToScreenPoint({2, -1, 0}), {460, 540, 10});
}

TEST(RenderCameraTest, ScreenWorldRoundTrip) {
    struct Case {
        int w, h;
        float size;
        Vec3 camAt;
        Vec3 screen;
    };
    const Case cases[] = {
        {720, 1280, 12.1f, {0, 0, -10}, {0, 0, 0}},
        {720, 1280, 7.77f, {0.5f, -3, -10}, {123.5f, 987.25f, 10}},
        {1920, 1080, 6.2f, {-4, 2, 0}, {1919, 1, 3}},
        {300, 300, 0.5f, {0, 0, -1}, {150, 299, 1}},
    };
    for (const Case& c : cases) {
        testsupport::GameHarness game;
        Screen::SetSize(c.w, c.h);
        Camera* cam = MakeCamera("cam", c.camAt, c.size);
        const Vec3 world = cam->ScreenToWorldPoint(c.screen);
        // This tolerance is in pixels, so it is looser than the default used for world units
        // below.
        ExpectNear(cam->WorldToScreenPoint(world), c.screen, 1e-2f);
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world);
        // The screen's height always spans twice the orthographic size.
        const float span = cam->ScreenToWorldPoint({0, 0, 0}).y - cam->ScreenToWorldPoint({0, float(c.h), 0}).y;
        EXPECT_NEAR(span, 2 * c.size, 1e-3f);
    }
}

TEST(RenderCameraTest, FollowsTheScreenSizeAndItsObject) {
    testsupport::GameHarness game;
    Camera* cam = MakeCamera("cam", {0, 0, -10}, 5);
    // The size changes after the camera was made, so the conversions have to read the current
    // screen and not one stored at creation.
    Screen::SetSize(1000, 500);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    // 500 pixels for 10 units of height is 50 pixels per unit; the right edge is 500 pixels from
    // the centre, hence 10 units.
    ExpectNear(cam->ScreenToWorldPoint({1000, 250, 0}), {10, 0, -10});
    cam->transform().SetPosition({3, 4, -10});
    ExpectNear(cam->ScreenToWorldPoint({500, 250, 0}), {3, 4, -10});
}

TEST(RenderCameraTest, MainIsTheFirstLiveEnabledCameraMarkedMain) {
    testsupport::GameHarness game;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera("ui", {}, 5, false);
    ui->SetUiCamera(true);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera("a", {}, 5);
    Camera* b = MakeCamera("b", {}, 5);
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    a->SetEnabled(true);
    // The component is enabled again but its object is inactive, which must rule it out just the
    // same.
    a->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    GameObject::Destroy(&b->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);  // destroy pending already counts
    game.RunFrames(1);
    EXPECT_EQ(Camera::main(), nullptr);
    // Camera a was passed over while inactive, not dropped, so it becomes main again once its
    // object returns.
    a->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), a);
}
