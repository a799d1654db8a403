#pragma once
// A second, small Environment beside the first-run Library's: "Solar" with
// the objects Sun, Earth and Moon, each with X and Y co-ordinates, and a static
// trial set of its own. Written into the data root before the Library's name
// lists are built.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"

namespace quovix::test {

inline constexpr const char* kSolarShortName = "Solar";

inline void writeSolarRecord(const std::filesystem::path& root, const std::string& folder,
                             const std::string& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    FileSaveFromStringLF(text.substr(0, text.size() - 2), root / "Library" / folder / file);
}

// The three objects and the Environment that holds them (every class allowed).
inline void writeSolarEnvironment(const std::filesystem::path& root) {
    const struct {
        const char* id;
        const char* name;
        int x;
        int y;
    } objects[] = {{"300-000-011", "Sun", 5000, 5000},
                   {"300-000-012", "Earth", 7000, 5000},
                   {"300-000-013", "Moon", 7300, 5200}};
    for (const auto& o : objects) {
        writeSolarRecord(root, "Objects", std::string("Object ") + o.id + ".qtxt",
                         {"----------", o.id, o.name, o.name, "Body", "2017-02-20@09.12", "A body of the sky",
                          "----------", "200-000-001," + std::to_string(o.x),
                          "200-000-002," + std::to_string(o.y), "----------", "----------"});
    }
    writeSolarRecord(root, "Environments", "Environment 100-000-002.qtxt",
                     {"----------", "100-000-002", "Solar System", kSolarShortName, "Example",
                      "1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 34", "2017-02-20@09.12",
                      "Sun, Earth and Moon", "----------", "----------", "----------", "300-000-011",
                      "300-000-012", "300-000-013", "----------"});
}

// Adds Solar to the Library of the data root and builds the Library's name
// lists again, as a start would.
inline void addSolarToTheLibrary(const std::filesystem::path& root) {
    writeSolarEnvironment(root);
    resetLibrarySharedState();
    QuovsListAssemblerPL();
}

// Solar added beside the Playground, and the trial folders of both made.
inline void addSolarWithTrialFolders(const std::filesystem::path& root) {
    addSolarToTheLibrary(root);
    for (const char* environment : {"Playground", kSolarShortName}) makeEnvironmentTrialFolders(environment);
}

// The names a Solar trial set is written with (element 0 unused).
inline TrialSetNames solarTrialSetNames() {
    TrialSetNames names;
    names.strObjectIDs = {"", "300-000-011", "300-000-012", "300-000-013"};
    names.strObjectNames = {"", "Sun", "Earth", "Moon"};
    names.strPropertyIDs = {"", "200-000-001", "200-000-002"};
    names.strPropertyNames = {"", "XAxis", "YAxis"};
    return names;
}

// Writes a trial set of the given X values (one row per trial, one value per
// object; Y is 100 times the trial) into the Environment's folder of that kind.
inline std::string writeSolarTrialSet(const std::string& kind, const std::string& nameRest,
                                      const std::vector<std::vector<double>>& xByTrial,
                                      std::int32_t steps = 1) {
    resetTrialData();
    const auto trials = static_cast<std::int32_t>(xByTrial.size());
    for (std::int32_t t = 1; t <= trials; ++t) {
        for (std::int32_t o = 1; o <= 3; ++o) {
            for (std::int32_t s = 1; s <= steps; ++s) {
                dblTrialValuesGP(o, 1, t, s) =
                    xByTrial[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(o - 1)];
                dblTrialValuesGP(o, 2, t, s) = 100.0 * t;
            }
        }
    }
    const std::string saved = ProcessTrialSetSaverPFHR(
        dataPath({"Factory", "Trials", kSolarShortName, kind}), nameRest, 1, trials, steps, steps,
        solarTrialSetNames(), TrialSetHeader{"600-000-001", 16777215, 0});
    resetTrialData();
    const std::string prefix = "Successfully Saved Complete Trial Set in ";
    return saved.rfind(prefix, 0) == 0
               ? std::filesystem::path(saved.substr(prefix.size())).filename().string()
               : std::string();
}

}  // namespace quovix::test
