#pragma once
// The body every configuration table shares: the single instance, the load of the table's data file
// and the getter forms. A table derives from Table<itself, its column enum> and publishes, under its
// own names, only the getters it has.
#include <optional>
#include <string>

#include "data/Singleton.h"
#include "data/TableRows.h"

namespace game {

// The rows of the table tableName, parsed from its data file (columnCount cells a row; empty lines
// skipped only when asked). Every read or parse error propagates.
TableRows LoadTableRows(const char* tableName, int columnCount, bool skipEmptyLines);

// T names its data file (T::kTableName) and its column count (T::kColumnCount).
template <typename T, typename Column>
class Table : public Singleton<T> {
public:
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // First access loads the table.
    void Init() override { InitDate(); }

protected:
    Table() = default;

    // Loads the table unless it is loaded already.
    void InitDate() { LoadRows(false); }

    // The rows are set only once the whole text has parsed: a failed load leaves the table unset,
    // and the next load reads the file again.
    void LoadRows(bool skipEmptyLines) {
        if (dDataObj) return;
        dDataObj.emplace(LoadTableRows(T::kTableName, T::kColumnCount, skipEmptyLines));
    }

    // The getter forms. Plain: a missing row throws MissingKeyError.
    std::string PlainText(const std::string& id, Column column) const { return dDataObj.value().Cell(id, int(column)); }
    // Guarded: "" for a missing row.
    std::string GuardedText(const std::string& id, Column column) const {
        return dDataObj.value().CellOrEmpty(id, int(column));
    }
    // Raising: a missing row or a cell that is no integer throws.
    int RaisingInt(const std::string& id, Column column) const { return dDataObj.value().Int(id, int(column)); }
    // Zero: 0 on any error (missing row, empty cell, no number).
    int ZeroInt(const std::string& id, Column column) const { return dDataObj ? dDataObj->IntOrZero(id, int(column)) : 0; }

    // The reward boxes: the rows competing for prize slot pos (column Pos), in table order and
    // shared with the table; the key of one of rows drawn with the weights of column Weight.
    TableRows RowsAtPos(const std::string& pos) const { return dDataObj.value().Where(int(Column::Pos), pos); }
    static std::string WeightedKey(const TableRows& rows) { return rows.PickWeighted(int(Column::Weight)); }

    // Row key -> row, in file order; unset until loaded.
    std::optional<TableRows> dDataObj = std::nullopt;
};

} // namespace game
