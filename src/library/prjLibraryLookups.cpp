#include "library/prjLibraryLookups.h"

#include <filesystem>
#include <optional>

#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace {

// Module name passed to reportCurrentException so reports can say where they came from.
constexpr std::string_view kLookupsModule = "prjLibraryLookups";

// Points at one kind's pair of shared lists, so callers can read or replace them without branching
// on the kind again.
struct LookupsListPair {
    std::vector<std::string>* ids;
    std::vector<std::string>* names;
};

// The lists of a kind word (exact, upper case); nothing for any other text.
std::optional<LookupsListPair> lookupsListsOf(std::string_view kind) {
    if (kind == "METHODS") return LookupsListPair{&strLibraryMethodIDsGP, &strLibraryMethodNamesGP};
    if (kind == "OBJECTS") return LookupsListPair{&strLibraryObjectIDsGP, &strLibraryObjectNamesGP};
    if (kind == "PROPERTIES") return LookupsListPair{&strLibraryPropertyIDsGP, &strLibraryPropertyNamesGP};
    if (kind == "ENVIRONMENTS")
        return LookupsListPair{&strLibraryEnvironmentIDsGP, &strLibraryEnvironmentNamesGP};
    return std::nullopt;
}

// The lists the number and short-name lookups search: Environments have no
// Library number and are never named by identifier.
std::optional<LookupsListPair> lookupsNumberedListsOf(std::string_view kind) {
    return kind == "ENVIRONMENTS" ? std::nullopt : lookupsListsOf(kind);
}

// The position of the key among entries 1 to n of the list; 0 when it is absent.
std::size_t lookupsPositionOf(const std::vector<std::string>& list, const std::string& key) {
    // Starts at 1 because element 0 is the empty placeholder; returning 0 for "absent" therefore
    // cannot collide with a real entry.
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i] == key) return i;
    }
    return 0;
}

// Adds the record a file of the kind's folder holds to the lists, or reports
// why the file yields none.
void lookupsListRecordFile(const std::string& area, const LibraryKindInfo& kind, const std::string& fileName,
                           std::vector<std::string>& ids, std::vector<std::string>& names) {
    // The identifier comes from the file name, while the key stored below comes from the record's
    // own first line; the two are not compared here.
    const std::string id = identifierFromFileName(fileName);
    if (!isRecordIdentifier(kind, id)) {
        raiseError(800,
                   "The file '" + fileName + "' does not carry the ID of " +
                       QUOVTranslatorPL(kind.kindWord, true, true, false) +
                       ", so it is left out of the Library's name lists.",
                   "112");
    }
    const std::string section = FileSectionFromID_PL(area, kind.kindWord, 1, id);
    if (section == kRecordNotFound) return;  // the reader has said so
    std::vector<std::string> lines = recordSectionLines(section);
    TrimAllArrayElementsLSH(lines);
    if (lines.size() < 3) {
        raiseError(
            800,
            "The file '" + fileName +
                "' has no Short Name on line 3 of its first section, so it is left out of the Library's "
                "name lists.",
            "112");
    }
    // Both pushes happen together, which keeps the two lists the same length.
    ids.push_back(libraryNameKey(lines[0]));
    names.push_back(libraryNameKey(lines[2]));
}

}  // namespace

std::vector<std::string> strLibraryMethodIDsGP;
std::vector<std::string> strLibraryMethodNamesGP;
std::vector<std::string> strLibraryObjectIDsGP;
std::vector<std::string> strLibraryObjectNamesGP;
std::vector<std::string> strLibraryPropertyIDsGP;
std::vector<std::string> strLibraryPropertyNamesGP;
std::vector<std::string> strLibraryEnvironmentIDsGP;
std::vector<std::string> strLibraryEnvironmentNamesGP;

