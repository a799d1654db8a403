#pragma once
// The Factory's tables as data: what Step 2 writes into Steps 3, 5 and 6 for
// each general class, the run settings of Steps 2 and 3, the Step 6 layout of
// each class, what each choice from Step 4 on opens for each class, the
// object-list items and Step 1's advice. The window only applies them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quovix {

// --- Step 2

inline constexpr int kGeneralMaths = 0;
inline constexpr int kGeneralStatic = 1;
inline constexpr int kGeneralDynamic = 2;
inline constexpr int kGeneralSimulator = 3;

// Step 6's layout right after Step 2 for the Static class: the option buttons
// hidden, the rest left until Step 3.
inline constexpr std::int32_t kStep6OptionsHiddenOnly = 0;

// What a general class writes into Steps 3, 5 and 6.
struct GeneralClassLayout {
    int firstRow = 0;  // Step 3's rows shown, firstRow to lastRow
    int lastRow = 3;
    std::array<std::string, 4> classCaptions;  // optClass
    std::array<std::string, 4> classLabels;    // lblClass
    std::array<std::string, 4> examples;       // lblReturn
    std::string frame3Caption;
    std::string frame5Caption;
    bool fileBoxShown = true;
    std::string fileBoxText;  // empty: cmbFile keeps its text
    std::string trialType;    // "None", "Static" or "Dynamic"
    std::int32_t step6Class = 0;
};

// The layout of general class 0 to 3; environmentShortName is the one the
// Simulator's Step 5 caption names.
GeneralClassLayout generalClassLayout(int general, std::string_view environmentShortName);

// The Simulator's Step 5 caption for the Environment.
std::string simulatorStep5Caption(std::string_view environmentShortName);

// --- run settings

struct PoolRunSettings {
    std::int32_t poolPopulation = 300;
    std::int32_t pagesSincePoolEntry = 30000;
};
// Step 2's settings: a pool of 150 for the Simulator, 300 otherwise.
PoolRunSettings poolRunSettings(int general);

struct PaceRunSettings {
    std::int32_t doStats = 1000;
    std::int32_t pagesSinceScreenUpdate = 20000;
    std::int32_t syntheticPagesLimit = 50000;
};
// Step 3's settings: 10, 40 and 500 for class 34, else 1000, 20000 and 50000.
PaceRunSettings paceRunSettings(std::int32_t methodClass);

// --- Step 6 layout

// The tops of Step 6's three rows inside its frame, in twips.
inline constexpr std::array<long, 3> kStep6RowTops{360, 720, 1080};

enum class Step6State { hidden, greyed, unchanged };

struct Step6Box {
    Step6State state = Step6State::hidden;
    int row = 1;       // 1 to 3
    std::string text;  // empty: the box's prompt
};

struct Step6Layout {
    std::string caption;
    Step6Box problem;
    Step6Box primary;
    Step6Box secondary;
    bool mathsOptions = false;  // options 0 and 1 greyed in rows 1 and 2; otherwise all hidden
};

// The layout for the class; nothing for a class without one.
std::optional<Step6Layout> step6Layout(std::int32_t methodClass);

// --- what each choice opens, by class

// What the next step of a choice is.
enum class FlowNext { nothing, problemList, secondaryList, continueReady };

struct ClassFlow {
    bool mathsProblems = false;  // Step 4 opens Step 6's problem folders (classes 1 to 3)
    // After the trial file: Step 6 opened with its combo boxes (false: Step 6
    // disabled and Continue ready), the boxes disabled, the lists filled.
    bool fileOpensStep6 = true;
    bool fileDisablesProblem = false;
    bool fileDisablesPrimary = false;
    bool fileDisablesSecondary = false;
    bool fileFillsPrimary = false;
    bool fileFillsProblems = false;
    FlowNext afterPrimary = FlowNext::nothing;
    // After R, classes 11 and 14 also lock Step 5 and fade Step 6.
    bool primaryLocksStep5 = false;
    FlowNext afterSecondary = FlowNext::nothing;
    bool intelligentObject = false;  // R is the Simulator's intelligent object
};

// The flow of the class; nothing for a class the Factory does not set up.
std::optional<ClassFlow> classFlow(std::int32_t methodClass);

// The column of the built-in problem names that classes 11 to 14 choose
// from (3 to 6); 0 for any other class.
long problemSetColumn(std::int32_t methodClass);

// --- object lists

// "03 Moon": the number in two digits, one blank, the short name.
std::string objectListItem(std::int32_t number, std::string_view shortName);
// The number an item begins with (the text before its first blank); nothing
// when that is not a whole number.
std::optional<std::int32_t> objectNumberFromItem(std::string_view item);
// The name after the item's number (the text after its first blank).
std::string objectNameFromItem(std::string_view item);

// --- Step 1 and Step 5 texts

// The advice shown when a new script is started: the long one names the
// script folder; the short one is for the Intermediate level.
std::string newScriptLongAdvice(std::string_view scriptFolder, std::string_view adviceSuffix);
std::string newScriptShortAdvice();

// "Please select a STATIC File" for the trial type "Static".
std::string trialFilePrompt(std::string_view trialType);

}  // namespace quovix
