/*
 * Holds the helpers the Library editor's model shares. These cover spotting the lone "0"
 * placeholder row a grid keeps for an empty list, a duplicate search over one grid column that
 * ignores letter case, the text of kind-vetting report blocks and of action explanations, and the
 * fatal-error flags. The duplicate search has two layers: gridRowsHoldingName finds the matching
 * rows by comparing libraryNameKey values, and gridColumnEntryFoundIgnoringCase turns each match
 * into a line of its message. The fatal helpers keep blnFatalErrorGP, blnClass22FatalErrorGP and
 * the file-local gFatalFromClass22Only in step. As a result, the class-22 check takes back the
 * general fatal flag only when it alone raised it.
 */
#include "library_editor/LibraryModelSupport.h"

#include <vector>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"
#include "library_editor/LibraryModel.h"

namespace quovix {

namespace {

// True while blnFatalErrorGP stands only for the class-22 check.
bool gFatalFromClass22Only = false;

// A blank line's worth of breaks, "\r\n\r\n", used between explanation paragraphs and after each
// kind-vetting block.
const std::string kSupportTwoBreaks = std::string(kLibraryCrLf) + kLibraryCrLf;

// The paragraphs of an explanation, joined by two line breaks.
std::string supportParagraphs(std::initializer_list<const char*> paragraphs) {
    std::string text;
    // The separator goes only before the second and later paragraphs, so {"A", "B"} gives
    // "A\r\n\r\nB" with no leading or trailing breaks, and an empty list gives an empty string.
    for (const char* paragraph : paragraphs) text += (text.empty() ? "" : kSupportTwoBreaks) + paragraph;
    return text;
}

}  // namespace

bool gridHoldsOnlyPlaceholder(const GridModel& grid) {
    // Needs exactly the header plus one data row, with column 1 trimming to "0"; the Cols() > 1
    // test keeps TextMatrix(1, 1) inside the grid.
    return grid.Rows() == 2 && grid.Cols() > 1 && trimSpaces(grid.TextMatrix(1, 1)) == "0";
}

int gridEntryRows(const GridModel& grid) {
    // Row 0 is the header, so Rows() == 4 gives 3 entries. Rows() == 2 with "0" in cell (1, 1)
    // gives 0, and a grid with only its header also gives 0.
    return gridHoldsOnlyPlaceholder(grid) ? 0 : grid.Rows() - 1;
}

// Trims text in place for the caller, then appends one line per matching row to message. Each line
// names the row's column-0 label, the column title from row 0 and the cell's own text. message is
// added to, not replaced, and the trailing CR-LF is stripped at the end.
int gridColumnEntryFoundIgnoringCase(GridModel& grid, int col, std::string& text, std::string& message) {
    int found = 0;
    try {
        // With only a header row there is nothing to compare, so text stays untrimmed and message
        // untouched.
        if (grid.Rows() < 2) return 0;
        text = trimSpaces(text);
        for (int row : gridRowsHoldingName(grid, col, text)) {
            message += "The Value '" + text + "' ALREADY appears in Row " +
                       trimSpaces(grid.TextMatrix(row, 0)) + " with the " + grid.TextMatrix(0, col) +
                       " of '" + grid.TextMatrix(row, col) + "'" + kLibraryCrLf;
            // With several matches the last one wins: matches in rows 2 and 5 return 5, while the
            // message lists both.
            found = row;
        }
        RemoveAllTrailingCharactersLSH(message, kLibraryCrLf);
    } catch (...) {
        // After an exception is reported, found keeps the last row reached before it, or 0.
        reportCurrentException("gridColumnEntryFoundIgnoringCase", "frmLibrary", true);
    }
    return found;
}

// Matching follows whatever libraryNameKey makes equal, so text and cells are compared after the
// same key transform. Row 0 is skipped, and the rows come back in ascending order, empty when none
// match.
std::vector<int> gridRowsHoldingName(const GridModel& grid, int col, const std::string& text) {
    std::vector<int> rows;
    const std::string key = libraryNameKey(text);
    for (int row = 1; row < grid.Rows(); ++row) {
        if (libraryNameKey(grid.TextMatrix(row, col)) == key) rows.push_back(row);
    }
    return rows;
}

std::string kindVettingBlock(int row, const std::string& id, const std::string& message) {
    // For row 3 and ID "X" this gives "In Row 3 with ID 'X'", a break, the message, then two
    // breaks. The trailing blank line separates this block from the next when blocks are
    // concatenated.
    return "In Row " + std::to_string(row) + " with ID '" + id + "'" + kLibraryCrLf + message +
           kSupportTwoBreaks;
}

std::string libraryActionExplanation(int kindOption, int action) {
    const char* const expertAdvice =
        "As a non-expert user you would be well advised to leave this for later.";
    const char* const geneTransfer =
        "This is one of the QUOVIX equivalents of Horizontal Gene Transfer in the biological world (the "
        "other "
        "example is the use of the Line Library as a starting point when finding a Method but in this latter "
        "case "
        "only single lines are transferred, NOT complete Methods)";
    // Only five (kindOption, action) pairs have text: (0,3), (1,4), (1,5), (3,4) and (3,5).
    if (kindOption == 0 && action == 3) {
        return "Although Class 34 Methods (ie 'simulations') ARE stored in the Factory Storage area they "
               "should NOT "
               "be transferred to the Library as that would serve no purpose. Accordingly, Class 34 Methods "
               "will NOT "
               "appear here in the list of Factory Methods.";
    }
    if (kindOption == 1 && action == 4) {
        return supportParagraphs(
            {"By adding a Method to a particular Object you will ensure that wherever and whenever this "
             "particular "
             "Object is used it will ALWAYS have access to this particular Method and will execute it during "
             "a "
             "Simulation to the extent that it can.",
             "Note that Methods added to an ENVIRONMENT only execute during a Simulation if they are "
             "ATTACHED to "
             "that Environment.",
             "Do NOT add Methods to an Object unless you feel they are needed eg a Balloon may need an "
             "'Expansion' "
             "Method but a Ball Bearing probably does not.",
             "If you add a Class 22 Method to an Object you will then be asked to nominate a Secondary "
             "Object. "
             "Accordingly, you would be well advised to avoid doing this without careful thought.",
             "Currently, an Object for which we are seeking a Method which replicates its actions has "
             "potential "
             "access to EVERY Method in an Environment or belonging to another Object in that Environment "
             "while "
             "seeking Methods in Classes 11, 12, 13, 14, 21, 22, 23 and 24 in the Factory but NOT during a "
             "Simulation ie class 34. This is one of the QUOVIX equivalents of Horizontal Gene Transfer in "
             "the "
             "biological world (the other example is the use of the Line Library as a starting point when "
             "finding "
             "a Method but in this latter case only single lines are transferred, NOT complete Methods)",
             "If you wish an Object to ONLY have access to a very restricted list of Methods (or none at "
             "all) then "
             "you should construct an environment and objects contained in it which contains the minimum "
             "number of "
             "Methods (possibly none)"});
    }
    if (kindOption == 1 && action == 5) {
        return supportParagraphs(
            {"Choosing a Secondary Object for a Class 22 Method belonging to an Object only becomes relevant "
             "when "
             "this Object is present in an Environment running in the Simulator ie Class 34.",
             "As an example, if the Method were 'Object R Moves Towards Object S' and the Primary Object "
             "were "
             "'Guided Missile', then the Secondary Object may well be a particular target such as 'Tank "
             "17'. ",
             "This means that during the Simulation, 'Guided Missile' will pursue 'Tank 17' exclusively, "
             "disregarding all other Objects.",
             "Notwithstanding the above, if you choose the Primary Object to be the 'Intelligent Object' all "
             "of the "
             "Secondary Objects selected are ignored. This is because rather than acting as a 'robot', the "
             "intelligent Object tests all the various options available to it in order to find an optimal "
             "strategy - that is the raison d'\xC3\xAAtre of the Simulator.",
             expertAdvice});
    }
    if (kindOption == 3 && action == 4) {
        return supportParagraphs(
            {"By adding a Method to a particular Environment you achieve two things:",
             "1. The Method can subsequently be ATTACHED to that particular Environment and thereby executed "
             "in a "
             "Simulation. Note that Methods added to an OBJECT are ALL executed during a Simulation.",
             "2. An Object for which you are seeking a Class 11, 12 ,13, 14, 21, 22, 23 or 24 Method which "
             "replicates its actions will have potential access to this Method in the Factory but NOT during "
             "a "
             "Simulation ie class 34.",
             geneTransfer, expertAdvice});
    }
    if (kindOption == 3 && action == 5) {
        return supportParagraphs(
            {"Methods belonging to an Environment are only executed during a Simulation if they are ATTACHED "
             "to "
             "that Environment (as opposed to Methods belonging to an OBJECT which are ALL executed during a "
             "Simulation)",
             "For example, a Method ATTACHED to an Environment could change the atmospheric pressure, or "
             "even the "
             "speed of light, as a Simulation runs, and every Object in that Environment would then have to "
             "cope "
             "with the change.",
             "When you are ready, please select an Environment by single clicking on it and then click on "
             "one of "
             "the entries under the heading 'Attached' which is highlighted in blue and will read either "
             "'Yes' or "
             "'No'. You will then be given the option of changing these entries.",
             expertAdvice});
    }
    // Every other pair, including any value outside the documented ranges, yields an empty string,
    // meaning there is nothing to explain.
    return {};
}

void raiseLibraryFatalError() {
    blnFatalErrorGP = true;
    // A fault from any other check claims blnFatalErrorGP, so a later clearClass22FatalError no
    // longer lowers the general flag.
    gFatalFromClass22Only = false;
}

void raiseClass22FatalError() {
    // Ownership is recorded only on the first class-22 raise. If blnFatalErrorGP was false then,
    // the class-22 check alone set it; if it was already true, the memory stays false and clearing
    // will leave it raised.
    if (!blnClass22FatalErrorGP) gFatalFromClass22Only = !blnFatalErrorGP;
    blnClass22FatalErrorGP = true;
    blnFatalErrorGP = true;
}

void clearClass22FatalError() {
    // Clearing does nothing unless the class-22 flag is up, so a passing Object never lowers a
    // fault it did not raise.
    if (!blnClass22FatalErrorGP) return;
    blnClass22FatalErrorGP = false;
    // blnFatalErrorGP drops only when the class-22 raise set it and no raiseLibraryFatalError came
    // after.
    if (gFatalFromClass22Only) blnFatalErrorGP = false;
    gFatalFromClass22Only = false;
}

void resetLibraryEditorState() {
    // blnFatalErrorGP is left as it is, so a general fault raised before the reset survives it.
    blnClass22FatalErrorGP = false;
    gFatalFromClass22Only = false;
}

}  // namespace quovix
