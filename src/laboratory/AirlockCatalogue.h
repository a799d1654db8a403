#pragma once
// The Airlock's texts: the guidance, the general types of step 1 and the
// class catalogue that a type writes into the four rows of step 2. The
// class a row gives comes from MethodClassFinderPG.

#include <array>
#include <optional>
#include <string>

namespace quovix {

inline constexpr const char* kAirlockTitle = "Welcome to the QUOVIX Laboratory Airlock!";
extern const char* const kAirlockGuidance;
// The environment box's designed text, written back whenever the box is emptied.
inline constexpr const char* kAirlockEnvironmentPrompt =
    "Please select an EXISTING Type of Environment from the Library  ";
inline constexpr const char* kAirlockStep1Caption =
    "  Step 1   Please select the GENERAL Class of Method you wish to Experiment with  ";
inline constexpr const char* kAirlockStep2Caption =
    " Step 2   Please select the SPECIFIC Class of Method you wish to Experiment with  ";
inline constexpr const char* kAirlockStep3Caption =
    "  Step 3   Please select an EXISTING Environment from the Library  ";

inline constexpr int kAirlockRows = 4;

// One row of a step: the option's caption, the class label and the example.
struct AirlockRowTexts {
    std::string option;
    std::string classLabel;
    std::string example;
};

// Step 1: MATHS, STATIC, DYNAMIC and SIMULATOR.
const std::array<AirlockRowTexts, kAirlockRows>& airlockTypeRows();
// Step 2 before any type is chosen.
const std::array<AirlockRowTexts, kAirlockRows>& airlockClassRowsBeforeAnyType();

// What a type writes into one row of step 2; a text left out is not written.
struct AirlockClassRow {
    std::optional<std::string> option;
    std::optional<std::string> classLabel;
    std::optional<std::string> example;
    bool shown = true;
    bool optionEnabled = true;
    std::optional<bool> labelsEnabled;  // left out: the labels keep theirs
};

struct AirlockTypeCatalogue {
    std::string step2Caption;
    std::array<AirlockClassRow, kAirlockRows> rows;
};

// The catalogue of a type 0 (MATHS) to 3 (SIMULATOR); empty rows otherwise.
AirlockTypeCatalogue airlockCatalogue(int methodType);

}  // namespace quovix
