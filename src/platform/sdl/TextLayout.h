#pragma once
// Lays out coloured runs of UTF-8 text into lines of same-font pieces: per-glyph font fallback,
// right-to-left pieces for Arabic and Hebrew, and greedy wrapping at spaces and between CJK ideographs
// (a word longer than the line breaks between characters). Lines are 1.2 font sizes apart, as the UI
// measures them.
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

namespace engine::sdl {

class FontSet;

// One piece of a line, drawn with one font in one colour.
struct TextPiece {
    std::string utf8;
    int face = 0;
    int rtlScript = 0;  // FontSet::RtlScript: 0 left to right
    Color color;
    int width = 0;
    bool rtl() const { return rtlScript != 0; }
};

struct TextLine {
    std::vector<TextPiece> pieces;  // in visual order, left to right
    int width = 0;
    int ascent = 0;  // the baseline, from the line's top
    int height = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0, height = 0;
};

class TextLayout {
public:
    // wrapWidth <= 0: no wrapping (only "\n" breaks lines).
    static TextBlock Layout(FontSet& fonts, const std::vector<DrawCommand::Run>& runs, int pixelSize,
                            float wrapWidth);

    // Character classes used by the layout.
    static int RtlScriptOf(char32_t cp);  // FontSet::RtlScript of a strong right-to-left character
    static bool IsBreakAfter(char32_t cp);  // a space: a line may break after it
    static bool IsIdeograph(char32_t cp);   // a line may break before and after it
    static std::u32string Decode(const std::string& utf8);
    static void AppendUtf8(std::string& out, char32_t cp);
};

} // namespace engine::sdl
