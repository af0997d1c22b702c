/*
 * Takes picture sizes and sound lengths straight from the bytes of a file. The PNG, WAV and Ogg
 * readers fetch numbers through two byte helpers that do no bounds check, so each reader tests the
 * size of its view before it calls them. SVG is text: SvgAttributes cuts the tag into raw pairs,
 * and Length and ViewBoxSize turn the values into numbers. Nothing is kept between calls, and a
 * failed test gives nullopt instead of an exception.
 */
#include "platform/io/AssetHeaders.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {

namespace {
// The caller must have checked that at + 3 lies inside b. The casts through uint8_t keep a byte
// above 0x7f from being sign-extended where char is signed.
uint32_t BigEndian32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}
// Goes from the last byte down, so the first ends up lowest: 44 AC (hex) gives 0xAC, then 0xAC44 =
// 44100. It takes up to 8 bytes, and the caller checks the bounds.
uint64_t LittleEndian(std::string_view b, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(b[at + size_t(i)]);
    return v;
}

// A number with an optional unit, in pixels; none for relative units (%, em) or no number.
std::optional<float> Length(std::string_view text) {
    std::string s(text);
    const char* begin = s.c_str();
    char* end = nullptr;
    const float v = std::strtof(begin, &end);
    // Written as !(v > 0) so that NaN is refused along with zero and negative numbers.
    if (end == begin || !(v > 0)) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::isspace(uint8_t(unit.back()))) unit.pop_back();
    if (unit.empty() || unit == "px") return v;
    // 96 pixels and 72 points both make an inch, so 36pt gives 48 pixels.
    if (unit == "pt") return v * 96 / 72;
    if (unit == "pc") return v * 16;
    if (unit == "in") return v * 96;
    if (unit == "cm") return v * 96 / 2.54f;
    if (unit == "mm") return v * 96 / 25.4f;
    return std::nullopt;
}

// Attributes of the first <svg ...> tag, as name/value pairs.
std::vector<std::pair<std::string, std::string>> SvgAttributes(std::string_view t) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t p = 0;
    for (;;) {
        p = t.find("<svg", p);
        if (p == std::string_view::npos) return out;
        p += 4;
        // The name must end here, or a longer tag name that merely begins with "<svg" would match;
        // such a tag is passed by and the search goes on.
        if (p < t.size() && (std::isspace(uint8_t(t[p])) || t[p] == '>' || t[p] == '/')) break;
    }
    auto isName = [](char c) { return std::isalnum(uint8_t(c)) || c == ':' || c == '-' || c == '_' || c == '.'; };
    while (p < t.size()) {
        while (p < t.size() && std::isspace(uint8_t(t[p]))) ++p;
        if (p >= t.size() || t[p] == '>' || t[p] == '/') break;
        const size_t nameStart = p;
        while (p < t.size() && isName(t[p])) ++p;
        if (p == nameStart) break;  // not an attribute: stop reading
        std::string name(t.substr(nameStart, p - nameStart));
        while (p < t.size() && std::isspace(uint8_t(t[p]))) ++p;
        // The name is already consumed, so going round again still moves forward.
        if (p >= t.size() || t[p] != '=') continue;  // an attribute without a value
        ++p;
        while (p < t.size() && std::isspace(uint8_t(t[p]))) ++p;
        if (p >= t.size() || (t[p] != '"' && t[p] != '\'')) break;
        const char quote = t[p++];
        // The value runs to the same kind of quote that opened it, so "it's" may hold the other
        // kind. Entities are left undecoded.
        const size_t close = t.find(quote, p);
        if (close == std::string_view::npos) break;
        out.emplace_back(std::move(name), std::string(t.substr(p, close - p)));
        p = close + 1;
    }
    return out;
}

// Takes four numbers split by blanks or commas and keeps the last two. Both must be above zero,
// because SvgSize divides by them.
std::optional<Vec2> ViewBoxSize(const std::string& v) {
    std::string s = v;
    for (char& c : s)
        if (c == ',') c = ' ';
    float n[4];
    const char* at = s.c_str();
    for (float& x : n) {
        char* end = nullptr;
        x = std::strtof(at, &end);
        if (end == at) return std::nullopt;
        at = end;
    }
    if (!(n[2] > 0) || !(n[3] > 0)) return std::nullopt;
    return Vec2{n[2], n[3]};
}
} // namespace

