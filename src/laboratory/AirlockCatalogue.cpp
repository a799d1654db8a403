/*
 * Supplies the Airlock's fixed texts: the guidance, the four step 1 type rows, placeholder step 2
 * rows, and for each method type a step 2 caption with four class rows. airlockCatalogue maps a
 * type index to one of four builders. Each builder returns a fresh AirlockTypeCatalogue by value.
 * A text left as nullopt is not written, so that row keeps whatever it already showed. The step 1
 * and placeholder tables are function-local statics, built on the first call and handed out by
 * reference for the life of the program.
 */
#include "laboratory/AirlockCatalogue.h"

namespace quovix {

namespace {

constexpr const char* kAirlockDeriveCaption =
    " Step 2   Please select the SPECIFIC Class of Method you wish to Derive   ";
constexpr const char* kAirlockExploreCaption =
    " Step 2   Please select the SPECIFIC Class of Method you wish to Explore   ";
constexpr const char* kAirlockSimulatorCaption =
    " Step 2   Please select the MODE under which you wish to run the SIMULATOR  ";
constexpr const char* kAirlockNotInUse = "Not currently in use";

// Writes all three texts, shows the row and enables both its option and its labels; every class a
// user can actually pick is built this way.
AirlockClassRow fullRow(const char* option, const char* classLabel, const char* example) {
    return {option, classLabel, example, true, true, true};
}

AirlockTypeCatalogue mathsCatalogue() {
    AirlockTypeCatalogue maths{kAirlockDeriveCaption, {}};
    maths.rows[0] = fullRow("Explore a Maths Method with ONE Input Parameter", "Class 1",
                            "eg 'Explore the Factorial of ONE Number'");
    maths.rows[1] = fullRow("Explore a Maths Method with TWO Input Parameters ", "Class 2",
                            "eg 'Explore Sum of the Reciprocal of TWO numbers'");
    maths.rows[2] =
        fullRow("Explore a Maths Method with NO Input Parameters ", "Class 3", "eg 'Return 1028'");
    // MATHS has only three classes, so row 3 is hidden without writing any text. labelsEnabled is
    // left unset, so the labels keep the enabled state they had before.
    maths.rows[3] = {std::nullopt, std::nullopt, std::nullopt, false, true, std::nullopt};
    return maths;
}

AirlockTypeCatalogue staticCatalogue() {
    // STATIC shares the Derive caption with MATHS and fills all four rows, Class 11 to 14.
    return {
        kAirlockDeriveCaption,
        {fullRow("ONE Relevant NAMED OBJECT ", "Class 11", "eg 'Surface Temperature of Venus'"),
         fullRow("TWO Relevant Named OBJECTS ", "Class 12", "eg 'Distance between Bird and Eagle'"),
         fullRow("NO ONE OBJECT but Consider ALL CURRENT OBJECTS", "Class 13", "eg 'Weight of all Objects'"),
         fullRow("ONE OBJECT and Consider ALL CURRENT OBJECTS", "Class 14",
                 "eg 'The Object closest to the Radio'")}};
}

AirlockTypeCatalogue dynamicCatalogue() {
    // DYNAMIC uses the Explore caption and fills all four rows, Class 21 to 24.
    return {kAirlockExploreCaption,
            {fullRow("Explore how ONE Named Object behaves", "Class 21",
                     "eg 'Explore how this Balloon expands with heat'"),
             fullRow("Explore how ONE Named Object relates to another Named Object", "Class 22",
                     "eg 'Explore how the Shark heads towards the Tuna'"),
             fullRow("Explore the behaviour of ALL Current Objects in the Environment", "Class 23",
                     "eg 'Explore how this flock of birds operate'"),
             fullRow("Explore behaviour of ALL Current Objects re ONE other Object", "Class 24",
                     "eg 'Explore how Particles move in relation to the Proton'")}};
}

AirlockTypeCatalogue simulatorCatalogue() {
    AirlockTypeCatalogue simulator{kAirlockSimulatorCaption, {}};
    // Class 30 and the two unused modes cannot be chosen; row 0's class label
    // keeps whatever it showed.
    simulator.rows[0] = {kAirlockNotInUse, std::nullopt, kAirlockNotInUse, true, false, false};
    // Row 1 gets the same placeholder texts as row 0, but it is hidden rather than shown disabled.
    simulator.rows[1] = {kAirlockNotInUse, std::nullopt, kAirlockNotInUse, false, false, false};
    // Row 2's caption and example are written and its class label is kept, but the row is hidden
    // with its option and labels disabled.
    simulator.rows[2] = {"Simulate the behaviour of ALL Current Objects in the Environment",
                         std::nullopt,
                         "eg 'Observe a Flock of Birds interacting'",
                         false,
                         false,
                         false};
    // Row 3 is the only selectable simulator row, Class 34, which is the second of the two classes
    // that step 1 names for SIMULATOR.
    simulator.rows[3] = fullRow("Explore a Method that enables the 'Intelligent Object' to attain its goals",
                                "Class 34", "eg 'Explore a Method that defeats the Guided Missile'");
    return simulator;
}

}  // namespace

const char* const kAirlockGuidance =
    "Before entering the actual Laboratory it is necessary to specify the Class and "
    "the Environment of the Methods you wish to experiment with so that QUOVIX "
    "can correctly translate binary values into QUOVIX Basic and QUOVIX C.";

const std::array<AirlockRowTexts, kAirlockRows>& airlockTypeRows() {
    // The row order is the method type index that airlockCatalogue takes: row 0 is MATHS, 1
    // STATIC, 2 DYNAMIC and 3 SIMULATOR.
    static const std::array<AirlockRowTexts, kAirlockRows> rows{{
        {"MATHS Method returning ONE Number", "Classes 1, 2 and 3", "eg 'Square Root of a Number'"},
        {"STATIC Method based on one or more Objects returning ONE Number or Object",
         "Classes 11, 12, 13 and 14", "eg 'Planet nearest to the Sun'"},
        {"DYNAMIC Method derived from a number of interacting Objects ", "Classes 21, 22, 23 and 24",
         "eg 'Man appears to be running from something'"},
        {"SIMULATOR", "Classes 30 and 34 ONLY", "Objects interact under the control of your Methods"},
    }};
    return rows;
}

const std::array<AirlockRowTexts, kAirlockRows>& airlockClassRowsBeforeAnyType() {
    static const std::array<AirlockRowTexts, kAirlockRows> rows{{
        {"Method based on ...", "Class X1", "eg Explore ..."},
        {"Method based on ...", "Class X2", "eg Explore ..."},
        {"Method based on ...", "Class X3", "eg Explore ..."},
        {"Method based on ...", "Class X4", "eg Explore ..."},
    }};
    return rows;
}

// Example: type 2 returns the Explore caption with Class 21 to 24. Any value outside 0 to 3 takes
// the default branch.
AirlockTypeCatalogue airlockCatalogue(int methodType) {
    switch (methodType) {
        case 0:
            return mathsCatalogue();
        case 1:
            return staticCatalogue();
        case 2:
            return dynamicCatalogue();
        case 3:
            return simulatorCatalogue();
        default:
            // A value-initialised catalogue has an empty caption and four rows with no texts. Each
            // row is shown, its option is enabled and labelsEnabled is unset, so applying it
            // rewrites no text.
            return {};
    }
}

}  // namespace quovix
