/*
 * Joins the data file loader to the table text parser; errors from either pass through.
 */
#include "data/Table.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

TableRows LoadTableRows(const char* tableName, int columnCount, bool skipEmptyLines) {
    return TableText::Parse(MyvelmoraData::LoadGameDatavelmora(tableName), columnCount, skipEmptyLines, tableName);
}

} // namespace game
