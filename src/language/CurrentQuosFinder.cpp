/*
 * Builds a CurrentQuosRecord for one Environment by driving a LibraryModel. First it selects the
 * Environment's row in the ENVIRONMENTS listing and reads its objects, environment properties and
 * Methods from detail grids 2 to 4. Then it switches to OBJECTS and, for each object, selects the
 * object's row and reads its properties and Methods from grids 2 and 3. Before each read, the
 * identifiers that the record's section lists are checked against the grid rows, so a record the
 * editor skipped cannot shift later numbers. Property and Method names from all objects are merged
 * into combined lists on first sight, and limits come from the tables ProxyFormLoad fills.
 */
#include "language/CurrentQuosFinder.h"

#include <cmath>
#include <filesystem>

#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libStringHandling.h"
#include "forms/libGridHandling.h"
#include "language/CompilerText.h"
#include "library/LibraryRecordFile.h"
#include "library/prjLibrary.h"
#include "library_editor/LibraryModel.h"
#include "library_editor/LibraryModelSupport.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

// Parallel tables indexed by listing row from 1; finderApplyLimits matches object property names
// against strProxyPropertyNamesGP to pick up Minimum and Maximum.
std::vector<std::string> strProxyPropertyNamesGP;
std::vector<double> dblProxyPropertyMinimumGP;
std::vector<double> dblProxyPropertyMaximumGP;

namespace {

// Module name reported when CurrentQuosFinderPL catches an error.
constexpr const char* kFinderModule = "prjLibrary";
// Mode values passed to setOptMode to switch the editor's listing between objects and
// Environments.
constexpr int kFinderObjectsKind = 1;
constexpr int kFinderEnvironmentsKind = 3;

// Trims every identifier and name read through here, so stray blanks in the grid do not break the
// comparisons made on them.
std::string finderCell(const GridModel& grid, int row, int col) {
    return trimSpaces(grid.TextMatrix(row, col));
}

// The identifiers section `section` of the record lists, line by line (the
// text before a comma); empty for a blank line.
std::vector<std::string> finderListedIds(std::string_view kind, const std::string& id, long section) {
    std::vector<std::string> listed = recordSectionLines(FileSectionFromID_PL("Library", kind, section, id));
    // Keeps the text before the first comma; a line with no comma is kept whole, because find
    // gives npos and substr then takes everything.
    for (std::string& line : listed) line = trimSpaces(line.substr(0, line.find(',')));
    return listed;
}

[[noreturn]] void finderListedRecordMissing(const std::string& listed, const std::string& owner,
                                            std::string_view kind, const std::string& id, long section,
                                            std::size_t index) {
    raiseError(800,
               "The record '" + visibleText(listed) + "' that " + owner +
                   " lists is not in the Library: it stands on " +
                   recordLinePlace("Library", kind, id, section, index),
               "114");
}

// The editor leaves out (and reports) a listed record it cannot read, which
// would shift every later number: the grid must show each identifier that
// the record's section lists, in order.
void finderCheckListComplete(const GridModel& grid, std::string_view kind, const std::string& id,
                             long section, const std::string& owner) {
    const std::vector<std::string> listed = finderListedIds(kind, id, section);
    const int shown = gridEntryRows(grid);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // A blank line is skipped but still counts in i, so listed line i is always expected on
        // row i+1: for lines "A", "", "B", A must be on row 1 and B on row 3.
        if (listed[i].empty()) continue;
        const int row = static_cast<int>(i) + 1;
        // A listed line with no grid row left, or with a different identifier in column 1, is
        // taken as a record the editor dropped.
        if (row > shown || finderCell(grid, row, 1) != listed[i])
            finderListedRecordMissing(listed[i], owner, kind, id, section, i);
    }
}

// Before the editor shows a record, every record of `listedKind` its section
// lists must have its file: the editor would advise about a missing one
// itself and then fail on the row it leaves empty. The one message names the
// line that lists it.
void finderRequireListedRecords(std::string_view kind, const std::string& id, long section,
                                std::string_view listedKind, const std::string& owner) {
    const std::vector<std::string> listed = finderListedIds(kind, id, section);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (listed[i].empty()) continue;
        // The path is built from the listed kind, not the owner's kind; an empty path or one that
        // is not a regular file counts as missing.
        const std::filesystem::path file = libraryRecordPath("Library", *libraryKind(listedKind), listed[i]);
        if (file.empty() || !isRegularFile(file))
            finderListedRecordMissing(listed[i], owner, kind, id, section, i);
    }
}

