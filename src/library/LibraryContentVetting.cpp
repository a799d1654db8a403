/*
 * Checks the Library's cross-references by driving the hidden editor through
 * LibraryContentVettingHost instead of reading records itself. VetQuovsContentPL selects each of
 * the four real kinds and copies Grid1 into one LibraryContentTable per kind. It then passes pairs
 * of tables to VetQuovReferredToExists, which uses libraryMissingReferences and clicks each
 * referring row so the editor's own reader reports the absent record. A last pass finds class-22
 * Methods given secondary object 0. State is shared through blnFatalErrorGP, the advice window's
 * fatal flag and the level held by hooks::AdviceLevelForWork.
 */
#include "library/LibraryContentVetting.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace {

constexpr std::string_view kContentVettingModule = "prjLibrary";
// Option numbers handed to the host: 2 is the Expert advice level, 4 the hidden dummy kind, 1 the
// AMEND action and 5 the secondary-object action, as LibraryContentVettingHost lists them.
constexpr int kContentVettingExpert = 2;
constexpr int kContentVettingDummyKind = 4;
constexpr int kContentVettingAmend = 1;
constexpr int kContentVettingSecondaryObject = 5;

// The pieces of a section of a Library record cut at line breaks, all but
// the last (the rest after the last line break).
std::vector<std::string> contentVettingLines(std::string_view kind, long section, const std::string& id) {
    std::vector<std::string> pieces =
        recordTextPieces(FileSectionFromID_PL("Library", kind, section, id), kRecordLineBreak);
    // A section of two lines, each ended by kRecordLineBreak, splits into three pieces with the
    // last one empty, and only the two lines are kept.
    pieces.pop_back();
    return pieces;
}

// The row of `table` whose column 1 is the identifier; 0 when none is.
int contentVettingRowOf(const LibraryContentTable& table, const std::string& id) {
    // Row 0 of a table is always empty, so 0 can stand for "not found"; rows with fewer than two
    // cells hold no identifier and are passed over.
    for (std::size_t r = 1; r < table.size(); ++r) {
        if (table[r].size() > 1 && table[r][1] == id) return static_cast<int>(r);
    }
    return 0;
}

// CLng of a secondary object: a number rounded halves to even.
long contentVettingWholeNumber(const std::string& text) {
    if (!isLibraryNumber(text)) raiseError(13, "Type mismatch", "");
    // std::nearbyint in the default rounding mode rounds halves to even, so "2.5" gives 2 and
    // "3.5" gives 4; a result outside the 32-bit range throws instead of being cast.
    const double rounded = std::nearbyint(*numberFromText(trimSpaces(text)));
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        throw std::overflow_error("secondary object");
    }
    return static_cast<long>(rounded);
}

}  // namespace

LibraryContentTable libraryContentTable(const GridModel& grid, int columns) {
    // Starts with one empty row so that table row r is Grid1 row r. Grid1's row 0 is not copied,
    // and a row holds fewer than `columns` cells when the grid is narrower.
    LibraryContentTable table(1);
    for (int r = 1; r < grid.Rows(); ++r) {
        std::vector<std::string>& row = table.emplace_back();
        for (int c = 0; c < columns && c < grid.Cols(); ++c) row.push_back(trimSpaces(grid.TextMatrix(r, c)));
    }
    return table;
}

std::vector<LibraryMissingReference> libraryMissingReferences(std::string_view kind,
                                                              const LibraryContentTable& referring,
                                                              const LibraryContentTable& referred,
                                                              long section) {
    std::vector<LibraryMissingReference> missing;
    for (std::size_t r = 1; r < referring.size(); ++r) {
        if (referring[r].size() < 2) continue;
        // Each line of the section names a record before its first comma. That identifier,
        // trimmed, is looked up in column 1 of the referred table, and every miss is listed
        // against the referring row.
        for (const std::string& line : contentVettingLines(kind, section, referring[r][1])) {
            const std::string id = trimSpaces(SplitLeftLSH(line, ","));
            if (contentVettingRowOf(referred, id) == 0) missing.push_back({static_cast<int>(r), id});
        }
    }
    return missing;
}

