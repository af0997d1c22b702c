/*
 * Turns the text of a configuration table into TableRows and reads integers out of single cells.
 * Parse walks the text once, cutting lines and then cells as views, and copies a cell only when it
 * enters its row. The first bad line ends the parse with an exception, so a partial table is never
 * returned. Parse keeps cells as raw text and checks no numbers; that is left to ParseInt.
 */
#include "data/TableText.h"

#include <cstdint>

#include "data/DataErrors.h"

namespace game {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string LineError(std::string_view table, size_t line, const std::string& message) {
    return "table " + std::string(table) + ", line " + std::to_string(line) + ": " + message;
}

} // namespace

TableRows TableText::Parse(std::string_view text, int columnCount, bool skipEmptyLines, std::string_view tableName) {
    TableRows rows;
    size_t lineNumber = 0;
    size_t start = 0;
    for (bool last = false; !last;) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
            last = true;
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (lineNumber <= 2) continue;
        // A text that ends in a line feed yields a final empty line, which is short in a table of
        // two or more columns unless skipped here. A line holding just a carriage return is not
        // empty.
        if (skipEmptyLines && line.empty()) continue;

        auto row = std::make_shared<TableRow>();
        row->reserve(size_t(columnCount));
        size_t cellStart = 0;
        while (int(row->size()) < columnCount) {
            size_t bar = line.find('|', cellStart);
            if (bar == std::string_view::npos) {
                row->emplace_back(line.substr(cellStart));
                break;
            }
            row->emplace_back(line.substr(cellStart, bar - cellStart));
            cellStart = bar + 1;
        }
        if (int(row->size()) < columnCount)
            throw TableFormatError(LineError(tableName, lineNumber,
                                             "has " + std::to_string(row->size()) + " cells, the table has " +
                                                 std::to_string(columnCount) + " columns"));
        std::string key = (*row)[0];
        // Tested ahead of Add so that the error can name the table and the line.
        if (rows.ContainsKey(key))
            throw TableFormatError(LineError(tableName, lineNumber, "row key \"" + key + "\" is present twice"));
        rows.Add(std::move(key), std::move(row));
    }
    return rows;
}

int TableText::ParseInt(std::string_view cell) {
    size_t i = 0, n = cell.size();
    while (i < n && IsWhite(cell[i])) ++i;
    bool negative = false;
    if (i < n && (cell[i] == '+' || cell[i] == '-')) negative = cell[i++] == '-';
    const size_t digitsStart = i;
    int64_t value = 0;
    bool tooLarge = false;
    for (; i < n && cell[i] >= '0' && cell[i] <= '9'; ++i) {
        value = value * 10 + (cell[i] - '0');
        // The cap keeps the next step within 64 bits however many digits follow. The flag is
        // needed too: -2147483649 is capped to 2147483648 and would otherwise pass as -2147483648.
        if (value > int64_t(1) << 31) {
            tooLarge = true;
            value = int64_t(1) << 31;
        }
    }
    const bool hasDigits = i > digitsStart;
    while (i < n && IsWhite(cell[i])) ++i;
    if (!hasDigits || i != n) throw CellFormatError("\"" + std::string(cell) + "\" is not an integer");
    if (negative) value = -value;
    if (tooLarge || value > INT32_MAX || value < INT32_MIN)
        throw CellFormatError("\"" + std::string(cell) + "\" is out of the 32-bit range");
    return int(value);
}

} // namespace game
