// The Library editor's model: the green button's edits of what an Object or
// an Environment holds (its Methods, Properties and Objects), the class-22
// check of an Object's Methods and the choice of a secondary object. Every
// change is saved at once as the whole record.

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "forms/FormLayout.h"
#include "forms/libGridHandling.h"
#include "library/prjLibrary.h"
#include "library_editor/LibraryModel.h"
#include "library_editor/LibraryModelSupport.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

// The blank line that separates paragraphs in the list messages.
const std::string kListTwoBreaks = std::string(kLibraryCrLf) + kLibraryCrLf;
// Where the texts of the class-22 check send the user.
const char* const kSecondaryObjectHelpAddress = "help/index.html?library";
// An Environment holds at most this many Objects.
constexpr int kListObjectsMax = 7;

// The kind as the list messages name it: "Object" or "Environment".
std::string listKindWord() {
    // Built from strLibraryModeGP on each call, so every message names the kind that is chosen at
    // the time.
    return QUOVTranslatorPL(strLibraryModeGP, false, true, false);
}

// The whole number a checked cell holds (halves to the even one).
long listWholeNumber(const std::string& text) {
    // The text must already hold a number, as class22Failure checks through isLibraryNumber before
    // each call. Example: "22.5" gives 22, and "23.5" gives 24.
    return roundToWholeHalfEven(*numberFromText(trimSpaces(text)));
}

}  // namespace

// context.kind and context.id name the record, and the whole record is saved. The callback handed
// to ArchiveAndSaveQuov puts Grid2 back to context.listBefore when that holds rows; without them
// it does nothing.
bool LibraryModel::saveEditedRecord(ContinueContext& context) {
    const auto listBack = [this, &context] {
        if (context.listBefore) Grid2().restoreRows(*context.listBefore);
    };
    return ArchiveAndSaveQuov(context.kind, "Library", "Library", context.id, context.id, listBack);
}

// --- the actions

bool LibraryModel::addMethodToRecord(ContinueContext& context) {
    // row3 is the chosen Library row in Grid3. Without a chosen row nothing is added.
    int row = context.row3;
    if (row < 1) return false;
    // Column 5 of the Library Methods holds the class, and a class-23 Method is refused for an
    // Object.
    if (context.kind == "OBJECTS" && Grid3().TextMatrix(row, 5) == "23") {
        hooks::message(std::string("You are NOT permitted to add a Class 23 Method to an Object as ") +
                       kLibraryCrLf + "this would mean that in the Simulator it would have excessive " +
                       kLibraryCrLf + "power over other Objects");
        return false;
    }
    // Only when the add and the save both succeed and the Method is class 22 does the action
    // change to 5, choosing a secondary object. Every other outcome clears the flag and shows the
    // three-grid layout.
    if (AddMethodToThing(row) && saveEditedRecord(context) && blnSecondaryObjectDue_) {
        blnSecondaryObjectDue_ = false;
        setOptAction(5);
        return false;
    }
    blnSecondaryObjectDue_ = false;
    // Code 130 hides the edit boxes and shows three grids without the method box.
    FormDesigner(130);
    return true;
}

bool LibraryModel::saveSecondaryObjectOrAttachment(ContinueContext& context) {
    // Both paths return true. A failed save skips the fatal-error check below.
    if (!saveEditedRecord(context)) return true;
    // An Object whose class-22 Methods all have their secondary object is no longer a fatal matter.
    if (context.kind == "OBJECTS" && class22Failure(nullptr).empty()) clearClass22FatalError();
    return true;
}

bool LibraryModel::removeFromRecord(ContinueContext& context) {
    if (context.row2 < 1) return false;
    // Action 6 removes a Method and action 9 a Property; any other action, such as 11, removes an
    // Object.
    const std::string what = context.action == 6 ? "Method " : context.action == 9 ? "Property " : "Object ";
    GridModel& grid = Grid2();
    // The question names the row's ID (column 1) and its short name (column 3).
    const std::string question = "Do you wish to REMOVE " + what + grid.TextMatrix(context.row2, 1) +
                                 ", known " + kLibraryCrLf + "as '" + grid.TextMatrix(context.row2, 3) +
                                 "', from this " + listKindWord() + "?";
    if (MBYesNoLUVB(question) == vbYes) {
        // Removes the row highlighted in Grid2, found again at this point. Renumbering then keeps
        // the Row column counting from 1.
        removeGridRowOrEmpty(grid, GridRowHighlightedFindLGH(grid));
        GridRowsRenumberLGH(grid);
        saveEditedRecord(context);
    }
    // Code 120 returns to two grids without edit boxes, whether the user answered yes or no.
    FormDesigner(120);
    return true;
}

bool LibraryModel::addPropertyToRecord(ContinueContext& context) {
    int row = context.row3;
    if (row < 1) return false;
    // The record is saved only when the Property was really added.
    if (AddPropertyToThing(row)) saveEditedRecord(context);
    FormDesigner(130);
    return true;
}

