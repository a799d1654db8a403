/*
 * Vets the layout of every record file in one Library kind's folder. formatVettingFile checks a
 * file's name, reads it with line ends turned into CRLF, counts its separators and checks every
 * line's characters. It then checks the header and, depending on the kind, the Property, Method
 * and Object sections. Each check appends a numbered W finding to one string per file through
 * FormatVettingFile::add. libraryFormatFindings joins these strings for a folder, and
 * VetQuovsFormatPL shows them as one advice. In the Factory area, each malformed file is instead
 * moved into a Refused sub-folder, and all refusals are told in one advice.
 */
#include "library/LibraryFormatVetting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/TextCodec.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"
#include "library/prjLibrary.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFormatVettingModule = "prjLibrary";
const std::string kFormatVettingCrLf = "\r\n";
// Serves both as the largest number of Objects in an Environment's fourth section and as the
// largest secondary object.
constexpr std::size_t kFormatVettingObjectsMax = 7;

// One file under vetting and the findings gathered for its folder.
struct FormatVettingFile {
    // `kind` and `findings` are references, so a FormatVettingFile must not outlive the kind
    // information or the string it appends to.
    const LibraryKindInfo& kind;
    std::string folderText;  // the folder as messages show it
    std::string name;
    std::string path;
    std::string id;  // taken from the name
    std::string& findings;

    // Each finding is followed by a blank line, then the file's path, then another blank line, so
    // findings from several files read as separate blocks.
    void add(const std::string& message) const {
        findings += message + kFormatVettingCrLf + kFormatVettingCrLf + path + kFormatVettingCrLf +
                    kFormatVettingCrLf;
    }
    std::string kindWord() const { return std::string(kind.kindWord); }
};

bool formatVettingClassAllowed(const std::string& methodClass) {
    static const std::array<std::string_view, 12> kClasses{"1",  "2",  "3",  "11", "12", "13",
                                                           "14", "21", "22", "23", "24", "34"};
    // After the numeric test the match is on exact text, so "022" is refused even though it is
    // numeric; callers trim spaces before calling.
    return NumericVetLUVB(methodClass) &&
           std::find(kClasses.begin(), kClasses.end(), methodClass) != kClasses.end();
}

bool formatVettingIdOfKind(const std::string& text, char digit) {
    // The identifier's first character must be the kind's digit; for example, a Property ID must
    // begin with '2', as in "200-000-001".
    return VetHyphenFormatGoodPL(text) && text.front() == digit;
}

// The lines between the empty pieces around a section's lines.
std::vector<std::string> formatVettingInnerLines(const std::string& sectionPiece) {
    std::vector<std::string> pieces = recordTextPieces(sectionPiece, kFormatVettingCrLf);
    if (pieces.size() < 2) return {};
    // A section piece starts with the line break after its separator and ends with the one before
    // the next separator. So "\r\nA\r\nB\r\n" splits into "", "A", "B", "", and only A and B are
    // kept. With fewer than two pieces there are no lines.
    return {pieces.begin() + 1, pieces.end() - 1};
}

void formatVettingName(const FormatVettingFile& f) {
    const std::string typeWord(f.kind.typeWord);
    const std::string extension(f.kind.extension);
    // The name must begin with the kind's type word, end with its extension and be exactly 17
    // characters longer than the type word.
    const bool nameGood = f.name.starts_with(typeWord) && f.name.ends_with(extension) &&
                          characterCount(f.name) == characterCount(typeWord) + 17;
    if (!nameGood) {
        f.add(" * Error W1: All files in '" + f.folderText + "' MUST be in " + "in the precise format '" +
              typeWord + " NPQ-RST-UVW" + extension + "' where " +
              "PQ-RST-UVW are integers between 0 and 9 and so the File '" + f.name +
              "' is unacceptable. The relevant file will be found here:");
    }
    // Checked whether or not W1 failed, so a single file can carry both findings.
    if (!formatVettingIdOfKind(f.id, f.kind.digit)) {
        f.add(" * Error W2: All files in '" + f.folderText + "' MUST have an ID " +
              "in the precise format '" + std::string(1, f.kind.digit) + "PQ-RST-UVW' where PQRSTUVW are " +
              "integers between 0 and 9 and so the File ID '" + f.id +
              "' is unacceptable. The relevant file will be found here:");
    }
}

