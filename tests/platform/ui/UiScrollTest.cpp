// Scroll views: normalized positions, dragging the content with the pointer (and not clicking what was
// under the finger), edges, inertia, and the drag notifications game components get.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "support/GameHarness.h"
#include "platform/ui/UiTestKit.h"

using namespace engine;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeFull;
using uitest::Recorder;

namespace {
// A full-window horizontal pager of three 720-unit pages, with a button in the middle of page 0.
class UiScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::log.clear();
        auto* canvas = MakeCanvas("ui");
        auto* view = MakeFull(canvas, "pager");
        scroll = view->AddComponent<ScrollRect>();
        view->AddComponent<Recorder>();
        auto* contentObj = GameObject::Create("content", view);
        content = contentObj->AddComponent<RectTransform>();
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({3 * 720, 0});
        scroll->SetContent(content);
        scroll->SetVertical(false);
        button = MakeBox(contentObj, "button", {-720, 0}, {300, 300})->AddComponent<Button>();  // centre of page 0
        button->onClick.Add([this] { clicks++; });
        button->onRelease.Add([this] { releases++; });
        game.RunFrames(1);
    }
    void Swipe(Vec2 from, Vec2 to, int frames = 6) {
        game.runner().Swipe(from, to, frames);
        game.RunFrames(frames + 2);
    }
    int Count(const std::string& entry) const { return int(std::count(Recorder::log.begin(), Recorder::log.end(), entry)); }

    testsupport::GameHarness game;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0, releases = 0;
};
} // namespace

TEST_F(UiScrollTest, NormalizedPositionMapsTheContentEdgesToTheView) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    EXPECT_EQ(scroll->contentSize(), (Vec2{2160, 1280}));
    struct Case {
        float normalized, contentX;
    };
    for (auto c : {Case{0.5f, -720}, Case{1, -1440}, Case{0.25f, -360}, Case{0, 0}}) {
        scroll->SetVelocity({500, 0});
        scroll->SetHorizontalNormalizedPosition(c.normalized);
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, c.contentX);
        EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), c.normalized);
        EXPECT_EQ(scroll->velocity().x, 0) << "setting the position stops the glide";
    }
    // The button on page 0 moves with the content.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_EQ(EventSystem::Raycast({360, 640})->gameObject().name(), "pager");
    scroll->SetHorizontalNormalizedPosition(0);
    EXPECT_EQ(EventSystem::Raycast({360, 640})->gameObject().name(), "button");
}

TEST_F(UiScrollTest, DraggingMovesTheContentAndCancelsTheButtonPress) {
    scroll->SetMovementType(ScrollMovement::Clamped);
    scroll->SetInertia(false);
    std::vector<float> reported;
    scroll->onValueChanged.Add([&reported](Vec2 p) { reported.push_back(p.x); });

    Swipe({500, 640}, {200, 660});  // starts on the button, 300 pixels to the left
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -300) << "the content follows the finger, across only";
    EXPECT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(releases, 1) << "the drag took the press over";
    EXPECT_EQ(Count("pager:begin"), 1);
    EXPECT_GE(Count("pager:drag"), 5);
    EXPECT_EQ(Count("pager:end"), 1);
    EXPECT_EQ(Recorder::log.back(), "pager:end");
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 300.0f / 1440, 1e-5f);

    // Clamped: the first page cannot be pulled right of the view's left edge.
    Swipe({200, 640}, {700, 640});
    EXPECT_EQ(content->anchoredPosition().x, 0);
    // A short press-and-release is a click, not a drag.
    game.runner().Tap({360, 640});
    game.RunFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScrollTest, AfterReleaseTheContentGlidesAndElasticEdgesSpringBack) {
    Swipe({600, 640}, {300, 640});
    float released = content->anchoredPosition().x;
    float speed = scroll->velocity().x;
    EXPECT_LT(speed, -500) << "moving left at the release";
    game.RunFrames(10);
    EXPECT_LT(content->anchoredPosition().x, released) << "keeps gliding";
    EXPECT_GT(scroll->velocity().x, speed) << "and slows down";
    game.RunFor(6);
    EXPECT_EQ(scroll->velocity().x, 0);
    float rest = content->anchoredPosition().x;
    game.RunFrames(5);
    EXPECT_EQ(content->anchoredPosition().x, rest);

    // Elastic: pulled past the first page it gives less than the finger, then returns to the edge.
    scroll->SetHorizontalNormalizedPosition(0);
    game.runner().PointerDown({100, 640});
    game.RunFrames(1);
    game.runner().PointerMove({500, 640});
    game.RunFrames(1);
    float pulled = content->anchoredPosition().x;
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 400);
    game.runner().PointerUp({500, 640});
    game.RunFor(2);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 0.5f);
}

TEST_F(UiScrollTest, ADisabledOrLockedAxisDoesNotMove) {
    Swipe({360, 300}, {360, 900});  // vertical swipe on a horizontal pager
    EXPECT_EQ(content->anchoredPosition(), (Vec2{0, 0}));
    scroll->SetEnabled(false);
    Recorder::log.clear();
    Swipe({600, 640}, {100, 640});
    EXPECT_EQ(content->anchoredPosition().x, 0);
    EXPECT_EQ(Count("pager:begin"), 1) << "other handlers on the object still hear the drag";
    // Handed a drag while disabled (as a nested view passing it on), it ignores it too.
    PointerEventData data;
    data.pressPosition = {600, 640};
    data.position = {100, 640};
    scroll->OnBeginDrag(data);
    scroll->OnDrag(data);
    EXPECT_EQ(content->anchoredPosition().x, 0);
    scroll->SetEnabled(true);
    scroll->OnBeginDrag(data);
    scroll->OnDrag(data);
    scroll->OnEndDrag(data);
    EXPECT_LT(content->anchoredPosition().x, 0) << "enabled, a handed-on drag moves it";
}

TEST_F(UiScrollTest, ABeginDragHandedOnWithoutAnEndIsOverOnceThePointerIs) {
    // A list inside the pager hands the pager only the begin of its drag: the pager holds still under
    // the finger, and once the finger is up it is no longer dragged (its elastic edge springs back).
    scroll->SetHorizontalNormalizedPosition(-0.1f);
    const float pulled = content->anchoredPosition().x;
    ASSERT_GT(pulled, 100);
    game.runner().PointerDown({360, 200});
    PointerEventData data;
    data.pressPosition = data.position = {360, 200};
    scroll->OnBeginDrag(data);
    game.RunFrames(20);
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, pulled) << "held: no spring back";
    game.runner().PointerUp({360, 200});
    game.RunFrames(1);
    EXPECT_FALSE(scroll->isDragging());
    game.RunFor(2);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 0.5f);
    // Its own drags work as before.
    Swipe({600, 640}, {300, 640});
    EXPECT_LT(content->anchoredPosition().x, -250);
}
