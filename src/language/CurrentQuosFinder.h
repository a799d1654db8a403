#pragma once
// The loader of the current-environment record (module prjLibrary): reads
// the chosen Environment, its objects, their properties and Methods out of
// the Library through the headless Library editor, and fixes the numbering
// that instruction records use (see CurrentEnvironment.h).
//
// Empty sections of a record load as empty lists.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "language/CurrentEnvironment.h"

namespace quovix {

class LibraryModel;

// The Library property table: every Library property's short name, Minimum
// and Maximum Value, element i from listing row i (element 0 unused). The
// environment service fills it when it loads; only the loader reads it.
extern std::vector<std::string> strProxyPropertyNamesGP;
extern std::vector<double> dblProxyPropertyMinimumGP;
extern std::vector<double> dblProxyPropertyMaximumGP;

// The record of the Environment in row `row` (from 1) of the Library's
// environment listing. Nothing, after a reported error, when the row does not
// exist, an object is not in the Library, or a value does not read; each
// refusal names the record file and line it read. `shortName`, the name the
// row was looked up by, names what was sought when no row has it.
// `library` is left in the OBJECTS kind.
std::optional<CurrentQuosRecord> CurrentQuosFinderPL(LibraryModel& library, int row,
                                                     std::string_view shortName = {});

}  // namespace quovix
