/*
 * Turns a recorded play into lines of text and back. Text writes the start state, the frame steps
 * and then the timeline; Parse cuts each line into words and branches on the first. The two halves
 * must change together, since a word, value order or escape written by one has to be understood by
 * the other. The version line must lead; later lines may come in any order, except that timeline
 * frames may not go back. Checks across lines wait until all are read. ReadFile and WriteFile do
 * the same with files, and bad input raises PlayLogError.
 */
#include "platform/io/PlayLog.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr int kVersion = 1;

// ---- writing

bool NeedsQuotes(const std::string& text) {
    // An empty text has to be written as "" or its word would vanish from the line and Count would
    // refuse the line.
    if (text.empty()) return true;
    for (char c : text)
        if (c == ' ' || c == '"' || c == '\\' || c == '\n' || c == '\t' || c == '\r') return true;
    return false;
}

// Line breaks are escaped because Parse splits the text into lines before it looks at quotes. A
// tab inside quotes would survive as it is, but is escaped too. Words undoes each of these
// escapes.
std::string Quoted(const std::string& text) {
    if (!NeedsQuotes(text)) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\', out += c;
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out + "\"";
}

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));  // nine digits give the float back exactly
    return buf;
}

std::string ValuesText(const PlayLog::Values& values) {
    std::string out;
    // The whole pair is quoted, not just the value: name a with value "b c" becomes "a=b c" in
    // quotes, which Words gives back as one word.
    for (const auto& [name, value] : values) out += " " + Quoted(name + "=" + value);
    return out;
}

// These are the words Parse accepts after "stored", so a new kind needs a branch there as well.
const char* KindWord(StoredValue::Kind kind) {
    switch (kind) {
    case StoredValue::Kind::Int: return "int";
    case StoredValue::Kind::Float: return "float";
    case StoredValue::Kind::Text: return "text";
    }
    return "?";
}

std::string EntryText(const PlayLog::Entry& e) {
    const std::string frame = " " + std::to_string(e.frame);
    switch (e.kind) {
    case PlayLog::Entry::Kind::Size: return "size" + frame + " " + std::to_string(e.width) + " " + std::to_string(e.height);
    case PlayLog::Entry::Kind::Check: return "check" + frame + ValuesText(e.values);
    case PlayLog::Entry::Kind::End: return "end" + frame + ValuesText(e.values);
    // Input events leave the switch here and are written below, with the kind of the event as
    // their first word.
    case PlayLog::Entry::Kind::Input: break;
    }
    const InputEvent& in = e.input;
    const std::string at = " " + Number(in.pos.x) + " " + Number(in.pos.y);
    switch (in.kind) {
    case InputEvent::Kind::PointerDown: return "down" + frame + at;
    case InputEvent::Kind::PointerMove: return "move" + frame + at;
    case InputEvent::Kind::PointerUp: return "up" + frame + at;
    case InputEvent::Kind::Key: return "key" + frame + " " + Quoted(in.text);
    case InputEvent::Kind::Text: return "text" + frame + " " + Quoted(in.text);
    }
    return "";
}

// ---- reading

// The words of a line; a quoted word may hold blanks and escapes.
std::vector<std::string> Words(const std::string& line, const std::string& where) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string word;
        bool quoted = false;
        // A blank ends the word only outside quotes. A quote may open or close in mid-word, so
        // a="b c" reads as the single word a=b c.
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t' && line[i] != '\r'))) {
            const char c = line[i++];
            if (c == '"') {
                quoted = !quoted;
            } else if (quoted && c == '\\') {
                if (i >= line.size()) throw PlayLogError(where + ": a text ends in a lone backslash");
                const char e = line[i++];
                // An escaped character other than n, r or t stands for itself, which covers the
                // quote and the backslash.
                word += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
            } else {
                word += c;
            }
        }
        if (quoted) throw PlayLogError(where + ": a text has no closing quote");
        // Reached for "" too, so an empty quoted text still counts as a word.
        out.push_back(std::move(word));
    }
    return out;
}

// The whole word must be used up, so "12x" is refused, as are a leading plus sign and, for
// unsigned types, a minus. A number too big for T fails through ec before the range is looked at.
template <class T>
T Integer(const std::string& word, const std::string& where, const char* what, T lo, T hi) {
    T v{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < lo || v > hi)
        throw PlayLogError(where + ": " + what + " \"" + word + "\" is no whole number from " + std::to_string(lo) +
                           " to " + std::to_string(hi));
    return v;
}

// v - v is 0 for a finite number but NaN for an infinity or NaN, so those pass only with anyFloat.
float Real(const std::string& word, const std::string& where, const char* what, bool anyFloat = false) {
    float v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != word.data() + word.size() || (!anyFloat && !(v - v == 0)))
        throw PlayLogError(where + ": " + what + " \"" + word + "\" is no number");
    return v;
}

