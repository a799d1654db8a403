#pragma once
// The Library's name lists: the identifier and the short name of every
// Library Method, Object, Property and Environment, and the lookups between
// them. The Factory's Success Methods are not listed.
//
// Each kind has two lists of equal length; element 0 is empty and entries 1
// to n follow the record files in the order of their names (ascending
// identifier). Both texts are kept trimmed and in lower case, and every lookup
// trims and lower-cases its key, so letter case never matters. A record's
// Library number is its position in its kind's lists.
//
// The lists are built at start-up and rebuilt for a kind whenever this copy
// saves, copies, creates or deletes a record of it, so a lookup always sees
// the Library as this copy last left it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

extern std::vector<std::string> strLibraryMethodIDsGP;
extern std::vector<std::string> strLibraryMethodNamesGP;
extern std::vector<std::string> strLibraryObjectIDsGP;
extern std::vector<std::string> strLibraryObjectNamesGP;
extern std::vector<std::string> strLibraryPropertyIDsGP;
extern std::vector<std::string> strLibraryPropertyNamesGP;
extern std::vector<std::string> strLibraryEnvironmentIDsGP;
extern std::vector<std::string> strLibraryEnvironmentNamesGP;

// A name or identifier as the lists keep it and the lookups compare it:
// trimmed of blanks, with the letters A to Z in lower case.
std::string libraryNameKey(std::string_view text);

// The miss result of QuoIDFromShortNamePVBS.
inline constexpr const char* kShortNameNotFound = "NotFound";

// Builds the lists of all four kinds, Methods first.
void QuovsListAssemblerPL();

// Rebuilds one kind's lists from its folder: the Library editor calls it after
// every successful save, copy, create or delete of a record of that kind.
void rebuildLibraryNameLists(std::string_view kind);

// Lists one kind of an area ("Library"): ids and names are reset to element 0
// and gain one entry per record file, in file-name order. A file that yields
// no record (a name that holds no identifier, or a first section without a
// short name) is reported and left out; the listing goes on with the next.
void QuovFinderPL(const std::string& area, const std::string& kind, std::vector<std::string>& ids,
                  std::vector<std::string>& names);

// The identifier (lower case) of the record of the kind ("METHODS", "OBJECTS",
// "PROPERTIES" or "ENVIRONMENTS") with that short name; "NotFound" when none
// has it. Of two records with one name, the one listed first wins.
std::string QuoIDFromShortNamePVBS(const std::string& kind, const std::string& shortName);

// The Library number of the record ("METHODS", "OBJECTS" or "PROPERTIES")
// with that short name; -1 when none has it or the kind is another.
std::int32_t QuoLibraryNumberFromShortNamePVBS(const std::string& kind, const std::string& shortName);

// The short name (lower case) of the record ("METHODS", "OBJECTS" or
// "PROPERTIES") with that identifier. A miss is reported as an error (its
// callers only ask for records that must exist) and gives the empty text.
std::string QuoShortNameFromID_PVBS(const std::string& kind, const std::string& identifier);

// Every list back to element 0 alone (for tests).
void resetLibraryNameLists();

}  // namespace quovix
