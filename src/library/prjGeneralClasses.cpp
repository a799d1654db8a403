/*
 * Checks Method class lists and identifiers, keeps the table of built-in problem names, and builds
 * and takes apart the lines of the combo boxes that offer problems, environments, scripts and
 * trial files. Each public routine catches its own exceptions, logs them under the module name and
 * answers false or an empty text; FileShortNameFromRecordPG is the one that lets its exception
 * reach the caller. Problem combos read strProblemNamesGP, so ProblemNamesPG must have filled it
 * first. Trial-file combos take the file list that TrialsFoundPG gathers from the data tree.
 */
#include "library/prjGeneralClasses.h"

#include <algorithm>
#include <stdexcept>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace {

namespace fs = std::filesystem;

constexpr const char* kGeneralModule = "prjGeneral";
constexpr const char* kGeneralCrLf = "\r\n";
// The only characters a class list or a single class may contain; the blank is allowed here and
// refused later when it sits inside a number.
constexpr std::string_view kClassCharacters = "0123456789, ";
// The list form accepts 34, but the single-class check against kMethodClassTexts does not.
constexpr double kPermittedClassNumbers[] = {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 34};
constexpr std::string_view kMethodClassTexts[] = {"1",  "2",  "3",  "11", "12", "13",
                                                  "14", "21", "22", "23", "24"};
// A line number never stands further in than this.
constexpr std::size_t kComboDigitsLimit = 99999;

void generalClassAdvice(const std::string& text, const char* reference) {
    hooks::advice({"Continue", "Print", "", text, 113, reference, false});
}

// "1 2" would be read as 12 once the blanks are gone: a number written with
// blanks inside it is refused.
bool generalClassTokenHoldsInnerBlank(std::string_view list) {
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (trimSpaces(list.substr(start, comma - start)).find(' ') != std::string::npos) return true;
        start = comma + 1;
    }
    return false;
}

bool generalIsPermittedClassNumber(double value) {
    return std::find(std::begin(kPermittedClassNumbers), std::end(kPermittedClassNumbers), value) !=
           std::end(kPermittedClassNumbers);
}

bool generalDigitsAt(std::string_view text, std::size_t from, std::size_t count) {
    // This length guard comes first so that a short text gives false and the range below never
    // reads past the end.
    if (from + count > text.size()) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                       text.begin() + static_cast<std::ptrdiff_t>(from + count),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// For example, row 5 at width 2 gives "05".
std::string generalPaddedNumber(std::size_t number, long width) {
    return StringPackOnLeftLSH(std::to_string(number), width, "0");
}

}  // namespace

std::array<std::array<std::string, kProblemRows>, kProblemColumns> strProblemNamesGP;

// The checks run in order (characters, blanks inside a number, conversion), and the first that
// fails skips the rest. Only a readable list reaches the class-number test.
bool ClassesPermittedPG(const std::string& strClasses) {
    try {
        // The number test starts at element 1, so this first element is never checked against the
        // permitted classes.
        std::vector<double> values{0.0};
        std::string message;
        const bool readable = StringContainsOnlyLSH(strClasses, kClassCharacters) &&
                              !generalClassTokenHoldsInnerBlank(strClasses) &&
                              CSVToDoubleArrayLSH(strClasses, values);
        if (!readable) {
            message = "The Classes string '" + strClasses + "' is an unacceptable entry. It must " +
                      "ONLY contain commas, spaces and integer values.";
        } else if (std::any_of(values.begin() + 1, values.end(),
                               [](double value) { return !generalIsPermittedClassNumber(value); })) {
            message = "The Classes string '" + strClasses + "' is an unacceptable entry. It must " +
                      "ONLY contain the Classes 1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24 and 34 " +
                      "separated by commas and spaces.";
        }
        if (message.empty()) return true;
        generalClassAdvice(message, "DIFDJNDJN");
        return false;
    } catch (...) {
        reportCurrentException("ClassesPermittedPG", kGeneralModule);
        return false;
    }
}