bool LibraryModel::setPropertyValue(ContinueContext& context) {
    if (context.row2 < 1) return false;
    const auto& boxes = state_.editBoxes;
    std::string message;
    // The value boxes 5 to 7 are checked together; any message stops the change before Grid2 is
    // written.
    PropertyValuesAcceptablePL(boxes[5].text, boxes[6].text, boxes[7].text, message);
    if (!message.empty()) {
        hooks::advice({"Continue", "Error Log", "Print", message, 112, "WWLXKJDH", false});
        return false;
    }
    // Only the value column of the chosen row changes before the whole record is saved.
    Grid2().setTextMatrix(context.row2, 5, boxes[5].text);
    saveEditedRecord(context);
    return true;
}

bool LibraryModel::addObjectToRecord(ContinueContext& context) {
    int row = context.row3;
    if (row < 1) return false;
    // A refused Object, such as an eighth or a duplicate, skips the save.
    if (AddObjectToEnvironment(row)) saveEditedRecord(context);
    FormDesigner(130);
    return true;
}

// --- copying a Library row into the record's list

void LibraryModel::appendToGrid2(const std::vector<std::string>& cells, const std::string& id, int& row) {
    GridModel& grid = Grid2();
    // An empty list's placeholder gives way to the first real entry.
    const bool placeholderOnly = gridHoldsOnlyPlaceholder(grid);
    std::string line;
    // Cells are joined with tabs into the one line AddItem takes. Example: {"", "301", "Lamp"}
    // gives "\t301\tLamp".
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : "\t") + cells[i];
    grid.AddItem(line);
    // The placeholder is row 1, above the new row, so it is removed after the add and the list
    // never shows both.
    if (placeholderOnly) grid.RemoveItem(1);
    GridRowsRenumberLGH(grid);
    // The out parameter now names the new row in Grid2, found by its ID after renumbering.
    row = GridRowFromID_LGH(grid, id);
    GridRowColourItLGH(grid, row, kLibraryHighlight);
    GridRowHighlightedToMiddleLGH(grid);
}

bool LibraryModel::AddMethodToThing(int& row) {
    try {
        // Cleared first, so a refused add never leaves a class-22 choice pending.
        blnSecondaryObjectDue_ = false;
        GridModel& library = Grid3();
        const std::string id = library.TextMatrix(row, 1);
        // The same ID may not be added twice to one record.
        if (GridRowFromID_LGH(Grid2(), id) > 0) {
            hooks::message("Method " + id + " is ALREADY part of this " + listKindWord() + "!");
            return false;
        }
        std::string secondary = "No";
        // Only Objects choose secondary objects. A class-22 Method starts at "0", which
        // class22Failure rejects until 1 to 7 is chosen; other classes get "N/A", and other kinds
        // get "No".
        if (strLibraryModeGP == "OBJECTS") {
            blnSecondaryObjectDue_ = trimSpaces(library.TextMatrix(row, 5)) == "22";
            secondary = blnSecondaryObjectDue_ ? "0" : "N/A";
        }
        std::vector<std::string> cells;
        // Grid2's columns are Library columns 0 to 5, then the secondary object, then Library
        // columns 6 and 7.
        for (int c = 0; c <= 5; ++c) cells.push_back(library.TextMatrix(row, c));
        cells.push_back(secondary);
        cells.push_back(library.TextMatrix(row, 6));
        cells.push_back(library.TextMatrix(row, 7));
        appendToGrid2(cells, id, row);
        return true;
    } catch (...) {
        reportCurrentException("AddMethodToThing", "frmLibrary", true);
        return false;
    }
}

bool LibraryModel::AddPropertyToThing(int& row) {
    try {
        GridModel& library = Grid3();
        const std::string id = library.TextMatrix(row, 1);
        if (GridRowFromID_LGH(Grid2(), id) > 0) {
            hooks::message("Property " + id + " is ALREADY part of this " + listKindWord() + "!");
            return false;
        }
        std::vector<std::string> cells;
        for (int c = 0; c <= 5; ++c) cells.push_back(library.TextMatrix(row, c));
        // Properties take Library columns 8 and 9 after the first six, skipping 6 and 7.
        cells.push_back(library.TextMatrix(row, 8));
        cells.push_back(library.TextMatrix(row, 9));
        appendToGrid2(cells, id, row);
        return true;
    } catch (...) {
        reportCurrentException("AddPropertyToThing", "frmLibrary", true);
        return false;
    }
}

bool LibraryModel::AddObjectToEnvironment(int& row) {
    try {
        // Only real entries count toward the limit, not an empty list's placeholder.
        if (gridEntryRows(Grid2()) >= kListObjectsMax) {
            // Example: with 7 entries already in the list, an eighth is refused here.
            hooks::message("This Environment ALREADY contains " + std::to_string(kListObjectsMax) +
                           " Objects " + kLibraryCrLf + "and that is the maximum permitted!" +
                           kListTwoBreaks + "Please try something else." + kLibraryCrLf);
            return false;
        }
        GridModel& library = Grid3();
        const std::string id = library.TextMatrix(row, 1);
        if (GridRowFromID_LGH(Grid2(), id) > 0) {
            hooks::message("Object " + id + " is ALREADY part of this " + listKindWord() + "!");
            return false;
        }
        std::vector<std::string> cells;
        // An Environment's Objects take only the first six Library columns.
        for (int c = 0; c <= 5; ++c) cells.push_back(library.TextMatrix(row, c));
        appendToGrid2(cells, id, row);
        return true;
    } catch (...) {
        reportCurrentException("AddObjectToEnvironment", "frmLibrary", true);
        return false;
    }
}

