// The UI drawing list: order of canvases and elements, canvas-group alpha, fills, text runs, masks and
// window-pixel geometry.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/core/Screen.h"
#include "platform/ui/Text.h"
#include "support/GameHarness.h"
#include "platform/ui/UiTestKit.h"

using namespace engine;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeFull;

namespace {
// A sprite whose name tells the commands apart.
SpriteRef Named(const std::string& name) {
    // The sprite carries just a name; a test that needs a size sets it itself.
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

// Relies on MakeBox giving the box an Image by default; the text tests pass false as its last
// argument and add a Text instead.
GameObject* Tile(GameObject* parent, const std::string& name, Vec2 pos = {}, Vec2 size = {100, 100}) {
    auto* g = MakeBox(parent, name, pos, size);
    g->GetComponent<Image>()->SetSprite(Named(name));
    return g;
}

// Lists the commands in drawing order, so the last name is the one on top. Texts all read "text"
// and images without a sprite "plain".
std::vector<std::string> Order(const DrawList& list) {
    std::vector<std::string> out;
    for (auto& c : list.commands) out.push_back(c.kind == DrawKind::Text ? "text" : c.sprite ? c.sprite->name : "plain");
    return out;
}

// Returns the first match, or null when nothing of that name was drawn. The pointer points into
// the list, so the list must outlive it: never pass the result of Draw() directly.
const DrawCommand* Find(const DrawList& list, const std::string& name) {
    for (auto& c : list.commands)
        if (c.sprite && c.sprite->name == name) return &c;
    return nullptr;
}

// Starts from an empty list on each call, so the commands are those of the UI alone.
DrawList Draw() {
    DrawList list;
    CanvasRenderer::AppendUi(list);
    return list;
}

class UiDrawTest : public ::testing::Test {
protected:
    testsupport::GameHarness game;
};
} // namespace

TEST_F(UiDrawTest, CanvasesDrawBySortingOrderThenHierarchy) {
    auto* high = MakeCanvas("high", 5);
    Tile(high, "high.a");
    auto* low = MakeCanvas("low", 0);
    auto* panel = Tile(low, "low.panel");
    Tile(panel, "low.panel.child");
    Tile(low, "low.second");
    // A nested canvas without override draws inline; with override it is a layer of its own.
    auto* inlineCanvas = Tile(panel, "low.inline");
    // Has no effect without override sorting. If the 100 counted, this element would come after
    // the popup, whose order is 10.
    inlineCanvas->AddComponent<Canvas>()->SetSortingOrder(100);
    auto* popup = Tile(low, "low.popup");
    auto* popupCanvas = popup->AddComponent<Canvas>();
    popupCanvas->SetOverrideSorting(true);
    // Above the 5 of the other canvas, so the popup and its child leave their place under "low"
    // and come last.
    popupCanvas->SetSortingOrder(10);
    Tile(popup, "low.popup.child");

    EXPECT_EQ(Order(Draw()), (std::vector<std::string>{"low.panel", "low.panel.child", "low.inline", "low.second",
                                                       "high.a", "low.popup", "low.popup.child"}));
    // Moving a panel last among its siblings brings it on top; a lower order sends the popup down.
    panel->SetAsLastSibling();
    // Below the 0 of its parent canvas, so the popup is now drawn before everything else, its own
    // parent's elements included.
    popupCanvas->SetSortingOrder(-1);
    EXPECT_EQ(Order(Draw()), (std::vector<std::string>{"low.popup", "low.popup.child", "low.second", "low.panel",
                                                       "low.panel.child", "low.inline", "high.a"}));
    // The list goes after what the world put there.
    DrawList list;
    // Takes the place of a command from the world. The seven UI commands must follow it, which
    // makes 8, and must not replace it.
    list.commands.emplace_back();
    CanvasRenderer::AppendUi(list);
    EXPECT_EQ(list.commands.size(), 8u);
    EXPECT_EQ(list.commands.front().sprite, nullptr);
}

// The drawn alpha is the image's own alpha times that of each group above it. For the leaf with
// both groups at 0.5 that is 0.8 * 0.5 * 0.5 = 0.2.
TEST_F(UiDrawTest, CanvasGroupAlphaMultipliesDownTheHierarchy) {
    auto* canvas = MakeCanvas("ui");
    auto* panel = Tile(canvas, "panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* inner = Tile(panel, "inner");
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    auto* leaf = Tile(inner, "leaf");
    auto* loner = Tile(panel, "loner");
    auto* lonerGroup = loner->AddComponent<CanvasGroup>();
    // Cuts the chain at this group: the outer panel's alpha no longer reaches it, so 0.9 holds in
    // every row, even with the panel at 0.
    lonerGroup->SetIgnoreParentGroups(true);
    lonerGroup->SetAlpha(0.9f);
    leaf->GetComponent<Image>()->SetColor({1, 0.5f, 0, 0.8f});

    struct Case {
        float outer, inner;
        float panel, leaf, loner;  // expected alphas; 0 = not drawn
    };
    const Case fade[] = {
        {1, 1, 1, 0.8f, 0.9f},
        {0.5f, 0.5f, 0.5f, 0.2f, 0.9f},
        {0.25f, 1, 0.25f, 0.2f, 0.9f},
        {0, 1, 0, 0, 0.9f},  // a fully faded panel draws nothing, except what ignores it
    };
    for (const auto& c : fade) {
        SCOPED_TRACE(testing::Message() << "group alphas " << c.outer << " / " << c.inner);
        group->SetAlpha(c.outer);
        innerGroup->SetAlpha(c.inner);
        DrawList list = Draw();
        // A missing command counts as alpha 0, so one comparison covers both faded and undrawn
        // elements.
        auto alphaOf = [&](const char* name) {
            const DrawCommand* cmd = Find(list, name);
            return cmd ? cmd->color.a : 0.0f;
        };
        EXPECT_NEAR(alphaOf("panel"), c.panel, 1e-5f);
        EXPECT_NEAR(alphaOf("leaf"), c.leaf, 1e-5f);
        EXPECT_NEAR(alphaOf("loner"), c.loner, 1e-5f);
        // In the last row the leaf is not drawn at all. Where it is, the groups must have changed
        // only its alpha and not its colour.
        if (const DrawCommand* leafCmd = Find(list, "leaf")) {
            EXPECT_EQ(leafCmd->color.r, 1.0f);
            EXPECT_EQ(leafCmd->color.g, 0.5f);
        }
    }
    // The last row is still in force here, with the outer group at 0 and the inner one at 1.
    EXPECT_EQ(CanvasGroup::AlphaAt(*leaf), 0.0f);
    EXPECT_EQ(CanvasGroup::AlphaAt(*loner), 0.9f);
}

// Lengths are multiplied by 1.5, and y changes direction: up in the canvas, down in the window.
// The canvas centre is at (540, 960).
TEST_F(UiDrawTest, ImagesCarryFillAndGeometryInWindowPixels) {
    Screen::SetSize(1080, 1920);
    auto* canvas = MakeCanvas("ui", 0, 1);  // scale 1.5
    auto* bar = Tile(canvas, "bar", {0, 200}, {400, 40});
    auto* img = bar->GetComponent<Image>();
    img->SetFillMethod(FillMethod::Horizontal);
    img->SetFillAmount(0.25f);
    img->SetFillOrigin(1);
    auto* arrow = Tile(canvas, "arrow", {0, -200}, {100, 50});
    // The pivot is the bottom left corner, so the mirroring and the turned y axis both show in the
    // expected pivot.
    arrow->GetComponent<RectTransform>()->SetPivot({0, 0});
    arrow->transform().SetLocalRotationZ(90);
    arrow->transform().SetLocalScale({-1, 1, 1});
    auto* icon = Tile(canvas, "icon", {0, 0}, {200, 100});
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "icon";
    sprite->sizePixels = {50, 50};
    icon->GetComponent<Image>()->SetSprite(sprite);
    icon->GetComponent<Image>()->SetPreserveAspect(true);

    DrawList list = Draw();
    const DrawCommand* b = Find(list, "bar");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->fill, FillMethod::Horizontal);
    EXPECT_EQ(b->fillAmount, 0.25f);
    EXPECT_EQ(b->fillOrigin, 1);
    // 400 x 40 becomes 600 x 60 around x = 540, so the left edge is at 540 - 300 = 240. The
    // rectangle keeps its full width; the fill of 0.25 travels separately in the command.
    EXPECT_NEAR(b->rect.x, 240, 0.01f);
    // 200 up from the centre is 300 pixels, and half the height is 30, so the top edge is at 630.
    EXPECT_NEAR(b->rect.y, 960 - 300 - 30, 0.01f);
    EXPECT_NEAR(b->rect.w, 600, 0.01f);
    EXPECT_NEAR(b->rect.h, 60, 0.01f);

    const DrawCommand* a = Find(list, "arrow");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rotationDegrees, -90.0f) << "counter-clockwise in the UI is clockwise negative on screen";
    EXPECT_TRUE(a->flipX);
    EXPECT_FALSE(a->flipY);
    EXPECT_EQ(a->pivot.x, 1.0f) << "a mirrored rectangle has its pivot on the other side";
    // The pivot's 0 at the bottom becomes 1 because window y grows downwards. That is the axis
    // change, not a flip, so flipY stays false.
    EXPECT_EQ(a->pivot.y, 1.0f);
    // Mirroring and turning happen around the pivot, so this point must stay where the element was
    // placed: x = 540, y = 960 + 200 * 1.5 = 1260.
    EXPECT_NEAR(a->rect.x + a->rect.w * a->pivot.x, 540, 0.01f);
    EXPECT_NEAR(a->rect.y + a->rect.h * a->pivot.y, 960 + 300, 0.01f);