std::optional<int> libraryObjectLackingSecondaryObject(const LibraryContentTable& objects,
                                                       const LibraryContentTable& methods) {
    for (std::size_t r = 1; r < objects.size(); ++r) {
        if (objects[r].size() < 2) continue;
        // Section 3 of an Object holds "method ID, secondary object" lines. A secondary object
        // that is not a number raises error 13 here, which ends the search.
        for (const std::string& line : contentVettingLines("OBJECTS", 3, objects[r][1])) {
            const std::string methodId = trimSpaces(SplitLeftLSH(line, ","));
            const long secondaryObject = contentVettingWholeNumber(trimSpaces(SplitRightLSH(line, ",")));
            const int methodRow = contentVettingRowOf(methods, methodId);
            if (methodRow == 0) continue;
            const std::vector<std::string>& method = methods[static_cast<std::size_t>(methodRow)];
            // Column 5 is the Method's class, which is why VetQuovsContentPL copies six columns
            // for Methods. A Method missing from the table was skipped above and is left to the
            // reference check.
            if (method.size() > 5 && method[5] == "22" && secondaryObject == 0) return static_cast<int>(r);
        }
    }
    return std::nullopt;
}

bool VetQuovReferredToExists(LibraryContentVettingHost& host, std::string_view strKind,
                             const LibraryContentTable& strReferring, const LibraryContentTable& strReferred,
                             long lngSection, int lngAdviceLevel) {
    bool shown = false;
    try {
        for (const LibraryMissingReference& missing :
             libraryMissingReferences(strKind, strReferring, strReferred, lngSection)) {
            // Option 1 is OBJECTS and 3 is ENVIRONMENTS; the kind is selected again for each
            // missing reference, before its row is clicked.
            host.selectKind(strKind == "OBJECTS" ? 1 : 3);
            // Holds the user's level for this iteration only, so the faulty record is shown as the
            // user would see it.
            const hooks::AdviceLevelForWork users(lngAdviceLevel);
            // Set before the editor is shown, so a failure after this point still returns true.
            shown = true;
            host.showEditor();
            host.selectAction(kContentVettingAmend);
            // Loading the record reads the missing one, whose reader names it.
            host.grid1Clicked(missing.row, 1);
        }
    } catch (...) {
        // A failure stops the remaining references of this pair; the caller still learns whether a
        // record was shown.
        reportCurrentException("VetQuovReferredToExists", kContentVettingModule);
    }
    return shown;
}

void VetQuovsContentPL(LibraryContentVettingHost& host) {
    const hooks::UserInputHold held;
    try {
        // Both fatal flags are cleared first, so a flag left by an earlier run cannot end this one
        // at the first kind.
        host.clearAdviceFatalError();
        blnFatalErrorGP = false;
        const int adviceLevel = host.adviceLevel();
        // Expert is held from the start; reset() gives back the user's level for the rest once any
        // record has been shown.
        std::optional<hooks::AdviceLevelForWork> expert(std::in_place, kContentVettingExpert);
        // The dummy first, so that selecting each real kind always runs its handler.
        host.selectKind(kContentVettingDummyKind);
        host.hideEditor();

        static constexpr std::array<std::string_view, 4> kKinds{"METHODS", "OBJECTS", "PROPERTIES",
                                                                "ENVIRONMENTS"};
        std::array<LibraryContentTable, 4> tables;
        for (std::size_t k = 0; k < kKinds.size(); ++k) {
            hooks::progress({"Vetting content: " + std::string(kKinds[k]), 0, 0});
            host.selectKind(static_cast<int>(k));
            // A fatal flag set by a kind's own vetting ends the whole vetting here, and the later
            // kinds are never read.
            if (host.adviceFatalError() || blnFatalErrorGP) return;
            tables[k] = libraryContentTable(host.grid1(), k == 0 ? 6 : 2);
        }
        const LibraryContentTable& methods = tables[0];
        const LibraryContentTable& objects = tables[1];
        const LibraryContentTable& properties = tables[2];
        const LibraryContentTable& environments = tables[3];
        const struct {
            std::string_view kind;
            const LibraryContentTable& referring;
            const LibraryContentTable& referred;
            long section;
        } references[] = {{"OBJECTS", objects, properties, 2},
                          {"OBJECTS", objects, methods, 3},
                          {"ENVIRONMENTS", environments, properties, 2},
                          {"ENVIRONMENTS", environments, methods, 3},
                          {"ENVIRONMENTS", environments, objects, 4}};
        for (const auto& r : references) {
            // Once a record is on the screen, the user's level stands for the rest.
            if (VetQuovReferredToExists(host, r.kind, r.referring, r.referred, r.section, adviceLevel))
                expert.reset();
        }

        // Runs after every reference check, at whichever level is then held.
        if (const std::optional<int> row = libraryObjectLackingSecondaryObject(objects, methods)) {
            host.showEditor();
            host.selectKind(1);
            host.selectAction(kContentVettingSecondaryObject);
            host.grid1Clicked(*row, 1);
        }
    } catch (...) {
        reportCurrentException("VetQuovsContentPL", kContentVettingModule);
    }
}

}  // namespace quovix
