/*
 * Fills the Library editor's grids, and a Method's code box, from the sections of record files.
 * ControlFilledFromFilePL looks up the kind, switches the grid's drawing off through a guard
 * object and hands the section number to one helper. Each helper reads a record section with
 * FileSectionFromID_PL and cuts it into trimmed lines; for lines that name other records, it also
 * reads those records' section 1 headers to fill the row's cells. Rows go in through setRows
 * followed by AddItem with tab-joined cells. Any exception is caught at the entry point and
 * reported under the module name, and rows already added by then stay in the grid.
 */
#include "library/LibraryGridFiller.h"

#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace fs = std::filesystem;

namespace {

// Module name passed with every exception report from the two entry points.
constexpr std::string_view kGridFillerModule = "prjLibrary";
const std::string kGridFillerCrLf = "\r\n";

// Switches a grid's drawing off for a fill and on again however it ends.
class GridFillerDrawingOff {
public:
    // Redraw goes off in the constructor and back on in the destructor, so the grid draws again
    // even when a helper throws and the stack unwinds to the catch in ControlFilledFromFilePL.
    explicit GridFillerDrawingOff(GridModel& grid) : grid_(grid) { grid_.setRedraw(false); }
    ~GridFillerDrawingOff() { grid_.setRedraw(true); }
    // Copying is deleted so that only one guard switches a fill's drawing back on.
    GridFillerDrawingOff(const GridFillerDrawingOff&) = delete;
    GridFillerDrawingOff& operator=(const GridFillerDrawingOff&) = delete;

private:
    GridModel& grid_;
};

// Every piece of a section cut at line breaks, the empty rest after the last
// line break included, each trimmed.
std::vector<std::string> gridFillerPieces(std::string_view sectionText) {
    // recordTextPieces returns one more piece than there are line breaks, so "a\r\nb\r\n" gives
    // "a", "b" and an empty last piece; callers that want only the lines drop that last piece.
    std::vector<std::string> pieces = recordTextPieces(sectionText, kGridFillerCrLf);
    TrimAllArrayElementsLSH(pieces);
    return pieces;
}

// The header lines of a referenced record, trimmed.
std::vector<std::string> gridFillerHeader(std::string_view area, std::string_view kind,
                                          const std::string& id) {
    // Reads section 1 of the record with that identifier in the kind's folder of the area; callers
    // index these lines with at(), which throws when a header is shorter than they expect.
    return gridFillerPieces(FileSectionFromID_PL(area, kind, 1, id));
}

// Cells joined by tabs into one AddItem text.
std::string gridFillerRow(const std::vector<std::string>& cells) {
    std::string row;
    // The first cell gets no leading tab, so the cells 1, a, b become "1\ta\tb".
    for (std::size_t i = 0; i < cells.size(); ++i) row += (i == 0 ? "" : "\t") + cells[i];
    return row;
}

// Adds the row so that it stands at row index `row`.
void gridFillerAddRow(GridModel& grid, int row, const std::vector<std::string>& cells) {
    // Setting the row count to `row` before AddItem appends puts the new row at index `row`. For
    // row 1 this leaves only one row ahead of it, which is how the first added row drops the old
    // data rows.
    grid.setRows(row);
    grid.AddItem(gridFillerRow(cells));
}

// Mode 1: one row per file of the kind's record folder, in listFiles order. A missing folder gives
// no rows and so leaves the grid unchanged. The id parameter is overwritten for each file, skipped
// class-34 files included, and an empty folder leaves it as the caller passed it.
void gridFillerListKind(GridModel& grid, std::string_view gridName, std::string_view area,
                        const LibraryKindInfo& kind, std::string& id) {
    const fs::path folder = libraryRecordFolder(area, kind);
    const std::vector<std::string> names =
        isDirectory(folder) ? listFiles(folder) : std::vector<std::string>();
    std::string mismatches;
    int rows = 0;
    for (const std::string& name : names) {
        // The pause runs whenever the count of added rows is a multiple of 20. That means before
        // the first file, after rows 20, 40 and so on, and again before each further file while
        // skipped files leave the count there.
        if (rows % 20 == 0) {
            // The list is half read: the window it fills takes no click meanwhile.
            const hooks::UserInputHold held;
            TimeDelayLT(10);
        }
        // Taken from the file name, not from the file's contents; the check below compares the
        // two.
        id = identifierFromFileName(name);
        const std::vector<std::string> lines = gridFillerHeader(area, kind.kindWord, id);
        // The class is read for every kind: a record without it ends the listing.
        const std::string& methodClass = lines.at(4);
        // A skipped file takes no row number, so the numbers shown stay consecutive.
        if (gridName == "Grid2" && area == "Factory" && methodClass == "34") continue;
        ++rows;
        // A mismatch is only collected: the row is still added, and all mismatches of the folder
        // are shown together in one advice after the loop.
        if (trimSpaces(id) != lines.front()) {
            mismatches += "The file with the following path:" + kGridFillerCrLf + kGridFillerCrLf +
                          folderDisplayText(folder) + name + kGridFillerCrLf + kGridFillerCrLf +
                          "is described INSIDE the file as having the ID '" + lines.front() + "'" +
                          kGridFillerCrLf + kGridFillerCrLf;
        }
        grid.setRows(rows);
        // The first cell is the 1-based row number, so the third listed file shows "3".
        grid.AddItem(std::to_string(rows) + "\t" + GridRowFromSplitPL(lines));
    }
    if (!mismatches.empty()) {
        hooks::advice({"Continue", "Print", "",
                       mismatches +
                           "This is a FATAL error and can only be corrected by accessing the file itself. " +
                           strAdviceSuffixGP,
                       114, "QOPDKDEUJ", false});
    }
}

// The lines of section `section` of the record with their identifier (the
// text before the first comma) and value (after it), both trimmed.
struct GridFillerEntry {
    std::string id;
    std::string value;
};

// Drops the last piece unconditionally, so the entries are exactly the lines that end in a line
// break, and an empty section gives none.
std::vector<GridFillerEntry> gridFillerEntries(std::string_view area, std::string_view kind, long section,
                                               const std::string& id) {
    std::vector<std::string> lines = gridFillerPieces(FileSectionFromID_PL(area, kind, section, id));
    lines.pop_back();  // the rest after the last line break
    std::vector<GridFillerEntry> entries;
    for (const std::string& line : lines) {
        entries.push_back({trimSpaces(SplitLeftLSH(line, ",")), trimSpaces(SplitRightLSH(line, ","))});
    }
    return entries;
}

void gridFillerProperties(GridModel& grid, std::string_view area, std::string_view kind,
                          const std::string& id) {
    const std::vector<GridFillerEntry> entries = gridFillerEntries(area, kind, 2, id);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::vector<std::string> p = gridFillerHeader(area, "PROPERTIES", entries[i].id);
        // A value that is no number is shown as stored, for the value checks to find.
        const std::string& stored = entries[i].value;
        const std::string value =
            isLibraryNumber(stored) ? generalNumberText(*numberFromText(trimSpaces(stored))) : stored;
        gridFillerAddRow(grid, static_cast<int>(i) + 1,
                         {std::to_string(i), p.at(0), p.at(1), p.at(2), p.at(3), value, p.at(7), p.at(8)});
    }
}

