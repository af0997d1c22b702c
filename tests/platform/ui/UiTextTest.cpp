// Rich-text markup, text measuring and wrapping.
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/core/Statics.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "support/GameHarness.h"
#include "platform/ui/UiTestKit.h"

using namespace engine;

namespace {
// One expected run: a stretch of text with a single colour.
struct RunSpec {
    std::string text;
    Color color;
};

// The half alpha is deliberate for the checks: a tag without alpha must keep it, as in kRed and
// kBlue, and a tag with alpha is multiplied by it.
constexpr Color kBase{1, 1, 1, 0.5f};
constexpr Color kRed{1, 0, 0, 0.5f};
constexpr Color kBlue{0, 0, 1, 0.5f};
} // namespace

TEST(UiRichTextTest, ColourTagsBecomeRuns) {
    struct Case {
        const char* markup;
        std::vector<RunSpec> runs;
    };
    // A closing tag returns to the enclosing colour, and neighbouring runs of equal colour merge
    // into one. A tag with an unreadable colour stays as text, and its closing tag, now matching
    // nothing, is dropped. A coloured stretch without text gives no run at all.
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"a<color=#FF0000>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
        {"<color=#00FF0080>x</color>", {{"x", {0, 1, 0, 128 / 255.0f * 0.5f}}}},
        {"<color=red>r<color=blue>b</color>r</color>", {{"r", kRed}, {"b", kBlue}, {"r", kRed}}},
        {"<COLOR=\"#0000ff\">q</color>", {{"q", kBlue}}},
        {"<color=red>un</color><color=#ff0000>ited</color>", {{"united", kRed}}},
        {"<b>bold</b> <i>it</i> <size=30>big</size>", {{"bold it big", kBase}}},
        {"1 < 2 <unknown> </color>", {{"1 < 2 <unknown> ", kBase}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x", kBase}}},
        {"<color=nocolour>x", {{"<color=nocolour>x", kBase}}},
        {"open <color=red>never closed", {{"open ", kBase}, {"never closed", kRed}}},
        {"<color=red></color>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        auto runs = RichText::Parse(c.markup, kBase);
        // Has to stop the test on a mismatch, because the loop indexes the expected runs by the
        // parsed count.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-5f);
            EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-5f);
            EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-5f);
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-5f);
        }
    }
    EXPECT_EQ(RichText::Strip("<color=#ff0000>3</color>/<b>5</b>"), "3/5");
}

TEST(UiTextMeasureTest, EstimatesAndWrapsLatinAndWideText) {
    testsupport::GameHarness game;
    // The estimate is 0.55 of the font size per Latin character, 3 x 11 = 33 here, and the full
    // size per wide one.
    EXPECT_FLOAT_EQ(TextMeasure::Width("abc", 20), 33);
    EXPECT_FLOAT_EQ(TextMeasure::Width("\xE4\xBD\xA0\xE5\xA5\xBD", 20), 40);  // two CJK characters
    EXPECT_FLOAT_EQ(TextMeasure::Width("a\xE4\xBD\xA0", 10), 15.5f);

    struct Case {
        const char* text;
        float maxWidth;  // at font size 10: 5.5 per Latin character, 10 per wide one
        std::vector<std::string> lines;
    };
    // At width 40 "aaa bbb" fits with 7 x 5.5 = 38.5, and the space at the break is dropped. A
    // word too long for the line is cut: five letters take 27.5 of 30, six would take 33. Wide
    // text breaks between any two characters here, width 0 means no wrapping, and empty text still
    // yields one line.
    const Case cases[] = {
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
        {"aaa bbb ccc", 40, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 20, {"aaa", "bbb", "ccc"}},
        {"abcdefghij", 30, {"abcde", "fghij"}},
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", 25, {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xB8\x96\xE7\x95\x8C"}},
        {"one\ntwo three", 40, {"one", "two", "three"}},
        {"", 40, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextMeasure::WrapLines(c.text, 10, c.maxWidth), c.lines);
    }
}

TEST(UiTextMeasureTest, PreferredSizesUseTheInstalledMeasurer) {
    testsupport::GameHarness game;
    auto* canvas = uitest::MakeCanvas("ui");
    auto* text = uitest::MakeBox(canvas, "t", {}, {80, 50}, false)->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("<color=red>Hi</color> there\nyou");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 8 * 11.0f) << "longest line, markup left out";
    // Each line is 1.2 times the font size high, so 24 at size 20.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * 24.0f);
    // "Hi there" needs 88 units, so it splits and the text has three lines.
    text->SetWrap(true);  // "Hi there" does not fit in 80
    EXPECT_FLOAT_EQ(text->preferredHeight(), 3 * 24.0f);

    // Counts bytes at full font size, so the result differs clearly from the estimate. The
    // preferred width stays that of the unwrapped line although wrapping is now on.
    TextMeasure::SetMeasurer([](const std::string& line, float size) { return float(line.size()) * size; });
    EXPECT_FLOAT_EQ(text->preferredWidth(), 8 * 20.0f);
    Statics::ResetAll();
    EXPECT_FALSE(TextMeasure::HasMeasurer()) << "tests start from the estimate again";
}

TEST(UiTextMeasureTest, Utf8Helpers) {
    std::string s = "a\xC3\xA9\xE4\xBD\xA0";  // a, e-acute, one CJK character
    EXPECT_EQ(TextMeasure::CodePointCount(s), 3u);
    // The length is in code points, not bytes: two of them are three bytes here.
    EXPECT_EQ(TextMeasure::Prefix(s, 2), "a\xC3\xA9");
    TextMeasure::PopBack(s);
    EXPECT_EQ(s, "a\xC3\xA9");
    // Two characters are left for three calls, so the last one runs on an empty string and must
    // leave it empty.
    TextMeasure::PopBack(s);
    TextMeasure::PopBack(s);
    TextMeasure::PopBack(s);
    EXPECT_EQ(s, "");
}
