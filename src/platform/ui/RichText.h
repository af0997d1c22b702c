#pragma once
// Rich-text markup of UI texts: <color=#RRGGBB>, <color=#RRGGBBAA> and <color=name> ... </color>
// (nested) become coloured runs; <b>, <i> and <size=N> and their closing tags are dropped (the text
// inside is kept, unstyled). Anything else that looks like a tag is ordinary text.
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/core/Math.h"

namespace engine {

class RichText {
public:
    // Runs of text with their colours. Text outside colour tags has `base`; a tagged run has the tag's
    // colour, its alpha multiplied by base's alpha. Adjacent runs of one colour are merged; empty runs
    // are dropped.
    static std::vector<DrawCommand::Run> Parse(const std::string& text, Color base);
    // The text without its markup.
    static std::string Strip(const std::string& text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan, magenta,
    // orange, purple, grey/gray, brown, lime, navy, teal, olive, maroon, silver, aqua, fuchsia,
    // darkblue, lightblue); quotes around the value are allowed.
    static bool ParseColor(const std::string& value, Color& out);
};

} // namespace engine
