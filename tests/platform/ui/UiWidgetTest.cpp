// Widgets: buttons with bound arguments, toggles and groups, sliders, and text input fields.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/GameHarness.h"
#include "platform/ui/UiTestKit.h"

using namespace engine;
using uitest::MakeBox;
using uitest::MakeCanvas;

namespace {
// Each test gets a new harness and canvas. Members are built in declaration order, so the harness
// already exists when the canvas is made.
class UiWidgetTest : public ::testing::Test {
protected:
    // Runs two frames after the tap, so the caller can check its effects as soon as this returns.
    void Tap(Vec2 p) {
        game.runner().Tap(p);
        game.RunFrames(2);
    }
    testsupport::GameHarness game;
    GameObject* canvas = MakeCanvas("ui");
};
} // namespace

TEST_F(UiWidgetTest, ButtonHandlersCanCarryAnArgument) {
    auto* button = MakeBox(canvas, "tab", {}, {100, 100})->AddComponent<Button>();
    std::vector<int> got;
    // Adds two listeners, each bound to its own number. A click calls them in the order they were
    // added, so one tap and one Click() give 2, 0, 2, 0.
    for (int tab : {2, 0}) button->AddListener([&got](int t) { got.push_back(t); }, tab);
    Tap({360, 640});
    button->Click();
    EXPECT_EQ(got, (std::vector<int>{2, 0, 2, 0}));
    // A group on the button's own object is enough to block it: even the direct Click() adds
    // nothing, and the count stays at 4.
    button->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    button->Click();
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(UiWidgetTest, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The offsets come out as -200, 0 and 200 from the canvas centre, so the toggle with index
        // 1 lies under window point 360, 640.
        auto* box = MakeBox(canvas, "t" + std::to_string(i), {float(i * 200 - 200), 0}, {100, 100});
        auto* check = MakeBox(box, "check", {}, {50, 50})->GetComponent<Image>();
        // The mark covers the middle of its box, just where the taps land. Without this it could
        // take the press in place of the toggle's box.
        check->SetRaycastTarget(false);
        auto* t = box->AddComponent<Toggle>();
        t->SetGraphic(check);
        // The start state is set before the group and the listener are attached, so the log of
        // changes begins empty.
        t->SetIsOn(i == 0);
        t->SetGroup(group);
        // The index is captured by value because the loop variable changes; the log is captured by
        // reference and outlives the taps.
        t->onValueChanged.Add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    const Vec2 second{360, 640};
    Tap(second);
    // The toggle that loses its place reports first, then the one that was tapped.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_TRUE(toggles[1]->graphic()->enabled());

    Tap(second);  // the only one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    group->SetAllowSwitchOff(true);
    Tap(second);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes.back(), "1-");

    // Leaving the group comes first. While still a member, this toggle would be switched off when
    // the first one goes on, and "2-" would show up in the log.
    toggles[2]->SetGroup(nullptr);
    toggles[2]->SetIsOnWithoutNotify(true);
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(toggles[2]->isOn()) << "out of the group, not switched off";
    EXPECT_EQ(changes.back(), "0+");
}

