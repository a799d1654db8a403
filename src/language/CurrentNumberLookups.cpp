/*
 * Maps a kind and a short name or identifier to its position in one of CurrentQuosGP's lists, and
 * maps a property position back to its short name. Each lookup normalises the key through
 * lookupsKey and scans the chosen list with lookupsFind, comparing against lower-cased entries.
 * Any exception is reported under this module's name, and the lookup then gives -1 (or an empty
 * name).
 */
#include "language/CurrentNumberLookups.h"

#include <vector>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "language/CompilerText.h"
#include "language/CurrentEnvironment.h"

namespace quovix {

namespace {

// Module name that every lookup here passes to reportCurrentException.
constexpr const char* kLookupsModule = "prjBasicToInstructions";

// Lower-cases and then trims the key, so "  Speed " and "speed" both become "speed".
std::string lookupsKey(const std::string& text) {
    return trimSpaces(lowerCaseText(text));
}

// The first index from `first` whose entry, lower-cased, equals the key; -1
// when none does. An empty key would only find an unused entry.
std::int32_t lookupsFind(const std::vector<std::string>& list, const std::string& key, std::size_t first) {
    if (key.empty()) return -1;
    for (std::size_t i = first; i < list.size(); ++i) {
        // Each entry is lower-cased afresh on every comparison, so every scan converts each entry
        // it passes.
        if (lowerCaseText(list[i]) == key) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Only these exact upper-case kinds select a list; "methods" or any other text gives nullptr, and
// the caller turns that into -1.
const std::vector<std::string>* lookupsNameList(const std::string& kind) {
    if (kind == "METHODS") return &CurrentQuosGP.strMethodNames;
    if (kind == "OBJECTS") return &CurrentQuosGP.strObjectNames;
    if (kind == "PROPERTIES") return &CurrentQuosGP.strPropertyNames;
    return nullptr;
}

}  // namespace

std::int32_t QuoCurrentNumberFromShortNamePVBS(const std::string& kind, const std::string& shortName) {
    try {
        const auto* list = lookupsNameList(kind);
        // The search starts at 1, so element 0 of a names list is never matched by its short name.
        return list ? lookupsFind(*list, lookupsKey(shortName), 1) : -1;
    } catch (...) {
        reportCurrentException("QuoCurrentNumberFromShortNamePVBS", kLookupsModule);
        return -1;
    }
}

std::int32_t QuoCurrentNumberFromID_PVBS(const std::string& kind, const std::string& identifier) {
    try {
        const std::string key = lookupsKey(identifier);
        std::int32_t found = -1;
        if (kind == "METHODS") {
            found = lookupsFind(CurrentQuosGP.strMethodIDs, key, 0);
        } else if (kind == "OBJECTS") {
            found = lookupsFind(CurrentQuosGP.strObjectIDs, key, 1);
        } else if (kind == "PROPERTIES") {
            found = lookupsFind(CurrentQuosGP.strPropertyIDs, key, 1);
        }
        // An unknown kind also leaves found at -1, so it raises the same error; the catch below
        // reports it and returns -1.
        if (found < 0) raiseError(800, " in QuoCurrentNumberFromID_PVBS", "114");
        return found;
    } catch (...) {
        reportCurrentException("QuoCurrentNumberFromID_PVBS", kLookupsModule);
        return -1;
    }
}

std::int32_t QuoCurrentEnvNumberFromShortNamePVBS(const std::string& kind, const std::string& shortName) {
    try {
        if (kind != "PROPERTIES") return -1;
        return lookupsFind(CurrentQuosGP.strEnvPropertyNames, lookupsKey(shortName), 1);
    } catch (...) {
        reportCurrentException("QuoCurrentEnvNumberFromShortNamePVBS", kLookupsModule);
        return -1;
    }
}

std::string PropertyNameFinderPVBS(std::int32_t number) {
    try {
        const auto& names = CurrentQuosGP.strPropertyNames;
        // Zero, negative numbers and numbers past the end come back as decimal text; for example,
        // 7 with names at indices 0 to 4 gives "7".
        if (number <= 0 || static_cast<std::size_t>(number) >= names.size()) return std::to_string(number);
        return names[static_cast<std::size_t>(number)];
    } catch (...) {
        reportCurrentException("PropertyNameFinderPVBS", kLookupsModule);
        return std::string();
    }
}

}  // namespace quovix
