// The Library editor's model: writing a record back after an action. The
// record is built whole from the Library list row, from Grid2 and from the
// sections already stored, and saved only when every part of it could be
// read and after a verified archive copy of the file it replaces.

#include <optional>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "forms/libGridHandling.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"
#include "library_editor/LibraryModel.h"
#include "library_editor/LibraryModelSupport.h"

namespace quovix {

namespace {

const std::string kSavingTwoBreaks = std::string(kLibraryCrLf) + kLibraryCrLf;

// The first data row whose identifier, trimmed, is the text; 0 when none is.
int savingRowOfId(const GridModel& grid, const std::string& id) {
    for (int row = 1; row < grid.Rows(); ++row) {
        if (trimSpaces(grid.TextMatrix(row, 1)) == id) return row;
    }
    return 0;
}

// Section 1 from a list row: every column after the row number, trimmed.
std::vector<std::string> savingRowLines(const GridModel& grid, int row) {
    std::vector<std::string> lines;
    for (int c = 1; c < grid.Cols(); ++c) lines.push_back(trimSpaces(grid.TextMatrix(row, c)));
    return lines;
}

// A stored section as every reader of a section takes it: its text trimmed
// of blanks, which only the first line's leading blanks feel.
std::vector<std::string> savingStoredLines(std::vector<std::string> lines) {
    if (!lines.empty()) RemoveAllLeadingCharactersLSH(lines.front(), " ");
    return lines;
}

std::string savingSectionText(const std::vector<std::string>& lines) {
    std::string text = std::string(kRecordSeparator) + kLibraryCrLf;
    for (const std::string& line : lines) text += line + kLibraryCrLf;
    return text;
}

// Where the sections of a save come from.
enum class SavingSource { Row, Stored, Virtual, Grid2Methods, Grid2Properties, Grid2Objects };

std::vector<SavingSource> savingSources(std::string_view kind, int action) {
    using S = SavingSource;
    const bool objects = kind == "OBJECTS";
    if (action == 1 || action == 2 || action == 3) {
        const S rest = action == 3 && kind != "METHODS" ? S::Virtual : S::Stored;
        if (kind == "METHODS") return {S::Row, S::Stored};
        if (kind == "PROPERTIES") return {S::Row};
        return objects ? std::vector<S>{S::Row, rest, rest} : std::vector<S>{S::Row, rest, rest, rest};
    }
    if (action >= 4 && action <= 6) {
        return objects ? std::vector<S>{S::Stored, S::Stored, S::Grid2Methods}
                       : std::vector<S>{S::Stored, S::Stored, S::Grid2Methods, S::Stored};
    }
    if (action >= 7 && action <= 9) {
        return objects ? std::vector<S>{S::Stored, S::Grid2Properties, S::Stored}
                       : std::vector<S>{S::Stored, S::Grid2Properties, S::Stored, S::Stored};
    }
    if ((action == 10 || action == 11) && kind == "ENVIRONMENTS")
        return {S::Stored, S::Stored, S::Stored, S::Grid2Objects};
    return {};
}

}  // namespace

std::vector<std::vector<std::string>> LibraryModel::recordSectionsToSave(std::string_view kind,
                                                                         std::string_view from,
                                                                         const std::string& fileId,
                                                                         const std::string& fileIdNew,
                                                                         bool& sound) {
    const int action = selectedAction();
    const LibraryKindInfo* info = libraryKind(kind);
    std::optional<LibraryRecordFile> stored;
    std::optional<LibraryRecordFile> virtualRecord;
    std::vector<std::vector<std::string>> sections;
    sound = info != nullptr;
    for (const SavingSource source : savingSources(kind, action)) {
        const std::size_t k = sections.size();
        std::vector<std::string> lines;
        switch (source) {
            case SavingSource::Row: {
                const int row = savingRowOfId(Grid1(), trimSpaces(action == 1 ? fileId : fileIdNew));
                sound = sound && row > 0;
                if (row > 0) lines = savingRowLines(Grid1(), row);
                break;
            }
            case SavingSource::Stored:
            case SavingSource::Virtual: {
                auto& record = source == SavingSource::Stored ? stored : virtualRecord;
                const std::string id =
                    source == SavingSource::Stored ? trimSpaces(fileId) : std::string(info->virtualId);
                if (!record) record = readLibraryRecord(from, kind, id);
                sound = sound && record && k < record->sections.size();
                if (sound) lines = savingStoredLines(record->sections[k]);
                break;
            }
            case SavingSource::Grid2Methods:
                lines = recordLinesFromGrid2("METHODS");
                break;
            case SavingSource::Grid2Properties:
                lines = recordLinesFromGrid2("PROPERTIES");
                break;
            case SavingSource::Grid2Objects:
                lines = recordLinesFromGrid2("OBJECTS");
                break;
        }
        sections.push_back(std::move(lines));
    }
    return sections;
}

bool LibraryModel::ArchiveAndSaveQuov(std::string_view strQuov, std::string_view strLocationFrom,
                                      std::string_view strLocationTo, const std::string& strFileID,
                                      const std::string& strFileIDNew,
                                      const std::function<void()>& takeBack) {
    bool saved = false;
    try {
        const LibraryKindInfo* info = libraryKind(strQuov);
        if (!info) return false;
        const std::string type(info->typeWord);
        const std::string newId = trimSpaces(strFileIDNew);
        bool sound = false;
        LibraryRecordFile record{recordSectionsToSave(strQuov, strLocationFrom, strFileID, newId, sound)};
        // A record is never written from a section that could not be read, nor with a line that breaks it.
        std::string refusal;
        if (!sound || record.sections.empty()) {
            refusal = "The " + type + " '" + newId +
                      "' has NOT been saved: a part of the record could not be read, " +
                      "so nothing has been changed.";
        }
        for (const auto& section : record.sections) {
            for (const std::string& line : section) {
                if (refusal.empty() && !isStorableRecordLine(line)) {
                    refusal = "The " + type + " '" + newId + "' has NOT been saved: the entry '" +
                              recordLineShown(line) + "' holds a TAB, a line break or ten hyphens in a row.";
                }
            }
        }
        const std::filesystem::path target = libraryRecordPath(strLocationTo, *info, newId);
        const bool existed = !target.empty() && std::filesystem::is_regular_file(target);
        std::string report;
        std::vector<ErrorInfo> failures;
        if (refusal.empty()) {
            const ErrorGathering gathering;
            saved = saveRecordAfterArchiving(strLocationTo, strQuov, newId, record, report);
            failures = gathering.errors();
        }
        // What failed is said once the grids show what is stored again; the edit boxes keep what the user
        // typed for the next try.
        if (!saved && takeBack) takeBack();
        for (const ErrorInfo& failure : failures) reportError(failure);
        if (!saved) {
            // A save the disk refused has been said through the error log, with what it means for the record.
            if (refusal.empty()) refusal = report;
            if (!refusal.empty())
                hooks::advice({"Continue", "Error Log", "Print", refusal, 113, "XQNOTSAVED", false});
            return false;
        }
        std::string kept = existed ? report + kSavingTwoBreaks : "";
        if (adviceLevel() == 0 && (strQuov == "OBJECTS" || strQuov == "ENVIRONMENTS")) {
            kept = "Please note for future reference that any NEWLY CREATED " + type +
                   " is a direct copy of the Virtual " + type + " " +
                   (strQuov == "OBJECTS" ? "300-000-000. " : "100-000-000. ") +
                   "Accordingly, if the Virtual " + type + " is removed or " +
                   "radically altered, QUOVIX will fail to operate in the future." + kSavingTwoBreaks;
        }
        wait(100);
        const std::string name = FileDescriptionFromID_PL(strLocationTo, strQuov, newId);
        std::string text = kept + "The NEW File '" + type + " " + newId + std::string(info->extension) +
                           "', described as '" + name + "', has been saved in the " +
                           std::string(strLocationTo) + " and " + "can be examined here:" + kSavingTwoBreaks +
                           folderDisplayText(libraryRecordFolder(strLocationTo, *info));
        if (!existed) text += kSavingTwoBreaks + strAdviceSuffixGP;
        hooks::advice({"Continue", "Print", "", text, 103, "JDHSDJHD", false});
        // The name lookups see the Library as this copy has just left it.
        if (strLocationTo == "Library") rebuildLibraryNameLists(strQuov);
        return true;
    } catch (...) {
        reportCurrentException("ArchiveAndSaveQuov", "frmLibrary", true);
    }
    // A fault before the record was saved leaves the grids showing what is stored as well.
    if (!saved && takeBack) takeBack();
    return saved;
}

std::string LibraryModel::FileSectionFromGridRow(GridModel& MyGrid, int lngRow) {
    try {
        return savingSectionText(savingRowLines(MyGrid, lngRow));
    } catch (...) {
        reportCurrentException("FileSectionFromGridRow", "frmLibrary", true);
        return {};
    }
}

std::vector<std::string> LibraryModel::recordLinesFromGrid2(std::string_view strQuov) {
    std::vector<std::string> lines;
    GridModel& grid = Grid2();
    const LibraryKindInfo* listed = libraryKind(strQuov);
    if (!listed) return lines;
    for (int row = 1; row < grid.Rows(); ++row) {
        // Only real entries: the placeholder and rows without a proper identifier are left out.
        const std::string id = trimSpaces(grid.TextMatrix(row, 1));
        if (!isRecordIdentifier(*listed, id)) continue;
        if (strQuov == "METHODS") {
            const std::string& cell = grid.TextMatrix(row, 6);
            const std::string second = strLibraryModeGP == "ENVIRONMENTS" ? (cell == "Yes" ? "1" : "0")
                                                                          : (cell == "N/A" ? "0" : cell);
            lines.push_back(id + "," + second);
        } else if (strQuov == "PROPERTIES") {
            lines.push_back(id + "," + trimSpaces(grid.TextMatrix(row, 5)));
        } else {
            lines.push_back(id);
        }
    }
    return lines;
}

std::string LibraryModel::FileSectionFromGrid2(std::string_view strQuov) {
    try {
        std::string text;
        for (const std::string& line : recordLinesFromGrid2(strQuov)) text += line + kLibraryCrLf;
        return text + std::string(kRecordSeparator) + kLibraryCrLf;
    } catch (...) {
        reportCurrentException("FileSectionFromGrid2", "frmLibrary", true);
        return {};
    }
}

std::string LibraryModel::FindAppropriateMethodID(std::string& strID) {
    try {
        std::string id = trimSpaces(strID);
        while (savingRowOfId(Grid1(), id) > 0) {
            // The identifier may not step out of the Methods' range; the step refuses with an advice.
            id = GridIDplusLongLGH(id, 1);
            if (id.empty()) break;
        }
        strID = id;
        return id;
    } catch (...) {
        reportCurrentException("FindAppropriateMethodID", "frmLibrary", true);
        strID.clear();
        return {};
    }
}

}  // namespace quovix
