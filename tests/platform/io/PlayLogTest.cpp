// The text of a recorded play: everything it holds reads back as written, and a damaged file fails
// with the line and what is wrong with it.
#include <gtest/gtest.h>

#include <string>

#include "platform/io/PlayLog.h"

namespace {

using engine::InputEvent;
using engine::PlayLog;
using engine::PlayLogError;
using engine::StoredValue;

// Writes recorded plays to text and parses them back. Sample builds a play with every kind of
// entry used here, and the first test compares it with its parsed copy field by field and as text.
// The second test starts from a short valid head, damages one thing per row and looks for the line
// number in the PlayLogError where one is given. The last covers files that cannot be opened.
PlayLog Sample() {
    PlayLog log;
    // Values that are easy to lose in text: a blank in a key, quotes, a line break, a backslash,
    // an empty text, a negative offset, and 0.1f, which needs enough digits to read back exactly.
    log.start = {.scene = "velmoragamein", .seed = 7, .width = 720, .height = 1280, .utcMs = 1773576000123,
                 .localOffsetMinutes = -330, .platform = "Desktop", .language = "de_DE.UTF-8",
                 .stored = {{"A level", StoredValue::Kind::Int, -3, 0, ""},
                            {"volume", StoredValue::Kind::Float, 0, 0.1f, ""},
                            {"note", StoredValue::Kind::Text, 0, 0, "two words, \"quoted\"\nand a back\\slash"},
                            {"empty", StoredValue::Kind::Text, 0, 0, ""}}};
    // Each pair is a step length and the number of frames that used it: 3 + 1 + 2 = 6 frames.
    log.steps = {{1.0f / 60, 3}, {0.0213f, 1}, {1.0f / 60, 2}};
    using K = PlayLog::Entry::Kind;
    // Entries stand in frame order, and several may share a frame. Each kind fills its own part:
    // an input its event, a size its width and height, a check or the end its values. The end lies
    // on frame 6, the frame total.
    log.timeline = {
        {K::Check, 1, {}, 0, 0, {{"move", "0"}, {"board", "4c1d"}, {"note", "a b"}}},
        {K::Input, 1, {InputEvent::Kind::PointerDown, {270.5f, 480.25f}, ""}, 0, 0, {}},
        {K::Input, 2, {InputEvent::Kind::PointerMove, {300.125f, 480}, ""}, 0, 0, {}},
        {K::Input, 3, {InputEvent::Kind::PointerUp, {330, 480}, ""}, 0, 0, {}},
        {K::Size, 4, {}, 1280, 720, {}},
        {K::Input, 4, {InputEvent::Kind::Key, {}, "escape"}, 0, 0, {}},
        {K::Input, 5, {InputEvent::Kind::Text, {}, "é \"x\""}, 0, 0, {}},
        {K::End, 6, {}, 0, 0, {{"move", "1"}, {"stored", "77aa"}}},
    };
    return log;
}

TEST(PlayLog, EverythingAPlayHoldsReadsBackAsWritten) {
    const PlayLog log = Sample();
    const PlayLog back = PlayLog::Parse(log.Text());
    EXPECT_EQ(back.start, log.start);
    EXPECT_EQ(back.steps, log.steps);
    EXPECT_EQ(back.timeline, log.timeline);
    EXPECT_EQ(back.Text(), log.Text());
    EXPECT_EQ(back.Frames(), 6);
    // FrameSteps spreads the pairs out to one length per frame. Indexes 0 to 2 come from the first
    // pair, so index 3 is the single long frame.
    EXPECT_EQ(back.FrameSteps()[3], 0.0213f);
    // The end carries values as well and counts as a check.
    EXPECT_EQ(back.Checks().size(), 2u);
}

TEST(PlayLog, ADamagedPlayFailsWithItsLineAndWhatIsWrong) {
    const std::string head = "play 1\nscene s\nsteps 0.02 10\n";
    const struct {
        // The row's name for the trace. The message below it is a fragment that the error must
        // contain, not the whole text.
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "an empty play"},
        {"another format", "scene s\n", "line 1: a play starts with \"play 1\""},
        {"another version", "play 2\n", "line 1: the version \"2\" is no whole number from 1 to 1"},
        {"no scene", "play 1\nsteps 0.02 10\n", "the play names no scene"},
        {"an unknown line", head + "jump 3 1 2\n", "line 4: \"jump\" is nothing a play holds"},
        {"a press without its place", head + "down 3 1\n", "line 4: \"down\" takes 3 value(s), not 2"},
        {"a place that is no number", head + "down 3 x 2\n", "line 4: x \"x\" is no number"},
        {"an endless place", head + "down 3 inf 2\n", "line 4: x \"inf\" is no number"},
        {"frames going back", head + "up 5 1 1\nup 4 1 1\n", "line 5: frame 4 comes after frame 5"},
        {"an input after the last frame", head + "up 11 1 1\n", "frame 11 lies after the play's 10 frames"},
        {"a negative step", "play 1\nscene s\nsteps -0.1 3\n", "line 3: a step of -0.1 s is out of 0 to 10 s"},
        {"no frames in a step line", "play 1\nscene s\nsteps 0.02 0\n", "line 3: the frame count \"0\" is no whole number"},
        {"an open quote", head + "key 3 \"esc\n", "line 4: a text has no closing quote"},
        {"a stored kind", "play 1\nscene s\nstored big k 1\n", "line 3: a stored value is int, float or text"},
        {"a stored int beyond 32 bits", "play 1\nscene s\nstored int k 4294967296\n", "line 3: the value \"4294967296\""},
        {"a check value without its name", head + "check 3 =1\n", "line 4: \"=1\" is no name=value"},
        {"a seed beyond 32 bits", "play 1\nseed -1\n", "line 2: the seed \"-1\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            PlayLog::Parse(c.text);
            ADD_FAILURE() << "read as a play";
        } catch (const PlayLogError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Comments and blank lines may stand before the "play 1" line, and a play without any steps
    // still parses.
    EXPECT_NO_THROW(PlayLog::Parse("# a comment\n\nplay 1\nscene s\n"));
}

TEST(PlayLog, AFileThatCannotBeReadOrWrittenIsAPlayLogError) {
    // The folder does not exist, so both calls fail whatever rights the user running the tests
    // has.
    EXPECT_THROW(PlayLog::ReadFile("/nonexistent/folder/x.play"), PlayLogError);
    EXPECT_THROW(Sample().WriteFile("/nonexistent/folder/x.play"), PlayLogError);
}

} // namespace
