#pragma once
// Helpers of the general module prjGeneral shared by several windows: the
// vetting of Method class numbers typed into the Library editor, the lines of
// the combo boxes that offer environments, trial files, scripts and built-in
// problems, the identifier test of the trial-set reader, and the table of
// built-in problem names. A combo box is handled through its content
// (ComboBoxContent, libFilehandling.h): the window fills itself from it.
//
// Every procedure traps its own errors (module "prjGeneral") and answers
// false or empty afterwards, except FileShortNameFromRecordPG.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/libFilehandling.h"

namespace quovix {

// --- Method classes

// True when the Environment's list of permitted classes holds only commas,
// blanks and the classes 1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24 and 34
// (numbers: "01" passes as 1). A number written with blanks inside it ("1 2")
// is refused, not read as 12. Otherwise an advice and false.
bool ClassesPermittedPG(const std::string& strClasses);

// Trims the caller's text, then true when it is exactly one of "1", "2", "3",
// "11", "12", "13", "14", "21", "22", "23" or "24" (texts: "01" fails).
// Otherwise an advice and false.
bool ClassPermittedPG(std::string& strClass);

// --- identifiers

// True when the identifier is the kind digit followed by two digits, "-",
// three digits, "-", three digits, and nothing else.
bool IDCheckPG(std::string_view strID, std::string_view strKind);

// --- built-in problems

inline constexpr int kProblemColumns = 21;  // class columns 0 to 20
inline constexpr int kProblemRows = 100;    // problem rows 0 to 99

// [column][row]; row 0 and the cells not in use stay empty.
extern std::array<std::array<std::string, kProblemRows>, kProblemColumns> strProblemNamesGP;

// Stores the names of the built-in problems (each begins with a blank); the
// other cells keep what they hold. Start-up calls it once.
void ProblemNamesPG();
// Every cell empty again (tests).
void resetProblemNames();

// Keeps the combo's text and replaces its list by the names of the class
// column: for rows 1 to 99 that have one, the row number in two digits, a
// blank and the name. A column outside 0 to 20 is logged.
void ComboBoxProblemFillerPG(ComboBoxContent& combo, long column);

// --- combo-box lines

// What follows the line's first blank, trimmed; the caller's line becomes
// what follows that blank, untrimmed. A line without a blank in its first
// 99,999 characters is logged, stays as it was and gives the empty text.
std::string ComboRemoveLhsDigitsPG(std::string& strLine);

// A script's title from its file name ("Script " + the 19-character start
// stamp + " " + title + ".qsct"): the name less its first 27 and last 5
// characters. A name shorter than 32 characters throws std::invalid_argument
// for the caller's handler.
std::string FileShortNameFromRecordPG(const std::string& strName);

// The last blank-separated word of the combo's text, trimmed: the
// environment's short name. A text that ends in a blank gives the empty text;
// the empty text is logged.
std::string ComboLineShortNamePG(std::string_view comboText);

// --- trial files

// When the environment's trial folder has a sub-folder named exactly as the
// trial type: true, with that sub-folder's files at 1 to n of files. A folder
// without sub-folders shows an advice; a missing sub-folder is logged; false
// then.
bool TrialsFoundPG(const std::string& strType, const std::string& strEnvironment,
                   std::vector<std::string>& files);

// Fills the combo with the environment's trial files of that type: the prompt
// as its text, then per file its number padded with "0" to as many digits as
// the count of files has, four blanks and the file name. When the files cannot
// be found that is logged and the combo stays as it was.
void ComboBoxFilesFromEnvironmentPG(ComboBoxContent& combo, const std::string& strEnvironment,
                                    const std::string& strType, const std::string& strPrompt);

}  // namespace quovix
