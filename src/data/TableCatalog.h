#pragma once
// The seventeen configuration tables in one list: names, column counts and parse rule, for the
// data packer, the tests and the benchmarks.
#include <functional>
#include <string>
#include <vector>

namespace game {

// One configuration table as the packer and the loaders see it.
struct TableInfo {
    std::string className = "";   // DataGameObj
    std::string tableName = "";   // the name the class passes to MyvelmoraData
    int columnCount = 0;
    bool skipEmptyLines = false;  // only the language table skips empty lines
    std::function<void()> load;   // touches the table's single instance (loads it when not loaded)
    std::function<bool()> loaded; // whether the single instance exists
};

// The list of the tables.
class TableCatalog {
public:
    static const std::vector<TableInfo>& All();
    // The entry of a class name, or nullptr.
    static const TableInfo* Find(const std::string& className);
    // Loads every table (first access of each single instance); the first failure propagates.
    static void LoadAll();
};

} // namespace game
