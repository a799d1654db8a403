#pragma once
// The Stores without the window: its three modes, the list of Environments
// that hold trial sets of a mode, the path of a chosen file, the check of a
// trial-set file named on the command line, and the player state a file's
// content calls for.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/libFilehandling.h"

namespace quovix {

struct StoresMode {
    std::string runMode;  // the mode's sub-folder: "Static", "Dynamic" or "Simulation"
    std::int32_t methodClass = 0;
    std::string environmentStepCaption;
    std::int32_t playerState = 0;  // the trial player's state for the mode
    // What the Environment list says when no Environment holds such a set
    // (the first-run data holds static sets only): none yet, and what makes them.
    std::string noneYetText;
};

// Modes 0 Static, 1 Dynamic, 2 Simulation; nothing for any other.
std::optional<StoresMode> storesMode(int index);
// The player state of a mode's sub-folder name; nothing for another name.
std::optional<std::int32_t> storesPlayerState(std::string_view runMode);

// The Environments whose folder under Factory/Trials holds a file in the
// mode's sub-folder, sorted by name without regard to case: "1    Playground"
// and so on, numbered to the count's width; files holds the folder names. No
// folder at all gives the empty list, whose text is the mode's noneYetText. A
// folder name that cannot be a path part is left out.
ComboBoxContent storesEnvironmentList(const StoresMode& mode, const std::string& prompt);

// The chosen file's path: Factory/Trials/<environment>/<mode>/<the line's file
// name>, each part checked; the name must start with a date-time stamp and,
// but for simulations, end in " Vnnn.qpkt" (each check shows its own advice).
// Empty when a check fails.
std::filesystem::path storesFilePath(const std::string& environmentFolder, const std::string& runMode,
                                     const std::string& fileLine);

// A file named on the command line is read only when it is an existing
// regular file ending in ".qpkt" (any case).
bool commandLineTrialSetUsable(const std::filesystem::path& path);

// The player state a file read from the command line calls for: 3 for a single
// trial, else 1 for a single step, else 2.
std::int32_t playerStateFromContent(std::int32_t trialsRead, std::int32_t lastStep);

// The advice on a file that is not there (type 113, "STFILEGONE").
inline constexpr const char* kStoresFileGoneReference = "STFILEGONE";
std::string storesFileGoneText(const std::string& path);

}  // namespace quovix
