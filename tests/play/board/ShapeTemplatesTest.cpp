// The assist step's shape templates: each is the shape of its kind through the new cell, no two of a
// kind are the same placement, and the ones that reach below or left of the new cell are those the
// board's edges refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "play/board/ObjGevelmoraneration.h"
#include "play/board/ShapeTemplates.h"

namespace {

using game::ShapeTemplate;
using game::ShapeTemplates;
using Cell = std::pair<int, int>;

// The new cell and the template's cells.
std::set<Cell> Shape(const ShapeTemplate& t) {
    std::set<Cell> cells = {{0, 0}};
    for (const auto& d : t) cells.insert({d.row, d.col});
    return cells;
}

// n cells in one row or one column, side by side.
bool StraightLine(const std::set<Cell>& cells, size_t n) {
    if (cells.size() != n) return false;
    const Cell first = *cells.begin(), last = *cells.rbegin();
    const bool row = std::all_of(cells.begin(), cells.end(), [&](const Cell& c) { return c.first == first.first; });
    const bool col = std::all_of(cells.begin(), cells.end(), [&](const Cell& c) { return c.second == first.second; });
    return (row && last.second - first.second == int(n) - 1) || (col && last.first - first.first == int(n) - 1);
}

bool Square(const std::set<Cell>& cells) {
    if (cells.size() != 4) return false;
    const Cell low = *cells.begin();
    return cells == std::set<Cell>{low, {low.first, low.second + 1}, {low.first + 1, low.second}, {low.first + 1, low.second + 1}};
}

// Five cells: a line of three across and a line of three up and down that share one cell.
bool CrossOfThrees(const std::set<Cell>& cells) {
    if (cells.size() != 5) return false;
    for (const Cell& c : cells)
        for (int across = -2; across <= 0; ++across)
            for (int along = -2; along <= 0; ++along) {
                std::set<Cell> both;
                for (int i = 0; i < 3; ++i) {
                    both.insert({c.first, c.second + across + i});
                    both.insert({c.first + along + i, c.second});
                }
                if (both == cells) return true;
            }
    return false;
}

// The shared cell in the middle of one line: a T; at the ends of both: an L.
bool IsT(const std::set<Cell>& cells) {
    for (const Cell& c : cells) {
        const bool left = cells.count({c.first, c.second - 1}), right = cells.count({c.first, c.second + 1});
        const bool down = cells.count({c.first - 1, c.second}), up = cells.count({c.first + 1, c.second});
        if ((left && right && (up != down)) || (up && down && (left != right))) return true;
    }
    return false;
}

TEST(ShapeTemplates, EveryTemplateIsItsKindsShapeThroughTheNewCell) {
    const struct {
        const char* kind;
        const std::vector<ShapeTemplate>& templates;
        std::vector<size_t> sizes;
    } kinds[] = {
        {"S", ShapeTemplates::S(), {4, 4, 4, 4, 3, 3, 3}},
        {"C", ShapeTemplates::C(), std::vector<size_t>(10, 4)},
        {"T", ShapeTemplates::T(), std::vector<size_t>(40, 4)},
        {"X", ShapeTemplates::X(), {3, 3, 3, 3}},
        {"H", ShapeTemplates::H(), {3, 3}},
        {"V", ShapeTemplates::V(), {3, 3}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        ASSERT_EQ(k.templates.size(), k.sizes.size());
        std::set<std::set<Cell>> placements;
        for (size_t i = 0; i < k.templates.size(); ++i) {
            SCOPED_TRACE(i);
            const std::set<Cell> cells = Shape(k.templates[i]);
            EXPECT_EQ(k.templates[i].size(), k.sizes[i]);
            EXPECT_EQ(cells.size(), k.sizes[i] + 1) << "a cell listed twice, or the new cell listed";
            placements.insert(cells);
            const std::string kind = k.kind;
            if (kind == "C") {
                EXPECT_TRUE(StraightLine(cells, 5));
            } else if (kind == "X") {
                EXPECT_TRUE(Square(cells));
            } else if (kind == "H") {
                EXPECT_TRUE(StraightLine(cells, 4) && cells.begin()->first == cells.rbegin()->first);
            } else if (kind == "V") {
                EXPECT_TRUE(StraightLine(cells, 4) && cells.begin()->second == cells.rbegin()->second);
            }
            if (kind == "T") {
                // Every T template is a connected T (0 to 19) or L (20 to 39).
                EXPECT_TRUE(CrossOfThrees(cells));
                EXPECT_EQ(IsT(cells), i < 20);
            }
            if (kind == "S") {
                // Five in a column, a T and two Ls over a column of three, four in a column, two squares;
                // the new cell is the lowest, or a bottom corner of a square.
                const bool ok = i == 0 ? StraightLine(cells, 5)
                                : i <= 3 ? CrossOfThrees(cells) && IsT(cells) == (i == 1)
                                : i == 4 ? StraightLine(cells, 4)
                                         : Square(cells);
                EXPECT_TRUE(ok);
                EXPECT_EQ(std::min_element(cells.begin(), cells.end())->first, 0);
            }
        }
        EXPECT_EQ(placements.size(), k.templates.size()) << "two templates of the kind are the same placement";
    }
}

TEST(ShapeTemplates, TheTemplatesThatStayOnTheBoardAtItsBottomRowAndLeftColumn) {
    const auto staying = [](const std::vector<ShapeTemplate>& templates, bool bottom) {
        std::string out;
        for (size_t i = 0; i < templates.size(); ++i)
            if (std::all_of(templates[i].begin(), templates[i].end(),
                            [&](const game::ShapeOffset& d) { return (bottom ? d.row : d.col) >= 0; }))
                out += (out.empty() ? "" : " ") + std::to_string(i);
        return out;
    };
    EXPECT_EQ(staying(ShapeTemplates::S(), true), "0 1 2 3 4 5 6");
    EXPECT_EQ(staying(ShapeTemplates::C(), true), "0 1 2 3 4 7");
    EXPECT_EQ(staying(ShapeTemplates::X(), true), "0 1");
    EXPECT_EQ(staying(ShapeTemplates::H(), true), "0 1");
    EXPECT_EQ(staying(ShapeTemplates::V(), true), "");
    EXPECT_EQ(staying(ShapeTemplates::C(), false), "2 5 6 7 8 9");
    EXPECT_EQ(staying(ShapeTemplates::X(), false), "1 3");
    EXPECT_EQ(staying(ShapeTemplates::H(), false), "");
    EXPECT_EQ(staying(ShapeTemplates::V(), false), "0 1");
}

TEST(ShapeTemplates, TheCandyGridNumbersTheCellsAroundTheNewCell) {
    const auto s = game::ObjGevelmoraneration::GetSList(3, 5);
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s.at(5), (std::vector<engine::Vec2>{{4, 5}, {4, 4}, {3, 4}}));
    const auto c = game::ObjGevelmoraneration::GetCList(0, 0);  // cells off the board stay in
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c.at(1), (std::vector<engine::Vec2>{{0, -1}, {0, -2}, {0, -3}, {0, -4}}));
    const auto t = game::ObjGevelmoraneration::GetTList(2, 2);
    ASSERT_EQ(t.size(), 40u);
    EXPECT_EQ(t.begin()->first, 0);
    EXPECT_EQ(t.rbegin()->first, 39);
    EXPECT_EQ(t.at(22), (std::vector<engine::Vec2>{{4, 2}, {3, 2}, {2, 3}, {2, 4}}));
}

} // namespace
