/*
 * Turns a string into coloured runs and a draw command, and measures it for layout. Measuring
 * works on the text without markup, while drawing uses the parsed runs. Both the runs and the
 * best-fit scale are cached in mutable members and recomputed when their compared inputs differ,
 * so setters need not invalidate anything.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasure.h"

namespace engine {

std::string Text::plainText() const { return richText_ ? RichText::Strip(text_) : text_; }

std::vector<DrawCommand::Run> Text::Runs(float alphaScale) const {
    Color base = color_.WithAlpha(color_.a * alphaScale);
    // The key includes the scaled alpha, so a fading text is parsed again at each new alpha. The
    // initial cached alpha of -1 keeps the first call from matching an ordinary colour.
    if (base == cachedBase_ && richText_ == cachedRich_ && text_ == cachedText_) return cachedRuns_;
    if (richText_) cachedRuns_ = RichText::Parse(text_, base);
    else if (text_.empty()) cachedRuns_.clear();
    else cachedRuns_ = {{text_, base}};
    cachedText_ = text_;
    cachedBase_ = base;
    cachedRich_ = richText_;
    return cachedRuns_;
}

float Text::preferredWidth() const {
    float w = 0;
    // A maximum width of 0 splits at newlines only.
    for (auto& line : TextMeasure::WrapLines(plainText(), float(fontSize_), 0))
        w = std::max(w, TextMeasure::Width(line, float(fontSize_)));
    return w;
}

float Text::preferredHeight() {
    float maxWidth = wrap_ ? rectTransform().rect().size.x : 0;
    auto lines = TextMeasure::WrapLines(plainText(), float(fontSize_), maxWidth);
    // Three lines at size 24 and spacing 1 give 3 x 28.8 = 86.4. An unwrapped empty text still
    // counts as one line.
    return float(lines.size()) * lineHeight();
}

float Text::FitScale() const {
    if (!bestFit_ || wrap_) return 1;
    const float width = const_cast<Text*>(this)->rectTransform().rect().size.x;
    if (text_ != fitText_ || float(fontSize_) != fitSize_ || width != fitWidth_) {
        fitText_ = text_;
        fitSize_ = float(fontSize_);
        fitWidth_ = width;
        const float w = preferredWidth();
        // A text 125 wide in a rectangle of 100 gets 0.8; one 400 wide stops at 0.5 and still
        // overflows.
        fitScale_ = w > width && w > 0 ? std::max(width / w, 0.5f) : 1;
    }
    return fitScale_;
}

void Text::AppendDraw(std::vector<DrawCommand>& out, const UiDrawState& state) {
    if (text_.empty()) return;
    DrawCommand cmd = MakeCommand(state);
    cmd.kind = DrawKind::Text;
    cmd.runs = Runs(state.alpha);
    // Text that yields no runs adds no command.
    if (cmd.runs.empty()) return;
    // Font size in window pixels: canvas units times the vertical scale down to here.
    cmd.fontSizePixels = float(fontSize_) * std::fabs(transform().lossyScale().y) * FitScale();
    cmd.align = alignment_;
    cmd.wrap = wrap_;
    out.push_back(std::move(cmd));
}

} // namespace engine