// A whole number as the program converts one (rounded); for text that is not
// a number, an error that names the record line it was read from.
std::int32_t finderWholeNumber(const std::string& text, const std::string& place) {
    const auto value = numberFromText(trimSpaces(text));
    // Text that is not a number, or lies beyond ±2147483647, is refused before the conversion to
    // int32 could overflow.
    if (!value || std::fabs(*value) > 2147483647.0) {
        raiseError(
            13, "Type mismatch: '" + visibleText(trimSpaces(text)) + "' is not a whole number, on " + place,
            "114");
    }
    // Rounds in the current rounding mode, so under the default mode "2.5" gives 2, "3.5" gives 4
    // and "-3.7" gives -4.
    return static_cast<std::int32_t>(std::nearbyint(*value));
}

// Where a Method's class stands: line 5 of its header.
std::string finderMethodClassPlace(const std::string& methodId) {
    return recordLinePlace("Library", "METHODS", methodId, 1, 4);
}

std::optional<double> finderNumber(const std::string& text) {
    return numericTextValue(text);
}

void finderReadObjects(const GridModel& grid, CurrentQuosRecord& record) {
    const int n = gridEntryRows(grid);
    // Sized n+1 so that index i matches grid row i; Objects[i] stays default until
    // finderReadObject fills it.
    record.Objects.assign(n + 1, CurrentObjectRecord{});
    record.strObjectIDs.assign(n + 1, std::string());
    record.strObjectNames.assign(n + 1, std::string());
    for (int i = 1; i <= n; ++i) {
        record.strObjectIDs[i] = finderCell(grid, i, 1);
        record.strObjectNames[i] = finderCell(grid, i, 3);
    }
}

// The environment properties keep their texts as the editor shows them.
void finderReadEnvProperties(const GridModel& grid, CurrentQuosRecord& record) {
    const int n = gridEntryRows(grid);
    record.strEnvPropertyIDs.assign(n + 1, std::string());
    record.strEnvPropertyNames.assign(n + 1, std::string());
    record.dblEnvPropertyValues.assign(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        record.strEnvPropertyIDs[i] = grid.TextMatrix(i, 1);
        record.strEnvPropertyNames[i] = grid.TextMatrix(i, 3);
        // A value cell that does not read as a number becomes -1.0 rather than raising an error.
        record.dblEnvPropertyValues[i] = finderNumber(grid.TextMatrix(i, 5)).value_or(-1.0);
    }
}

void finderReadEnvMethods(const GridModel& grid, CurrentQuosRecord& record) {
    const int n = gridEntryRows(grid);
    record.lngEnvAttachedMethods.assign(n + 1, 0);
    record.strEnvMethodIDs.assign(n + 1, std::string());
    record.strEnvMethodNames.assign(n + 1, std::string());
    // The combined Method lists start as a copy of the Environment's own Methods, so these take
    // numbers 1 to n and object Methods appended later follow them.
    record.lngMethodClasses.assign(n + 1, 0);
    record.strMethodIDs.assign(n + 1, std::string());
    record.strMethodNames.assign(n + 1, std::string());
    int attached = 0;
    for (int i = 1; i <= n; ++i) {
        record.strEnvMethodIDs[i] = record.strMethodIDs[i] = finderCell(grid, i, 1);
        record.strEnvMethodNames[i] = record.strMethodNames[i] = finderCell(grid, i, 3);
        record.lngMethodClasses[i] =
            finderWholeNumber(grid.TextMatrix(i, 5), finderMethodClassPlace(record.strMethodIDs[i]));
        // Packs the rows marked "Yes" to the front: with n = 3 and rows 1 and 3 marked, the list
        // becomes {0, 1, 3, 0}.
        if (finderCell(grid, i, 6) == "Yes") record.lngEnvAttachedMethods[++attached] = i;
    }
}

void finderSizeObjectProperties(CurrentObjectRecord& object, int p) {
    // Every per-property vector gets p+1 slots with index 0 unused; the range fields stay zero or
    // false here.
    const std::size_t size = static_cast<std::size_t>(p) + 1;
    object.strPropertyIDs.assign(size, std::string());
    object.strPropertyNames.assign(size, std::string());
    object.dblMaximum.assign(size, 0.0);
    object.dblMinimum.assign(size, 0.0);
    object.dblRangeFrom.assign(size, 0.0);
    object.dblRangeTo.assign(size, 0.0);
    object.blnRangeSet.assign(size, false);
    object.dblValues.assign(size, 0.0);
}

