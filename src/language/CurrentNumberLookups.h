#pragma once
// Lookups of current numbers (positions in the lists of CurrentQuosGP) by
// short name or identifier, and the short name of a property number. The
// key is trimmed and lower-cased; list entries are lower-cased only, so an
// entry that itself ends in a blank is not found by its name without it.
//
// Kinds are "METHODS", "OBJECTS" and "PROPERTIES", compared exactly. Every
// failure (an unknown kind, a name or identifier not found, no Environment
// chosen) gives -1, never 0: 0 is the Method being built.

#include <cstdint>
#include <string>

namespace quovix {

// Searches the Method, object or property names from index 1.
std::int32_t QuoCurrentNumberFromShortNamePVBS(const std::string& kind, const std::string& shortName);

// Searches the Method identifiers from index 0 (the Method being built is
// found by its identifier), object and property identifiers from 1. An
// identifier not found is a reported error (" in QuoCurrentNumberFromID_PVBS").
std::int32_t QuoCurrentNumberFromID_PVBS(const std::string& kind, const std::string& identifier);

// The environment property number of that short name; only "PROPERTIES".
std::int32_t QuoCurrentEnvNumberFromShortNamePVBS(const std::string& kind, const std::string& shortName);

// The short name of current property `number`, or the number in decimal
// when there is no such property.
std::string PropertyNameFinderPVBS(std::int32_t number);

}  // namespace quovix