// The caller's string is trimmed in place, even when the class is then refused.
bool ClassPermittedPG(std::string& strClass) {
    try {
        strClass = trimSpaces(strClass);
        // The match is on the text, so "01" or "034" fail even though they hold permitted numbers.
        const bool permitted = StringContainsOnlyLSH(strClass, kClassCharacters) &&
                               std::find(std::begin(kMethodClassTexts), std::end(kMethodClassTexts),
                                         strClass) != std::end(kMethodClassTexts);
        if (permitted) return true;
        generalClassAdvice("The Class '" + strClass + "' is an unacceptable entry. It MUST be ONE of " +
                               "the following Integer Values: 1, 2, 3, 11, 12, 13, 14, 21, 22, 23 or 24",
                           "KFGVFBFH");
        return false;
    } catch (...) {
        reportCurrentException("ClassPermittedPG", kGeneralModule);
        return false;
    }
}

bool IDCheckPG(std::string_view strID, std::string_view strKind) {
    try {
        // kind + "[0-9][0-9]-[0-9][0-9][0-9]-[0-9][0-9][0-9]", the whole text
        const std::size_t k = strKind.size();
        // The size test comes first and makes every index below valid. With kind "3", the
        // identifier "300-000-005" has length 11 = 1 + 10: digits at 1–2, "-" at 3, digits at 4–6,
        // "-" at 7, digits at 8–10.
        return strID.size() == k + 10 && strID.substr(0, k) == strKind && generalDigitsAt(strID, k, 2) &&
               strID[k + 2] == '-' && generalDigitsAt(strID, k + 3, 3) && strID[k + 6] == '-' &&
               generalDigitsAt(strID, k + 7, 3);
    } catch (...) {
        reportCurrentException("IDCheckPG", kGeneralModule);
        return false;
    }
}

// Only columns 3 to 10 receive names, from row 1 on. The leading blank of each name gives the two
// blanks between number and name in the combo line.
void ProblemNamesPG() {
    try {
        auto& names = strProblemNamesGP;
        names[3][1] = " Find Object 4's X-coord Squared";
        names[3][2] = " Find Distance from Primary Object to Corner";
        names[3][3] = " Find Square Root of Object 4's Y-coord";
        names[3][4] = " Find Square Root of Object 4's X-coord";
        names[4][1] = " Find PO's Rank times SO's Rank (just a test)";
        names[4][2] = " Find SQUARE ROOT of PO's Rank times SO's Rank (just a test)";
        names[4][3] = " Find Distance from Primary Object to Secondary Object";
        names[4][4] = " Find SQUARE ROOT of PO's x-coord times SO's  x-coord (just a test)";
        names[4][5] = " Find Angle Subtended by PO and the SO in Degrees";
        names[5][1] = " Find OBJECT closest to the Left Hand Side";
        names[5][2] = " Find Distance to Left of OBJECT closest to the Left Hand Side";
        names[5][3] = " Find OBJECT closest to the Centre";
        names[5][4] = " Find sum of x co-ords of ALL CURRENT OBJECTS";
        names[6][1] = " Find OBJECT closest to Primary Object";
        names[6][2] = " Find OBJECT furthest from Primary Object";
        names[7][1] = " BALL Moves at 30 degrees for 12 steps";
        names[8][1] = " RABBIT moves at 30fps at 270^ Angle";
        names[9][1] = " SHEEP dies in TAR PIT";
        names[10][1] = " MAN moves at 15fps at 45^ to the HUT";
    } catch (...) {
        reportCurrentException("ProblemNamesPG", kGeneralModule);
    }
}

void resetProblemNames() {
    for (auto& column : strProblemNamesGP) column.fill(std::string());
}

// The list is cleared before the column is checked, so a bad column leaves the combo with no
// items.
void ComboBoxProblemFillerPG(ComboBoxContent& combo, long column) {
    try {
        combo.items.clear();
        // at() throws for a column above 20, and a negative column cast to size_t also lands out
        // of range and throws.
        const auto& names = strProblemNamesGP.at(static_cast<std::size_t>(column));
        for (std::size_t row = 1; row < names.size(); ++row) {
            // For example, column 5, row 3 gives "03  Find OBJECT closest to the Centre".
            if (!names[row].empty()) combo.items.push_back(generalPaddedNumber(row, 2) + " " + names[row]);
        }
    } catch (...) {
        reportCurrentException("ComboBoxProblemFillerPG", kGeneralModule);
    }
}

