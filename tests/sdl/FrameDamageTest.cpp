// What changed between two frames' command lists: commands known by a letter (their hash), matched in
// order; the unmatched ones on either side are the changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/FrameDamage.h"

namespace {

using engine::sdl::FrameDamage;

std::vector<FrameDamage::Entry> Frame(const std::string& letters) {
    std::vector<FrameDamage::Entry> out;
    for (char c : letters) out.push_back({uint64_t(c), {0, 0, 10, 10}});
    return out;
}

// The letters of each side left unmatched, in order, as "gone/new".
std::string Changes(const std::string& last, const std::string& next) {
    FrameDamage d;
    d.Compare(Frame(last), Frame(next));
    std::string gone, added;
    for (size_t i = 0; i < last.size(); ++i)
        if (d.NewOf(int(i)) < 0) gone += last[i];
    for (size_t i = 0; i < next.size(); ++i)
        if (d.OldOf(int(i)) < 0) added += next[i];
    return gone + "/" + added;
}

} // namespace

TEST(SdlFrameDamage, TheCommandsLeftOverOnEitherSideAreTheChanges) {
    struct Case {
        const char* last;
        const char* next;
        const char* changes;
    } cases[] = {
        {"abcd", "abcd", "/"},
        {"", "ab", "/ab"},
        {"ab", "", "ab/"},
        {"abcd", "abxd", "c/x"},    // one recoloured
        {"abcd", "abd", "c/"},      // one gone
        {"abd", "abcd", "/c"},      // one appeared
        {"abcde", "eabcd", "e/e"},  // moved to the bottom: the rest keep their order
        {"aab", "ab", "a/"},        // the same command twice
    };
    for (const Case& c : cases) EXPECT_EQ(Changes(c.last, c.next), c.changes) << c.last << " -> " << c.next;
    // Drawn in another order: one of the two counts as changed on both sides.
    const std::string swapped = Changes("abcd", "acbd");
    EXPECT_TRUE(swapped == "b/b" || swapped == "c/c") << swapped;
}

TEST(SdlFrameDamage, AGoneCommandStandsWhereTheNextKeptOneIs) {
    FrameDamage d;
    d.Compare(Frame("abcde"), Frame("abe"));
    EXPECT_EQ(d.PositionOf(2), 2);  // c and d were before e, now at 2
    EXPECT_EQ(d.PositionOf(3), 2);
    EXPECT_EQ(d.PositionOf(4), 2);
    EXPECT_EQ(d.PositionOf(0), 0);
    d.Compare(Frame("abc"), Frame("a"));
    EXPECT_EQ(d.PositionOf(2), 1);  // past the end
}
