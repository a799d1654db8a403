#pragma once
// Filling and reading grids in the grid tests.

#include <string>
#include <vector>

#include "common/GridModel.h"

namespace quovix::test {

using Table = std::vector<std::vector<std::string>>;

// Fills a grid from rows of texts; the first row is the header.
inline void fill(GridModel& grid, const Table& rows) {
    grid.setRows(static_cast<int>(rows.size()));
    grid.setCols(static_cast<int>(rows.front().size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid.setTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
        }
    }
}

// The texts of one column from firstRow down.
inline std::vector<std::string> columnTexts(const GridModel& grid, int col, int firstRow) {
    std::vector<std::string> texts;
    for (int r = firstRow; r < grid.Rows(); ++r) texts.push_back(grid.TextMatrix(r, col));
    return texts;
}

}  // namespace quovix::test
