// Fonts, layout and text drawing: fallback between faces, wrapping, right-to-left pieces, colour runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/TextLayout.h"

using engine::Color;
using engine::DrawCommand;
using engine::sdl::FontSet;
using engine::sdl::TextBlock;
using engine::sdl::TextLayout;

namespace {
// GoogleTest builds a new fixture object for each test, so every test starts with a FontSet of its
// own whose open-face count owes nothing to the tests before it. If the fonts fail to load, the
// ASSERT in SetUp keeps the test body from running.
class SdlTextLayout : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fonts.Load(sdltest::AssetsRoot())) << "install fonts-dejavu-core"; }
    // A wrap of 0 means no width limit; line breaks inside the text still split it.
    TextBlock Lay(const std::string& text, int size = 24, float wrap = 0) {
        return TextLayout::Layout(fonts, {{text, Color::White()}}, size, wrap);
    }
    std::string FaceFileOf(char32_t cp) { return fonts.FaceFile(fonts.FaceFor(cp)); }
    FontSet fonts;
};
} // namespace

TEST_F(SdlTextLayout, EachScriptFindsAFaceThatHasIt) {
    EXPECT_NE(FaceFileOf(U'A').find("DejaVu"), std::string::npos);
    EXPECT_NE(FaceFileOf(U'Ж').find("DejaVu"), std::string::npos);
    // Arabic is checked by glyph and not by file name, so any face that holds the letter will do.
    EXPECT_TRUE(fonts.HasGlyph(fonts.FaceFor(U'م'), U'م'));
    EXPECT_NE(FaceFileOf(U'你').find("CJK"), std::string::npos) << "install fonts-noto-cjk";
    EXPECT_NE(FaceFileOf(U'あ').find("CJK"), std::string::npos);
}

TEST_F(SdlTextLayout, FacesOpenWhenATextFirstNeedsThem) {
    // Loading the set must not open a face by itself, so this count is read before the first
    // layout.
    EXPECT_EQ(fonts.OpenFaceCount(), 0);
    Lay("Play");
    EXPECT_EQ(fonts.OpenFaceCount(), 1);  // the first face has every Latin letter
    Lay("你好");
    EXPECT_GT(fonts.OpenFaceCount(), 1);
    EXPECT_NE(fonts.FaceFile(fonts.OpenFaceCount() - 1).find("CJK"), std::string::npos) << "install fonts-noto-cjk";
}

TEST_F(SdlTextLayout, MixedScriptsSplitIntoPiecesOfOneFace) {
    TextBlock b = Lay("Hi 你好 there");
    ASSERT_EQ(b.lines.size(), 1u);
    ASSERT_EQ(b.lines[0].pieces.size(), 3u);
    EXPECT_EQ(b.lines[0].pieces[0].utf8, "Hi ");
    EXPECT_EQ(b.lines[0].pieces[1].utf8, "你好 ");  // a space keeps the face before it
    EXPECT_NE(b.lines[0].pieces[0].face, b.lines[0].pieces[1].face);
    EXPECT_EQ(b.lines[0].pieces[2].face, b.lines[0].pieces[0].face);
    // The pieces stand side by side without gaps: their widths add up to the line's width, and the
    // block is as wide as its only line.
    int sum = 0;
    for (auto& p : b.lines[0].pieces) sum += p.width;
    EXPECT_EQ(b.lines[0].width, sum);
    EXPECT_EQ(b.width, sum);
}

TEST_F(SdlTextLayout, WrapsAtSpacesAndBetweenIdeographs) {
    TextBlock one = Lay("one two three four five six", 24);
    // Each line may hold 0.4 of the full width, so two lines take at most 0.8 of it and the rest
    // needs a third.
    TextBlock wrapped = Lay("one two three four five six", 24, float(one.width) / 2.5f);
    EXPECT_GE(wrapped.lines.size(), 3u);
    for (auto& l : wrapped.lines) {
        EXPECT_LE(l.width, one.width / 2.5f + 1);
        EXPECT_NE(l.pieces.back().utf8.back(), ' ');  // trailing spaces dropped
    }
    // At size 24 a line is 24 * 1.2 = 28.8, rounded to 29 pixels, so three lines make 87.
    EXPECT_EQ(wrapped.height, int(wrapped.lines.size()) * 29);  // 1.2 font sizes a line

    // There is no space in this text, so each break has to fall between two characters. At about
    // 24 pixels each, four of the 14 fit into 100.
    TextBlock cjk = Lay("你好甜蜜的世界你好甜蜜的世界", 24, 100);
    EXPECT_GE(cjk.lines.size(), 3u);
    for (auto& l : cjk.lines) EXPECT_LE(l.width, 100);

    // An empty line between two breaks counts too: a, b, nothing and c make four.
    TextBlock breaks = Lay("a\nb\n\nc");
    EXPECT_EQ(breaks.lines.size(), 4u);
    // A word wider than the line breaks between characters.
    TextBlock whole = Lay("unbreakable", 24);
    // The first line takes up to 0.6 of the word and the remainder fits into the second, hence
    // exactly two lines.
    TextBlock longWord = Lay("unbreakable", 24, float(whole.width) * 0.6f);
    ASSERT_EQ(longWord.lines.size(), 2u);
    EXPECT_LE(longWord.lines[0].width, whole.width * 0.6f);
    // Joined again, the halves must give the whole word: nothing is lost at the break and no
    // hyphen is added.
    EXPECT_EQ(longWord.lines[0].pieces[0].utf8 + longWord.lines[1].pieces[0].utf8, "unbreakable");
    EXPECT_EQ(Lay("ab", 24, 1).lines.size(), 2u);  // at least one character per line
}

