/*
 * Holds the Factory's tables as functions that return plain values. These are the captions and
 * rows each general class writes into Steps 3, 5 and 6, the pool and pace settings, each class's
 * Step 6 box layout, what each choice opens next, and the object-list item format with its
 * parsing. The window reads these results and applies them. generalClassLayout chooses one of four
 * builders and fills the shared Step 3 caption afterwards. step6Layout and classFlow both return
 * nothing for a class they do not list.
 */
#include "factory/FactorySteps.h"

#include <cctype>

#include "common/libStringHandling.h"

namespace quovix {

namespace {

constexpr const char* kCrLf = "\r\n";

// Maths shows only Step 3 rows 0 to 2 and hides the file box, because these classes need no trial
// file.
GeneralClassLayout mathsLayout() {
    GeneralClassLayout layout;
    layout.firstRow = 0;
    layout.lastRow = 2;
    layout.classCaptions = {"Find a Maths Method with ONE Input Parameter",
                            "Find a Maths Method with TWO Input Parameters ",
                            "Find a Maths Method with NO Input Parameters ", ""};
    layout.classLabels = {"Class 1", "Class 2", "Class 3", ""};
    layout.examples = {"eg 'Find the Factorial of ONE Number'",
                       "eg 'Find Sum of the Reciprocal of TWO numbers'", "eg 'Return 1028'", ""};
    layout.frame5Caption =
        "  Step 5  This section is only needed by Environments which contain REAL Objects - please go to "
        "Step 6 ";
    // With no file box, Step 5's caption sends the user straight on to Step 6.
    layout.fileBoxShown = false;
    layout.trialType = "None";
    layout.step6Class = 1;
    return layout;
}

// Static keeps the default rows 0 to 3 and shows the file box with its prompt text.
GeneralClassLayout staticLayout() {
    GeneralClassLayout layout;
    layout.classCaptions = {"ONE Relevant NAMED OBJECT ", "TWO Relevant Named OBJECTS ",
                            "NO ONE OBJECT but Consider ALL CURRENT OBJECTS",
                            "ONE OBJECT and Consider ALL CURRENT OBJECTS"};
    layout.classLabels = {"Class 11", "Class 12", "Class 13", "Class 14"};
    layout.examples = {"eg 'Find Surface Temperature of Venus'", "eg 'Find Distance between Bird and Eagle'",
                       "eg 'Find Weight of all Objects'", "eg 'Find The Object closest to the Radio'"};
    layout.frame5Caption = "  Step 5  Please select a STATIC File from Disk  ";
    layout.fileBoxText = "Please select a STATIC File";
    layout.trialType = "Static";
    // Right after Step 2, Step 6 only has its option buttons hidden. The rest waits until Step 3
    // picks a class.
    layout.step6Class = kStep6OptionsHiddenOnly;
    return layout;
}

GeneralClassLayout dynamicLayout() {
    GeneralClassLayout layout;
    layout.classCaptions = {"Explain how ONE Named Object behaves",
                            "Explain how ONE Named Object relates to another Named Object",
                            "Explain the behaviour of ALL Current Objects in the Environment",
                            "Explore behaviour of ALL Current Objects re ONE other Object"};
    layout.classLabels = {"Class 21", "Class 22", "Class 23", "Class 24"};
    layout.examples = {"eg 'This Balloon expands with heat'", "eg 'Does the Shark head towards the Tuna?'",
                       "eg 'How does this flock of birds operate'",
                       "eg 'How do Particles move in relation to the Proton?'"};
    layout.frame5Caption = "  Step 5  Please select a DYNAMIC File ";
    layout.fileBoxText = "Please select a DYNAMIC File";
    layout.trialType = "Dynamic";
    // Dynamic sets Step 6 up for class 22 straight away.
    layout.step6Class = 22;
    return layout;
}

// The Simulator shows only row 3, holding class 34, and gives Step 3 its own mode caption.
GeneralClassLayout simulatorLayout(std::string_view environmentShortName) {
    GeneralClassLayout layout;
    layout.firstRow = 3;
    layout.lastRow = 3;
    layout.classCaptions = {"", "", "",
                            "Find a Method that enables the 'Intelligent Object' to attain its goals"};
    layout.classLabels = {"", "", "", "Class 34"};
    layout.examples = {"", "", "", "eg 'Find a Method that defeats the Guided Missile'"};
    layout.frame3Caption = " Step 3   Please select the MODE under which you wish to run the SIMULATOR  ";
    // Step 5's caption names the Environment it was given.
    layout.frame5Caption = simulatorStep5Caption(environmentShortName);
    layout.trialType = "Static";
    layout.step6Class = 34;
    return layout;
}

// A greyed box placed in the given row. Empty text leaves the box showing its own prompt.
Step6Box greyedBox(int row, std::string text = {}) {
    return Step6Box{Step6State::greyed, row, std::move(text)};
}

// Classes 11, 12, 14, 21, 22 and 24 all use this as the primary box's prompt.
constexpr const char* kPrimaryPrompt = "Please select the PRIMARY Object R";

}  // namespace

GeneralClassLayout generalClassLayout(int general, std::string_view environmentShortName) {
    GeneralClassLayout layout;
    switch (general) {
        case kGeneralMaths:
            layout = mathsLayout();
            break;
        case kGeneralStatic:
            layout = staticLayout();
            break;
        case kGeneralDynamic:
            layout = dynamicLayout();
            break;
        // Any general value other than 0, 1 or 2 is treated as the Simulator.
        default:
            layout = simulatorLayout(environmentShortName);
            break;
    }
    // Only the Simulator sets its own Step 3 caption. Every other class gets the shared one here.
    if (layout.frame3Caption.empty()) {
        layout.frame3Caption = " Step 3   Please select the SPECIFIC Class of Method you wish to Derive   ";
    }
    return layout;
}

std::string simulatorStep5Caption(std::string_view environmentShortName) {
    return "  Step 5  Please select the Source of the STATIC Trials set in " +
           std::string(environmentShortName) + "  ";
}

PoolRunSettings poolRunSettings(int general) {
    PoolRunSettings settings;
    // The Simulator runs a pool of 150; every other general class runs 300. pagesSincePoolEntry
    // stays at its default of 30000.
    settings.poolPopulation = general == kGeneralSimulator ? 150 : 300;
    return settings;
}

PaceRunSettings paceRunSettings(std::int32_t methodClass) {
    // Class 34 updates much more often (stats every 10 pages, screen every 40, limit 500). Other
    // classes keep 1000, 20000 and 50000.
    if (methodClass == 34) return PaceRunSettings{10, 40, 500};
    return PaceRunSettings{};
}

// Any box a case leaves alone stays hidden in row 1. When objects are asked for, the problem box
// takes the row below them: row 2 after one object, row 3 after two.
std::optional<Step6Layout> step6Layout(std::int32_t methodClass) {
    Step6Layout layout;
    switch (methodClass) {
        case 1:
        case 2:
        case 3:
            layout.caption = "  Step 6  Please select a suitable Problem for which you require a Method  ";
            layout.problem = greyedBox(1);
            layout.mathsOptions = true;
            break;
        case 11:
        case 14:
            layout.caption =
                "  Step 6  Please select both the Primary Object and a Suitable Problem for which you "
                "require a Method  ";
            layout.problem = greyedBox(2);
            layout.primary = greyedBox(1, kPrimaryPrompt);
            break;
        case 12:
            layout.caption =
                "  Step 6  Please select the Primary Object, Secondary Object and a Suitable Problem for "
                "which you require a Method  ";
            layout.problem = greyedBox(3);
            layout.primary = greyedBox(1, kPrimaryPrompt);
            layout.secondary = greyedBox(2);
            break;
        case 13:
            layout.caption = "  Step 6  Please select a suitable Problem for which you require a Method  ";
            layout.problem = greyedBox(1);
            break;
        case 21:
        case 24:
            layout.caption =
                "  Step 6  Please select the Primary Object for which you wish to find a Method which "
                "explains its Actions  ";
            // The problem box is neither shown nor hidden here, so it keeps whatever state it
            // already has.
            layout.problem.state = Step6State::unchanged;
            layout.primary = greyedBox(1, kPrimaryPrompt);
            break;
        case 22:
            layout.caption =
                "  Step 6  Please select the Primary and Secondary Objects for which you wish to find a "
                "Method explaining the actions of the former  ";
            layout.primary = greyedBox(1, kPrimaryPrompt);
            layout.secondary = greyedBox(2);
            break;
        case 23:
            layout.caption =
                "  Step 6  QUOVIX will attempt to find a Method that explains the actions of ALL of the "
                "Objects present in this Environment  ";
            layout.problem.state = Step6State::unchanged;
            break;
        case 34:
            layout.caption =
                "  Step 6  Please select the Intelligent Object for which you wish to Run the Simulator  ";
            layout.primary = greyedBox(1, "Please select the INTELLIGENT Object R");
            break;
        default:
            // Classes with no Step 6, such as 4, give nothing and the caller leaves Step 6 as it
            // is.
            return std::nullopt;
    }
    return layout;
}

std::optional<ClassFlow> classFlow(std::int32_t methodClass) {
    ClassFlow flow;
    switch (methodClass) {
        case 1:
        case 2:
        case 3:
            flow.mathsProblems = true;
            // Maths classes open Step 6 from Step 4, so the trial file does not open it.
            flow.fileOpensStep6 = false;
            break;
        case 11:
        case 14:
            flow.fileDisablesProblem = true;
            flow.fileFillsPrimary = true;
            flow.afterPrimary = FlowNext::problemList;
            // Only 11 and 14 lock Step 5 once R is chosen.
            flow.primaryLocksStep5 = true;
            break;
        case 12:
            flow.fileDisablesProblem = true;
            flow.fileDisablesSecondary = true;
            flow.fileFillsPrimary = true;
            flow.afterPrimary = FlowNext::secondaryList;
            // Class 12 goes from primary to secondary to problem list. It does not lock Step 5
            // after R.
            flow.afterSecondary = FlowNext::problemList;
            break;
        case 13:
            flow.fileDisablesPrimary = true;
            flow.fileDisablesSecondary = true;
            // Class 13 names no object, so the file fills the problem list directly.
            flow.fileFillsProblems = true;
            break;
        case 21:
        case 24:
        case 34:
            flow.fileDisablesSecondary = true;
            flow.fileFillsPrimary = true;
            flow.afterPrimary = FlowNext::continueReady;
            // The three classes share one flow. Only 34 marks R as the Simulator's intelligent
            // object.
            flow.intelligentObject = methodClass == 34;
            break;
        case 22:
            flow.fileDisablesSecondary = true;
            flow.fileFillsPrimary = true;
            flow.afterPrimary = FlowNext::secondaryList;
            flow.afterSecondary = FlowNext::continueReady;
            break;
        case 23:
            // Class 23 needs no choice in Step 6, so the file leads straight to Continue.
            flow.fileOpensStep6 = false;
            break;
        default:
            return std::nullopt;
    }
    return flow;
}

long problemSetColumn(std::int32_t methodClass) {
    // The column is the class minus 8, for example 11 gives 3 and 14 gives 6.
    return methodClass >= 11 && methodClass <= 14 ? methodClass - 8 : 0;
}

std::string objectListItem(std::int32_t number, std::string_view shortName) {
    return StringPackOnLeftLSH(std::to_string(number), 2, "0") + " " + std::string(shortName);
}

std::optional<std::int32_t> objectNumberFromItem(std::string_view item) {
    const std::size_t blank = item.find(' ');
    // With no blank, the whole item is taken as the number text.
    const std::string digits = trimSpaces(item.substr(0, blank));
    // Allowing only digits rejects signs and names. At most 9 digits stays below the int32 limit
    // of 2147483647, so stol can neither throw nor overflow. "03 Moon" gives 3; "Moon" gives
    // nothing.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(std::stol(digits));
}

std::string objectNameFromItem(std::string_view item) {
    const std::size_t blank = item.find(' ');
    // Only the first blank is dropped: "03 Moon" gives "Moon", "03  Moon" gives " Moon", and an
    // item with no blank gives an empty name.
    return blank == std::string_view::npos ? std::string() : std::string(item.substr(blank + 1));
}

std::string newScriptLongAdvice(std::string_view scriptFolder, std::string_view adviceSuffix) {
    // The folder, the suffix and each piece of advice are separated by blank lines made of CR LF
    // pairs, and the text ends with a single CR LF.
    return std::string("All of the Key Depressions from here onwards will be stored in a Script file ") +
           "located here:" + kCrLf + kCrLf + std::string(scriptFolder) + kCrLf + kCrLf +
           std::string(adviceSuffix) + kCrLf + kCrLf +
           "Bear in mind that if you move backwards and forwards and reset forms the Script will become "
           "messy "
           "and complicated. " +
           kCrLf + kCrLf +
           "Once you have the Script working it may be a good idea to edit it or restart QUOVIX in order to "
           "do a "
           "'Clean' run. Unwanted Scripts can be deleted." +
           kCrLf;
}

std::string newScriptShortAdvice() {
    return std::string("All of the Key Depressions from here onwards will be stored in a Script ") + kCrLf;
}

std::string trialFilePrompt(std::string_view trialType) {
    std::string upper(trialType);
    // Going through unsigned char keeps toupper's argument in its valid range for characters above
    // 127.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "Please select a " + upper + " File";
}

}  // namespace quovix
