#pragma once
// Naming a new trial set: the typed name cleaned, the file name built from it
// and the counts, the folder of the kind of set, and the texts of the naming
// window's advice.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quovix {

// The kind of trial set the naming window writes: 1 Static, 2 Dynamic,
// 3 Simulation; 0 until a generator sets it.
extern std::int32_t lngTypeOfFileWriteGP;

inline constexpr const char* kTemporaryTrialSetName = "Temporary Name";
inline constexpr std::size_t kTrialSetNameLength = 100;

struct CleanedTrialSetName {
    std::string name;
    bool ask = false;    // the name differs from the one typed: ask whether it will do
    bool shown = false;  // the box shows the name
};

// The typed name trimmed; empty, it is "Temporary Name" with nothing asked.
// Otherwise only blanks, digits and the letters A to Z and a to z are kept,
// runs of blanks become one, the first 100 characters are kept and the result
// is trimmed again; when nothing is left it is "Temporary Name". A name that
// differs from the trimmed typed one is asked about.
CleanedTrialSetName cleanedTrialSetName(std::string_view typed);

// The name, then " Trials " and the trial count and " Steps " and the step
// count when the opener gave counts of at least 1 (the counts in memory are
// written), then " V001.qpkt".
std::string newTrialSetFileName(const std::string& name, std::int32_t trialsFP, std::int32_t stepsFP,
                                std::int32_t trials, std::int32_t steps);

// "Static", "Dynamic" or "Simulation" for the kinds 1 to 3; nothing else.
std::optional<std::string> trialSetKindFolder(std::int32_t kind);

// The file the trial-set writer saved, read from its answer; nothing when the
// answer is not its success.
std::optional<std::filesystem::path> savedTrialSetPath(std::string_view writerAnswer);

inline constexpr const char* kTrialSetKindUnset = "lngTypeOfFileWriteGP needs setting properly!";
inline constexpr const char* kTrialSetNameQuestion = "Is this name acceptable?";

// The success advice ("SLEICSOL"): the Environment, the folder and the saved
// file's name, then the suffix.
std::string trialSetSavedText(const std::string& environment, const std::string& folder,
                              const std::string& savedName, const std::string& suffix);
// The failure advice ("SLSACALWO").
std::string trialSetFailedText();

}  // namespace quovix
