#pragma once
// The first-run Library (module prjLibrary): the records the program cannot
// run without (the four Virtual records, and whatever else ships with them)
// are kept in the Library's own file format in one folder, laid out as the
// data root is, and copied into a data root whose Library holds no record.

#include <filesystem>

namespace quovix {

// The object properties of the first-run example Environment, by Library
// identifier: X and Y co-ordinates, speed, radius, colour and the angle of
// travel, numbered 1 to 6 in the example Environment in this order.
inline constexpr const char* kFirstRunXAxisPropertyID = "200-000-001";
inline constexpr const char* kFirstRunYAxisPropertyID = "200-000-002";
inline constexpr const char* kFirstRunSpeedPropertyID = "200-000-003";
inline constexpr const char* kFirstRunRadiusPropertyID = "200-000-007";
inline constexpr const char* kFirstRunColourPropertyID = "200-000-008";
inline constexpr const char* kFirstRunAnglePropertyID = "200-000-009";

// The folder of the first-run files: $QUOVIX_FIRST_RUN_DIR when set, else
// the shipped share/quovix/first-run (ShippedData.h). Empty when none is
// found.
std::filesystem::path firstRunFolder();

// True when none of the four Library record folders holds a file.
bool libraryHoldsNoRecords();

// At a first start (the Library holds no record) copies every first-run file
// into the data root at the same place, byte for byte; a file that exists is
// never touched, so a second start changes nothing. The number of files
// copied; -1 after a reported failure: a name the path builder refused (the
// other files are still copied), or a file that could not be written (a full
// or read-only disk), said once as a serious problem, after which the files
// copied so far are taken back, so that a later start installs them all.
long installFirstRunLibrary();

}  // namespace quovix
