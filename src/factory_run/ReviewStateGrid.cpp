/*
 * Fills the review state window's grid with the current Environment's object and property names
 * and with the trial values at one trial and step. reviewStateGridBuild sets the column count and
 * widths, then the rows, writes the header row and then every cell. Redrawing is off for the whole
 * rebuild and is turned back on afterwards, even when a failure is caught and reported.
 */
#include "factory_run/ReviewStateGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/ErrorReport.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace {

constexpr const char* kReviewStateModule = "frmQuovixState";

// Lists keep element 0 unused, so a list of size 5 holds 4 names; an empty list gives 0.
int reviewStateUpperBound(std::size_t size) {
    return size == 0 ? 0 : static_cast<int>(size) - 1;
}

int reviewStateTwips(double value) {
    return static_cast<int>(std::lround(value));
}

// Worked example: width 1000 and 4 objects give share 1.37 × 84 / 4 = 28.77, so column 0 gets
// lround(54.8) = 55, column 1 gets 110, and each object column gets about 288.
void reviewStateWidths(GridModel& grid, int objects, int properties) {
    // Room for a vertical scroll bar when the rows will not all fit.
    const double width = grid.Rows() - 1 < properties ? grid.Width() - 300.0 : grid.Width();
    const double w = std::round(width);
    grid.setColWidth(0, reviewStateTwips(0.04 * (1.37 * w)));
    grid.setColWidth(1, reviewStateTwips(0.08 * (1.37 * w)));
    // Returning here keeps the share from dividing by a zero object count.
    if (objects == 0) return;
    const double share = 1.37 * 84.0 / objects;
    for (int c = 2; c < objects + 2; ++c) grid.setColWidth(c, reviewStateTwips(w * share / 100.0));
}

}  // namespace

std::string reviewStateTitle(std::int32_t step) {
    return "Values shown are for Step " + std::to_string(step);
}

void reviewStateGridBuild(GridModel& grid, const CurrentQuosRecord& env, const TrialValueArray& values,
                          std::int32_t trial, std::int32_t step) {
    // Both counts are capped, so the grid never has more than kMaxObjects object columns or
    // kMaxProperties property rows.
    const int objects = std::min(reviewStateUpperBound(env.strObjectNames.size()), kMaxObjects);
    const int properties = std::min(reviewStateUpperBound(env.strPropertyNames.size()), kMaxProperties);
    grid.setRedraw(false);
    try {
        grid.setCols(objects + 2);
        reviewStateWidths(grid, objects, properties);
        grid.setRows(properties + 1);
        grid.setTextMatrix(0, 0, "Row");
        grid.setTextMatrix(0, 1, "Property");
        for (int c = 2; c < objects + 2; ++c) {
            grid.setColAlignment(c, GridModel::flexAlignLeftCenter);
            grid.setTextMatrix(0, c, " " + std::to_string(c - 1) + " " + env.strObjectNames[c - 1]);
        }
        // The trial and step are checked once against the trial data's bounds; when they fall
        // outside, every value cell is written empty instead of reading out of range.
        const bool inside = TrialValueArray::contains({0, 0, trial, step});
        for (int r = 1; r <= properties; ++r) {
            grid.setTextMatrix(r, 0, std::to_string(r));
            grid.setTextMatrix(r, 1, env.strPropertyNames[static_cast<std::size_t>(r)]);
            for (int c = 2; c < objects + 2; ++c) {
                grid.setTextMatrix(r, c,
                                   inside ? generalNumberText(values(c - 1, r, trial, step)) : std::string());
            }
        }
        // This is raised only after the labels are written, so the grid still shows names. The
        // catch below reports it, and redrawing is still turned back on.
        if (!inside) {
            raiseError(
                800,
                "No trial " + std::to_string(trial) + " step " + std::to_string(step) + " in the trial data",
                "112");
        }
    } catch (...) {
        reportCurrentException("GridBuilder", kReviewStateModule, true);
    }
    grid.setRedraw(true);
}

}  // namespace quovix
