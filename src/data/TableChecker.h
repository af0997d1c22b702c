#pragma once
// The packer's strict check of a table text, stricter than the game's loader so that shipped data
// never trips the loader: every line with exactly the table's cells, unique keys, no empty line, no
// final line feed (the language table may have both), no carriage return, valid UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One fault of a table text, by line (1 = the first line of the text).
struct TableProblem {
    int line = 0;
    std::string message = "";
};

// Checks table texts before they are packed.
class TableChecker {
public:
    static std::vector<TableProblem> Check(std::string_view text, int columnCount, bool allowEmptyLines);
    // Whether text is valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
    static bool IsUtf8(std::string_view text);
};

} // namespace game
