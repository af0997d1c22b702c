// JSON reading: file order, checked access by key and position, integers, and bad input.
#include "platform/io/Json.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;

// Feeds small texts to ParseJson and reads them back through the checked accessors. This sample
// serves the first test, which covers order, nesting and the limits of int. The second test holds
// texts that must not parse, and the third misuses the accessors on a valid document. Failures are
// expected as JsonError in both, so callers need to handle a single type.
const char* kDrops = R"({
  "zeta": 1,
  "moves": 25,
  "alpha": {"colors": [3, -4, 2147483647, -2147483648], "name": "drop"},
  "list": [[1, 2], []]
})";

TEST(JsonTest, KeepsFileOrderAndReadsByKeyAndPosition) {
    const Json root = ParseJson(kDrops);
    // "zeta" stands before "moves" and "alpha", so a container that sorts its keys would fail
    // here.
    EXPECT_EQ(JsonKeys(root), (std::vector<std::string>{"zeta", "moves", "alpha", "list"}));
    EXPECT_EQ(JsonCount(root), 4);
    EXPECT_EQ(JsonInt(root, "moves"), 25);
    const Json& colors = JsonAt(JsonAt(root, "alpha"), "colors");
    EXPECT_EQ(JsonCount(colors), 4);
    EXPECT_EQ(JsonInt(JsonAt(colors, 1)), -4);
    EXPECT_EQ(JsonInt(JsonAt(colors, 2)), 2147483647);
    // Both ends of the 32-bit range are accepted; the values one step beyond are refused in the
    // last test.
    EXPECT_EQ(JsonInt(JsonAt(colors, 3)), -2147483648);
    EXPECT_EQ(JsonText(JsonAt(root, "alpha"), "name"), "drop");
    EXPECT_EQ(JsonCount(JsonAt(JsonAt(root, "list"), 1)), 0);
    EXPECT_TRUE(JsonHas(root, "zeta"));
    EXPECT_FALSE(JsonHas(root, "Zeta"));
    // Asking an array for a key answers false, whereas JsonAt with a key on an array throws.
    EXPECT_FALSE(JsonHas(colors, "0"));

    EXPECT_EQ(JsonInt(ParseJson("\xEF\xBB\xBF{\"a\": 7}"), "a"), 7);  // files saved with a byte-order mark
}

TEST(JsonTest, TextThatIsNotJsonThrowsJsonError) {
    // Among the rows are empty and blank text, a trailing comma, a second value after the end, a
    // byte that is not UTF-8 and half of a surrogate pair.
    for (const std::string text : {"", "   ", "{", "{\"a\":1,}", "[1 2]", "nul", "{\"a\":1} tail", "{a:1}",
                                   "NaN", "\"\xff\"", "\"\\ud800\"", "'single'"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseJson(text), JsonError);
    }
}

TEST(JsonTest, CheckedAccessFailsWithJsonErrorNamingWhatIsMissing) {
    // "big" and "low" lie one beyond the int range, and "huge" is 2^64 - 1, too large even for a
    // signed 64-bit number. "whole" is refused because it is written as 3.0, although its value is
    // an integer.
    const Json root = ParseJson(R"({"text": "3", "half": 3.5, "whole": 3.0, "yes": true, "none": null,
                                    "big": 2147483648, "low": -2147483649, "huge": 18446744073709551615,
                                    "list": [1, 2]})");
    const Json& list = JsonAt(root, "list");
    struct Case {
        const char* name;
        // The closures hold root and list by reference, so both must outlive the loop below.
        std::function<void()> read;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"text as int", [&] { JsonInt(root, "text"); }, "\"text\": expected an integer, found string"},
        {"fraction as int", [&] { JsonInt(root, "half"); }, "\"half\""},
        {"3.0 as int", [&] { JsonInt(root, "whole"); }, "\"whole\""},
        {"bool as int", [&] { JsonInt(root, "yes"); }, "boolean"},
        {"null as int", [&] { JsonInt(root, "none"); }, "null"},
        {"above int", [&] { JsonInt(root, "big"); }, "does not fit"},
        {"below int", [&] { JsonInt(root, "low"); }, "does not fit"},
        {"unsigned 64-bit", [&] { JsonInt(root, "huge"); }, "does not fit"},
        {"missing key", [&] { JsonAt(root, "moves"); }, "missing key \"moves\""},
        {"missing key of an int", [&] { JsonInt(root, "moves"); }, "\"moves\""},
        {"key of an array", [&] { JsonAt(list, "0"); }, "array"},
        {"negative index", [&] { JsonAt(list, -1); }, "item -1 out of range (2 items)"},
        {"index past the end", [&] { JsonAt(list, 2); }, "item 2 out of range"},
        {"index of an object", [&] { JsonAt(root, 0); }, "object"},
        {"int as text", [&] { JsonText(list[0]); }, "expected a string"},
        {"count of a number", [&] { JsonCount(list[0]); }, "count"},
        {"keys of an array", [&] { JsonKeys(list); }, "keys"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Only JsonError is caught, so an exception of another type fails the test and skips
            // the remaining rows.
            c.read();
            ADD_FAILURE() << "no error";
        } catch (const JsonError& e) {
            // The message is searched for a fragment, which leaves the wording around it free to
            // change.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
