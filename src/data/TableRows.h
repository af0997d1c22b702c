#pragma once
// The rows of a configuration table: row key to cells, in file order, with the lookups the tables
// offer (plain, guarded, zero-on-error, raising), the row filter and the weighted row pick.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// One row: cell k is the value of column k; cell 0 is the row key.
using TableRow = std::vector<std::string>;

// Row key -> row, keeping file order. Rows are shared with filtered copies, never duplicated.
class TableRows {
public:
    struct Entry {
        std::string key;
        std::shared_ptr<const TableRow> row;
    };

    // Adds a row under key; a key already present throws TableFormatError.
    void Add(std::string key, std::shared_ptr<const TableRow> row);
    bool ContainsKey(const std::string& key) const;
    const TableRow* Find(const std::string& key) const;
    size_t Count() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    // The cell of row key in column; a missing row or column throws MissingKeyError.
    const std::string& Cell(const std::string& key, int column) const;
    // As Cell, but "" for a missing row (a missing column still throws).
    std::string CellOrEmpty(const std::string& key, int column) const;
    // The cell as a decimal integer; every error propagates (MissingKeyError, CellFormatError).
    int Int(const std::string& key, int column) const;
    // As Int, but 0 on any error.
    int IntOrZero(const std::string& key, int column) const noexcept;

    // The rows whose cell in column equals value exactly, in order, sharing the rows.
    TableRows Where(int column, const std::string& value) const;
    // The key of one row drawn at random with the integer weights of column (engine random), or ""
    // when no row has a positive running total. A weight that is no integer throws CellFormatError.
    std::string PickWeighted(int column) const;

private:
    static const std::string& CellOf(const Entry& entry, int column);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

} // namespace game
