/*
 * Turns coloured runs into measured lines ready for drawing. Layout decodes the runs into one flat
 * glyph list, gives each glyph a face and a script, then walks the list in break units and hands
 * each finished range to FinishLine. That groups the range into pieces, puts right-to-left ones in
 * visual order and adds the line to the block. Widths are measured on whole pieces through
 * SDL_ttf, both while wrapping and for the final line. The code keeps no state of its own between
 * calls.
 */
#include "platform/sdl/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlLibraries.h"

namespace engine::sdl {

namespace {
// One decoded character with what the layout decided about it.
struct Glyph {
    char32_t cp = 0;
    // Index into the runs given to Layout; the glyph's colour is looked up through it.
    int run = 0;
    int face = 0;
    int script = 0;
};

// Characters with no direction of their own, which follow their neighbours in face and direction.
// The test for cp < 0x80 must come before the cast: U+012E cut to a char would be 0x2E and pass
// for a full stop.
bool IsNeutral(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000 || (cp >= '0' && cp <= '9') ||
           (cp < 0x80 && std::string_view(".,:;!?-()/+%'\"").find(char(cp)) != std::string_view::npos);
}

int Width(FontSet& fonts, const TextPiece& p, int size) {
    TTF_Font* f = fonts.Font(p.face, size, p.rtlScript);
    int w = 0, h = 0;
    if (f && !p.utf8.empty()) libraries::Text()->SizeUTF8(f, p.utf8.c_str(), &w, &h);
    return w;
}

// Groups glyphs [from, to) into pieces of one face, direction and run, and measures them.
std::vector<TextPiece> Pieces(FontSet& fonts, const std::vector<Glyph>& gs, size_t from, size_t to,
                              const std::vector<DrawCommand::Run>& runs, int size) {
    std::vector<TextPiece> out;
    for (size_t i = from; i < to; ++i) {
        const Glyph& g = gs[i];
        // Colours are compared, not run indices, so neighbouring runs of one colour join: "ab" and
        // "cd", both white, become the single piece "abcd".
        if (out.empty() || out.back().face != g.face || out.back().rtlScript != g.script ||
            !(out.back().color == runs[g.run].color))
            out.push_back({"", g.face, g.script, runs[g.run].color, 0});
        TextLayout::AppendUtf8(out.back().utf8, g.cp);
    }
    // Measured once the text is complete, because kerning and shaping can make a string's width
    // differ from the sum of its characters.
    for (auto& p : out) p.width = Width(fonts, p, size);
    return out;
}

int Sum(FontSet& fonts, const std::vector<Glyph>& gs, size_t from, size_t to, const std::vector<DrawCommand::Run>& runs,
        int size) {
    int w = 0;
    for (auto& p : Pieces(fonts, gs, from, to, runs, size)) w += p.width;
    return w;
}

// Adds one line for [from, to). An empty range still adds a line of full height, which is how
// blank lines keep their space.
void FinishLine(FontSet& fonts, TextBlock& block, const std::vector<Glyph>& gs, size_t from, size_t to,
                const std::vector<DrawCommand::Run>& runs, int size) {
    while (to > from && (gs[to - 1].cp == ' ' || gs[to - 1].cp == '\t')) --to;  // trailing spaces
    TextLine line;
    line.pieces = Pieces(fonts, gs, from, to, runs, size);
    // Consecutive right-to-left pieces read from the right.
    for (size_t i = 0; i < line.pieces.size();) {
        size_t j = i;
        while (j < line.pieces.size() && line.pieces[j].rtl()) ++j;
        // With pieces L R1 R2 L, i is 1 and j is 3, and the line becomes L R2 R1 L. A lone
        // right-to-left piece needs no move.
        if (j > i + 1) std::reverse(line.pieces.begin() + long(i), line.pieces.begin() + long(j));
        // On a left-to-right piece j equals i, so the max is what moves the loop on.
        i = std::max(j, i + 1);
    }
    for (auto& p : line.pieces) line.width += p.width;
    // Lines are 1.2 font sizes apart, the baseline placed by the first face's metrics; other faces
    // sit on the same baseline.
    TTF_Font* primary = fonts.Font(0, size);
    int ascent = primary ? libraries::Text()->FontAscent(primary) : size * 4 / 5;
    // SDL_ttf gives the descent as a negative number, hence the sign change.
    int descent = primary ? -libraries::Text()->FontDescent(primary) : size / 5;
    line.height = std::max(1, int(std::lround(1.2 * size)));
    // Centres ascent plus descent in the line. At size 20 without a font: height 24, ascent 16,
    // descent 4, so the baseline is (24 - 16 - 4) / 2 + 16 = 18 from the top.
    line.ascent = (line.height - ascent - descent) / 2 + ascent;
    block.width = std::max(block.width, line.width);
    block.height += line.height;
    block.lines.push_back(std::move(line));
}
} // namespace

TextBlock TextLayout::Layout(FontSet& fonts, const std::vector<DrawCommand::Run>& runs, int pixelSize,
                             float wrapWidth) {
    TextBlock block;
    if (fonts.FaceCount() == 0) return block;
    std::vector<Glyph> gs;
    // All runs go into one list, so a word may change colour midway without becoming breakable
    // there. Dropping '\r' makes "\r\n" a single break.
    for (int r = 0; r < int(runs.size()); ++r)
        for (char32_t cp : Decode(runs[r].text))
            if (cp != '\r') gs.push_back({cp, r});
    // Faces and directions: a neutral character keeps the face of the one before it when it can, and
    // joins a right-to-left piece only when the next strong character is right-to-left too.
    for (size_t i = 0; i < gs.size(); ++i) {
        int prevFace = i > 0 ? gs[i - 1].face : -1;
        gs[i].face = fonts.FaceFor(gs[i].cp, IsNeutral(gs[i].cp) ? prevFace : -1);
        if (int script = RtlScriptOf(gs[i].cp)) gs[i].script = script;
        else if (IsNeutral(gs[i].cp) && i > 0 && gs[i - 1].script) {
            // Looks past the whole neutral stretch. A space between two Hebrew letters becomes
            // Hebrew, one between Hebrew and Latin stays left to right. '\n' is not neutral, so
            // the search never crosses a line break.
            size_t j = i + 1;
            while (j < gs.size() && IsNeutral(gs[j].cp)) ++j;
            gs[i].script = j < gs.size() && RtlScriptOf(gs[j].cp) == gs[i - 1].script ? gs[i - 1].script : 0;
        }
    }
    // Greedy wrapping over break units.
    size_t lineStart = 0;
    // Width of the units already on the line, their trailing spaces included; kept up only when
    // wrapping.
    int lineWidth = 0;
    size_t i = 0;
    while (i < gs.size()) {
        if (gs[i].cp == '\n') {
            FinishLine(fonts, block, gs, lineStart, i, runs, pixelSize);
            lineStart = ++i;
            lineWidth = 0;
            continue;
        }
        size_t end = i + 1;  // one break unit: up to and including a space, or one ideograph
        if (!IsIdeograph(gs[i].cp))
            while (end < gs.size() && gs[end].cp != '\n' && !IsIdeograph(gs[end].cp) && !IsBreakAfter(gs[end - 1].cp))
                ++end;
        if (wrapWidth > 0) {
            // Trailing spaces don't count against the limit. With a limit of 100, 60 used, a word
            // of 38 and a space of 5, the word stays (98) and lineWidth becomes 103.
            size_t visibleEnd = end;
            while (visibleEnd > i && IsBreakAfter(gs[visibleEnd - 1].cp)) --visibleEnd;
            int visible = Sum(fonts, gs, i, visibleEnd, runs, pixelSize);
            int full = visible + (visibleEnd < end ? Sum(fonts, gs, visibleEnd, end, runs, pixelSize) : 0);
            // A line with nothing on it yet is not finished here, so a long first word causes no
            // empty line.
            if (lineStart < i && lineWidth + visible > wrapWidth) {
                FinishLine(fonts, block, gs, lineStart, i, runs, pixelSize);
                lineStart = i;
                lineWidth = 0;
            }
            if (lineStart == i && visible > wrapWidth && visibleEnd - i > 1) {
                // A word longer than the line breaks between characters.
                size_t k = i + 1;
                while (k < visibleEnd && Sum(fonts, gs, i, k + 1, runs, pixelSize) <= wrapWidth) ++k;
                // At least one glyph is taken even if it alone is too wide, so the loop always
                // advances. The rest of the word starts the next line as a new unit.
                FinishLine(fonts, block, gs, i, k, runs, pixelSize);
                lineStart = i = k;
                continue;
            }
            lineWidth += full;
        }
        i = end;
    }
    // Runs even when no glyphs are left, so "a\n" gives two lines and empty text gives one.
    FinishLine(fonts, block, gs, lineStart, gs.size(), runs, pixelSize);
    return block;
}

int TextLayout::RtlScriptOf(char32_t cp) {
    if ((cp >= 0x0590 && cp <= 0x05FF) || (cp >= 0xFB1D && cp <= 0xFB4F)) return FontSet::kHebrew;
    if ((cp >= 0x0600 && cp <= 0x08FF) || (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF))
        return FontSet::kArabic;
    return FontSet::kLeftToRight;
}

bool TextLayout::IsBreakAfter(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

bool TextLayout::IsIdeograph(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Never fails: a bad byte gives one U+FFFD and decoding resumes at the next byte. E2 82 41 becomes
// U+FFFD, U+FFFD, 'A'.
std::u32string TextLayout::Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the string is refused here, so the reads of s[i + k]
        // stay inside it.
        if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
        // bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = s[i + k];
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        i += ok ? extra + 1 : 1;
    }
    return out;
}

void TextLayout::AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out += char(cp);
    else if (cp < 0x800) out += {char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F))};
    else if (cp < 0x10000)
        out += {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
    else
        out += {char(0xF0 | (cp >> 18)), char(0x80 | ((cp >> 12) & 0x3F)), char(0x80 | ((cp >> 6) & 0x3F)),
                char(0x80 | (cp & 0x3F))};
}

} // namespace engine::sdl
