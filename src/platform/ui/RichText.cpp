/*
 * Turns marked-up text into coloured runs in one pass from left to right. Parse collects plain
 * characters and asks ReadTag at each '<' whether a known tag starts there; colour tags push to or
 * pop from a stack whose top colours the text that follows. ParseColor reads the colour values for
 * ReadTag, and Strip joins the runs of Parse, so both agree on what counts as markup.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {

namespace {
constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

const std::map<std::string, Color>& Names() {
    static const std::map<std::string, Color> names{
        {"aqua", Rgb(0, 255, 255)},      {"black", Rgb(0, 0, 0)},        {"blue", Rgb(0, 0, 255)},
        {"brown", Rgb(165, 42, 42)},     {"cyan", Rgb(0, 255, 255)},     {"darkblue", Rgb(0, 0, 160)},
        {"fuchsia", Rgb(255, 0, 255)},   {"green", Rgb(0, 128, 0)},      {"grey", Rgb(128, 128, 128)},
        {"gray", Rgb(128, 128, 128)},    {"lightblue", Rgb(173, 216, 230)}, {"lime", Rgb(0, 255, 0)},
        {"magenta", Rgb(255, 0, 255)},   {"maroon", Rgb(128, 0, 0)},     {"navy", Rgb(0, 0, 128)},
        {"olive", Rgb(128, 128, 0)},     {"orange", Rgb(255, 165, 0)},   {"purple", Rgb(128, 0, 128)},
        {"red", Rgb(255, 0, 0)},         {"silver", Rgb(192, 192, 192)}, {"teal", Rgb(0, 128, 128)},
        {"white", Rgb(255, 255, 255)},   {"yellow", Rgb(255, 255, 0)},
    };
    return names;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string Lower(std::string s) {
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

enum class TagKind { None, ColorOpen, ColorClose, Style };
struct Tag {
    TagKind kind = TagKind::None;
    Color color;
    size_t length = 0;  // bytes of the whole tag, '<' to '>'
};

// Reads a tag at text[at] == '<'; kind None when it is not a tag we know.
Tag ReadTag(const std::string& text, size_t at) {
    size_t close = text.find('>', at + 1);
    if (close == std::string::npos) return {};
    std::string body = Lower(text.substr(at + 1, close - at - 1));
    Tag tag;
    tag.length = close - at + 1;
    if (body == "/color") {
        tag.kind = TagKind::ColorClose;
    } else if (body.rfind("color=", 0) == 0) {
        // The value comes from the original text, 7 characters past '<': for "<color=red>" at 0,
        // close is 10 and substr(7, 3) gives "red". An unreadable colour leaves the kind None, so
        // the tag stays visible as text.
        if (RichText::ParseColor(text.substr(at + 7, close - at - 7), tag.color)) tag.kind = TagKind::ColorOpen;
    } else if (body == "b" || body == "/b" || body == "i" || body == "/i" || body == "/size") {
        tag.kind = TagKind::Style;
    } else if (body.rfind("size=", 0) == 0 && body.size() > 5) {
        char* end = nullptr;
        // strtod must reach the terminator, so "size=12px" stays text. The length check above
        // keeps out a bare "size=", where end would also be at the terminator.
        std::strtod(body.c_str() + 5, &end);
        if (end && *end == '\0') tag.kind = TagKind::Style;
    }
    return tag;
}
} // namespace

bool RichText::ParseColor(const std::string& raw, Color& out) {
    std::string v = raw;
    // The length check keeps a lone quote from matching itself as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return false;
        float ch[4] = {1, 1, 1, 1};
        // Each pass reads the two digits after i: "#FF8000" gives 1, 128/255 and 0, and alpha
        // keeps its 1.
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            int hi = Hex(v[i + 1]), lo = Hex(v[i + 2]);
            if (hi < 0 || lo < 0) return false;
            ch[i / 2] = float(hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    auto it = Names().find(Lower(v));
    if (it == Names().end()) return false;
    out = it->second;
    return true;
}

std::vector<DrawCommand::Run> RichText::Parse(const std::string& text, Color base) {
    std::vector<DrawCommand::Run> runs;
    std::vector<Color> stack;
    auto current = [&] {
        if (stack.empty()) return base;
        // Only the innermost tag counts: base alpha 0.5 and tag alpha 0.5 give 0.25, whatever the
        // outer tags hold.
        Color c = stack.back();
        return c.WithAlpha(c.a * base.a);
    };
    auto append = [&](const std::string& piece) {
        if (piece.empty()) return;
        Color c = current();
        if (!runs.empty() && runs.back().color == c) runs.back().text += piece;
        else runs.push_back({piece, c});
    };
    std::string pending;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            Tag tag = ReadTag(text, i);
            if (tag.kind != TagKind::None) {
                // Text so far must go out before the stack changes, or it would take the new tag's
                // colour.
                append(pending);
                pending.clear();
                if (tag.kind == TagKind::ColorOpen) stack.push_back(tag.color);
                else if (tag.kind == TagKind::ColorClose && !stack.empty()) stack.pop_back();
                i += tag.length;
                continue;
            }
        }
        // An unknown '<' is kept alone and the scan goes on right behind it, so "<<b>x" yields
        // "<x".
        pending += text[i++];
    }
    append(pending);
    return runs;
}

std::string RichText::Strip(const std::string& text) {
    std::string out;
    for (auto& run : Parse(text, Color::White())) out += run.text;
    return out;
}

} // namespace engine