    const DrawCommand* i = Find(list, "icon");
    ASSERT_NE(i, nullptr);
    EXPECT_NEAR(i->rect.w, 150, 0.01f) << "square sprite fitted into a 300 x 150 rectangle";
    EXPECT_NEAR(i->rect.h, 150, 0.01f);
    // The fitted square stays centred in the rectangle: 540 - 150 / 2 = 465.
    EXPECT_NEAR(i->rect.x, 465, 0.01f);
}

TEST_F(UiDrawTest, TextsBecomeColouredRunsAtTheScaledFontSize) {
    Screen::SetSize(1080, 1920);
    auto* canvas = MakeCanvas("ui", 0, 1);
    auto* label = MakeBox(canvas, "label", {}, {300, 60}, false)->AddComponent<Text>();
    label->SetText("Level <color=#FFCC00>12</color> <color=red>!</color>");
    label->SetFontSize(30);
    label->SetColor({1, 1, 1, 0.5f});
    label->SetAlignment(TextAlign::Left);
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // Has no text set, so it must add no command to the list.
    MakeBox(canvas, "empty", {}, {10, 10}, false)->AddComponent<Text>();

    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u) << "an empty text draws nothing";
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.kind, DrawKind::Text);
    EXPECT_EQ(c.align, TextAlign::Left);
    // The font size follows the canvas scale: 30 * 1.5 = 45.
    EXPECT_EQ(c.fontSizePixels, 45.0f);
    // The text is split where the colour changes. The blank between the two tags is a run of its
    // own, in the label's colour.
    ASSERT_EQ(c.runs.size(), 4u);
    EXPECT_EQ(c.runs[0].text, "Level ");
    EXPECT_EQ(c.runs[1].text, "12");
    EXPECT_EQ(c.runs[2].text, " ");
    EXPECT_EQ(c.runs[3].text, "!");
    // The text's 0.5 times the group's 0.5 gives 0.25.
    EXPECT_EQ(c.runs[0].color, (Color{1, 1, 1, 0.25f}));
    // CC is 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(c.runs[1].color.g, 0.8f, 1e-5f);
    EXPECT_EQ(c.runs[1].color.a, 0.25f) << "tag colour, with the text's and the group's alpha";
    EXPECT_EQ(c.runs[3].color, (Color{1, 0, 0, 0.25f}));
}