TEST_F(SdlTextLayout, RightToLeftWordsAreOneShapedPieceReadFromTheRight) {
    // The runs are given in reading order, while the pieces come back in the order they stand on
    // screen, from left to right. The two Arabic words have different colours, so they stay two
    // pieces.
    TextBlock b = TextLayout::Layout(fonts, {{"Hi ", Color::White()}, {"مرحبا ", {1, 0, 0, 1}}, {"بالعالم", {0, 0, 1, 1}}}, 24, 0);
    ASSERT_EQ(b.lines.size(), 1u);
    auto& p = b.lines[0].pieces;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_FALSE(p[0].rtl());
    EXPECT_TRUE(p[1].rtl() && p[2].rtl());
    EXPECT_EQ(p[1].utf8, "بالعالم");  // the second word stands to the left of the first
    EXPECT_EQ(p[2].utf8, "مرحبا ");
}

TEST_F(SdlTextLayout, SizesGrowWithTheFont) {
    TextBlock small = Lay("Candy", 16), large = Lay("Candy", 48);
    EXPECT_GT(large.width, small.width * 2);
    EXPECT_GT(large.height, small.height * 2);
    EXPECT_EQ(Lay("").width, 0);
}

TEST(SdlTextDrawing, ColourRunsAndAlignment) {
    sdltest::OffscreenCanvas canvas(300, 100);
    for (auto align : {engine::TextAlign::Left, engine::TextAlign::Center, engine::TextAlign::Right}) {
        auto list = canvas.NewList();
        DrawCommand d;
        d.kind = engine::DrawKind::Text;
        d.rect = {0, 0, 300, 100};
        // Full blocks draw as solid bars, so a single row of pixels through the text shows both
        // colours and where the text begins and ends.
        d.runs = {{"█████", {1, 0, 0, 1}}, {"█████", {0, 0, 1, 1}}};
        d.fontSizePixels = 20;
        d.align = align;
        list.commands.push_back(d);
        canvas.Paint(list);
        int firstX = -1, lastX = -1, reds = 0, blues = 0;
        for (int x = 0; x < 300; ++x) {
            sdltest::Rgb p = canvas.At(x, 50);
            // The strict limits on both channels leave out blended pixels at the edges of the
            // bars, which are neither clearly red nor clearly blue.
            if (p.r > 200 && p.b < 50) ++reds;
            if (p.b > 200 && p.r < 50) ++blues;
            if (p.r > 200 || p.b > 200) {
                if (firstX < 0) firstX = x;
                lastX = x;
            }
        }
        EXPECT_GT(reds, 20);
        EXPECT_GT(blues, 20);
        ASSERT_GE(firstX, 0);
        EXPECT_TRUE(canvas.At(firstX + 2, 50).r > 200) << "red run first";
        if (align == engine::TextAlign::Left) {
            EXPECT_LT(firstX, 5);
        } else if (align == engine::TextAlign::Right) {
            EXPECT_GT(lastX, 294);
        } else {
            // The middle of the drawn extent is compared with the middle of the 300 pixel rect: a
            // text from 100 to 200 gives 150.
            EXPECT_NEAR((firstX + lastX) / 2.0, 150, 4);
        }
    }
}

TEST(SdlTextDrawing, TextsAreCachedWhileShownAndDroppedAfter) {
    sdltest::OffscreenCanvas canvas(100, 100);
    auto list = canvas.NewList();
    DrawCommand d;
    d.kind = engine::DrawKind::Text;
    d.rect = {0, 0, 100, 100};
    d.runs = {{"Hi", Color::White()}};
    list.commands.push_back(d);
    // Ten paints of one text must share one cache entry. The exact life of an unused entry is not
    // fixed here, only that 200 paints without the text are enough to drop it.
    for (int i = 0; i < 10; ++i) canvas.Paint(list);
    EXPECT_EQ(canvas.painter().text().CachedCount(), 1u);
    auto empty = canvas.NewList();
    for (int i = 0; i < 200; ++i) canvas.Paint(empty);
    EXPECT_EQ(canvas.painter().text().CachedCount(), 0u);
}

