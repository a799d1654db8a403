#pragma once
// The table of the program's fixed limits, ProgramConstants, as the constants
// window shows it and the run's Success Summary lists it (rows whose value is
// not -1). The window rebuilds it when it loads or is activated; the texts of
// its boxes are made here.

#include <array>
#include <string>
#include <vector>

namespace quovix {

struct ProgramConstantRow {
    std::string Title;  // the row's description, as the window shows it
    std::string Name;   // the constant's name, "N/A" for a row not in use
    double Value = -1;  // -1: no limit, not in use or not yet set
};

inline constexpr int kProgramConstantRows = 42;

// Rows 0 to 41 as last built; empty until the constants window first loads.
extern std::vector<ProgramConstantRow> ProgramConstants;

// The design texts of the window's title boxes, row by row.
const std::array<const char*, kProgramConstantRows>& programConstantTitles();

// Every row with its design title, name and value; the pseudo-constants are
// read at this moment.
std::vector<ProgramConstantRow> programConstantRows();

// The name box of row i: i right-aligned in two places, three blanks, the name.
std::string programConstantNameText(int row, const std::string& name);

// The value box of row i: "=   " followed by the value, or by "N/A" for -1;
// row 0 always reads "No current limit" and rows 8 and 9 "Not yet set" while
// below 0.
std::string programConstantValueText(int row, double value);

}  // namespace quovix
