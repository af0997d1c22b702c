#pragma once
// The error of a level that cannot be loaded: it names the data file and where in it the fault lies,
// a property path ("board.size.width") or a cell of a layer ("board.portals[3][2]").
#include <string>

#include "data/DataErrors.h"

namespace game {

// A level layout that is missing, is no JSON, or lacks or mistypes what the board needs.
class LevelDataError : public DataError {
public:
    LevelDataError(std::string file, std::string where, const std::string& what)
        : DataError(file + (where.empty() ? "" : ": " + where) + ": " + what), file(std::move(file)),
          where(std::move(where)) {}

    std::string file;   // folder/name in the data folder
    std::string where;  // property path or cell; "" for the file as a whole
};

} // namespace game
