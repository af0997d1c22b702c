// The table text format and the integer parse of its cells.
#include <gtest/gtest.h>

#include "data/DataErrors.h"
#include "data/TableText.h"

using game::CellFormatError;
using game::TableFormatError;
using game::TableText;

// The first two lines are headers whatever they hold, and rows are counted from the third. A text
// that stops before the third line is an empty table, not an error.
TEST(TableText, TextsThatLoad) {
    struct Case {
        const char* what;
        std::string text;
        // Lines with nothing in them are dropped instead of being refused as short rows.
        bool skipEmpty;
        size_t rows;
    };
    const std::vector<Case> cases = {
        {"no text", "", false, 0},
        {"headers only", "h1\nh2", false, 0},
        {"one header line", "h1", false, 0},
        {"two rows", "h1\nh2\nA|1|x\nB|2|y", false, 2},
        {"a cell beyond the columns is ignored", "h1\nh2\nA|1|x|extra", false, 1},
        {"headers may hold anything", "|||\n\nA|1|x", false, 1},
        {"empty cells are cells", "h1\nh2\nA||", false, 1},
        {"the language table skips empty lines", "h1\nh2\n\nA|1|x\n\nB|2|y\n", true, 2},
    };
    // The tables here have three columns. A|1|x|extra splits into four cells and still counts as
    // one row, and A|| has its three cells although two are empty.
    for (const Case& c : cases) EXPECT_EQ(TableText::Parse(c.text, 3, c.skipEmpty, "T").Count(), c.rows) << c.what;
}

// One bad line refuses the whole text. A final line feed counts as bad because it opens one more
// line, which is a row of a single empty cell where three are needed.
TEST(TableText, TextsThatFailWholly) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a final line feed", "h1\nh2\nA|1|x\n"},
        {"a line feed after the headers", "h1\nh2\n"},
        {"an empty line between rows", "h1\nh2\nA|1|x\n\nB|2|y"},
        {"a row one cell short", "h1\nh2\nA|1|x\nB|2"},
        {"a repeated key", "h1\nh2\nA|1|x\nA|2|y"},
        {"a line of spaces is short, not empty", "h1\nh2\n   "},
    };
    for (const auto& [what, text] : cases) EXPECT_THROW(TableText::Parse(text, 3, false, "T"), TableFormatError) << what;
    // The language table still refuses short rows and repeated keys.
    EXPECT_THROW(TableText::Parse("h1\nh2\nA|1|x\n\nA|1|x", 3, true, "T"), TableFormatError);
    // Three spaces are not an empty line, so skipping does not drop them; they form a row of one
    // cell.
    EXPECT_THROW(TableText::Parse("h1\nh2\n   ", 3, true, "T"), TableFormatError);
}

TEST(TableText, CellsAreTakenAsTheyStand) {
    // Only the line feed and the bar separate. Spaces, quotes and a carriage return stay part of
    // the cell, and the key keeps its spaces too, so the lookup needs " A " and not "A".
    const auto rows = TableText::Parse("h1\nh2\n A | 1 |x\r\nB|\"q\"|", 3, false, "T");
    ASSERT_EQ(rows.Count(), 2u);
    EXPECT_EQ(rows.Cell(" A ", 1), " 1 ");
    EXPECT_EQ(rows.Cell(" A ", 2), "x\r");  // a carriage return is no separator
    EXPECT_EQ(rows.Cell("B", 1), "\"q\"");
    EXPECT_EQ(rows.Cell("B", 2), "");
    std::vector<std::string> order;
    // The rows come back in the order of the text, not sorted by key.
    for (const auto& e : TableText::Parse("h1\nh2\nZ|1\nA|2\nM|3", 2, false, "T")) order.push_back(e.key);
    EXPECT_EQ(order, (std::vector<std::string>{"Z", "A", "M"}));
}

TEST(TableText, ErrorsNameTheTableAndTheLine) {
    try {
        TableText::Parse("h1\nh2\nA|1|x\nB|2", 3, false, "DataGameObj");
        FAIL();
    } catch (const TableFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("DataGameObj, line 4"), std::string::npos) << e.what();
    }
}

TEST(TableText, IntegerCells) {
    // Blanks around the number are dropped and a single sign is allowed. The 22 digits of the last
    // entry still give 42, so the range is judged by the value and not by the number of digits.
    const std::vector<std::pair<std::string, int>> good = {
        {"5", 5},           {" 5", 5},          {"5\r", 5},           {"\t5 \n", 5},     {"+5", 5},
        {"-5", -5},         {"007", 7},         {"0", 0},             {"-0", 0},
        {"2147483647", 2147483647},             {"-2147483648", INT32_MIN},
        {"00000000000000000000042", 42},
    };
    for (const auto& [cell, value] : good) EXPECT_EQ(TableText::ParseInt(cell), value) << "[" << cell << "]";
    // One step past either end of the 32-bit range is an error and does not wrap. The last entry
    // is a full-width digit of several UTF-8 bytes, not an ASCII digit.
    const std::vector<std::string> bad = {"",   " ",  "5a", "a5",  "5 5", "- 5", "+",  "--5", "5.0",
                                          "1e3", "0x10", "2147483648", "-2147483649", "99999999999999999999", "５"};
    for (const std::string& cell : bad) EXPECT_THROW(TableText::ParseInt(cell), CellFormatError) << "[" << cell << "]";
}