void finderReadObjectProperties(const GridModel& grid, const std::string& objectId,
                                CurrentObjectRecord& object, CurrentQuosRecord& record) {
    const int p = gridEntryRows(grid);
    finderSizeObjectProperties(object, p);
    for (int j = 1; j <= p; ++j) {
        const std::string name = finderCell(grid, j, 3);
        const std::string id = finderCell(grid, j, 1);
        // Merges by name only, so when a later object uses "speed" with another identifier, the
        // combined list keeps the first identifier.
        if (PositionInOneDimensionaStringlArrayLSH(record.strPropertyNames, name) < 0) {
            record.strPropertyNames.push_back(name);
            record.strPropertyIDs.push_back(id);
        }
        // Builds the place text only when an error needs it: section 2, zero-based line j-1.
        const auto place = [&objectId, j] {
            return recordLinePlace("Library", "OBJECTS", objectId, 2, static_cast<std::size_t>(j - 1));
        };
        // This check runs after the name may already have been merged into the combined list.
        if (id.size() != 11) {
            raiseError(800,
                       "Fails here for NO REASON - Incorrect ID Length in CurrentQuosFinderPL '" +
                           visibleText(id) + "', on " + place(),
                       "114");
        }
        object.strPropertyIDs[j] = id;
        object.strPropertyNames[j] = name;
        const std::string value = finderCell(grid, j, 5);
        const auto number = finderNumber(value);
        if (!number) {
            raiseError(800,
                       "Error of non numeric entry here in CurrentQuosFinderPL '" + visibleText(value) +
                           "', on " + place(),
                       "114");
        }
        // Reached only when number holds a value, because raiseError does not return.
        object.dblValues[j] = *number;
    }
}

std::int32_t finderMethodClass(const std::string& text, const std::string& methodId) {
    const std::string lower = lowerCaseText(text);
    // An empty cell, or "nul" or "null" in any case, means class 0; any other text must be a whole
    // number.
    if (text.empty() || lower == "nul" || lower == "null") return 0;
    return finderWholeNumber(text, finderMethodClassPlace(methodId));
}

void finderReadObjectMethods(const GridModel& grid, const std::string& objectId, CurrentObjectRecord& object,
                             CurrentQuosRecord& record) {
    const int m = gridEntryRows(grid);
    object.strMethodIDs.assign(m + 1, std::string());
    object.strMethodNames.assign(m + 1, std::string());
    object.lngSecondaryObjects.assign(m + 1, 0);
    for (int j = 1; j <= m; ++j) {
        const std::string id = finderCell(grid, j, 1);
        const std::string name = finderCell(grid, j, 3);
        object.strMethodIDs[j] = id;
        object.strMethodNames[j] = name;
        const std::string secondary = finderCell(grid, j, 6);
        // A secondary-object cell that NumericVetLUVB rejects gives 0; one it accepts must still
        // pass finderWholeNumber.
        object.lngSecondaryObjects[j] =
            NumericVetLUVB(secondary)
                ? finderWholeNumber(secondary, recordLinePlace("Library", "OBJECTS", objectId, 3,
                                                               static_cast<std::size_t>(j - 1)))
                : 0;
        // The first name wins, as with properties; a duplicate's class cell is never parsed.
        if (PositionInOneDimensionaStringlArrayLSH(record.strMethodNames, name) < 0) {
            record.strMethodNames.push_back(name);
            record.strMethodIDs.push_back(id);
            record.lngMethodClasses.push_back(finderMethodClass(finderCell(grid, j, 5), id));
        }
    }
}

// Every entry of the table is examined: with duplicate names the last wins.
void finderApplyLimits(CurrentObjectRecord& object) {
    // Scans the whole table for each property, so the cost is properties times table rows.
    const auto& names = strProxyPropertyNamesGP;
    for (std::size_t j = 1; j < object.strPropertyNames.size(); ++j) {
        for (std::size_t k = 1; k < names.size(); ++k) {
            if (names[k] != object.strPropertyNames[j]) continue;
            // A min or max table shorter than the names table gives 0 for the rows it lacks.
            object.dblMinimum[j] = k < dblProxyPropertyMinimumGP.size() ? dblProxyPropertyMinimumGP[k] : 0.0;
            object.dblMaximum[j] = k < dblProxyPropertyMaximumGP.size() ? dblProxyPropertyMaximumGP[k] : 0.0;
        }
    }
}

// No row of the listing holds the Environment sought (its file changed since the list was made, say): the
// folder it was sought in is named, as no record of it can be.
[[noreturn]] void finderNoSuchRow(std::string_view shortName) {
    std::string text = "Please give an Existing Row. This routine will now Exit";
    // An empty shortName, the default, gives only the plain message.
    if (!shortName.empty()) {
        text += ": no Environment in '" +
                folderDisplayText(libraryRecordFolder("Library", *libraryKind("ENVIRONMENTS"))) +
                "' has the Short Name '" + visibleText(shortName) + "'";
    }
    raiseError(800, text, "114");
}

