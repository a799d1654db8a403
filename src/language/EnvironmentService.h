#pragma once
// The services around the current Environment that the hidden window
// frmProxy offers the choosing windows (Factory, Airlock, Workshop): the
// Library property table, the list of Environments that offer a class,
// building CurrentQuosGP with its summary and limits, and compiling the
// current Methods into lngMethodInstructionsGP. No window is needed: the
// Library is read through a headless Library editor that the service keeps.
//
// An Environment that fails to load or exceeds a limit is refused as a
// whole: CurrentQuosGP is left empty (no Environment chosen), nothing is
// compiled, and the caller must not go on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "language/CompilerText.h"
#include "language/CurrentEnvironment.h"

namespace quovix {

class LibraryModel;

// The headless Library editor the loader reads through (made on first use).
LibraryModel& proxyLibrary();

// Reads the Library property table (names, Minimum and Maximum Values). A
// value that is not a number is reported and ends the reading; properties
// already read keep their limits, the others 0.
void ProxyFormLoad();

// The combo box lines of the Library Environments that offer the class: the
// sequence number filled with "0" to the digits of the Library's Environment
// count, four blanks, the identifier, four blanks, the short name. A class
// matches a whole number of the Environment's classes line (class 1 does
// not match 11 or 21).
std::vector<std::string> FillEnvironmentComboBox(std::int32_t methodClass);

// Whether a classes line such as "1, 2, 22" offers the class.
bool environmentOffersClass(const std::string& classesLine, std::int32_t methodClass);

// Builds CurrentQuosGP for the Environment of that short name (exactly as
// listed), shows the summary advice and extends the method lists to 128
// entries. False, with CurrentQuosGP empty, when the Environment is not
// listed, does not load, or exceeds a limit.
bool CurrentQuosCreation(const std::string& strShortName);

// The summary the advice shows, for the record and the current class.
std::string EnvironmentSummaryText(const CurrentQuosRecord& record, std::int32_t methodClass);
// Whether the record is within all four limits (objects, properties,
// environment properties, Methods including the Method being built).
bool EnvironmentWithinLimits(const CurrentQuosRecord& record);

// Compiles every Method of the current method table into
// lngMethodInstructionsGP. Each compiled Method's line count becomes the
// number of lines stored; a Method longer than 32 lines is reported, gets
// the count 0 (not callable) and the others are still compiled. False when
// any Method could not be stored or compiled with errors.
bool FillCurrentMethodArray();

// The compiler as FillCurrentMethodArray uses it: tidies `lines` (element 0
// unused) in place, reports what it finds, sets errorFlag on any finding and
// returns the records of lines 1 to 32.
using MethodCompiler = std::function<InstructionTable(std::vector<std::string>& lines, const std::string& id,
                                                      bool& errorFlag, std::int32_t methodClass)>;
bool FillCurrentMethodArrayWith(const MethodCompiler& compile);

// For tests: forget the property table, the listing and the Library editor.
void resetEnvironmentService();

}  // namespace quovix
