#pragma once
// A UI text: UTF-8 with optional colour markup, a font size in canvas units, a colour, horizontal
// alignment and wrapping inside its rectangle. Its preferred size comes from the text measurer.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAlign alignment() const { return alignment_; }
    void SetAlignment(TextAlign a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    bool richText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    // Best fit: an unwrapped text wider than its rectangle is drawn smaller, down to half its font
    // size, so that it fits (labels in another language).
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool on) { bestFit_ = on; }

    // The text without markup, and its runs with this text's colour (alpha times `alphaScale`).
    std::string plainText() const;
    std::vector<DrawCommand::Run> Runs(float alphaScale = 1) const;
    // Width of the longest line unwrapped, and the height of all lines (wrapped at the rectangle's
    // width when wrapping), in canvas units.
    float preferredWidth() const;
    float preferredHeight();
    // Height of one line: font size x 1.2 x line spacing.
    float lineHeight() const { return float(fontSize_) * 1.2f * lineSpacing_; }

    void AppendDraw(std::vector<DrawCommand>& out, const UiDrawState& state) override;

private:
    std::string text_;
    int fontSize_ = 24;
    TextAlign alignment_ = TextAlign::Center;
    bool wrap_ = false;
    bool richText_ = true;
    float lineSpacing_ = 1;
    bool bestFit_ = false;
    // The best fit's scale of the last draw, kept while the text, its size and its width stay the same.
    mutable std::string fitText_;
    mutable float fitSize_ = 0, fitWidth_ = 0, fitScale_ = 1;
    float FitScale() const;
    // The runs of the last draw, kept while the text and its colour stay the same.
    mutable std::string cachedText_;
    mutable Color cachedBase_{0, 0, 0, -1};
    mutable bool cachedRich_ = false;
    mutable std::vector<DrawCommand::Run> cachedRuns_;
};

} // namespace engine