void formatVettingSeparators(const FormatVettingFile& f, const std::string& text) {
    // Counts separators anywhere in the text, including any that sit inside a line; the lines are
    // checked separately below.
    const long found = StringCountLSH(text, kRecordSeparator);
    if (found != f.kind.separators) {
        f.add(" * Error W3: The separator '" + std::string(kRecordSeparator) + "' MUST appear precisely " +
              std::to_string(f.kind.separators) + " times in a file such as '" + f.name + "' and NOT " +
              std::to_string(found) + " times as in this case. " + "The relevant file will be found here:");
    }
}

// Every line of the file, counted from 1 as an editor counts them: a separator stands alone on its line,
// and every other line holds only text a record holds (the readers would take a control character or a
// separator inside a line as part of the record).
void formatVettingLines(const FormatVettingFile& f, const std::string& text) {
    const std::vector<std::string> lines = recordTextPieces(text, kFormatVettingCrLf);
    // `i + 1` gives the line number as an editor shows it, counting from 1 across the whole file,
    // separators included.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == kRecordSeparator || (isStorableRecordLine(line) && holdsOnlyRecordCharacters(line)))
            continue;
        const std::vector<std::string> refused = refusedRecordCharacters(line);
        // The parenthesis naming the refused characters appears only when refusedRecordCharacters
        // finds any; otherwise the message just shows the line.
        const std::string named = refused.empty()
                                      ? std::string()
                                      : " (this line holds " + recordCharacterList(refused, "and") +
                                            ", shown here between '<' and '>')";
        f.add(" * Error W16: Line " + std::to_string(i + 1) + " of the file '" + f.name +
              "' MUST hold no TAB or other control character" + named + "; the Separator (ie '" +
              std::string(kRecordSeparator) + "') MUST stand alone on its line. So '" +
              recordLineShown(line) + "' is unacceptable. The relevant file will be found here:");
    }
}

void formatVettingHeader(const FormatVettingFile& f, const std::string& sectionPiece) {
    const std::vector<std::string> pieces = recordTextPieces(sectionPiece, kFormatVettingCrLf);
    // The empty pieces before the first header line and after the last are not counted. For
    // example, "\r\nID\r\nName\r\nShort\r\n" gives five pieces and so three header lines.
    const long found = static_cast<long>(pieces.size()) - 2;
    if (found != f.kind.headerLines) {
        f.add(" * Error W4: There MUST be " + std::to_string(f.kind.headerLines) + " lines of " +
              "information between the FIRST and SECOND Separator (ie '" + std::string(kRecordSeparator) +
              "') " + "in a file such as '" + f.name + "' and NOT " + std::to_string(found) +
              " lines as in this case. The relevant file will be found here:");
    }
    // A header too short for a check has already failed W4; the check is skipped.
    const auto line = [&pieces](std::size_t n) -> const std::string* {
        return n < pieces.size() ? &pieces[n] : nullptr;
    };
    // pieces[1] is the first header line, because pieces[0] is the empty piece after the
    // separator. The comparison is on the untrimmed line.
    if (const std::string* first = line(1); first && *first != f.id) {
        f.add(
            " * Error W5: The first line of the File content must be an ID identical "
            "to the File ID which is '" +
            f.id + "' rather than '" + recordLineShown(*first) +
            "'. The relevant file will will be found here:");
    }
    if (line(3)) {
        const std::string fullName = trimSpaces(*line(2));
        const std::string shortName = trimSpaces(*line(3));
        if (characterCount(shortName) > characterCount(fullName)) {
            f.add(" * Error W6: The Short Name of the file, namely '" + recordLineShown(shortName) +
                  "' must NOT be longer than the Complete Name which is '" + recordLineShown(fullName) +
                  "'. The relevant file will be found here:");
        }
        if (characterCount(shortName) > static_cast<std::size_t>(f.kind.shortNameLimit)) {
            f.add(" * Error W7: The Short Name of the file, namely '" + recordLineShown(shortName) +
                  "' must NOT be longer than " + std::to_string(f.kind.shortNameLimit) +
                  " digits. The relevant file will " + "be will be found here:");
        }
    }
    if (f.kind.kindWord == "METHODS" && line(5) && !formatVettingClassAllowed(trimSpaces(*line(5)))) {
        f.add(" * Error W8: The Class of this Method, currently '" + recordLineShown(*line(5)) +
              "', which appears on the FIFTH line of the FIRST Section, MUST be one " +
              "of the following numeric values: 1, 2, 3, 11, 12, 13, 14, 21, 22, 23, " +
              "24 or 34. The relevant file will be will be found here:");
    }
}