// Pictures.

std::optional<Vec2> AssetHeaders::PngSize(std::string_view b) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (b.size() < 24 || b.substr(0, 8) != std::string_view(kSignature, 8) || b.substr(12, 4) != "IHDR")
        return std::nullopt;
    const uint32_t w = BigEndian32(b, 16), h = BigEndian32(b, 20);
    // A PNG dimension is limited to 31 bits and may not be zero.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return Vec2{float(w), float(h)};
}

std::optional<Vec2> AssetHeaders::SvgSize(std::string_view text) {
    std::optional<float> w, h;
    std::optional<Vec2> box;
    // A repeated attribute replaces the earlier one, even when the new value gives none. A width
    // of "100%" counts as no width, so the viewBox decides.
    for (auto& [name, value] : SvgAttributes(text)) {
        if (name == "width") w = Length(value);
        else if (name == "height") h = Length(value);
        else if (name == "viewBox") box = ViewBoxSize(value);
    }
    if (w && h) return Vec2{*w, *h};
    // With a viewBox of 200 by 100 and a width of 50, the height is 50 * 100 / 200 = 25.
    if (box && w) return Vec2{*w, *w * box->y / box->x};
    if (box && h) return Vec2{*h * box->x / box->y, *h};
    return box;
}

// Sounds.

std::optional<float> AssetHeaders::WavLength(std::string_view b, uint64_t fileSize) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    uint64_t byteRate = 0;
    size_t p = 12;
    while (p + 8 <= b.size()) {
        const std::string_view id = b.substr(p, 4);
        const uint64_t size = LittleEndian(b, p + 4, 4);
        const size_t body = p + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            const uint64_t rate = LittleEndian(b, body + 4, 4);
            byteRate = LittleEndian(b, body + 8, 4);
            // A missing byte rate is rebuilt from sample rate times block size: 44100 * 4 = 176400
            // bytes a second.
            if (byteRate == 0) byteRate = rate * LittleEndian(b, body + 12, 2);
        } else if (id == "data") {
            // The rate has to be known by now, so a data chunk ahead of the fmt chunk gives none.
            if (byteRate == 0) return std::nullopt;
            const uint64_t available = fileSize > body ? fileSize - body : 0;
            return float(double(std::min(size, available)) / double(byteRate));
        }
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next header at
        // 26. The sum is 64-bit, so a huge size cannot wrap round to an earlier offset.
        const uint64_t next = uint64_t(body) + size + (size & 1);
        if (next > b.size()) return std::nullopt;  // the data chunk lies beyond what was read
        p = size_t(next);
    }
    return std::nullopt;
}

std::optional<float> AssetHeaders::OggLength(std::string_view head, std::string_view tail) {
    constexpr size_t kPageHeader = 27;
    if (head.size() < kPageHeader || head.substr(0, 4) != "OggS") return std::nullopt;
    const uint64_t serial = LittleEndian(head, 14, 4);
    const size_t segments = uint8_t(head[26]);
    // The page header is followed by one length byte per segment, and the first packet starts
    // after that table.
    const size_t packet = kPageHeader + segments;
    if (packet > head.size()) return std::nullopt;
    const std::string_view first = head.substr(packet);
    double rate = 0, skip = 0;
    if (first.size() >= 16 && first[0] == 1 && first.substr(1, 6) == "vorbis") {
        rate = double(LittleEndian(first, 12, 4));
    } else if (first.size() >= 12 && first.substr(0, 8) == "OpusHead") {
        rate = 48000;  // Opus granules always count 48 kHz samples
        skip = double(LittleEndian(first, 10, 2));
    }
    if (rate <= 0) return std::nullopt;
    // The last page of the same stream with a granule position.
    for (size_t p = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; p-- > 0;) {
        if (tail.substr(p, 4) != "OggS" || tail[p + 4] != 0) continue;
        const uint64_t granule = LittleEndian(tail, p + 6, 8);
        // A granule of all ones means that no packet ends on this page, so it carries no time and
        // the search goes on to an earlier page.
        if (LittleEndian(tail, p + 14, 4) != serial || granule == ~uint64_t(0)) continue;
        // An Opus granule of 480312 with a skip of 312 leaves 480000 samples, which is 10 seconds.
        const double samples = double(granule) - skip;
        return samples > 0 ? std::optional<float>(float(samples / rate)) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace engine