// Environments show "1" as Yes and any other value, "0" or empty alike, as No. An Object's numeric
// zero, such as "0", shows as N/A, and everything else is shown unchanged.
std::string gridFillerShownValue(std::string_view kind, const std::string& value) {
    if (kind == "ENVIRONMENTS") return value == "1" ? "Yes" : "No";
    if (kind == "OBJECTS" && isLibraryNumber(value) && *numberFromText(trimSpaces(value)) == 0.0)
        return "N/A";
    return value;
}

// Only warns: the caller goes on afterwards and still adds that Method's row with the non-numeric
// value.
void gridFillerAdviseSecondaryObject(std::string_view area, const LibraryKindInfo& kind,
                                     const std::string& id, long section, const GridFillerEntry& entry) {
    const std::string fileName = recordFileName(kind, id);
    const std::string text =
        "The " + std::string(kind.typeWord) + " '" + FileShortNameFromID_PL(area, kind.kindWord, id) +
        "' with the ID of '" + id + "' and the file name of '" + fileName + "' contains a " +
        "reference in Section " + std::to_string(section) + " to the Method '" + entry.id +
        "' with a Secondary Object of '" + entry.value + "'." + kGridFillerCrLf + kGridFillerCrLf +
        "The Secondary Object MUST be a numeric value " + "between 1 and " + "7" + kGridFillerCrLf +
        kGridFillerCrLf + "Please rectify this by changing the relevant line in the original " +
        "text file which will be found here: " + kGridFillerCrLf + kGridFillerCrLf +
        folderDisplayText(libraryRecordFolder("Library", kind)) + fileName + kGridFillerCrLf +
        kGridFillerCrLf + strAdviceSuffixGP;
    hooks::advice({"Continue", "Error Log", "Print", text, 112, "QWODJDWB", false});
}