void formatVettingProperties(const FormatVettingFile& f, const std::string& sectionPiece) {
    const std::vector<std::string> lines = formatVettingInnerLines(sectionPiece);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        const std::string number = std::to_string(i + 1);
        // A line without exactly one comma gets only W9; `continue` skips W10 and W11 for that
        // line. Line numbers here count from 1 within the section.
        if (StringCountLSH(text, ",") != 1) {
            f.add(" * Error W9: Line " + number + " of the SECOND Section of an " + f.kindWord() +
                  " file MUST contain PRECISELY one comma ie ',' so '" + recordLineShown(text) +
                  "' is unacceptable. The relevant file will be found " + "here:");
            continue;
        }
        if (!formatVettingIdOfKind(trimSpaces(SplitLeftLSH(text, ",")), '2')) {
            f.add(" * Error W10: Line " + number + " of the SECOND Section of " + "an " + f.kindWord() +
                  " file MUST lead with a Property ID " +
                  "in the precise format '2PQ-RST-UVW' where PQRSTUVW are integers " +
                  "between 0 and 9 and so '" + recordLineShown(text) + "' is unacceptable. " +
                  "The relevant file will be found here:");
        }
        const std::string value = trimSpaces(SplitRightLSH(text, ","));
        // Checked whether or not W10 failed, so one line can carry both findings.
        if (!isLibraryNumber(value)) {
            f.add(" * Error W11: Line " + number + " of the SECOND Section of " + "an " + f.kindWord() +
                  " file MUST conclude with a numeric Property " + "value such as '12765.89' so '" +
                  recordLineShown(value) + "' is " + "unacceptable. The relevant file will be found here:");
        }
    }
}

// A secondary object: a number that rounds (halves to even) to 0 to 7.
bool formatVettingSecondaryObjectGood(const std::string& value) {
    if (!isLibraryNumber(value)) return false;
    // Rounding is halves to even: "6.5" becomes 6 and is accepted, "7.5" becomes 8 and is refused,
    // and "-0.4" becomes -0.0, which passes `>= 0.0`.
    const double rounded = std::nearbyint(*numberFromText(value));
    return rounded >= 0.0 && rounded <= static_cast<double>(kFormatVettingObjectsMax);
}

void formatVettingMethods(const FormatVettingFile& f, const std::string& sectionPiece) {
    const std::vector<std::string> lines = formatVettingInnerLines(sectionPiece);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        const std::string number = std::to_string(i + 1);
        if (StringCountLSH(text, ",") != 1) {
            f.add(" * Error W12: Line " + number + " of the THIRD Section of an " + f.kindWord() +
                  " file MUST contain PRECISELY one comma ie ',' so '" + recordLineShown(text) +
                  "' is unacceptable. The relevant file will be found " + "here:");
            continue;
        }
        // The left part must be a Method ID, which begins with '6'.
        if (!formatVettingIdOfKind(trimSpaces(SplitLeftLSH(text, ",")), '6')) {
            f.add(" * Error W13: Line " + number + " of the THIRD Section of " + "an " + f.kindWord() +
                  " file MUST lead with a Method ID " +
                  "in the precise format '6PQ-RST-UVW' where PQRSTUVW are integers " +
                  "between 0 and 9 and so '" + recordLineShown(text) + "' is unacceptable. " +
                  "The relevant file will be found here:");
        }
        const std::string value = trimSpaces(SplitRightLSH(text, ","));
        if (!formatVettingSecondaryObjectGood(value)) {
            f.add(" * Error W14: Line " + number + " of the THIRD Section of " + "an " + f.kindWord() +
                  " file MUST conclude with an INTEGER Value " + "between 0 and " + "7" + " so '" +
                  recordLineShown(value) + "' is " + "unacceptable. The relevant file will be found here:");
        }
    }
}