TEST_F(UiWidgetTest, ASliderKeepsItsValueInRangeAndShowsItAsAFill) {
    auto* box = MakeBox(canvas, "slider", {}, {400, 40});  // window x 160..560
    auto* slider = box->AddComponent<Slider>();
    auto* fill = MakeBox(box, "fill", {}, {0, 0})->GetComponent<RectTransform>();
    auto* bar = MakeBox(box, "bar", {}, {400, 40})->GetComponent<Image>();
    std::vector<float> changes;
    slider->onValueChanged.Add([&changes](float v) { changes.push_back(v); });
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetFillRect(fill);

    struct Case {
        float set, value;
    };
    // 3.6 rounds to 4, 20 is cut to the maximum of 10, and -3 is raised to 0. 0.4 also rounds to
    // 0, which is already the value, so four calls give only three change events.
    for (auto c : {Case{3.6f, 4}, Case{20, 10}, Case{-3, 0}, Case{0.4f, 0}}) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.value) << "set " << c.set;
    }
    EXPECT_EQ(changes, (std::vector<float>{4, 10, 0}));
    // The silent setter skips the listeners but still moves the fill: 5 of 10 puts the right
    // anchor at 0.5.
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(fill->anchorMax(), (Vec2{0.5f, 1}));
    EXPECT_EQ(fill->anchorMin(), (Vec2{0, 0}));

    // A filled image takes the fill amount instead; pressing and dragging set the value.
    bar->SetFillMethod(FillMethod::Horizontal);
    // Handing over a new fill shows the current value at once, with no further SetValue call.
    slider->SetFillRect(&bar->rectTransform());
    EXPECT_EQ(bar->fillAmount(), 0.5f);
    // The press is 160 into a track 400 wide that starts at 160, so 0.4 of the range, which is 4.
    game.runner().PointerDown({320, 640});
    game.RunFrames(1);
    EXPECT_EQ(slider->value(), 4);
    // 520 is 360 / 400 = 0.9 along the track, so 9. The small change in y has no influence on the
    // value.
    game.runner().PointerMove({520, 650});
    game.RunFrames(1);
    game.runner().PointerUp({520, 650});
    game.RunFrames(1);
    EXPECT_EQ(slider->value(), 9);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.9f);
}

TEST_F(UiWidgetTest, AnInputFieldTakesTypedTextWhileFocused) {
    auto* box = MakeBox(canvas, "name", {}, {300, 60});
    auto* field = box->AddComponent<InputField>();
    auto* shown = MakeBox(box, "text", {}, {300, 60}, false)->AddComponent<Text>();
    auto* hint = MakeBox(box, "hint", {}, {300, 60}, false)->AddComponent<Text>();
    hint->SetText("Enter a name");
    field->SetTextComponent(shown);
    field->SetPlaceholder(hint);
    // The limit counts characters, not bytes: the accented letter below takes two bytes in UTF-8
    // but uses up one place.
    field->SetCharacterLimit(5);
    std::vector<std::string> values, ends;
    field->onValueChanged.Add([&values](const std::string& s) { values.push_back(s); });
    field->onEndEdit.Add([&ends](const std::string& s) { ends.push_back(s); });

    // Text that arrives without focus is dropped, not kept for later: it does not turn up once the
    // field is tapped.
    Input::QueueText("ignored");
    game.RunFrames(1);
    EXPECT_EQ(field->text(), "") << "not focused yet";
    EXPECT_TRUE(hint->enabled());

    Tap({360, 640});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::Focused(), field);
    // Seven printable characters and a line break arrive together. The first five are kept, as one
    // change event, and the line break does not end the edit, since the backspace below still
    // works.
    Input::QueueText("h\xC3\xA9llo!!\n");
    game.RunFrames(1);
    EXPECT_EQ(field->text(), "h\xC3\xA9llo") << "five characters, control characters left out";
    EXPECT_EQ(shown->text(), field->text());
    EXPECT_FALSE(hint->enabled());
    game.runner().PressKey("backspace");
    game.RunFrames(1);
    EXPECT_EQ(field->text(), "h\xC3\xA9ll");
    EXPECT_EQ(values, (std::vector<std::string>{"h\xC3\xA9llo", "h\xC3\xA9ll"}));

    // The field spans 210 to 510 across and 610 to 670 in height, so this point is well outside
    // it.
    Tap({40, 40});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"h\xC3\xA9ll"}));
    EXPECT_EQ(InputField::Focused(), nullptr);

    // The return key ends the edit too, and the end event comes even though the text has not
    // changed since the last one.
    Tap({360, 640});
    game.runner().PressKey("return");
    game.RunFrames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);

    field->SetInteractable(false);
    Tap({360, 640});
    EXPECT_FALSE(field->isFocused());
    // Text set from code is cut to the same five characters, and a field that cannot be used still
    // accepts it.
    field->SetText("Anna,b|c and more");
    EXPECT_EQ(field->text(), "Anna,");
}
