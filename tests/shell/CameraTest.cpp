// Camera fitting: the screen fit of a scene camera on portrait, square and landscape screens (with the
// UI root's camera following it), and the board camera's zoom by board size.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "shell/CameraSize.h"
#include "shell/CameraTr.h"
#include "shell/MyUiManager.h"
#include "support/GameHarness.h"

using namespace game;
using engine::Camera;
using engine::GameObject;

namespace {
Camera* MakeCamera(const char* name, engine::Vec3 at, float size = 5) {
    auto* g = GameObject::Create(name);
    g->transform().SetLocalPosition(at);
    auto* cam = g->AddComponent<Camera>();
    cam->SetOrthographicSize(size);
    return cam;
}
} // namespace

TEST(CameraTest, TheSceneCameraShowsTheWholeRectangleOnAnyScreen) {
    struct Case {
        int w, h;
        float size;
    };
    // Higher than wide: 12.1 / (w / h); square or wider: 12.1.
    const Case cases[] = {{720, 1280, 12.1f * 1280 / 720}, {1080, 2400, 12.1f * 2400 / 1080},
                          {1000, 1000, 12.1f},             {1280, 720, 12.1f},
                          {2400, 1080, 12.1f}};
    for (const Case& c : cases) {
        testsupport::GameHarness game;
        engine::Screen::SetSize(c.w, c.h);
        Camera* cam = MakeCamera("Main Camera", {0, 0, -10}, 3);
        cam->gameObject().AddComponent<CameraSize>();
        game.RunFrames(1);
        EXPECT_NEAR(cam->orthographicSize(), c.size, 1e-3f) << c.w << " x " << c.h;
        // The visible width on a portrait screen is the rectangle's 22 with a tenth to spare.
        if (c.w < c.h) {
            EXPECT_NEAR(cam->orthographicSize() * 2 * c.w / c.h, 24.2f, 1e-3f);
        }
    }
}

TEST(CameraTest, TheSceneCameraMovesOntoTheRectangleAndTheUiCameraTakesItsSize) {
    testsupport::GameHarness game;
    engine::Screen::SetSize(720, 1280);
    Camera* uiCam = MakeCamera("UICamera", {0, 0, 0});
    uiCam->SetUiCamera(true);
    auto* root = GameObject::Create("UIRoot")->AddComponent<MyUiManager>();
    root->uILayerDatas._Camera = uiCam;

    Camera* cam = MakeCamera("Main Camera", {0, 0, -10});
    auto* fit = cam->gameObject().AddComponent<CameraSize>();
    fit->bounds.center = {2, -1, 5};
    game.RunFrames(1);
    EXPECT_EQ(cam->transform().position(), (engine::Vec3{2, -1, -10}));
    EXPECT_NEAR(cam->orthographicSize(), 12.1f * 1280 / 720, 1e-3f);
    EXPECT_FLOAT_EQ(uiCam->orthographicSize(), cam->orthographicSize());

    // Only on its first frame.
    engine::Screen::SetSize(1280, 720);
    game.RunFrames(3);
    EXPECT_NEAR(cam->orthographicSize(), 12.1f * 1280 / 720, 1e-3f);
}

TEST(CameraTest, TheFitReadsTheScreenCornerWhereTheCameraStandsBeforeItMoves) {
    struct Case {
        int w, h;
        engine::Vec3 at;
        float size;
    };
    // Corner x * (5.5 / (corner y * 0.5)), at least 11, then / w * h * 1.1.
    const Case cases[] = {{720, 1280, {3, 0, -10}, (3 + 360.0f / 128) * (5.5f / 2.5f) / 720 * 1280 * 1.1f},
                          {1280, 720, {0, 2, -10}, (640.0f / 72) * (5.5f / 3.5f) / 1280 * 720 * 1.1f},
                          {1280, 720, {0, 6, -10}, 11.0f / 1280 * 720 * 1.1f}};
    for (const Case& c : cases) {
        testsupport::GameHarness game;
        engine::Screen::SetSize(c.w, c.h);
        Camera* cam = MakeCamera("Main Camera", c.at, 5);
        cam->gameObject().AddComponent<CameraSize>();
        game.RunFrames(1);
        EXPECT_NEAR(cam->orthographicSize(), c.size, 1e-3f) << c.w << " x " << c.h << " at " << c.at.x << ", " << c.at.y;
        EXPECT_EQ(cam->transform().position(), (engine::Vec3{0, 0, -10}));
    }
}

TEST(CameraTest, ACameraFitNeedsItsCameraButNoUiRoot) {
    testsupport::GameHarness game;
    auto* fit = GameObject::Create("NoCamera")->AddComponent<CameraSize>();
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(fit->Adaptation(), 0);

    Camera* cam = MakeCamera("Main Camera", {0, 0, -10});
    cam->gameObject().AddComponent<CameraSize>();
    game.RunFrames(1);  // no UI root alive: the scene camera alone
    EXPECT_NEAR(cam->orthographicSize(), 12.1f * 1280 / 720, 1e-3f);
}

TEST(CameraTest, TheBoardCameraZoomsByTheLargerSideOfTheVisibleBoard) {
    testsupport::GameHarness game;
    EXPECT_FALSE(CameraTr::instance);  // a scene without one: the loader leaves the camera alone
    Camera* cam = MakeCamera("Board Camera", {0, 0, -10}, 4);
    auto* zoom = cam->gameObject().AddComponent<CameraTr>();
    zoom->cam = cam;
    ASSERT_EQ(CameraTr::instance.TryGet(), zoom);

    struct Case {
        int width, height;
        float size;
    };
    const Case cases[] = {{8, 5, 7.77f}, {5, 8, 7.77f}, {9, 9, 7.77f}, {7, 7, 6.77f}, {7, 4, 6.77f},
                          {3, 7, 6.77f}, {6, 6, 6.2f},  {5, 6, 6.2f},  {2, 1, 6.2f}};
    for (const Case& c : cases) {
        CameraTr::instance->Init(c.width, c.height);
        EXPECT_FLOAT_EQ(cam->orthographicSize(), c.size) << c.width << " x " << c.height;
    }

    zoom->cam.Reset();  // no board camera set: nothing changes
    zoom->Init(9, 9);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 6.2f);
}