void formatVettingObjects(const FormatVettingFile& f, const std::string& sectionPiece) {
    const std::vector<std::string> lines = formatVettingInnerLines(sectionPiece);
    // An Environment with too many Objects is reported once, and every line is still checked
    // below.
    if (lines.size() > kFormatVettingObjectsMax) {
        f.add(" * Error W14: There MUST be a Maximum of " + std::string("7") +
              " Objects in the FOURTH Section of an Environment but the " + "Environment '" + f.id +
              "' contains " + std::to_string(lines.size()) +
              " Objects and this is unacceptable. The relevant file will be found " + "here:");
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The whole trimmed line must be an Object ID, which begins with '3'.
        const std::string objectId = trimSpaces(lines[i]);
        if (!formatVettingIdOfKind(objectId, '3')) {
            f.add(" * Error W15: The Object located in Line " + std::to_string(i + 1) +
                  " of the FOURTH Section of an Environment such as '" + f.id +
                  "' must have a File ID in the precise format '" +
                  "3PQ-RST-UVW' where PQRSTUVW are integers between 0 and 9 and so " + "the File ID '" +
                  recordLineShown(objectId) + "' is unacceptable. The relevant " +
                  "file will be found here:");
        }
    }
}

void formatVettingFile(const FormatVettingFile& f, const fs::path& file) {
    // The name is checked before the file is read, so its findings stay even when reading throws.
    formatVettingName(f);
    const std::string text = normaliseLineEndsToCrLf(readTextFile(file));
    formatVettingSeparators(f, text);
    formatVettingLines(f, text);
    // Sections the file lacks are not checked: W3 has reported the file.
    const std::vector<std::string> sections = recordTextPieces(text, kRecordSeparator);
    if (sections.size() > 1) formatVettingHeader(f, sections[1]);
    const bool listsSections = f.kind.kindWord == "OBJECTS" || f.kind.kindWord == "ENVIRONMENTS";
    if (listsSections && sections.size() > 2) formatVettingProperties(f, sections[2]);
    if (listsSections && sections.size() > 3) formatVettingMethods(f, sections[3]);
    if (f.kind.kindWord == "ENVIRONMENTS" && sections.size() > 4) formatVettingObjects(f, sections[4]);
}

// The findings of one file of the folder; a file that cannot be read is logged (when `logUnreadable`) or
// said as a finding of its own, and the others are still vetted.
std::string formatFindingsOfFile(const LibraryKindInfo& kind, const fs::path& folder, const std::string& name,
                                 bool logUnreadable) {
    std::string findings;
    const fs::path file = folder / name;
    const FormatVettingFile f{kind,          folderDisplayText(folder),    name,
                              file.string(), identifierFromFileName(name), findings};
    try {
        formatVettingFile(f, file);
    } catch (const std::exception& error) {
        // Only std::exception is caught here. When the failure is logged, the findings gathered
        // before it are still returned. Otherwise it becomes a finding, so the file counts as
        // malformed.
        if (logUnreadable) {
            reportCurrentException("VetQuovsFormatPL", kFormatVettingModule);
        } else {
            f.add(" * The file cannot be read (" + std::string(error.what()) + "). It will be found here:");
        }
    }
    return findings;
}

// Where a refused Success Method goes: the "Refused" sub-folder of its folder, under its own name or,
// when that is taken there, the name with " (2)", " (3)" ... before the extension.
fs::path moveAsideRefused(const fs::path& folder, const std::string& name) {
    const fs::path refused = folder / kRefusedMethodsFolder;
    // Creates the Refused sub-folder if needed before the first rename is tried.
    makeFolders(refused);
    const fs::path from = folder / name;
    for (int copy = 1;; ++copy) {
        const fs::path to = numberedFileName(refused / name, copy);
        try {
            renameWithoutReplacing(from, to);
            return to;
        } catch (const RaisedError& error) {
            // A raised error 58 moves on to the next numbered name. Any other error, or error 58
            // on attempt 1000, is passed to the caller.
            if (error.number() != 58 || copy >= 1000) throw;
        }
    }
}

