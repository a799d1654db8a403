#pragma once
// Filling the Library editor's grids and its Method box from the record files
// (module prjLibrary). Rows are added only: the caller sets the columns and
// titles, and the row count set for the first added row drops the old data
// rows, so a fill that adds no row leaves the grid as it was.
//
// Modes (also the section read):
//   1  one row per record file of the kind's folder: the row number, then
//      every line of its section 1 (id ends holding the last file's identifier)
//   2  Objects and Environments: one row per property of section 2;
//      Methods: the code lines of section 2, into the Method box
//   3  Objects and Environments: one row per Method of section 3
//   4  Environments: one row per Object of section 4
// A grid's drawing is off while rows are added and on again afterwards.

#include <string>
#include <string_view>

#include "common/GridModel.h"

namespace quovix {

// Fills a grid. `gridName` is the grid's control name: the Factory's class-34
// Methods are left out of the grid named "Grid2".
void ControlFilledFromFilePL(GridModel& grid, std::string_view gridName, std::string_view area,
                             std::string_view kind, long section, std::string& id);

// Fills the Method box: its text becomes the Method's code lines, each
// trimmed and ended by a line break. Only kind "METHODS", mode 2 fills a box.
void ControlFilledFromFilePL(std::string& methodBoxText, std::string_view area, std::string_view kind,
                             long section, std::string& id);

}  // namespace quovix
