#pragma once
// The columns of the language table: the text key and the twelve display languages.

namespace game {

// Language table columns; also the stored display language (Key = none chosen yet).
enum class DataLangaugeType : int {
    Key = 0,
    English = 1,
    Chinese = 2,
    French = 3,
    Spanish = 4,
    Russian = 5,
    Arabic = 6,
    Deutsch = 7,
    Japanese = 8,
    Portuguese = 9,
    Indonesian = 10,
    Korean = 11,
    Italian = 12,
};

} // namespace game