// What became of one refused Success Method, in words: its findings and where the file is now.
std::string refusedSuccessMethodText(const std::string& name, const std::string& findings,
                                     const std::string& movedTo, const std::string& moveFailure) {
    const std::string crLf2 = kFormatVettingCrLf + kFormatVettingCrLf;
    std::string text = "The Success Method '" + name + "':" + crLf2 + findings;
    // An empty `movedTo` means the move threw, and `moveFailure` holds its message.
    if (movedTo.empty())
        return text + "It could not be moved aside (" + moveFailure + "), so it is left where it is." + crLf2;
    return text + "It has been moved aside, out of the Factory's way, to" + crLf2 + movedTo + crLf2;
}

// The Success folder: every malformed file is refused on its own, all of them said in one advice (an
// older program may have left hundreds), and start-up goes on.
void refuseMalformedSuccessMethods(const LibraryKindInfo& kind, const fs::path& folder) {
    std::string refusals;
    for (const std::string& name : listFiles(folder)) {
        // `false` makes an unreadable Success Method a finding, so it is moved aside like any
        // malformed file.
        const std::string findings = formatFindingsOfFile(kind, folder, name, false);
        if (findings.empty()) continue;
        std::string movedTo;
        std::string moveFailure;
        try {
            movedTo = moveAsideRefused(folder, name).string();
        } catch (const std::exception& error) {
            moveFailure = error.what();
        }
        refusals += refusedSuccessMethodText(name, findings, movedTo, moveFailure);
    }
    // The advice appears only when at least one file was refused.
    if (refusals.empty()) return;
    const std::string crLf2 = kFormatVettingCrLf + kFormatVettingCrLf;
    hooks::advice({"Continue", "Print", "",
                   "QUOVIX cannot use these Success Methods found by earlier runs, and goes on without them. "
                   "Correct each where it now is and move it back, or delete it." +
                       crLf2 + refusals,
                   113, "QEYHCBSJK", false});
}

}  // namespace

std::string libraryFormatFindings(std::string_view area, std::string_view kind) {
    std::string findings;
    try {
        const LibraryKindInfo* info = libraryKind(kind);
        // An unknown kind raises error 800, which the catch below reports; the function then
        // returns the empty findings.
        if (!info) raiseError(800, "'" + std::string(kind) + "' is not a kind of Library record", "113");
        const fs::path folder = libraryRecordFolder(area, *info);
        // A missing folder gives no findings and no message.
        if (folder.empty() || !isDirectory(folder)) return findings;
        for (const std::string& name : listFiles(folder))
            findings += formatFindingsOfFile(*info, folder, name, true);
    } catch (...) {
        reportCurrentException("VetQuovsFormatPL", kFormatVettingModule);
    }
    return findings;
}

void VetQuovsFormatPL(const std::string& strArea, const std::string& strKind) {
    try {
        hooks::progress({"Vetting formats: " + strKind, 0, 0});
        TimeDelayLT(50);
        // In the Factory area malformed files are only refused and moved. An unknown kind or a
        // missing folder there does nothing and shows no message.
        if (strArea == "Factory") {
            const LibraryKindInfo* info = libraryKind(strKind);
            const fs::path folder = info ? libraryRecordFolder(strArea, *info) : fs::path();
            if (info && !folder.empty() && isDirectory(folder)) refuseMalformedSuccessMethods(*info, folder);
            return;
        }
        const std::string findings = libraryFormatFindings(strArea, strKind);
        // All findings of the folder are shown in one advice, and only when there are any.
        if (!findings.empty()) hooks::advice({"Continue", "Print", "", findings, 114, "QEYHCBSJK", false});
    } catch (...) {
        reportCurrentException("VetQuovsFormatPL", kFormatVettingModule);
    }
}

}  // namespace quovix
