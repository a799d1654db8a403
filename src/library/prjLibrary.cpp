/*
 * Finds, reads, writes, archives and deletes Library record files under the data root, and builds
 * the texts and checks that go with them. A kind comes from libraryKind, and a record path is made
 * only for an identifier in the three-groups-of-three-digits format whose first digit is the
 * kind's own. saveRecordAfterArchiving and deleteRecordAfterArchiving first copy an existing
 * record to a numbered archive copy, then write or remove the record, and take the copy back if
 * that step throws. The public readers and writers catch what is thrown and report it, returning
 * an empty value, -1 or false. The helpers in the unnamed namespaces raise instead.
 * strAdviceSuffixGP is appended to the missing-record advice and to the archive report.
 */
#include "library/prjLibrary.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/TextCodec.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace fs = std::filesystem;

// Advice appended to the missing-record message and to the archive report;
// NamingActionPermittedPGV fills it with its refusal.
std::string strAdviceSuffixGP;
bool blnFatalErrorGP = false;
std::string strLibraryModeGP;

// Puts the three shared values back to their starting state.
void resetLibrarySharedState() {
    strAdviceSuffixGP.clear();
    blnFatalErrorGP = false;
    strLibraryModeGP.clear();
}

namespace {

constexpr std::string_view kLibraryModule = "prjLibrary";
const std::string kLibraryCrLf = "\r\n";
// Copy numbers are written with three digits, so 999 is the highest number that fits.
constexpr int kLibraryArchiveCopiesMax = 999;

const LibraryKindInfo& libraryKindOrRaise(std::string_view kind) {
    if (const LibraryKindInfo* info = libraryKind(kind)) return *info;
    // An unknown kind is raised as error 800 rather than returned as null.
    raiseError(800, "'" + std::string(kind) + "' is not a kind of Library record", "113");
}

// The parts of a record folder below the data root; raises for an unknown area.
std::vector<std::string> libraryFolderParts(std::string_view area, const LibraryKindInfo& kind) {
    // Factory Methods are kept in a "Success" subfolder, unlike every other kind and area.
    if (area == "Factory" && kind.kindWord == "METHODS") return {"Factory", "Methods", "Success"};
    if (area == "Library" || area == "Factory") return {std::string(area), std::string(kind.folder)};
    raiseError(800, "'" + std::string(area) + "' is neither the Library nor the Factory", "113");
}

// The record's path as messages show it, also for an identifier that may not
// be used as a path (the text is only shown, never opened).
std::string libraryRecordPathText(std::string_view area, const LibraryKindInfo& kind, std::string_view id) {
    // Builds the path text even for an identifier that fails the kind check; the text is only
    // shown, never opened.
    fs::path shown = dataRoot();
    for (const std::string& part : libraryFolderParts(area, kind)) shown /= part;
    return (shown / recordFileName(kind, id)).string();
}

// The record file, or an empty path for an identifier not of the kind;
// raises for an unknown area.
fs::path libraryRecordPathOrEmpty(std::string_view area, const LibraryKindInfo& kind, std::string_view id) {
    // The folder parts are worked out before the identifier is checked, so an unknown area still
    // raises when the identifier is bad.
    std::vector<std::string> parts = libraryFolderParts(area, kind);
    if (!isRecordIdentifier(kind, id)) return {};
    parts.push_back(recordFileName(kind, id));
    return dataPath(parts);
}

// As above, but an identifier that names no record of the kind is an error.
fs::path libraryRecordPathOrRaise(std::string_view area, std::string_view kindWord,
                                  const LibraryKindInfo& kind, std::string_view id) {
    fs::path file = libraryRecordPathOrEmpty(area, kind, id);
    if (file.empty())
        raiseError(800,
                   "'" + std::string(id) + "' is not an identifier of " +
                       QUOVTranslatorPL(kindWord, true, true, false),
                   "113");
    return file;
}

bool libraryIsVirtualIdentifier(std::string_view id) {
    // Matches the virtual identifier of any kind, not only the kind being looked up.
    return std::any_of(libraryKinds().begin(), libraryKinds().end(),
                       [id](const LibraryKindInfo* kind) { return kind->virtualId == id; });
}

// A record's whole text; files written with bare LF line ends read alike.
std::string libraryRecordText(const fs::path& file) {
    return normaliseLineEndsToCrLf(readTextFile(file));
}

// The files of a record folder in listing order; none for a missing folder.
std::vector<std::string> libraryFolderFiles(const fs::path& folder) {
    // An empty path or a missing folder gives an empty list rather than an error.
    if (folder.empty() || !isDirectory(folder)) return {};
    return listFiles(folder);
}

std::string libraryReferringKinds(const LibraryKindInfo& kind) {
    // Environments get an empty string, because no kind refers to them.
    if (kind.kindWord == "METHODS" || kind.kindWord == "PROPERTIES") return "Object or Environment";
    if (kind.kindWord == "OBJECTS") return "Environment";
    return {};
}

void libraryAdviseMissingRecord(const LibraryKindInfo& kind, const std::string& pathText) {
    const std::string referring = libraryReferringKinds(kind);
    const std::string text = "The file with the following Path is required but cannot be found." +
                             kLibraryCrLf + kLibraryCrLf + pathText + kLibraryCrLf + kLibraryCrLf +
                             "This may well be because an " + referring + " (possibly " +
                             "highlighted underneath this message in blue) uses this particular " +
                             std::string(kind.typeWord) + ". You need to rectify this error by " +
                             "removing all reference to the missing file in the relevant " + referring +
                             " file OR by creating the missing file " + "itself." + kLibraryCrLf +
                             kLibraryCrLf + strAdviceSuffixGP;
    hooks::advice({"Continue", "Print", "", text, 114, "QTCFPJSB", false});
}

void libraryAdviseMissingVirtual(const LibraryKindInfo& kind, std::string_view id,
                                 const std::string& pathText) {
    const std::string typeWord(kind.typeWord);
    const std::string text = "For some reason, the Virtual " + typeWord + " " + std::string(id) +
                             std::string(kind.extension) + " cannot be " + "found here:" + kLibraryCrLf +
                             kLibraryCrLf + pathText + kLibraryCrLf + kLibraryCrLf +
                             "QUOVIX cannot operate without the Virtual " + typeWord + " so please " +
                             "find and replace it." + kLibraryCrLf;
    hooks::advice({"Continue", "Print", "", text, 114, "QKJFCYSD", false});
}

std::string libraryUpperCase(std::string_view text) {
    std::string upper(text);
    // Only ASCII a to z are changed; every other byte, including the bytes of multi-byte UTF-8
    // characters, is left alone.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return upper;
}

// --- archive copies

struct LibraryArchiveCopy {
    fs::path folder;
    std::string name;  // empty when every number is taken
};

// The first free copy name, 001 upwards; the folder must exist.
LibraryArchiveCopy libraryFreeArchiveCopy(const fs::path& folder, const LibraryKindInfo& kind,
                                          std::string_view id) {
    // Returns the first number not yet used on disk. If 001 and 002 exist, the copy is named
    // "<type> <id> 003<ext>". An error while checking whether a file exists counts that name as
    // free.
    for (int number = 1; number <= kLibraryArchiveCopiesMax; ++number) {
        std::string digits = std::to_string(number);
        // The padding never goes negative, because numbers stop at 999.
        digits.insert(0, 3 - digits.size(), '0');
        const std::string name =
            std::string(kind.typeWord) + " " + std::string(id) + " " + digits + std::string(kind.extension);
        std::error_code ignored;
        if (!fs::exists(folder / name, ignored)) return {folder, name};
    }
    return {folder, {}};
}

// Writes the copy and reads it back; the reason it failed, empty on success. A disk that refuses the copy
// (full, read-only) is thrown to the save or deletion it was made for, which says it once.
std::string libraryWriteArchiveCopy(const fs::path& record, const fs::path& copy) {
    try {
        // The copy is the record trimmed, with its trailing CRLFs stripped and exactly one CRLF
        // added.
        std::string text = trimSpaces(readTextFile(record));
        RemoveAllTrailingCharactersLSH(text, kLibraryCrLf);
        text += kLibraryCrLf;
        saveTextFileAtomically(copy, text);
        // The copy counts as made only if its bytes on disk equal the encoded text.
        if (readFileBytes(copy) != fileBytesFromUtf8(text)) return "the copy does not read back as written";
        return {};
    } catch (const RaisedError& e) {
        // A disk refusal is passed up to the caller; every other failure becomes a reason string.
        if (refusedByDisk(e)) throw;
        return e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string libraryNotArchivedText(const std::string& fileName, std::string_view area, const std::string& why,
                                   const fs::path& archiveFolder) {
    return "The file '" + fileName + "' has NOT been moved to the " + libraryUpperCase(area) +
           " archives because " + why + ":" + kLibraryCrLf + kLibraryCrLf + folderDisplayText(archiveFolder);
}

// Makes the archive copy; the report text of the outcome goes to `report`, the copy's path to `copyMade`
// when one is given. A disk that refuses the folder or the copy is thrown, with `report` left empty.
bool libraryArchiveRecord(std::string_view area, const LibraryKindInfo& kind, std::string_view id,
                          std::string& report, fs::path* copyMade = nullptr) {
    // The checks run in order: the record must exist, the archive folder must be made, a free name
    // must be found, and the copy must be written. Each failure sets the report and returns false,
    // and copyMade is set only on success.
    const std::string recordName = std::string(kind.typeWord) + " " + std::string(id);
    const std::string fileName = recordFileName(kind, id);
    const std::string shortName = FileShortNameFromID_PL(area, kind.kindWord, id);
    const fs::path record = libraryRecordPathOrEmpty(area, kind, id);
    if (record.empty() || !isRegularFile(record)) {
        report = "The file '" + recordName + "' has NOT been moved to the archives because it " +
                 "cannot be found in the expected location, which is:" + kLibraryCrLf + kLibraryCrLf +
                 folderDisplayText(libraryRecordFolder(area, kind));
        return false;
    }
    const fs::path archive = dataPath({std::string(area), "Archives"});
    try {
        makeFolders(archive);
    } catch (const RaisedError& e) {
        if (refusedByDisk(e)) throw;
        report = libraryNotArchivedText(fileName, area, "the archive folder cannot be made", archive);
        return false;
    }
    const LibraryArchiveCopy copy = libraryFreeArchiveCopy(archive, kind, id);
    if (copy.name.empty()) {
        hooks::message("Archive Full of copies of " + recordName + ". Please make space manually");
        report =
            libraryNotArchivedText(fileName, area, "the archive already holds 999 copies of it", archive);
        return false;
    }
    const std::string failure = libraryWriteArchiveCopy(record, copy.folder / copy.name);
    if (!failure.empty()) {
        report = libraryNotArchivedText(
            fileName, area, "its copy '" + copy.name + "' could not be written (" + failure + ")", archive);
        return false;
    }
    if (copyMade) *copyMade = copy.folder / copy.name;
    report = "The file '" + fileName + "' with the Short Name of '" + shortName + "' has been moved to the " +
             libraryUpperCase(area) + " archives with the new " + "name '" + copy.name +
             "' and is located here:" + kLibraryCrLf + kLibraryCrLf + folderDisplayText(archive) +
             kLibraryCrLf + kLibraryCrLf + strAdviceSuffixGP;
    return true;
}

// Why a record may not be saved as it stands; empty when it may.
std::string libraryRecordLayoutFault(const LibraryKindInfo& kind, std::string_view id,
                                     const LibraryRecordFile& record) {
    // A kind with N separators needs N-1 sections; for example, 5 separators means 4 sections.
    if (record.sections.size() != static_cast<std::size_t>(kind.separators - 1)) {
        return "a " + std::string(kind.typeWord) + " has " + std::to_string(kind.separators - 1) +
               " sections";
    }
    const std::vector<std::string>& header = record.sections.front();
    if (header.size() != static_cast<std::size_t>(kind.headerLines)) {
        return "its first section must hold " + std::to_string(kind.headerLines) + " lines";
    }
    // The first line of the header section must be exactly the identifier the record is saved
    // under.
    if (header.front() != id) return "its first line must be its identifier";
    // The start-up check refuses such a line: a record is never written that it would refuse.
    for (const std::vector<std::string>& section : record.sections) {
        for (const std::string& line : section) {
            if (!holdsOnlyRecordCharacters(line))
                return "its line '" + recordLineShown(line) + "' holds " +
                       recordCharacterList(refusedRecordCharacters(line), "and") +
                       ", which no line of a record may hold";
        }
    }
    return {};
}

}  // namespace

// --- identifiers

std::int32_t FileLongIDfromStringPL(std::string_view identifier) {
    try {
        // Counts characters, not bytes. Any length other than 11 gives 0, while a non-digit left
        // after the hyphens are removed gives -1.
        if (characterCount(identifier) != 11) return 0;
        std::string digits;
        // Hyphens are dropped wherever they stand, so "100-000-003" becomes 100000003.
        for (const char c : identifier) {
            if (c != '-') digits += c;
        }
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // Eleven digits with no hyphens, such as "99999999999", exceed int32. The throw below is
        // caught and gives -1.
        if (error == std::errc::result_out_of_range) throw std::overflow_error("identifier too large");
        return value;
    } catch (...) {
        reportCurrentException("FileLongIDfromStringPL", kLibraryModule);
        return -1;
    }
}

std::string FileStringIDfromLongPL(std::int32_t number) {
    try {
        // Pads with zeros on the left to nine digits, so 3 gives "000-000-003" and 200000003 gives
        // "200-000-003".
        const std::string digits = StringPackOnLeftLSH(std::to_string(number), 9, "0");
        // substr, like Mid, gives what there is: an empty fill leaves "--".
        return digits.substr(0, 3) + "-" + digits.substr(std::min<std::size_t>(3, digits.size()), 3) + "-" +
               digits.substr(std::min<std::size_t>(6, digits.size()), 3);
    } catch (...) {
        reportCurrentException("FileStringIDfromLongPL", kLibraryModule);
        return {};
    }
}

bool VetHyphenFormatGoodPL(std::string_view identifier) {
    // Exactly eleven characters, with hyphens at positions 3 and 7 and ASCII digits everywhere
    // else.
    if (identifier.size() != 11) return false;
    for (std::size_t i = 0; i < identifier.size(); ++i) {
        const char c = identifier[i];
        const bool ok = (i == 3 || i == 7) ? c == '-' : (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

bool isRecordIdentifier(const LibraryKindInfo& kind, std::string_view identifier) {
    // The first digit tells which kind an identifier belongs to.
    return VetHyphenFormatGoodPL(identifier) && identifier.front() == kind.digit;
}

// --- record places

fs::path libraryRecordFolder(std::string_view area, const LibraryKindInfo& kind) {
    try {
        return dataPath(libraryFolderParts(area, kind));
    } catch (...) {
        reportCurrentException("libraryRecordFolder", kLibraryModule);
        return {};
    }
}

fs::path libraryRecordPath(std::string_view area, const LibraryKindInfo& kind, std::string_view id) {
    try {
        return libraryRecordPathOrEmpty(area, kind, id);
    } catch (...) {
        reportCurrentException("libraryRecordPath", kLibraryModule);
        return {};
    }
}

std::string folderDisplayText(const fs::path& folder) {
    // A slash is appended so messages show the text as a folder.
    return folder.string() + "/";
}

std::string recordLinePlace(std::string_view area, std::string_view kind, std::string_view id, long section,
                            std::size_t index) {
    const LibraryKindInfo* info = libraryKind(kind);
    fs::path file;
    long line = 0;
    try {
        if (info) file = libraryRecordPathOrEmpty(area, *info, id);
        if (!file.empty()) line = recordFileLineNumber(libraryRecordText(file), section, index);
    } catch (...) {
        // What could not be worked out again is left out of the words.
    }
    // When the kind is unknown or the identifier gives no path, the message names just the
    // identifier.
    if (file.empty()) return "the record '" + recordLineShown(id) + "'";
    const std::string named = "the " + std::string(info->typeWord) + " file '" + file.string() + "'";
    // A line number is given only when one could be worked out for this section and index.
    return line > 0 ? "line " + std::to_string(line) + " of " + named : named;
}

// --- reading and writing records

std::string FileSectionFromID_PL(std::string_view area, std::string_view kind, long section,
                                 std::string_view id) {
    try {
        const LibraryKindInfo& info = libraryKindOrRaise(kind);
        const fs::path file = libraryRecordPathOrEmpty(area, info, id);
        // A missing file is handled here rather than thrown. A virtual record gives advice and
        // returns empty; any other gives advice and returns kRecordNotFound, so callers can tell
        // the two cases apart.
        if (file.empty() || !isRegularFile(file)) {
            const std::string shown = libraryRecordPathText(area, info, id);
            if (libraryIsVirtualIdentifier(id)) {
                libraryAdviseMissingVirtual(info, id, shown);
                return {};
            }
            libraryAdviseMissingRecord(info, shown);
            return std::string(kRecordNotFound);
        }
        return recordSectionText(libraryRecordText(file), section);
    } catch (...) {
        reportCurrentException("FileSectionFromID_PL", kLibraryModule);
        return {};
    }
}

std::string FileDescriptionFromID_PL(std::string_view area, std::string_view kind, std::string_view id) {
    try {
        // Takes piece 2 of section 1 once it is split at CRLF.
        return StringSplitterLSH(FileSectionFromID_PL(area, kind, 1, id), kLibraryCrLf, 2);
    } catch (...) {
        reportCurrentException("FileDescriptionFromID_PL", kLibraryModule);
        return {};
    }
}

std::string FileShortNameFromID_PL(std::string_view area, std::string_view kind, std::string_view id) {
    try {
        const LibraryKindInfo& info = libraryKindOrRaise(kind);
        // Reads section 1 of every record in the folder until one's first line matches the
        // identifier, ignoring case. If a header has fewer than three lines, at(2) throws and the
        // result is empty.
        for (const std::string& name : libraryFolderFiles(dataPath(libraryFolderParts(area, info)))) {
            const std::vector<std::string> lines =
                recordSectionLines(FileSectionFromID_PL(area, kind, 1, identifierFromFileName(name)));
            if (!lines.empty() && namesEqualIgnoringCase(lines.front(), id)) return trimSpaces(lines.at(2));
        }
        return {};
    } catch (...) {
        reportCurrentException("FileShortNameFromID_PL", kLibraryModule);
        return {};
    }
}

void DiskFileDeleterPL(std::string_view area, std::string_view kind, std::string_view id) {
    try {
        const fs::path file = libraryRecordPathOrEmpty(area, libraryKindOrRaise(kind), id);
        // An identifier that does not belong to the kind deletes nothing. No archive copy is made
        // here.
        if (!file.empty()) removeFile(file);
    } catch (...) {
        reportFailedSave("DiskFileDeleterPL", kLibraryModule);
    }
}

bool FindQuovInObjectOrEnvironmentPL(std::string_view area, std::string_view kind, std::string_view id,
                                     std::vector<std::string>& usage) {
    try {
        usage.assign(1, std::string());
        long section = 0;
        // The section number says where a referring record lists this kind: Methods in section 3,
        // Objects in 4, Properties in 2.
        if (kind == "METHODS") {
            section = 3;
        } else if (kind == "OBJECTS") {
            section = 4;
        } else if (kind == "PROPERTIES") {
            section = 2;
        } else {
            return false;  // nothing refers to an Environment
        }
        // Environments are searched first, then Objects, and both add to the same usage list after
        // its empty element 0.
        FindIfFileUsedPL(area, "Environments", section, id, usage);
        FindIfFileUsedPL(area, "Objects", section, id, usage);
        return usage.size() > 1;
    } catch (...) {
        reportCurrentException("FindQuovInObjectOrEnvironmentPL", kLibraryModule);
        // On failure, whatever was found before the exception still counts.
        return usage.size() > 1;
    }
}

void FindIfFileUsedPL(std::string_view area, std::string_view folderName, long section, std::string_view text,
                      std::vector<std::string>& usage) {
    try {
        // Keeps element 0 empty even when the caller passes an empty list.
        if (usage.empty()) usage.emplace_back();
        const std::string kind = libraryUpperCase(folderName);
        const LibraryKindInfo& info = libraryKindOrRaise(kind);
        for (const std::string& name : libraryFolderFiles(dataPath(libraryFolderParts(area, info)))) {
            const std::string sectionText =
                FileSectionFromID_PL(area, kind, section, identifierFromFileName(name));
            // A plain substring match, so the identifier counts as used wherever it appears in
            // that section's text.
            if (sectionText.find(text) != std::string::npos) {
                // The last five characters of the file name are dropped before the name is
                // recorded.
                usage.push_back(name.substr(0, name.size() >= 5 ? name.size() - 5 : 0));
            }
        }
    } catch (...) {
        reportCurrentException("FindIfFileUsedPL", kLibraryModule);
    }
}

std::string GridRowFromSplitPL(const std::vector<std::string>& pieces) {
    std::string row;
    // Every piece except the last is trimmed and followed by a tab, so {"a ", " b", "c"} gives
    // "a\tb\t".
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) row += trimSpaces(pieces[i]) + "\t";
    return row;
}

std::optional<LibraryRecordFile> readLibraryRecord(std::string_view area, std::string_view kind,
                                                   std::string_view id) {
    try {
        const LibraryKindInfo& info = libraryKindOrRaise(kind);
        // A bad identifier or a text that does not parse as a record is raised, reported, and
        // returned as nullopt.
        const fs::path file = libraryRecordPathOrRaise(area, kind, info, id);
        std::optional<LibraryRecordFile> record = LibraryRecordFile::fromText(libraryRecordText(file));
        if (!record) raiseError(800, "The file '" + file.string() + "' is not a Library record", "113");
        return record;
    } catch (...) {
        reportCurrentException("readLibraryRecord", kLibraryModule);
        return std::nullopt;
    }
}

namespace {

// Writes the record whole (atomically), making its folder when missing; throws what refused it.
void libraryWriteRecord(std::string_view area, std::string_view kind, std::string_view id,
                        const LibraryRecordFile& record) {
    const LibraryKindInfo& info = libraryKindOrRaise(kind);
    const fs::path file = libraryRecordPathOrRaise(area, kind, info, id);
    // The layout is checked before any folder is made, so a refused record leaves nothing behind
    // on disk.
    const std::string fault = libraryRecordLayoutFault(info, id, record);
    if (!fault.empty())
        raiseError(800, "The record " + recordFileName(info, id) + " is not saved: " + fault, "113");
    const std::string text = record.toText();
    makeFolders(file.parent_path());
    saveTextFileAtomically(file, text);
}

}  // namespace

bool saveLibraryRecord(std::string_view area, std::string_view kind, std::string_view id,
                       const LibraryRecordFile& record) {
    try {
        libraryWriteRecord(area, kind, id, record);
        return true;
    } catch (...) {
        reportFailedSave("saveLibraryRecord", kLibraryModule);
        return false;
    }
}

// --- archive copies and kind texts

bool MoveFileToArchivePL(std::string_view area, std::string_view kind, std::string_view id,
                         std::string& report, bool showReport) {
    bool archived = false;
    report.clear();
    try {
        archived = libraryArchiveRecord(area, libraryKindOrRaise(kind), id, report);
        // The report is shown only when asked for. Whether shown or not, it stays in the caller's
        // string.
        if (showReport) hooks::advice({"Continue", "Print", "", report, 103, "QXWCKQLZXM", false});
    } catch (...) {
        reportFailedSave("MoveFileToArchivePL", kLibraryModule);
    }
    return archived;
}

namespace {

// After a save or deletion that failed: the record stays as it was, so the copy made for it would only be a
// second one, and another try once the user has made room would add a third.
void libraryArchiveCopyTakenBack(const fs::path& copy, std::string& report) {
    // The report is cleared so it never claims a move to the archives for an operation that
    // failed.
    report.clear();
    if (copy.empty()) return;
    std::error_code ignored;
    fs::remove(copy, ignored);
}

// "Accordingly the Property '200-000-003' has NOT been saved: nothing has been deleted or changed."
std::string libraryRecordUnchangedText(std::string_view kind, std::string_view id, std::string_view notDone) {
    return "Accordingly the " + QUOVTranslatorPL(kind, false, true, false) + " '" + std::string(id) +
           "' has NOT been " + std::string(notDone) + ": nothing has been deleted or changed.";
}

// For the catch (...) block of a save or deletion of a record that failed and left the record as it was:
// the failure in flight is reported as reportFailedSave reports it (a disk that refused it in the system's
// words, a serious problem), its description followed by what it means for the record, so that the one
// advice the error log gives says both.
void libraryReportRecordUnchanged(std::string_view procedure, std::string_view kind, std::string_view id,
                                  std::string_view notDone) {
    std::vector<ErrorInfo> failures;
    {
        // The reports made inside this block are collected rather than shown. Each is then
        // reported once below, with what it means for the record added.
        const ErrorGathering gathering;
        reportFailedSave(procedure, kLibraryModule);
        failures = gathering.errors();
    }
    for (ErrorInfo& failure : failures) {
        // A full stop is added only when the description lacks one, so the two sentences read as
        // one.
        if (!failure.description.ends_with('.')) failure.description += '.';
        failure.description += " " + libraryRecordUnchangedText(kind, id, notDone);
        reportError(failure);
    }
}

}  // namespace

bool deleteRecordAfterArchiving(std::string_view area, std::string_view kind, std::string_view id,
                                std::string& report) {
    fs::path archiveCopy;
    try {
        report.clear();
        const LibraryKindInfo& info = libraryKindOrRaise(kind);
        const fs::path file = libraryRecordPathOrEmpty(area, info, id);
        const bool present = !file.empty() && isRegularFile(file);
        // A failed archive blocks the deletion only when the record exists. When it does not,
        // nothing is deleted and true is returned, with the report saying the file could not be
        // found.
        if (!libraryArchiveRecord(area, info, id, report, &archiveCopy) && present) {
            report += kLibraryCrLf + kLibraryCrLf + libraryRecordUnchangedText(kind, id, "deleted");
            return false;
        }
        if (present) removeFile(file);
        return true;
    } catch (...) {
        libraryReportRecordUnchanged("deleteRecordAfterArchiving", kind, id, "deleted");
    }
    libraryArchiveCopyTakenBack(archiveCopy, report);
    return false;
}

bool saveRecordAfterArchiving(std::string_view area, std::string_view kind, std::string_view id,
                              const LibraryRecordFile& record, std::string& report) {
    fs::path archiveCopy;
    try {
        report.clear();
        const LibraryKindInfo& info = libraryKindOrRaise(kind);
        const fs::path file = libraryRecordPathOrEmpty(area, info, id);
        // Only an existing record is archived; a new record is written with no copy.
        if (!file.empty() && isRegularFile(file) &&
            !libraryArchiveRecord(area, info, id, report, &archiveCopy)) {
            report += kLibraryCrLf + kLibraryCrLf + libraryRecordUnchangedText(kind, id, "saved");
            return false;
        }
        libraryWriteRecord(area, kind, id, record);
        return true;
    } catch (...) {
        // If the write throws after a copy was made, the copy is removed below, so a later retry
        // starts from the same number.
        libraryReportRecordUnchanged("saveRecordAfterArchiving", kind, id, "saved");
    }
    libraryArchiveCopyTakenBack(archiveCopy, report);
    return false;
}

std::string QUOVTranslatorPL(std::string_view kind, bool withArticle, bool mixedCase, bool plural) {
    // An unknown kind is left as this placeholder.
    std::string text = "???????";
    try {
        struct KindTexts {
            std::string_view kindWord;
            std::array<std::string_view, 4>
                forms;  // upper singular, upper plural, mixed singular, mixed plural
        };
        static constexpr std::array<KindTexts, 4> kTexts{{
            {"METHODS", {"a METHOD", "METHODS", "a Method", "Methods"}},
            {"OBJECTS", {"an OBJECT", "OBJECTS", "an Object", "Objects"}},
            {"PROPERTIES", {"a PROPERTY", "PROPERTIES", "a Property", "Properties"}},
            {"ENVIRONMENTS", {"an ENVIRONMENT", "ENVIRONMENTS", "an Environment", "Environments"}},
        }};
        for (const KindTexts& row : kTexts) {
            // The index is 0 to 3, for example mixed case plural gives 3, so ("OBJECTS", mixed,
            // plural) gives "Objects".
            if (row.kindWord == kind) text = row.forms[(mixedCase ? 2 : 0) + (plural ? 1 : 0)];
        }
        // With no article, "a METHOD" becomes "METHOD" and "an Object" becomes "Object".
        if (!withArticle) {
            if (text.starts_with("a ")) text.erase(0, 2);
            if (text.starts_with("an ")) text.erase(0, 3);
        }
    } catch (...) {
        reportCurrentException("QUOVTranslatorPL", kLibraryModule);
    }
    return text;
}

std::string MethodCategoryPL(std::int32_t methodClass) {
    static constexpr std::array<std::pair<std::int32_t, std::string_view>, 12> kCategories{{
        {1, "Maths ONE Parameter"},
        {2, "Maths TWO Parameters"},
        {3, "Maths NO Parameter"},
        {11, "Objects ONE Specified"},
        {12, "Objects TWO Specified"},
        {13, "Objects ALL - NONE Specified"},
        {14, "Objects ALL - ONE Specified"},
        {21, "Process - 21"},
        {22, "Process - 22"},
        {23, "Process - 23"},
        {24, "Process - 24"},
        {34, "Simulator"},
    }};
    for (const auto& [number, category] : kCategories) {
        if (number == methodClass) return std::string(category);
    }
    // A class missing from the table gives an empty category.
    return {};
}

// --- numbers in records

bool isLibraryNumber(std::string_view text) {
    return numericTextValue(text).has_value();
}

std::string generalNumberText(double value) {
    // -0.0 also compares equal to 0.0, so it is written as "0" too.
    if (value == 0.0) return "0";  // never "-0"
    std::array<char, 32> buffer{};
    // Up to 15 significant digits in the shorter of fixed and exponent form, so 0.1 gives "0.1"
    // and 1e20 gives "1E+20".
    std::snprintf(buffer.data(), buffer.size(), "%.15G", value);
    return buffer.data();
}

// --- property value rule

void PropertyValuesAcceptablePL(const std::string& typical, const std::string& minimum,
                                const std::string& maximum, std::string& message) {
    try {
        const std::string paragraphEnd = kLibraryCrLf + kLibraryCrLf;
        const std::array<std::pair<std::string_view, const std::string*>, 3> values{{
            {"The 'Typical Value' MUST be numeric and the value input of '", &typical},
            {"The 'Minimum Value' MUST be numeric and the value input of '", &minimum},
            {"The 'Maximum Value' MUST be numeric and the value input of '", &maximum},
        }};
        for (const auto& [lead, value] : values) {
            if (!isLibraryNumber(*value))
                message += std::string(lead) + *value + "' is NOT acceptable." + paragraphEnd;
        }
        // The range checks run only when the message is still empty, which also skips them when
        // the caller passed in a message that already holds text.
        if (message.empty()) {
            const double typicalValue = *numberFromText(trimSpaces(typical));
            const double minimumValue = *numberFromText(trimSpaces(minimum));
            const double maximumValue = *numberFromText(trimSpaces(maximum));
            // With minimum 5, maximum 1 and typical 3, both this message and the typical-value
            // message are added.
            if (minimumValue > maximumValue) {
                message += "The Maximum Value of '" + generalNumberText(maximumValue) +
                           "' MUST be greater than the Minimum value of '" + generalNumberText(minimumValue) +
                           "' which you have input." + paragraphEnd;
            }
            if (typicalValue < minimumValue || typicalValue > maximumValue) {
                // The values are shown exactly as the user typed them, not reformatted.
                message += "The Typical Value of '" + typical +
                           "' should lie between the Minimum Value of '" + minimum +
                           "' and the Maximum Value of '" + maximum + "' which you have input." +
                           paragraphEnd;
            }
        }
        // Drops the blank line after the last paragraph.
        if (message.ends_with(paragraphEnd)) message.resize(message.size() - paragraphEnd.size());
    } catch (...) {
        reportCurrentException("PropertyValuesAcceptablePL", kLibraryModule);
    }
}

}  // namespace quovix