TEST_F(UiDrawTest, ABestFitTextWiderThanItsRectangleIsDrawnSmallerDownToHalfItsSize) {
    // At this size the canvas scale is 1, so font size and width can be compared with window
    // pixels directly.
    Screen::SetSize(720, 1280);
    auto* canvas = MakeCanvas("ui", 0, 1);
    const struct {
        const char* text;
        float width;
        bool fit;
        // A negative value marks the case whose scale is worked out from the measured width.
        float scale;  // of the drawn size
    } cases[] = {
        {"Retry", 300, true, 1},
        {"Reintentar", 200, false, 1},
        {"Reintentar", 200, true, -1},  // drawn as wide as the rectangle
        {"Reintentar Reintentar Reintentar", 100, true, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.fit ? ", best fit" : ""));
        auto* label = MakeBox(canvas, "label", {}, {c.width, 60}, false)->AddComponent<Text>();
        label->SetText(c.text);
        label->SetFontSize(46);
        label->SetBestFit(c.fit);
        const float natural = label->preferredWidth();
        DrawList list = Draw();
        ASSERT_EQ(list.commands.size(), 1u);
        // Shrinks in proportion: a natural width of 250 in a rectangle of 200 would give 46 * 200
        // / 250 = 36.8.
        const float expected = c.scale > 0 ? 46 * c.scale : 46 * c.width / natural;
        EXPECT_NEAR(list.commands[0].fontSizePixels, expected, 0.01f);
        // Makes sure that this case really tests shrinking: the text must be too wide at its full
        // size.
        if (c.scale < 0) EXPECT_GT(natural, c.width);
        // The labels share one canvas. Hiding this one keeps the next round's list at a single
        // command.
        label->gameObject().SetActive(false);
    }
}