std::string ComboRemoveLhsDigitsPG(std::string& strLine) {
    try {
        const std::size_t blank = strLine.find(' ');
        // The line is left untouched when this throws, because the erase below never runs.
        if (blank == std::string::npos || blank >= kComboDigitsLimit) {
            throw std::invalid_argument("the line '" + strLine + "' has no blank after its number");
        }
        // For "07 Ball", this erases "07 " and leaves "Ball".
        strLine.erase(0, blank + 1);
        return trimSpaces(strLine);
    } catch (...) {
        reportCurrentException("ComboRemoveLhsDigitsPG", kGeneralModule);
        return {};
    }
}

std::string FileShortNameFromRecordPG(const std::string& strName) {
    // 7 characters for "Script ", 19 for the stamp and 1 for the blank make 27.
    constexpr std::size_t kLeading = 27;  // "Script ", the start stamp and a blank
    constexpr std::size_t kTrailing = 5;  // ".qsct"
    if (strName.size() < kLeading + kTrailing) {
        throw std::invalid_argument("the script name '" + strName + "' is too short");
    }
    // For a 40-character name, this keeps the 8 characters from index 27.
    return strName.substr(kLeading, strName.size() - kLeading - kTrailing);
}

std::string ComboLineShortNamePG(std::string_view comboText) {
    try {
        if (comboText.empty()) throw std::out_of_range("empty combo text");
        // Without a blank, the whole text is trimmed and returned.
        const std::size_t blank = comboText.rfind(' ');
        return trimSpaces(blank == std::string_view::npos ? comboText : comboText.substr(blank + 1));
    } catch (...) {
        reportCurrentException("ComboLineShortNamePG", kGeneralModule);
        return {};
    }
}

bool TrialsFoundPG(const std::string& strType, const std::string& strEnvironment,
                   std::vector<std::string>& files) {
    try {
        const fs::path folder = dataPath({"Factory", "Trials", strEnvironment});
        // An empty path stops the search here without a second message.
        if (folder.empty()) return false;  // the path builder has said why
        std::vector<std::string> subFolders;
        FolderFinderLF(folder, subFolders);
        // Element 0 of the list is not a folder name, so a list of one element or fewer means
        // there are no sub-folders.
        if (subFolders.size() <= 1) {
            hooks::advice({"Continue", "Error Log", "Print",
                           std::string("Error in Routine TrialsFoundPG in Module prjGeneral. The folder ") +
                               kGeneralCrLf + kGeneralCrLf + folderDisplayText(folder) + kGeneralCrLf +
                               kGeneralCrLf +
                               "does not contain any files. This error has NOT been recorded." + kGeneralCrLf,
                           112, "LICLWICNU", false});
            return false;
        }
        // The search starts at element 1, matching the layout checked above.
        const bool found = std::find(subFolders.begin() + 1, subFolders.end(), strType) != subFolders.end();
        if (!found)
            raiseError(800, "The Path '" + folderDisplayText(folder) + strType + "' cannot be found", "112");
        // The path is built again with the type added, and it too is given up when empty.
        const fs::path typeFolder = dataPath({"Factory", "Trials", strEnvironment, strType});
        if (typeFolder.empty()) return false;
        FilesInFolderLF(typeFolder, files);
        return true;
    } catch (...) {
        reportCurrentException("TrialsFoundPG", kGeneralModule);
        return false;
    }
}

void ComboBoxFilesFromEnvironmentPG(ComboBoxContent& combo, const std::string& strEnvironment,
                                    const std::string& strType, const std::string& strPrompt) {
    try {
        std::vector<std::string> files;
        // The combo is filled only after the files are found, so on failure it keeps its earlier
        // content.
        if (!TrialsFoundPG(strType, strEnvironment, files)) {
            raiseError(800,
                       "Cannot find the correct files in the " + strType + " Folder to fill the Combo Box",
                       "113");
        }
        FileNamesToComboBoxLF(files, combo, strPrompt, false);
    } catch (...) {
        reportCurrentException("ComboBoxFilesFromEnvironmentPG", kGeneralModule);
    }
}

}  // namespace quovix
