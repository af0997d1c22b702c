#pragma once
// The typed errors of the data layer: damaged data files, table texts that do not parse, and
// lookups of rows, columns or numbers that are not there.
#include <stdexcept>
#include <string>

namespace game {

// Base of every error the data layer raises on its own.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a data file are no valid serialised record (truncated, damaged, unsupported layout).
class ContainerError : public DataError {
public:
    using DataError::DataError;
};

// The record is valid but its root object is of another class than the data-file record.
class ContainerCastError : public DataError {
public:
    using DataError::DataError;
};

// A table text that cannot be loaded: a short row, a duplicate key, an empty line.
class TableFormatError : public DataError {
public:
    using DataError::DataError;
};

// A row key (or a column) that the table does not hold.
class MissingKeyError : public DataError {
public:
    using DataError::DataError;
};

// A cell that was read as an integer but is none (empty, letters, out of the 32-bit range).
class CellFormatError : public DataError {
public:
    using DataError::DataError;
};

} // namespace game
