/*
 * Holds the Stores' three modes as one fixed table, and storesPlayerState looks names up in it.
 * The Environment list comes from scanning the folders under Factory/Trials and keeping those
 * whose mode sub-folder holds files. A chosen line's file path is built and passed through the
 * project's file-name checks. Small helpers check a command-line file and pick the player state
 * that a file's content calls for.
 */
#include "display/StoresModel.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "common/DataRoot.h"
#include "common/libStringHandling.h"
#include "library/prjFileHandlingRoutines.h"

namespace quovix {

namespace {

constexpr const char* kStaticMode = "Static";
constexpr const char* kSimulationMode = "Simulation";

// The cast to unsigned char keeps std::tolower from receiving a negative char, which is undefined.
bool sameLetterIgnoringCase(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Orders without regard to case, and a name that is a prefix of another sorts first: "Play" before
// "playground".
bool beforeIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<StoresMode> storesMode(int index) {
    switch (index) {
        case 0:
            return StoresMode{kStaticMode, 11,
                              "  Step 2   Select an Environment with STATIC Starting Positions  ", 1,
                              "There are no Static Trials yet: the Workshop makes them"};
        case 1:
            return StoresMode{"Dynamic", 21, "  Step 2   Select an Environment with saved DYNAMIC Trials  ",
                              2, "There are no Dynamic Trials yet: the Workshop makes them"};
        case 2:
            return StoresMode{kSimulationMode, 34,
                              "  Step 2   Select an Environment with saved SIMULATIONS  ", 3,
                              "There are no saved Simulations yet: a Class 34 run in the Factory saves them"};
        default:
            return std::nullopt;
    }
}

std::optional<std::int32_t> storesPlayerState(std::string_view runMode) {
    // An exact, case-sensitive match against the three modes' sub-folder names, so "static" gives
    // nothing.
    for (int index = 0; index < 3; ++index) {
        if (storesMode(index)->runMode == runMode) return storesMode(index)->playerState;
    }
    return std::nullopt;
}

ComboBoxContent storesEnvironmentList(const StoresMode& mode, const std::string& prompt) {
    const std::string& runMode = mode.runMode;
    std::vector<std::string> folders;
    const std::filesystem::path trials = dataPath({"Factory", "Trials"});
    // An empty data path leaves folders empty, so no Environment is listed.
    if (!trials.empty()) FolderFinderLF(trials, folders);
    std::vector<std::string> listed;
    // The loop starts at 1, so the first entry of folders is never listed.
    for (std::size_t i = 1; i < folders.size(); ++i) {
        const std::string& folder = folders[i];
        // Names that fail the check are dropped before they are joined into a path.
        if (!isSafePathComponent(folder)) continue;
        if (FilesInFolderNumberLF(dataPath({"Factory", "Trials", folder, runMode})) > 0)
            listed.push_back(folder);
    }
    // A stable sort keeps names that differ only in case in the order they were found.
    std::stable_sort(listed.begin(), listed.end(), beforeIgnoringCase);
    // An empty entry goes ahead of the sorted names before the list is handed on to fill the box.
    listed.insert(listed.begin(), std::string());
    ComboBoxContent box;
    FileNamesToComboBoxLF(listed, box, prompt, false);
    // When nothing fills the box, its text tells the user that no set exists yet and what makes
    // one.
    if (box.items.empty()) box.text = mode.noneYetText;
    return box;
}

std::filesystem::path storesFilePath(const std::string& environmentFolder, const std::string& runMode,
                                     const std::string& fileLine) {
    // The file name is taken from the line by SplitRightLSH at a blank and trimmed of spaces.
    const std::string fileName = trimSpaces(SplitRightLSH(fileLine, " "));
    const std::filesystem::path folder = dataPath({"Factory", "Trials", environmentFolder, runMode});
    if (folder.empty()) return {};
    // Appending an empty part gives the folder's text with a trailing separator, which the name
    // checks receive.
    const std::string folderText = (folder / "").string();
    if (!FileNameStartsCorrectlyPFHR(folderText, fileName)) return {};
    // Only Static and Dynamic names must pass the end check; Simulation names skip it.
    if (runMode != kSimulationMode && !FileNameEndsCorrectlyPFHR(folderText, fileName)) return {};
    return dataPath({"Factory", "Trials", environmentFolder, runMode, fileName});
}

bool commandLineTrialSetUsable(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable path give false instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
    const std::string name = path.filename().string();
    constexpr std::string_view extension = ".qpkt";
    // The comparison ignores case, so "Set.QPKT" passes. A name that is ".qpkt" alone fails the
    // length test.
    return name.size() > extension.size() &&
           std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                      sameLetterIgnoringCase);
}

// These are the same numbers the modes carry: 1 Static, 2 Dynamic, 3 Simulation. A single trial
// read gives 3 whatever its last step. Five trials with last step 1 give 1, and five with last
// step 40 give 2.
std::int32_t playerStateFromContent(std::int32_t trialsRead, std::int32_t lastStep) {
    if (trialsRead == 1) return 3;
    return lastStep == 1 ? 1 : 2;
}

std::string storesFileGoneText(const std::string& path) {
    return "QUOVIX cannot find this trial-set file:\r\n\r\n" + path + "\r\n\r\nPlease choose another file.";
}

}  // namespace quovix
