#pragma once
// The name rules of the Library: which short names a record may bear, which
// records may never be deleted or amended, and what no field of a record may
// hold. Each check appends its findings to the caller's message; a message
// left empty means the action may go ahead. The rules are numbered U1 to U5 in
// the messages.
//
// Names are compared with the word lists, and with the names of other records,
// ignoring letter case: "Ball" and "ball" are one name to every lookup.
//
// The checks work on the kind in strLibraryModeGP, and the amendment check
// keeps its refusal in strAdviceSuffixGP (both in prjLibrary.h).

#include <string>
#include <string_view>
#include <vector>

namespace quovix {

class GridModel;

// The word lists, each with an empty element 0, built once at start-up:
// the names no record may bear, the Methods the program cannot do without,
// and what an Object, Property or Environment may not be called (both).
extern std::vector<std::string> strProhibitedWordsGP;
extern std::vector<std::string> strMethodsRequiredGP;
extern std::vector<std::string> strRestrictedWordsGP;

// Start-up builds the lists in this order (the third joins the first two).
void MakeProhibitedWordsListPGV();
void MakeMethodsRequiredListPGV();
void MakeRestrictedWordsListPGV();

// Appends a refusal when the record of the current kind with this short name
// may not be deleted: a required Method, the Virtual Object or the Virtual
// Property.
void QuovDeletionAllowedPGV(const std::string& shortName, std::string& message);

// Appends every rule of U1 to U5 that the name breaks, then drops the
// message's last line break.
void NamePermittedPGV(const std::string& name, std::string& message);

// The short name of `length` characters (blank-filled on the right, as NameAbbreviatorLSH gives it) that
// the Library window derives from a complete name as it is typed. The complete name keeps every character
// the user typed; of those the short name holds only the ones the rules allow, each other character
// parting two words ("naïve – 日本語" gives "NaVe"). Nothing but blanks when the name holds none of them.
std::string LibraryShortNameFromName(const std::string& name, long length);

// A short name of `length` characters that a Method may bear whatever the text it is made from holds (a
// run's title, say): derived as LibraryShortNameFromName derives one but in ASCII alone (the pound sign
// parts two words too), with no run of ten hyphens left (recordLineText's rule, as for the complete name),
// and a name the rules refuse gives way to "FoundMethod".
std::string MethodShortNameFromText(const std::string& text, long length);

// The name pair a found Method is saved under. The complete name is the text as one record line can
// hold it (control characters as blanks, no ten hyphens in a row), or "FoundMethod" when nothing is left
// of it; the short name is MethodShortNameFromText cut to the complete name's length as the file reads it
// back, padded to 15 characters. So the pair always passes the format check made at the next start,
// whatever the run's title held.
struct FoundMethodNames {
    std::string complete;
    std::string shortName;
};
FoundMethodNames foundMethodNames(const std::string& name);

// The text as one line of a record file can hold it: tabs, line breaks and other control characters
// become blanks, and no run of ten hyphens is left.
std::string recordLineText(std::string text);

// Appends every reason why the record named oldName may not be amended to
// bear proposedName: a required Method, a name that breaks the rules, or a
// name another row of the grid's column already bears (letter case ignored;
// a record may change the case of its own name). A refusal is also kept in
// strAdviceSuffixGP.
void NamingActionPermittedPGV(GridModel& grid, int column, const std::string& proposedName,
                              std::string& message, const std::string& oldName);

// --- what a record's file can hold

// True when the value can stand on one line of a record file: no tab or other
// control character, no carriage return or line feed, no ten hyphens in a row
// (the separator). Any other character a user types fits.
bool valueFitsRecordLine(std::string_view value);

// Appends a refusal when the value does not fit a record line, naming the
// field and each character it may not hold (an invisible one by its code,
// refusedRecordCharacterName).
void FieldValuePermittedPGV(const std::string& fieldTitle, const std::string& value, std::string& message);

// --- identifiers

// Appends a refusal when the identifier cannot be one of the kind: not three
// groups of three digits joined by hyphens, or a first digit that belongs to
// another kind (an identifier stepped past its kind's range, say).
void IdentifierPermittedPGV(const std::string& kind, const std::string& identifier, std::string& message);

// Empties the three word lists (for tests).
void resetGridVetting();

}  // namespace quovix
