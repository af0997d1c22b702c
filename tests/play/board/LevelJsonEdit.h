#pragma once
// Level texts for the level-data scenarios: a plain board, and a level's JSON with one change made.
#include <functional>
#include <string>

#include "platform/io/Json.h"
#include "support/BoardHarness.h"

namespace boardtest {

// A plain board of rows x cols floored cells.
inline std::string Plain(int rows = 3, int cols = 3) {
    return testsupport::BoardHarness::LevelJson({.floor = testsupport::BoardHarness::Uniform(rows, cols)});
}

// A level's JSON changed by `edit`.
inline std::string Edited(const std::string& json, const std::function<void(engine::Json&)>& edit) {
    engine::Json j = engine::ParseJson(json);
    edit(j);
    return j.dump(2);
}

} // namespace boardtest