// Only warns: the caller skips the entry that names the missing Method and carries on with the
// next one.
void gridFillerAdviseMissingMethod(std::string_view area, const LibraryKindInfo& kind, const std::string& id,
                                   long section, const GridFillerEntry& entry) {
    const std::string fileName = recordFileName(kind, id);
    const std::string text = "The " + std::string(kind.typeWord) + " " +
                             FileShortNameFromID_PL(area, kind.kindWord, id) + " with the ID of " + id +
                             " and the file name of '" + fileName + "' contains a " +
                             "reference in Section " + std::to_string(section) + " to the Method " +
                             entry.id + " which does NOT exist. This will be ignored but " +
                             "please rectify this by deleting the relevant line in the original " +
                             "text file which will be found here: " + kGridFillerCrLf + kGridFillerCrLf +
                             folderDisplayText(libraryRecordFolder("Library", kind)) + fileName +
                             kGridFillerCrLf + kGridFillerCrLf + strAdviceSuffixGP;
    hooks::advice({"Continue", "Error Log", "Print", text, 112, "ASKVNLIU", false});
}

void gridFillerMethods(GridModel& grid, std::string_view area, const LibraryKindInfo& kind,
                       const std::string& id) {
    const std::vector<GridFillerEntry> entries = gridFillerEntries(area, kind.kindWord, 3, id);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GridFillerEntry& entry = entries[i];
        // Only an Object's values are checked for being numbers; an Environment's values are shown
        // as Yes or No instead.
        if (kind.kindWord == "OBJECTS" && !isLibraryNumber(entry.value)) {
            gridFillerAdviseSecondaryObject(area, kind, id, 3, entry);
        }
        // The raw header is compared with kRecordNotFound before it is split, since a missing
        // Method yields that marker text instead of a section.
        const std::string header = FileSectionFromID_PL(area, "METHODS", 1, entry.id);
        if (header == kRecordNotFound) {
            gridFillerAdviseMissingMethod(area, kind, id, 3, entry);
            continue;  // its row position stays empty
        }
        const std::vector<std::string> m = gridFillerPieces(header);
        gridFillerAddRow(grid, static_cast<int>(i) + 1,
                         {std::to_string(i + 1), m.at(0), m.at(1), m.at(2), m.at(3), m.at(4),
                          gridFillerShownValue(kind.kindWord, entry.value), m.at(5), m.at(6)});
    }
}

void gridFillerObjects(GridModel& grid, std::string_view area, std::string_view kind, const std::string& id) {
    const std::vector<GridFillerEntry> entries = gridFillerEntries(area, kind, 4, id);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::vector<std::string> o = gridFillerHeader(area, "OBJECTS", entries[i].id);
        gridFillerAddRow(grid, static_cast<int>(i) + 1,
                         {std::to_string(i), o.at(0), o.at(1), o.at(2), o.at(3), o.at(4), o.at(5)});
    }
}

}  // namespace

// An unknown kind raises an error before the guard exists, so redraw is never touched, and the
// catch reports it. Sections other than 1 to 4 add nothing but still switch drawing off and on.
void ControlFilledFromFilePL(GridModel& grid, std::string_view gridName, std::string_view area,
                             std::string_view kind, long section, std::string& id) {
    try {
        const LibraryKindInfo* info = libraryKind(kind);
        if (!info) raiseError(800, "'" + std::string(kind) + "' is not a kind of Library record", "113");
        GridFillerDrawingOff drawingOff(grid);
        switch (section) {
            case 1:
                gridFillerListKind(grid, gridName, area, *info, id);
                break;
            case 2:
                // A Method's section 2 holds code, not properties; the method-box overload reads
                // it.
                if (info->kindWord != "METHODS") gridFillerProperties(grid, area, kind, id);
                break;
            case 3:
                gridFillerMethods(grid, area, *info, id);
                break;
            case 4:
                gridFillerObjects(grid, area, kind, id);
                break;
            default:
                break;
        }
    } catch (...) {
        reportCurrentException("ControlFilledFromFilePL", kGridFillerModule);
    }
}

// Any kind or section other than METHODS mode 2 returns before the clear, so the box keeps its
// text; a read that throws also comes before the clear and leaves the box as it was.
void ControlFilledFromFilePL(std::string& methodBoxText, std::string_view area, std::string_view kind,
                             long section, std::string& id) {
    try {
        if (kind != "METHODS" || section != 2) return;
        std::vector<std::string> lines = gridFillerPieces(FileSectionFromID_PL(area, kind, 2, id));
        // Drops the piece after the last line break, as gridFillerEntries does.
        lines.pop_back();
        methodBoxText.clear();
        for (const std::string& line : lines) methodBoxText += line + kGridFillerCrLf;
        methodBoxText = trimSpaces(methodBoxText);
    } catch (...) {
        reportCurrentException("ControlFilledFromFilePL", kGridFillerModule);
    }
}

}  // namespace quovix
