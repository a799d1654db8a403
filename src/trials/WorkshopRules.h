#pragma once
// The Workshop without its window: what each of the three modes sets, where
// the button frame and the window's lower edge go when Step 3 is hidden, the
// display colours an Environment gives, where Continue leads, and the texts
// the window shows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quovix {

// The modes of Step 1, by the index of optRunMode.
inline constexpr int kWorkshopAmendStatic = 0;
inline constexpr int kWorkshopCreateStatic = 1;
inline constexpr int kWorkshopCreateDynamic = 2;

inline constexpr const char* kWorkshopTitle = "Welcome to the QUOVIX Workshop";
inline constexpr const char* kWorkshopEnvironmentPrompt = "Please select an Environment";
inline constexpr const char* kWorkshopFilePrompt = "Please select a File";
inline constexpr const char* kWorkshopContinueAtLoad = "Associations or Continue";
inline constexpr const char* kWorkshopContinueAssociations = "Do Property Associations";
inline constexpr const char* kWorkshopContinue = "Continue";
inline constexpr const char* kWorkshopMouseAdviceReference = "SAILUNVOWINO";

// What choosing a mode sets.
struct WorkshopMode {
    std::int32_t methodClass = 0;
    std::string trialFolder;            // the Environment's trial sub-folder; empty in mode 1
    std::optional<bool> changeAllowed;  // none: left as it was
    std::string step2Caption;
    bool step3Shown = false;
    std::optional<std::string> fileBoxText;  // the file list's text (mode 0 only)
};

// The mode's row of the table; none for an index that names no mode.
std::optional<WorkshopMode> workshopMode(int mode);

// Where the button frame stands and how high the window is.
struct WorkshopHeight {
    long buttonFrameTop = 0;
    long formHeight = 0;
};

// Step 3 shown: the load-time layout. Hidden: the buttons 100 twips below
// the top of Step 3 and the window 750 twips below the buttons.
WorkshopHeight workshopHeight(bool step3Shown, const WorkshopHeight& atLoad, long frame3Top,
                              long buttonFrameHeight);

// The display's background and foreground colours from the Environment's own
// properties named exactly "ClrBck" and "ClrFr" (a later property of the same
// name wins). A value is rounded half to even; one that is no colour (outside
// 0 to 0xFFFFFF) is reported as a problem and leaves that colour as it was.
struct WorkshopDisplayColours {
    std::optional<std::int32_t> background;
    std::optional<std::int32_t> foreground;
};
WorkshopDisplayColours environmentDisplayColours(const std::vector<std::string>& propertyNames,
                                                 const std::vector<double>& propertyValues);

// Where Continue leads.
enum class WorkshopRoute {
    none,              // no mode chosen
    amendOnDisplay,    // the mouse advice, then the display and the trial player
    associations,      // the property associations first
    startingStates,    // the starting-states window
    dynamicGenerator,  // the dynamic trial generator
};
WorkshopRoute workshopRoute(int mode, bool associationsDone);

// The advice before the display opens for amending (the Expert level skips it).
std::string workshopMouseAdviceText();

// A trial file that is missing or holds no trial.
std::string workshopUnreadableFileMessage(const std::string& fileName);

}  // namespace quovix