TEST_F(UiDrawTest, MasksClipDrawingAndHits) {
    auto* canvas = MakeCanvas("ui");
    auto* view = Tile(canvas, "view", {0, 0}, {200, 200});  // window 260..460 x 540..740
    auto* mask = view->AddComponent<Mask>();
    Tile(view, "inside", {0, 0}, {100, 100});
    Tile(view, "across", {150, 0}, {200, 100});   // half in, half out
    Tile(view, "outside", {400, 0}, {100, 100});  // wholly outside
    // Spans 210 to 310 across and so sticks out of the view on the left, which makes the two clips
    // differ.
    auto* inner = Tile(view, "inner mask", {-100, 0}, {100, 100});
    inner->AddComponent<Mask>();
    Tile(inner, "deep", {0, 0}, {80, 80});

    DrawList list = Draw();
    // "outside" is missing: it begins at x = 710, past the view's right edge at 460, and gets no
    // command at all.
    EXPECT_EQ(Order(list), (std::vector<std::string>{"view", "inside", "across", "inner mask", "deep"}));
    const PixelRect viewClip{260, 540, 200, 200};
    // A clip width of 0 means that the command is not clipped.
    EXPECT_EQ(Find(list, "view")->clip.w, 0.0f) << "a mask does not clip itself";
    for (const char* name : {"inside", "across", "inner mask"}) {
        const PixelRect& c = Find(list, name)->clip;
        EXPECT_TRUE(c.x == viewClip.x && c.y == viewClip.y && c.w == viewClip.w && c.h == viewClip.h) << name;
    }
    // The clip is where the two masks overlap, not the element's own rectangle: 260 to 310 across
    // and the inner mask's height of 100.
    const PixelRect& deep = Find(list, "deep")->clip;  // both masks: 260..310 across
    EXPECT_EQ(deep.x, 260.0f);
    EXPECT_EQ(deep.w, 50.0f);
    EXPECT_EQ(deep.h, 100.0f);

    // Hits follow the clip: the part of "across" outside the view is not there for the pointer.
    EXPECT_EQ(&EventSystem::Raycast({440, 640})->gameObject(), World::Find("ui/view/across"));
    // Within the rectangle of "across", which reaches to 610, but past the view's edge at 460.
    EXPECT_EQ(EventSystem::Raycast({520, 640}), nullptr);

    mask->SetShowMaskGraphic(false);
    EXPECT_EQ(Order(Draw()).front(), "inside") << "the hidden mask graphic is not drawn";
    // A point near the view's corner that none of its children cover, so only the view itself can
    // answer.
    EXPECT_EQ(&EventSystem::Raycast({270, 550})->gameObject(), view) << "but still hit";
}