// Lowers only ASCII A to Z, so "  Pump A " becomes "pump a" and identifier digits and hyphens stay
// as they are.
std::string libraryNameKey(std::string_view text) {
    std::string key = trimSpaces(text);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

void QuovsListAssemblerPL() {
    try {
        // Each kind is rebuilt on its own; rebuildLibraryNameLists catches its own errors, so one
        // failing kind does not stop the others.
        for (const LibraryKindInfo* kind : libraryKinds()) rebuildLibraryNameLists(kind->kindWord);
    } catch (...) {
        reportCurrentException("QuovsListAssemblerPL", kLookupsModule);
    }
}

void rebuildLibraryNameLists(std::string_view kind) {
    try {
        const std::optional<LookupsListPair> lists = lookupsListsOf(kind);
        if (!lists) raiseError(800, "'" + std::string(kind) + "' is NOT a kind of Library record", "113");
        // The lists are built in locals and moved into the shared ones only after QuovFinderPL
        // returns; a failure before that leaves the old lists in place.
        std::vector<std::string> ids(1);
        std::vector<std::string> names(1);
        QuovFinderPL("Library", std::string(kind), ids, names);
        *lists->ids = std::move(ids);
        *lists->names = std::move(names);
    } catch (...) {
        reportCurrentException("rebuildLibraryNameLists", kLookupsModule);
    }
}

void QuovFinderPL(const std::string& area, const std::string& kind, std::vector<std::string>& ids,
                  std::vector<std::string>& names) {
    try {
        // The outputs are reset first, so a caller gets just the placeholder when the kind or area
        // is unknown.
        ids.assign(1, std::string());
        names.assign(1, std::string());
        const LibraryKindInfo* info = libraryKind(kind);
        if (!info) raiseError(800, "'" + kind + "' is NOT a kind of Library record", "113");
        const std::filesystem::path folder = libraryRecordFolder(area, *info);
        if (folder.empty()) return;  // the path builder has reported it

        std::vector<std::string> files;
        FilesInFolderLF(folder, files);
        // The listing from FilesInFolderLF is read from index 1, skipping its element 0.
        for (std::size_t i = 1; i < files.size(); ++i) {
            // One bad file is reported and the listing goes on with the next.
            try {
                lookupsListRecordFile(area, *info, files[i], ids, names);
            } catch (...) {
                reportCurrentException("QuovFinderPL", kLookupsModule);
            }
        }
    } catch (...) {
        reportCurrentException("QuovFinderPL", kLookupsModule);
    }
}

std::string QuoIDFromShortNamePVBS(const std::string& kind, const std::string& shortName) {
    try {
        const std::optional<LookupsListPair> lists = lookupsListsOf(kind);
        // Unlike the two lookups below, this one also searches Environments.
        if (!lists) return kShortNameNotFound;
        const std::size_t i = lookupsPositionOf(*lists->names, libraryNameKey(shortName));
        // Returns the stored key, i.e. the identifier as lowered and trimmed when the lists were
        // built.
        return i > 0 ? (*lists->ids)[i] : std::string(kShortNameNotFound);
    } catch (...) {
        reportCurrentException("QuoIDFromShortNamePVBS", kLookupsModule);
        return kShortNameNotFound;
    }
}

std::int32_t QuoLibraryNumberFromShortNamePVBS(const std::string& kind, const std::string& shortName) {
    try {
        const std::optional<LookupsListPair> lists = lookupsNumberedListsOf(kind);
        if (!lists) return -1;
        const std::size_t i = lookupsPositionOf(*lists->names, libraryNameKey(shortName));
        // The Library number is the list position: the third record listed gives 3. It therefore
        // depends on listing order and on which files yielded a record.
        return i > 0 ? static_cast<std::int32_t>(i) : -1;
    } catch (...) {
        reportCurrentException("QuoLibraryNumberFromShortNamePVBS", kLookupsModule);
        return -1;
    }
}

std::string QuoShortNameFromID_PVBS(const std::string& kind, const std::string& identifier) {
    try {
        const std::optional<LookupsListPair> lists = lookupsNumberedListsOf(kind);
        // With no lists (Environments or an unknown kind), i stays 0 and the error path is taken.
        const std::size_t i = lists ? lookupsPositionOf(*lists->ids, libraryNameKey(identifier)) : 0;
        if (i == 0) raiseError(800, " in QuoShortNameFromID_PVBS", "114");
        // Gives the lower-cased key, not the short name as written in the record.
        return (*lists->names)[i];
    } catch (...) {
        reportCurrentException("QuoShortNameFromID_PVBS", kLookupsModule);
        return {};
    }
}

void resetLibraryNameLists() {
    for (const LibraryKindInfo* kind : libraryKinds()) {
        const std::optional<LookupsListPair> lists = lookupsListsOf(kind->kindWord);
        // Leaves every list holding only the empty element 0, the same shape QuovFinderPL produces
        // for an empty folder.
        lists->ids->assign(1, std::string());
        lists->names->assign(1, std::string());
    }
}

}  // namespace quovix
