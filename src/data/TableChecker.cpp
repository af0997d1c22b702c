/*
 * Examines a table text and collects its faults instead of stopping at the first. The encoding is
 * tested over the whole text, then the lines are checked one by one for form, cell count and
 * repeated keys. An empty result means no fault was found.
 */
#include "data/TableChecker.h"

#include <cstdint>
#include <unordered_map>

#include "data/Ulti.h"

namespace game {

bool TableChecker::IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = text[i];
        int extra = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            // The lead byte fixes how many bytes follow and gives the top bits of the code. C0 and
            // C1 are left out because they could only start overlong forms, and bytes above F4
            // because they would pass U+10FFFF.
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, code = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte, so a character cut off by the end of
        // the text fails here.
        if (i + size_t(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char d = text[i + size_t(k)];
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Two-byte forms need no range test, as a lead of C2 or more already gives at least 0x80.
        // ED A0 80, for one, decodes to 0xD800 and is refused as a surrogate.
        if ((extra == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (extra == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += size_t(extra) + 1;
    }
    return true;
}

std::vector<TableProblem> TableChecker::Check(std::string_view text, int columnCount, bool allowEmptyLines) {
    std::vector<TableProblem> problems;
    if (!IsUtf8(text)) problems.push_back({1, "the text is not valid UTF-8"});
    const std::vector<std::string_view> lines = Ulti::Split(text, '\n');
    if (lines.size() < 2) problems.push_back({1, "a table needs its two header lines"});
    std::unordered_map<std::string_view, int> firstLineOfKey;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        const std::string_view line = lines[i];
        if (line.find('\r') != std::string_view::npos)
            problems.push_back({number, "carriage return in the line (save the file with plain line feeds)"});
        // The two header lines are tested for carriage returns only; their cells and keys are not
        // checked.
        if (i < 2) continue;
        if (line.empty()) {
            if (allowEmptyLines) continue;
            if (i + 1 == lines.size())
                problems.push_back({number - 1, "the text ends with a line feed"});
            else
                problems.push_back({number, "empty line"});
            continue;
        }
        const std::vector<std::string_view> cells = Ulti::Split(line, '|');
        if (int(cells.size()) != columnCount)
            problems.push_back({number, "has " + std::to_string(cells.size()) + " cells, the table has " +
                                            std::to_string(columnCount) + " columns"});
        auto [it, added] = firstLineOfKey.try_emplace(cells[0], number);
        if (!added)
            problems.push_back({number, "row key \"" + std::string(cells[0]) + "\" is already used on line " +
                                            std::to_string(it->second)});
    }
    return problems;
}

} // namespace game
