// Canvas scaling and rect-transform layout: scale factors, pixel rectangles of anchored and stretched
// elements, and how rect transforms and scene transforms stay one position.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Screen.h"
#include "support/GameHarness.h"
#include "platform/ui/UiTestKit.h"

using namespace engine;
using uitest::MakeBox;
using uitest::MakeCanvas;

namespace {
void ExpectRect(const PixelRect& r, PixelRect want) {
    EXPECT_NEAR(r.x, want.x, 0.01f);
    EXPECT_NEAR(r.y, want.y, 0.01f);
    EXPECT_NEAR(r.w, want.w, 0.01f);
    EXPECT_NEAR(r.h, want.h, 0.01f);
}

RectTransform* Make(GameObject* parent, const char* name, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 size, Vec2 pos) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetAnchors(aMin, aMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

class UiLayoutTest : public ::testing::Test {
protected:
    testsupport::GameHarness game;
};
} // namespace

TEST_F(UiLayoutTest, TheScalerUsesTheLogAverageOfWidthAndHeightRatios) {
    struct Case {
        int w, h;
        float match, scale;
    };
    const Case cases[] = {
        {1080, 1920, 1, 1.5f},      // matches the height
        {1080, 2160, 0, 1.5f},      // matches the width
        {1080, 2160, 1, 1.6875f},
        {1080, 2160, 0.5f, std::sqrt(1.5f * 1.6875f)},
        {1440, 1280, 0.5f, std::sqrt(2.0f)},
        {720, 1280, 0.3f, 1.0f},
    };
    auto* canvas = MakeCanvas("ui")->GetComponent<Canvas>();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        Screen::SetSize(c.w, c.h);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->sizeUnits().x, c.w / c.scale, 0.01f);
        EXPECT_NEAR(canvas->sizeUnits().y, c.h / c.scale, 0.01f);
    }
    scaler->SetEnabled(false);
    EXPECT_EQ(canvas->scaleFactor(), 1.0f) << "no scaler: one unit per pixel";
}

TEST_F(UiLayoutTest, AnchoredAndStretchedRectanglesLandOnTheExpectedPixels) {
    Screen::SetSize(1080, 2160);  // width match: scale 1.5, canvas 720 x 1440 units
    auto* canvas = MakeCanvas("ui", 0, 0);
    auto* full = Make(canvas, "full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    full->StretchToParent(10, 20, 10, 20);
    auto* top = Make(canvas, "top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0});
    auto* badge = Make(&top->gameObject(), "badge", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {50, 50}, {-10, 0});
    auto* corner = Make(canvas, "corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {20, 30});
    auto* band = Make(canvas, "band", {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {0, 0});
    auto* centred = Make(canvas, "centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 100});

    ExpectRect(full->ScreenRect(), {15, 30, 1050, 2100});
    ExpectRect(top->ScreenRect(), {0, 0, 1080, 150});
    ExpectRect(badge->ScreenRect(), {990, 37.5f, 75, 75});
    ExpectRect(corner->ScreenRect(), {30, 2160 - 45 - 75, 150, 75});
    ExpectRect(band->ScreenRect(), {270, 1050, 540, 60});
    ExpectRect(centred->ScreenRect(), {390, 1080 - 150 - 75, 300, 150});
    EXPECT_NEAR(full->size().x, 700, 0.01f);
    EXPECT_NEAR(full->offsetMax().y, -20, 0.01f);

    // Another window: everything follows at the next layout pass (the frame's UI phase).
    Screen::SetSize(720, 1280);
    game.RunFrames(1);
    ExpectRect(top->ScreenRect(), {0, 0, 720, 100});
    ExpectRect(badge->ScreenRect(), {660, 25, 50, 50});
    ExpectRect(full->ScreenRect(), {10, 20, 700, 1240});
    EXPECT_EQ(badge->anchoredPosition(), (Vec2{-10, 0}));
}

TEST_F(UiLayoutTest, LocalPositionAndAnchoredPositionAreOneAndTheSame) {
    auto* canvas = MakeCanvas("ui");
    auto* top = Make(canvas, "top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, -20});
    auto* item = Make(&top->gameObject(), "item", {0, 1}, {0, 1}, {0, 1}, {80, 40}, {10, -10});
    Transform& t = item->transform();
    item->UpdateLayoutChain();
    // World space of the UI is window pixels, y up; local positions are relative to the parent's pivot.
    EXPECT_EQ(top->transform().position(), (Vec3{360, 1260, 0}));
    EXPECT_EQ(t.localPosition(), (Vec3{-350, -10, 0}));
    EXPECT_EQ(t.position(), (Vec3{10, 1250, 0}));

    // Moving the transform (as a tween of the local position does) moves the anchored position.
    t.SetLocalPosition(t.localPosition() + Vec3{0, -300, 0});
    EXPECT_EQ(item->anchoredPosition(), (Vec2{10, -310}));
    ExpectRect(item->ScreenRect(), {10, 330, 80, 40});
    t.SetPosition({100, 100, 0});
    EXPECT_EQ(item->anchoredPosition(), (Vec2{100, -1160}));

    // Setting the anchored position moves the transform; scaling it grows the rectangle about its pivot.
    item->SetAnchoredPosition({10, -10});
    EXPECT_EQ(t.localPosition(), (Vec3{-350, -10, 0}));
    t.SetLocalScale({1.5f, 2, 1});
    ExpectRect(item->ScreenRect(), {10, 30, 120, 80});

    // A new parent: kept local values keep the anchored position, a kept world place is read anew.
    auto* other = Make(canvas, "other", {0, 0}, {0, 0}, {0, 0}, {300, 300}, {100, 100});
    item->gameObject().SetParent(&other->gameObject());
    EXPECT_EQ(item->anchoredPosition(), (Vec2{10, -10}));
    ExpectRect(item->ScreenRect(), {110, 1280 - 400 + 10, 120, 80});
    Vec3 world = t.position();
    item->gameObject().SetParent(&top->gameObject(), true);
    game.RunFrames(1);
    EXPECT_EQ(t.position(), world);
}

TEST_F(UiLayoutTest, SizeHelpersAndNestedCanvasesUseTheParentRectangle) {
    Screen::SetSize(1080, 1920);
    auto* canvas = MakeCanvas("ui", 0, 1);  // scale 1.5, 720 x 1280 units
    auto* panel = Make(canvas, "panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {});
    EXPECT_NEAR(panel->size().x, 620, 0.01f);
    EXPECT_NEAR(panel->size().y, 1080, 0.01f);
    panel->SetSize({500, 500});
    EXPECT_EQ(panel->sizeDelta(), (Vec2{-220, -780}));
    // A nested canvas is laid out like any child and keeps the root's scale.
    auto* inner = GameObject::Create("inner", &panel->gameObject());
    inner->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    auto* innerCanvas = inner->AddComponent<Canvas>();
    EXPECT_FALSE(innerCanvas->isRootCanvas());
    EXPECT_NEAR(innerCanvas->scaleFactor(), 1.5f, 1e-5f);
    ExpectRect(inner->GetComponent<RectTransform>()->ScreenRect(), {465, 885, 150, 150});
}
