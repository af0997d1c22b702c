/*
 * Measures, wraps and slices UTF-8 text. Width asks the installed measurer or falls back to the
 * estimate, and WrapLines makes all its decisions through Width, so both follow the same font.
 * Starts and Decode step through bytes by the same rule, which keeps byte offsets, counts and
 * decoded characters in agreement even for malformed input.
 */
#include "platform/ui/TextMeasure.h"

#include "platform/core/Statics.h"

namespace engine {

namespace {
TextMeasure::Measurer& Custom() {
    // A function-local static is built on first use, so code running during static initialization
    // can reach it.
    static TextMeasure::Measurer m;
    return m;
}
StaticReset reset_("TextMeasure", [] { Custom() = nullptr; });

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for a stray byte).
size_t SequenceLength(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    // Bytes from 0xF8 up start no sequence and count as single bytes, as do the continuation bytes
    // 0x80 to 0xBF below.
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

// Byte offsets at which each code point starts.
std::vector<size_t> Starts(const std::string& s) {
    std::vector<size_t> out;
    for (size_t i = 0; i < s.size();) {
        out.push_back(i);
        size_t n = SequenceLength(static_cast<unsigned char>(s[i]));
        // A sequence cut off by the end of the string advances by one byte, so no offset passes
        // the end.
        i += (i + n <= s.size()) ? n : 1;
    }
    return out;
}
} // namespace

// ---- Widths

float TextMeasure::EstimateWidth(const std::string& line, float fontSize) {
    float w = 0;
    // At size 20, two Latin letters and one wide character give 11 + 11 + 20 = 42.
    for (uint32_t cp : Decode(line)) w += (IsWide(cp) ? 1.0f : 0.55f) * fontSize;
    return w;
}

float TextMeasure::Width(const std::string& line, float fontSize) {
    if (Custom()) return Custom()(line, fontSize);
    return EstimateWidth(line, fontSize);
}

void TextMeasure::SetMeasurer(Measurer measurer) { Custom() = std::move(measurer); }
bool TextMeasure::HasMeasurer() { return bool(Custom()); }

bool TextMeasure::IsWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1FAFF) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

// ---- Wrapping

std::vector<std::string> TextMeasure::WrapLines(const std::string& text, float fontSize, float maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // A paragraph that fits, or any paragraph when wrapping is off, is kept whole, including
        // its trailing spaces.
        if (maxWidth <= 0 || Width(para, fontSize) <= maxWidth) {
            lines.push_back(para);
        } else {
            // Greedy: grow the line one code point at a time; on overflow break after the last space or
            // wide character, before a wide character, or (inside one long word) right here.
            std::vector<size_t> cps = Starts(para);
            size_t lineStart = 0, lastBreak = std::string::npos;
            for (size_t k = 0; k < cps.size(); ++k) {
                size_t end = k + 1 < cps.size() ? cps[k + 1] : para.size();
                // The whole candidate is measured each time instead of adding up characters, so
                // the measurer's widths need not be additive.
                std::string candidate = para.substr(lineStart, end - lineStart);
                // The slice holds at least one byte, so Decode returns at least one element and
                // front() is valid.
                uint32_t cp = Decode(para.substr(cps[k], end - cps[k])).front();
                // Spaces may hang past the edge; only visible characters overflow a line.
                if (cp != ' ' && Width(candidate, fontSize) > maxWidth && cps[k] > lineStart) {
                    bool atBreak = IsWide(cp) || lastBreak == std::string::npos || lastBreak <= lineStart;
                    // With the estimate at size 10 and a maximum of 25, "aa bbb" overflows at the
                    // second b (27.5). The cut goes back to offset 3, giving "aa", and the first b
                    // moves to the next line with the rest. The guard above needs a character
                    // already on the line, so one wider than maxWidth still gets placed.
                    size_t cut = atBreak ? cps[k] : lastBreak;
                    std::string line = para.substr(lineStart, cut - lineStart);
                    while (!line.empty() && line.back() == ' ') line.pop_back();
                    lines.push_back(line);
                    lineStart = cut;
                    while (lineStart < para.size() && para[lineStart] == ' ') ++lineStart;
                    // The old break lies in the finished line and must not be used for the new
                    // one.
                    lastBreak = std::string::npos;
                }
                // Recorded as the offset after the character, so a space or wide character stays
                // on the earlier line. This runs after the overflow check, so a character cannot
                // serve as its own break.
                if (cp == ' ' || IsWide(cp)) lastBreak = end;
            }
            if (lineStart < para.size()) lines.push_back(para.substr(lineStart));
        }
        // Tested after the paragraph is added, so "a\n" gives "a" and an empty line.
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// ---- UTF-8

std::vector<uint32_t> TextMeasure::Decode(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t n = SequenceLength(c);
        if (i + n > s.size()) n = 1;
        // The mask strips the length bits of the first byte, and each later byte adds six bits: E2
        // 82 AC becomes 0x2, 0x82, then 0x20AC.
        uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1Fu) : n == 3 ? (c & 0x0Fu) : (c & 0x07u);
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        out.push_back(cp);
        i += n;
    }
    return out;
}

size_t TextMeasure::CodePointCount(const std::string& utf8) { return Starts(utf8).size(); }

void TextMeasure::PopBack(std::string& utf8) {
    auto starts = Starts(utf8);
    // Cuts at the start of the last code point, so a multi-byte character goes as a whole; an
    // empty string is left alone.
    if (!starts.empty()) utf8.resize(starts.back());
}

std::string TextMeasure::Prefix(const std::string& utf8, size_t count) {
    auto starts = Starts(utf8);
    if (count >= starts.size()) return utf8;
    // The start of code point number count is also the end of the prefix: "aéb" has starts 0, 1,
    // 3, so a count of 2 keeps 3 bytes.
    return utf8.substr(0, starts[count]);
}

} // namespace engine
