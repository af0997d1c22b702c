#pragma once
// Widths of UI text lines, through a pluggable measurer: headless, an estimate from the characters
// (0.55 x font size per Latin character, 1.0 x font size per CJK or full-width character); the window
// backend installs one that asks the real font. Also the small UTF-8 helpers the text widgets share.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class TextMeasure {
public:
    // Width of one line of plain UTF-8 text (no tags) at a font size, in the same units as the size.
    using Measurer = std::function<float(const std::string& line, float fontSize)>;

    static float Width(const std::string& line, float fontSize);
    static float EstimateWidth(const std::string& line, float fontSize);
    // An empty function restores the estimate.
    static void SetMeasurer(Measurer measurer);
    static bool HasMeasurer();

    // Lines of a plain text: split at '\n' and, when maxWidth > 0, wrapped greedily at spaces (CJK
    // characters may break anywhere; a word longer than the line is broken between characters).
    static std::vector<std::string> WrapLines(const std::string& text, float fontSize, float maxWidth);

    // UTF-8: code points of a text, the count of code points, and the last code point removed.
    static std::vector<uint32_t> Decode(const std::string& utf8);
    static size_t CodePointCount(const std::string& utf8);
    static void PopBack(std::string& utf8);
    // The first `count` code points.
    static std::string Prefix(const std::string& utf8, size_t count);
    static bool IsWide(uint32_t codePoint);
};

} // namespace engine