// --- the class-22 check

std::string LibraryModel::class22Failure(const std::string* objectShortName) {
    // With a null name the check only reads. With a name, the failing row's class and secondary
    // cells are written back trimmed and the faulty cell is turned red.
    GridModel& grid = Grid2();
    // A list holding only its placeholder passes.
    if (gridHoldsOnlyPlaceholder(grid)) return {};
    const std::string help = kSecondaryObjectHelpAddress;
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string id = grid.TextMatrix(row, 1);
        const std::string methodClass = trimSpaces(grid.TextMatrix(row, 5));
        const std::string secondary = trimSpaces(grid.TextMatrix(row, 6));
        std::string text;
        // The cell to mark: 5 for a class at fault, 6 for a secondary object at fault.
        int col = 5;
        if (!isLibraryNumber(methodClass)) {
            text =
                "The Class entry MUST be numeric. Please correct this by clicking on METHODS (lower left) "
                "and "
                "then correcting the entry for this Method, namely '" +
                id + "'. QUOVIX will give you 5 minutes to correct this error and will then close.";
        } else if (listWholeNumber(methodClass) < 1 || listWholeNumber(methodClass) > 34) {
            text =
                "The 'Method Class' entry MUST be in the Range 1 to 34. Please correct this by clicking on "
                "METHODS (lower left) and then correcting the entry for this Method, namely '" +
                id + "'. QUOVIX will give you 5 minutes to correct this error and will then close.";
        } else if (listWholeNumber(methodClass) == 22) {
            // For class 22 the secondary object is at fault, so column 6 is marked.
            col = 6;
            if (!isLibraryNumber(secondary)) {
                text = "The Secondary Object of the Class 22 Method belonging to the Object '" +
                       (objectShortName ? *objectShortName : std::string()) + "' MUST be numeric. " +
                       "QUOVIX will give you 5 minutes to correct this error. " + kListTwoBreaks +
                       "See website " + help + kListTwoBreaks +
                       "If you are not sure which number to use just choose ANY number and then change it "
                       "later. "
                       "The number of the Secondary Object will depend on the Environment in which the "
                       "Object is "
                       "operating";
            } else if (listWholeNumber(secondary) < 1 || listWholeNumber(secondary) > kListObjectsMax) {
                text = "The Secondary Object of a Class 22 Method MUST be within the range 1 to " +
                       std::to_string(kListObjectsMax) +
                       ". QUOVIX will give you 5 minutes to correct this error. " + kListTwoBreaks +
                       "See website " + help + kListTwoBreaks;
            }
        } else if (secondary != "N/A") {
            col = 6;
            text =
                "The Secondary Object of a non Class 22 Method MUST read 'N/A' which is zero in the "
                "database. "
                "QUOVIX will give you 5 minutes to correct this error " +
                kListTwoBreaks + "See website " + help + kListTwoBreaks;
        }
        if (text.empty()) continue;
        if (objectShortName) {
            grid.setTextMatrix(row, 5, methodClass);
            grid.setTextMatrix(row, 6, secondary);
            GridCellColourItLGH(grid, row, col, kLibraryChangedRed);
        }
        // The first failing row ends the check; later rows are not looked at.
        return text;
    }
    return {};
}

std::string LibraryModel::Class22SecondaryObjectCompatible(const std::string& objectShortName) {
    try {
        // An exception becomes an empty result, the same as when every row passes.
        return class22Failure(&objectShortName);
    } catch (...) {
        reportCurrentException("Class22SecondaryObjectCompatible", "frmLibrary", true);
        return {};
    }
}

// --- the secondary-object box

void LibraryModel::chooseSecondaryObject(const std::string& item) {
    state_.secondaryObject.text = item;
    // Setting the text and then running the click handler lets a chosen item take the same path as
    // a click.
    cmbSecondaryObject_Click();
}

void LibraryModel::cmbSecondaryObject_Click() {
    try {
        // While the window resets, a change of the box writes nothing.
        if (blnResetting_) return;
        const int row = GridRowHighlightedFindLGH(Grid2());
        // The box loses its next-step green once an item is chosen.
        state_.secondaryObject.backColour = kLibraryWindowBackground;
        if (row < 1) {
            changed();
            return;
        }
        // The choice goes into column 6 of the highlighted Grid2 row, then the green button's
        // action runs.
        Grid2().setTextMatrix(row, 6, state_.secondaryObject.text);
        cmdContinue_Click();
    } catch (...) {
        reportCurrentException("cmbSecondaryObject_Click", "frmLibrary", true);
    }
}

}  // namespace quovix