namespace {
// A face opened on its own at one size, as the font set opens its faces.
struct OwnFont {
    const engine::sdl::TextLibrary* ttf = engine::sdl::libraries::Text();
    TTF_Font* font = nullptr;
    // This is the reference the set's fonts are compared with, so hinting, direction and script
    // must match what the set applies; a difference in any of them can change the pixels.
    OwnFont(const std::string& file, int size, bool arabic = false) {
        font = ttf->OpenFont(file.c_str(), size);
        ttf->SetFontHinting(font, TTF_HINTING_LIGHT);
        if (arabic) {
            ttf->SetFontDirection(font, TTF_DIRECTION_RTL);
            ttf->SetFontScriptName(font, "Arab");
        }
    }
    ~OwnFont() { ttf->CloseFont(font); }
};

// Width, ascent, descent and the drawn pixels of a text in a font.
struct Drawn {
    int w = 0, ascent = 0, descent = 0;
    std::vector<Uint8> pixels;
    bool operator==(const Drawn&) const = default;
};
Drawn Draw(TTF_Font* font, const char* text) {
    const auto* ttf = engine::sdl::libraries::Text();
    Drawn d;
    int h = 0;
    ttf->SizeUTF8(font, text, &d.w, &h);
    d.ascent = ttf->FontAscent(font);
    d.descent = ttf->FontDescent(font);
    SDL_Surface* s = ttf->RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!s) return d;
    // Rows are copied one at a time because the pitch can be larger than the four bytes per pixel
    // of a row; padding bytes would make equal pictures compare as different.
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        d.pixels.insert(d.pixels.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return d;
}
} // namespace

// One open instance of a face serves every size: going back and forth between sizes, a text
// measures and draws exactly as with the face opened on its own at that size.
TEST_F(SdlTextLayout, OneInstanceOfAFaceServesEverySize) {
    TTF_Font* first = fonts.Font(0, 24);
    ASSERT_NE(first, nullptr);
    // The sizes go up and down, and 57 and 13 come twice, so returning to an earlier size is
    // covered as well.
    for (int size : {57, 13, 24, 57, 100, 13}) {
        // All sizes share one instance that is resized in place, so the returned font has this
        // size only until the next call for the face; it is drawn before that.
        TTF_Font* f = fonts.Font(0, size);
        EXPECT_EQ(f, first) << size;
        OwnFont own(fonts.FaceFile(0), size);
        // C3 84 is the UTF-8 form of Ä. The g after it is no hexadecimal digit, so the escape ends
        // there.
        EXPECT_TRUE(Draw(f, "Candy Puzzle \xC3\x84g") == Draw(own.font, "Candy Puzzle \xC3\x84g")) << size;
    }
    EXPECT_EQ(fonts.OpenFaceCount(), 1);

    // Right-to-left texts have an instance of their own, resized the same way.
    const char* word = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";  // Arabic "hello"
    const int face = fonts.FaceFor(U'\u0645');
    TTF_Font* rtl = fonts.Font(face, 20, FontSet::kArabic);
    ASSERT_NE(rtl, nullptr);
    // The same face at the same size without the Arabic flag is another instance, so direction and
    // script set for one do not reach the other.
    EXPECT_NE(rtl, fonts.Font(face, 20));
    for (int size : {40, 20, 33}) {
        EXPECT_EQ(fonts.Font(face, size, FontSet::kArabic), rtl);
        OwnFont own(fonts.FaceFile(face), size, true);
        EXPECT_TRUE(Draw(rtl, word) == Draw(own.font, word)) << size;
    }
}

// The font the library loader opens while the window opens is the one FontSet would open (16
// pixels, light hinting), handed over once, and only for the file asked.
TEST(SdlLibraries, TheFontOpenedWhileLoadingIsHandedOverOnce) {
    FontSet fonts;
    ASSERT_TRUE(fonts.Load(sdltest::AssetsRoot())) << "install fonts-dejavu-core";
    const std::string file = fonts.FaceFile(0);
    engine::sdl::libraries::StartLoading(file);
    // Asking for a different file must return null and leave the opened font waiting, so this
    // comes before the matching request.
    EXPECT_EQ(engine::sdl::libraries::TakeOpenedFont(file + ".other"), nullptr);
    TTF_Font* opened = engine::sdl::libraries::TakeOpenedFont(file);
    if (!opened) GTEST_SKIP() << "the loader was started by an earlier test of this process";
    // The first take handed over ownership, so a second finds nothing, and the test closes the
    // font itself at the end.
    EXPECT_EQ(engine::sdl::libraries::TakeOpenedFont(file), nullptr);
    OwnFont own(file, 16);
    EXPECT_TRUE(Draw(opened, "Candy Puzzle") == Draw(own.font, "Candy Puzzle"));
    engine::sdl::libraries::Text()->CloseFont(opened);
}