void finderReadObject(LibraryModel& library, int i, CurrentQuosRecord& record) {
    std::string name = record.strObjectNames[i];
    std::string message;
    // Looks up the object's row by short name in column 3 of the OBJECTS listing; a row below 1
    // means no object has that name.
    const int row = GridColumnEntryFoundLGH(library.Grid1(), 3, name, message);
    if (row < 1) {
        raiseError(800,
                   "The Object '" + visibleText(record.strObjectNames[i]) + "' of the Environment '" +
                       visibleText(record.strEnvironmentName) + "' is not in the Library: it is listed on " +
                       recordLinePlace("Library", "ENVIRONMENTS", record.strEnvironmentID, 4,
                                       static_cast<std::size_t>(i - 1)),
                   "114");
    }
    const std::string objectId = finderCell(library.Grid1(), row, 1);
    const std::string owner = "the Object '" + visibleText(record.strObjectNames[i]) + "'";
    // File checks come before the click, because the editor would act on a missing file on its
    // own.
    finderRequireListedRecords("OBJECTS", objectId, 2, "PROPERTIES", owner);
    finderRequireListedRecords("OBJECTS", objectId, 3, "METHODS", owner);
    // A click on the highlighted row would deselect it and empty the detail grids.
    if (GridRowHighlightedFindLGH(library.Grid1()) != row) library.Grid1_Clicked(row, 0);
    // Runs after the selection, when grids 2 and 3 show this object's properties and Methods.
    finderCheckListComplete(library.Grid2(), "OBJECTS", objectId, 2, owner);
    finderCheckListComplete(library.Grid3(), "OBJECTS", objectId, 3, owner);
    CurrentObjectRecord& object = record.Objects[i];
    finderReadObjectProperties(library.Grid2(), objectId, object, record);
    finderReadObjectMethods(library.Grid3(), objectId, object, record);
    // Runs after the properties are read, because it indexes dblMinimum and dblMaximum, which
    // finderSizeObjectProperties has sized.
    finderApplyLimits(object);
}

}  // namespace

std::optional<CurrentQuosRecord> CurrentQuosFinderPL(LibraryModel& library, int row,
                                                     std::string_view shortName) {
    try {
        if (row < 1) finderNoSuchRow(shortName);
        CurrentQuosRecord record;
        record.lngPropertyTargets = {0, 999};
        // The Environments listing must be active before the bound check, because Rows() counts
        // whatever listing is shown.
        library.setOptMode(kFinderEnvironmentsKind);
        if (row >= library.Grid1().Rows()) finderNoSuchRow(shortName);
        record.strEnvironmentID = finderCell(library.Grid1(), row, 1);
        record.strEnvironmentName = finderCell(library.Grid1(), row, 3);
        // Same rule as for objects: clicking an already highlighted row would deselect it.
        if (GridRowHighlightedFindLGH(library.Grid1()) != row) library.Grid1_Clicked(row, 0);
        const std::string owner = "the Environment '" + visibleText(record.strEnvironmentName) + "'";
        // Each grid is checked against its own record section: objects in 4, environment
        // properties in 2, Methods in 3.
        finderCheckListComplete(library.Grid2(), "ENVIRONMENTS", record.strEnvironmentID, 4, owner);
        finderCheckListComplete(library.Grid3(), "ENVIRONMENTS", record.strEnvironmentID, 2, owner);
        finderCheckListComplete(library.Grid4(), "ENVIRONMENTS", record.strEnvironmentID, 3, owner);
        finderReadObjects(library.Grid2(), record);
        finderReadEnvProperties(library.Grid3(), record);
        // The combined property lists are cut back to element 0, so properties merged from objects
        // are numbered from 1.
        record.strPropertyIDs.assign(1, std::string());
        record.strPropertyNames.assign(1, std::string());
        finderReadEnvMethods(library.Grid4(), record);
        // Switches to OBJECTS before the per-object reads; the library is left in this mode
        // afterwards.
        library.setOptMode(kFinderObjectsKind);
        // The object count is fixed by finderReadObjects from grid 2's rows.
        for (int i = 1; i < static_cast<int>(record.strObjectNames.size()); ++i) {
            finderReadObject(library, i, record);
        }
        return record;
    } catch (...) {
        reportCurrentException("CurrentQuosFinderPL", kFinderModule);
        return std::nullopt;
    }
}

}  // namespace quovix
