#pragma once
// The compiler from QUOVIX Basic to instruction records: tidy-up, line
// numbers, then the pattern, variable and functional passes, each showing
// its own numbered report in the advice window. It is total: any lines give
// a table (all zeros where a line cannot be read) and never stop the caller.

#include <cstdint>
#include <string>
#include <vector>

#include "language/CompilerText.h"

namespace quovix {

// `lines` holds the Method's lines at 1 to n (element 0 unused) and is
// changed in place: tidied, and stripped of line numbers unless `laboratory`.
// The Method's line count is recorded in CurrentQuosGP at its current number.
// errorFlag is set (never cleared) when any pass reports an error.
InstructionTable QuovixBasicToInstructionsPVBS(std::vector<std::string>& lines, const std::string& methodId,
                                               bool laboratory, bool& errorFlag, std::int32_t methodClass);

// Drops blank, comment and listing-frame lines, cuts trailing comments and
// runs of blanks; the kept lines stand at 1 to n afterwards.
void MethodTidyUpPVBS(std::vector<std::string>& lines);

// Checks and removes the "n:" line numbers (L1, L2); returns whether any
// line was wrong. Shows its report then.
bool RemoveLineNumbersReportPVBS(const std::string& methodId, std::vector<std::string>& lines);

}  // namespace quovix