// Here n counts the leading word as well, while the message counts only the values after it. w
// must not be empty.
void Count(const std::vector<std::string>& w, size_t n, const std::string& where) {
    if (w.size() != n)
        throw PlayLogError(where + ": \"" + w[0] + "\" takes " + std::to_string(n - 1) + " value(s), not " +
                           std::to_string(w.size() - 1));
}

// Starts at 2, after the word and its frame. The split is at the first =, so a value may hold more
// of them: a=b=c gives a and b=c. Repeated names are all kept, in order.
PlayLog::Values ValuesOf(const std::vector<std::string>& w, const std::string& where) {
    PlayLog::Values out;
    for (size_t i = 2; i < w.size(); ++i) {
        const size_t eq = w[i].find('=');
        if (eq == std::string::npos || eq == 0) throw PlayLogError(where + ": \"" + w[i] + "\" is no name=value");
        out.push_back({w[i].substr(0, eq), w[i].substr(eq + 1)});
    }
    return out;
}

// Bounds a single steps line, an entry's frame and the running total. As Parse checks the total
// after each line, the sum never passes twice this value and stays far inside int64_t.
constexpr int64_t kMostFrames = int64_t(1) << 40;

} // namespace

int64_t PlayLog::Frames() const {
    int64_t n = 0;
    for (const Steps& s : steps) n += s.frames;
    return n;
}

// Unrolls the runs into one duration per frame: 3 frames of 0.5 s and then 1 of 0.25 s give 0.5,
// 0.5, 0.5, 0.25.
std::vector<float> PlayLog::FrameSteps() const {
    std::vector<float> out;
    for (const Steps& s : steps) out.insert(out.end(), size_t(s.frames), s.seconds);
    return out;
}

std::vector<PlayLog::Entry> PlayLog::Checks() const {
    std::vector<Entry> out;
    for (const Entry& e : timeline)
        if (e.kind == Entry::Kind::Check || e.kind == Entry::Kind::End) out.push_back(e);
    return out;
}

std::string PlayLog::Text() const {
    std::ostringstream out;
    out << "play " << kVersion << "\n";
    out << "scene " << Quoted(start.scene) << "\n";
    out << "seed " << start.seed << "\n";
    out << "screen " << start.width << " " << start.height << "\n";
    out << "clock " << start.utcMs << " " << start.localOffsetMinutes << "\n";
    out << "platform " << Quoted(start.platform) << "\n";
    out << "language " << Quoted(start.language) << "\n";
    for (const StoredValue& v : start.stored) {
        out << "stored " << KindWord(v.kind) << " " << Quoted(v.key) << " ";
        if (v.kind == StoredValue::Kind::Int) out << v.i;
        else if (v.kind == StoredValue::Kind::Float) out << Number(v.f);
        else out << Quoted(v.s);
        out << "\n";
    }
    for (const Steps& s : steps) out << "steps " << Number(s.seconds) << " " << s.frames << "\n";
    // Entries go out in the order they are held, so the timeline must already be sorted by frame
    // or Parse will refuse the text.
    for (const Entry& e : timeline) out << EntryText(e) << "\n";
    return out.str();
}

