#pragma once
// A recorded play: how it started (the scene, the seed, the screen, the wall clock, the platform and
// language, the stored values), each frame's step, the input queued before each frame, and what the
// game showed before each press and at the end (its checks). Kept as a small text file, one line per
// item, so that a change shows in a diff as the lines it changed:
//
//   play 1
//   scene velmoragamein
//   seed 1
//   screen 540 960
//   clock 1773576000000 0
//   platform Headless
//   language en
//   stored int VelmoraSelectLevel 3
//   steps 0.0166666675 2400
//   check 41 scene=velmoragamein move=0 board=4c1d...
//   down 41 270 480
//   move 42 300 480
//   up 45 330 480
//   end 2400 scene=velmoragamein move=19 board=9e02... stored=77aa...
//
// Texts with blanks, quotes or backslashes are written in double quotes, with \" \\ \n escapes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Input.h"
#include "platform/io/Prefs.h"

namespace engine {

// A play file that cannot be read: the line and what is wrong with it.
class PlayLogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayLog {
    using Values = std::vector<std::pair<std::string, std::string>>;

    struct Start {
        std::string scene;
        uint32_t seed = 1;
        int width = 540, height = 960;
        int64_t utcMs = 0;
        int localOffsetMinutes = 0;
        std::string platform = "Headless";
        std::string language = "";  // the system language code ("" none)
        std::vector<StoredValue> stored;
        bool operator==(const Start&) const = default;
    };
    // `frames` frames in a row, each with the same step.
    struct Steps {
        float seconds = 0;
        int64_t frames = 0;
        bool operator==(const Steps&) const = default;
    };
    // What happened before a frame, in the order it happened.
    struct Entry {
        enum class Kind { Input, Size, Check, End };
        Kind kind = Kind::Input;
        int64_t frame = 0;
        InputEvent input;            // Input
        int width = 0, height = 0;   // Size: the window's new size
        Values values;               // Check, End
        bool operator==(const Entry&) const = default;
    };

    Start start;
    std::vector<Steps> steps;
    std::vector<Entry> timeline;

    // The frames played, and the step of the frame with that number (1 the first).
    int64_t Frames() const;
    // Each frame's step, in order.
    std::vector<float> FrameSteps() const;
    // The checks and the end, in order.
    std::vector<Entry> Checks() const;

    std::string Text() const;
    // Throws PlayLogError naming the line for text that is no play.
    static PlayLog Parse(const std::string& text);
    // Throws PlayLogError when the file cannot be read or written.
    static PlayLog ReadFile(const std::string& path);
    void WriteFile(const std::string& path) const;
};

} // namespace engine
