/*
 * Holds table rows in the order they were added, with an index from key to position for lookups.
 * The getters differ in how they treat a missing row or a bad cell, and the stricter ones serve as
 * the base of the lenient ones. Filtered copies share the row data through shared pointers.
 */
#include "data/TableRows.h"

#include <cstdint>
#include <limits>

#include "data/DataErrors.h"
#include "data/TableText.h"
#include "platform/core/Random.h"

namespace game {

void TableRows::Add(std::string key, std::shared_ptr<const TableRow> row) {
    // The position is taken before the entry is appended, so it is the new entry's index. The key
    // is moved only at the end, because the index and the error message still need it.
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (!added) throw TableFormatError("table row key \"" + key + "\" is present twice");
    entries_.push_back({std::move(key), std::move(row)});
}

bool TableRows::ContainsKey(const std::string& key) const { return index_.count(key) != 0; }

const TableRow* TableRows::Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].row.get();
}

const std::string& TableRows::CellOf(const Entry& entry, int column) {
    if (column < 0 || size_t(column) >= entry.row->size())
        throw MissingKeyError("table row \"" + entry.key + "\" has no column " + std::to_string(column));
    return (*entry.row)[size_t(column)];
}

const std::string& TableRows::Cell(const std::string& key, int column) const {
    auto it = index_.find(key);
    if (it == index_.end()) throw MissingKeyError("table has no row \"" + key + "\"");
    return CellOf(entries_[it->second], column);
}

std::string TableRows::CellOrEmpty(const std::string& key, int column) const {
    auto it = index_.find(key);
    if (it == index_.end()) return "";
    // Only a missing row gives the empty text; a column outside an existing row still throws.
    return CellOf(entries_[it->second], column);
}

int TableRows::Int(const std::string& key, int column) const { return TableText::ParseInt(Cell(key, column)); }

int TableRows::IntOrZero(const std::string& key, int column) const noexcept {
    try {
        // A result of 0 can therefore be a stored zero or any failure, and callers cannot tell
        // which.
        return Int(key, column);
    } catch (...) {
        return 0;
    }
}

// Adding cannot meet a duplicate, as keys are already unique here, but one row without the column
// makes the whole call throw.
TableRows TableRows::Where(int column, const std::string& value) const {
    TableRows out;
    for (const Entry& e : entries_)
        if (CellOf(e, column) == value) out.Add(e.key, e.row);
    return out;
}

std::string TableRows::PickWeighted(int column) const {
    // Weights are summed wide, so that large or many weights cannot overflow.
    int64_t sum = 0;
    for (const Entry& e : entries_) sum += TableText::ParseInt(CellOf(e, column));
    // Range takes an int, so the sum must fit one before the cast.
    if (sum > std::numeric_limits<int>::max()) throw CellFormatError("table weights add up beyond the 32-bit range");
    const int64_t r = sum > 0 ? engine::Random::Range(0, int(sum)) : 0;
    int64_t running = 0;
    for (const Entry& e : entries_) {
        running += TableText::ParseInt(CellOf(e, column));
        // With weights 10, 30 and 60 and r = 35, the running sums are 10 and 40, so the second row
        // wins. The strict comparison keeps rows of weight 0 from winning when no weight is
        // negative; with no rows, or all weights 0, the result is "".
        if (running > r) return e.key;
    }
    return "";
}

} // namespace game