PlayLog PlayLog::Parse(const std::string& text) {
    PlayLog log;
    std::istringstream in(text);
    int number = 0;
    bool versioned = false;
    int64_t lastFrame = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string where = "line " + std::to_string(++number);
        const std::vector<std::string> w = Words(line, where);
        // Blank lines and comments are passed over before the version test, which lets WriteFile
        // put a comment above the version line.
        if (w.empty() || w[0][0] == '#') continue;
        const std::string& word = w[0];
        if (!versioned) {
            if (word != "play") throw PlayLogError(where + ": a play starts with \"play " + std::to_string(kVersion) + "\"");
            Count(w, 2, where);
            // With the same number as lower and upper limit, only that version is accepted.
            Integer<int>(w[1], where, "the version", kVersion, kVersion);
            versioned = true;
            continue;
        }
        // When a start line is repeated, the last one holds; stored and steps lines add up
        // instead.
        if (word == "scene") {
            Count(w, 2, where);
            log.start.scene = w[1];
        } else if (word == "seed") {
            Count(w, 2, where);
            log.start.seed = Integer<uint32_t>(w[1], where, "the seed", 0, UINT32_MAX);
        } else if (word == "screen") {
            Count(w, 3, where);
            log.start.width = Integer<int>(w[1], where, "the width", 1, 1 << 16);
            log.start.height = Integer<int>(w[2], where, "the height", 1, 1 << 16);
        } else if (word == "clock") {
            Count(w, 3, where);
            // Half the range leaves room to add or subtract an offset in milliseconds without
            // overflow.
            log.start.utcMs = Integer<int64_t>(w[1], where, "the clock", INT64_MIN / 2, INT64_MAX / 2);
            log.start.localOffsetMinutes = Integer<int>(w[2], where, "the zone offset", -24 * 60, 24 * 60);
        } else if (word == "platform") {
            Count(w, 2, where);
            log.start.platform = w[1];
        } else if (word == "language") {
            Count(w, 2, where);
            log.start.language = w[1];
        } else if (word == "stored") {
            Count(w, 4, where);
            StoredValue v;
            v.key = w[2];
            // A stored float may be an infinity or NaN, unlike a step or a position, since Number
            // writes those out too.
            if (w[1] == "int") v.kind = StoredValue::Kind::Int, v.i = Integer<int32_t>(w[3], where, "the value", INT32_MIN, INT32_MAX);
            else if (w[1] == "float") v.kind = StoredValue::Kind::Float, v.f = Real(w[3], where, "the value", true);
            else if (w[1] == "text") v.kind = StoredValue::Kind::Text, v.s = w[3];
            else throw PlayLogError(where + ": a stored value is int, float or text, not \"" + w[1] + "\"");
            log.start.stored.push_back(std::move(v));
        } else if (word == "steps") {
            Count(w, 3, where);
            const float seconds = Real(w[1], where, "the step");
            if (seconds < 0 || seconds > 10) throw PlayLogError(where + ": a step of " + w[1] + " s is out of 0 to 10 s");
            log.steps.push_back({seconds, Integer<int64_t>(w[2], where, "the frame count", 1, kMostFrames)});
            if (log.Frames() > kMostFrames) throw PlayLogError(where + ": too many frames");
        } else {
            // What is left is a timeline entry, and all of these have a frame as their second
            // word. An unknown word is refused only after its frame has been read.
            if (w.size() < 2) throw PlayLogError(where + ": \"" + word + "\" needs its frame");
            Entry e;
            e.frame = Integer<int64_t>(w[1], where, "the frame", 0, kMostFrames);
            // Equal frames are allowed and keep their file order: 5, 5, 7 is accepted, but a 6
            // after that is not.
            if (e.frame < lastFrame) throw PlayLogError(where + ": frame " + w[1] + " comes after frame " + std::to_string(lastFrame));
            lastFrame = e.frame;
            if (word == "down" || word == "move" || word == "up") {
                Count(w, 4, where);
                // e.kind keeps its default for pointer, key and text lines; EntryText writes such
                // lines only for entries of kind Input.
                e.input.kind = word == "down" ? InputEvent::Kind::PointerDown
                               : word == "move" ? InputEvent::Kind::PointerMove
                                                : InputEvent::Kind::PointerUp;
                e.input.pos = {Real(w[2], where, "x"), Real(w[3], where, "y")};
            } else if (word == "key" || word == "text") {
                Count(w, 3, where);
                e.input.kind = word == "key" ? InputEvent::Kind::Key : InputEvent::Kind::Text;
                e.input.text = w[2];
            } else if (word == "size") {
                Count(w, 4, where);
                e.kind = Entry::Kind::Size;
                e.width = Integer<int>(w[2], where, "the width", 1, 1 << 16);
                e.height = Integer<int>(w[3], where, "the height", 1, 1 << 16);
            } else if (word == "check" || word == "end") {
                e.kind = word == "check" ? Entry::Kind::Check : Entry::Kind::End;
                e.values = ValuesOf(w, where);
            } else {
                throw PlayLogError(where + ": \"" + word + "\" is nothing a play holds");
            }
            log.timeline.push_back(std::move(e));
        }
    }
    if (!versioned) throw PlayLogError("an empty play: it starts with \"play " + std::to_string(kVersion) + "\"");
    if (log.start.scene.empty()) throw PlayLogError("the play names no scene to start in");
    // Frames never go back, so testing the last entry covers them all. An entry may sit right
    // after the final step: with 10 frames in all, frame 10 is accepted and 11 is not.
    if (!log.timeline.empty() && log.timeline.back().frame > log.Frames())
        throw PlayLogError("frame " + std::to_string(log.timeline.back().frame) + " lies after the play's " +
                           std::to_string(log.Frames()) + " frames");
    return log;
}

PlayLog PlayLog::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PlayLogError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // Parse knows only line numbers, so the path is put in front of its message here. An empty
        // file ends up as Parse's empty play error.
        return Parse(text.str());
    } catch (const PlayLogError& e) {
        throw PlayLogError(path + ": " + e.what());
    }
}

void PlayLog::WriteFile(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "# A recorded play of the game; tests/replays/README.md says how it replays.\n" << Text();
    // Closing first flushes the buffer, so the test below also sees a write that fails only then,
    // besides a failed open.
    out.close();
    if (!out) throw PlayLogError(path + ": cannot be written");
}

} // namespace engine
