#pragma once
// The text format of the configuration tables: two header lines, then one row per line with cells
// separated by "|"; and the integer parse used on their cells.
#include <string>
#include <string_view>

#include "data/TableRows.h"

namespace game {

// Parses table texts the way the game loads them.
class TableText {
public:
    // Lines are split at every line feed (a carriage return stays in its cell); the first two lines
    // are ignored; every further line is a row of at least columnCount cells (more are ignored).
    // A short line (an empty one included, unless skipEmptyLines) or a repeated key throws
    // TableFormatError naming the table and the line. A text of fewer than three lines is an
    // empty table.
    static TableRows Parse(std::string_view text, int columnCount, bool skipEmptyLines, std::string_view tableName);

    // A decimal 32-bit integer: optional white space, an optional sign, digits, optional white
    // space; anything else (an empty cell, letters, a number out of range) throws CellFormatError.
    static int ParseInt(std::string_view cell);
};

} // namespace game
