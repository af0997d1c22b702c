#pragma once
// Readers of the few facts the engine takes from asset files without decoding them: the pixel size
// of a PNG or SVG picture and the length of a WAV or Ogg sound. Each checks every length and offset
// and answers none for bytes it cannot read.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

class AssetHeaders {
public:
    // Width and height from the PNG signature and IHDR chunk (the first 24 bytes).
    static std::optional<Vec2> PngSize(std::string_view bytes);
    // Width and height of the root <svg> element (pixels, or absolute units turned into pixels at 96
    // per inch), else its viewBox; one of width/height with a viewBox keeps the viewBox's ratio.
    static std::optional<Vec2> SvgSize(std::string_view text);
    // Seconds of a RIFF/WAVE file from its fmt and data chunks; `head` is the start of the file and
    // `fileSize` its full size (a data chunk longer than the file is cut to it).
    static std::optional<float> WavLength(std::string_view head, uint64_t fileSize);
    // Seconds of an Ogg Vorbis or Opus file: the granule position of the stream's last page over its
    // sample rate. `head` is the start of the file (its first page), `tail` the end (its last page).
    static std::optional<float> OggLength(std::string_view head, std::string_view tail);
};

} // namespace engine
