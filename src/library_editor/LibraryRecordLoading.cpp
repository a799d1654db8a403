// The Library editor's model: taking up a record of Grid1 for the chosen
// action, and the clicks on Grid2 to Grid4 and on the method box.

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "forms/libGridHandling.h"
#include "library/prjLibrary.h"
#include "library_editor/LibraryModel.h"
#include "library_editor/LibraryModelSupport.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

// "OBJECT" or "ENVIRONMENT", as the prompts name the kind.
std::string loadingKindUpper(std::string_view kind) {
    // Any kind other than "OBJECTS" reads as ENVIRONMENT, including "METHODS" or "PROPERTIES".
    return kind == "OBJECTS" ? "OBJECT" : "ENVIRONMENT";
}

// The prompt that asks for a record when the click left none selected; empty
// where the prompt stays as it was.
std::string loadingDeselectedPrompt(std::string_view kind, int action) {
    const bool methods = kind == "METHODS";
    const bool objects = kind == "OBJECTS";
    // Any unmatched kind, "ENVIRONMENTS" among them, falls through to "an ENVIRONMENT".
    const std::string article = methods                ? "a METHOD"
                                : objects              ? "an OBJECT"
                                : kind == "PROPERTIES" ? "a PROPERTY"
                                                       : "an ENVIRONMENT";
    // Actions 3 and 8, and any value outside the cases, give an empty prompt. Action 5 gives text
    // only for Objects, and actions 10 and 11 name an ENVIRONMENT whatever the kind.
    switch (action) {
        case 0:
            return "  Please select " + article + " to DELETE from the Library above  ";
        case 1:
            return "  Please select " + article + " to AMEND from the Library above  ";
        case 2:
            return methods ? "  Please select a METHOD to COPY from the Library above to the Factory "
                           : "  Please select " + article + " to COPY from the Library above  ";
        case 4:
            return "  Please Select " + article + " to which you wish to add a METHOD  ";
        case 5:
            return objects ? "  Please Select an OBJECT so that you can choose the SECONDARY OBJECT of one "
                             "of its class "
                             "22 Methods  "
                           : "";
        case 6:
            return "  Please Select " + article + " from which you wish to REMOVE a Method  ";
        case 7:
            return "  Please Select " + article + " to which you wish to add a PROPERTY ";
        case 9:
            return "  Please Select " + article + " whose PROPERTY you wish to REMOVE  ";
        case 10:
            return "  Please Select an ENVIRONMENT to which you wish to ADD an OBJECT  ";
        case 11:
            return "  Please Select an ENVIRONMENT from which you wish to REMOVE an OBJECT  ";
        default:
            return "";
    }
}

// The prompt for a selected record under actions 0 to 2 (T is its title).
std::string loadingRecordPrompt(std::string_view kind, int action, const std::string& T) {
    const std::string change =
        "  Please change the Text Boxes above and then PRESS the GREEN Button below to ";
    // Only actions 0 and 1 have their own text; any other value, which the callers limit to 2,
    // builds the COPY wording. For Methods that wording copies to the Factory, for Properties it
    // copies within the Library, and for Objects and Environments it asks for a new name.
    switch (action) {
        case 0:
            return "  Please PRESS the GREEN Button below to DELETE " + T + " from the Library  ";
        case 1:
            return change + "AMEND the Description of " + T + " in the Library  ";
        default:
            if (kind == "METHODS") return change + "COPY " + T + " to the Factory Store Room  ";
            if (kind == "PROPERTIES") return change + "COPY " + T + " in the Library  ";
            return change + "make a further COPY of " + T +
                   " in the Library WITH A NEW NAME you have chosen  ";
    }
}

// The prompt for a selected Object or Environment under actions 4 to 11.
std::string loadingListPrompt(std::string_view kind, int action, const std::string& T) {
    const bool objects = kind == "OBJECTS";
    // Action 5 asks for a Class 22 Method only for Objects; for Environments it asks to attach or
    // detach. Actions outside 4 to 11 give an empty prompt.
    switch (action) {
        case 4:
            return "  Please Select a METHOD from the Library Methods above which you then wish to ADD to " +
                   T + "  ";
        case 5:
            return objects
                       ? "  Please Select a Class 22 Method (if there are any) belonging to " + T +
                             " so that you can then Select an appropriate Secondary Object for that Method  "
                       : "  Please Select an ENVIRONMENT so that you can ATTACH or DETACH a Method to it  ";
        case 6:
            return "  Please Select a METHOD to REMOVE from the Methods of " + T + "  ";
        case 7:
            return objects ? "  Please Select a PROPERTY to ADD to " + T + " from the Library of Properties  "
                           : "  Please Select a PROPERTY to ADD from the Library of Properties  ";
        case 8:
            return "  Please Select a PROPERTY VALUE to SET  ";
        case 9:
            return "  Please Select a PROPERTY to REMOVE from " + T + "  ";
        case 10:
            return "  Please Select an OBJECT to ADD to " + T + " from the Library of Objects above  ";
        case 11:
            return "  Please Select an OBJECT to REMOVE from the Environment " + T + "  ";
        default:
            return "";
    }
}

// The layout code of a selected Object or Environment under actions 4 to 11.
int loadingListLayoutCode(int action) {
    // Actions 4, 7 and 10 each pick an entry from a Library grid to add (a Method, a Property, an
    // Object) and use layout 130; actions 5, 6, 8, 9 and 11 use 120.
    return action == 4 || action == 7 || action == 10 ? 130 : 120;
}

const char* const kAddCreatePrompt =
    "  Please complete the Text Boxes above and then PRESS the GREEN Button below to ";

}  // namespace

// Dispatches on strLibraryModeGP. The result is false only when loadListRecord's class-22 check
// fails for an Object; Methods, Properties and any unknown mode always return true, and an unknown
// mode changes nothing.
bool LibraryModel::loadRecordForAction(int action, int row, bool selected, const std::string& id,
                                       const std::string& shortName) {
    const std::string& kind = strLibraryModeGP;
    if (kind == "METHODS") {
        loadMethodRecord(action, row, selected, id);
    } else if (kind == "PROPERTIES") {
        loadPropertyRecord(action, row, selected);
    } else if (kind == "OBJECTS" || kind == "ENVIRONMENTS") {
        return loadListRecord(action, row, selected, id, shortName);
    }
    return true;
}

void LibraryModel::loadMethodRecord(int action, int row, bool selected, const std::string& id) {
    // Action 3 needs no Library row: it loads the Factory's methods into Grid2 and greys Grid1,
    // which cannot then be picked from.
    if (action == 3) {
        GridColumnTitleAndWidthSet(Grid2(), "METHODS", false);
        fillGrid(Grid2(), 2, "Factory", "METHODS", 1, "0");
        FormDesigner(120);
        state_.gridLabels[1] = "Factory Methods";
        GridRowsColourAllLGH(Grid1(), kLibraryReadOnlyGrey);
        state_.prompt = "  Please SELECT a METHOD from the FACTORY to ADD to the Library  ";
        return;
    }
    // Methods have no other record-based actions, so actions above 3 or below 0 leave the form
    // unchanged.
    if (action < 0 || action > 2) return;
    if (!selected) {
        FormDesigner(110);
        state_.prompt = loadingDeselectedPrompt("METHODS", action);
        return;
    }
    // The method text and box label come first; action 0 (delete) uses layout 111, while amend and
    // copy use 211.
    methodIntoBox("Library", id);
    FormDesigner(action == 0 ? 111 : 211);
    state_.gridLabels[0] = "Methods in Library";
    state_.methodBoxLabel = "Method " + id;
    continueOn();
    state_.prompt = loadingRecordPrompt("METHODS", action, strSelectedTitle_);
    // Only amend (1) and copy (2) fill the text boxes from Grid1's row; the action number chooses
    // which boxes TextBoxesFromGridRow fills.
    if (action > 0) TextBoxesFromGridRow(Grid1(), row, action);
}

void LibraryModel::loadPropertyRecord(int action, int row, bool selected) {
    if (action == 3) {
        FormDesigner(210);
        GridRowsColourAllLGH(Grid1(), kLibraryReadOnlyGrey);
        continueOn();
        state_.prompt = std::string(kAddCreatePrompt) + "ADD " + strSelectedTitle_ + " to the Library  ";
        // Action 3 copies the clicked row as the start of a new property.
        TextBoxesFromGridRow(Grid1(), row, 3);
        // Boxes 5, 6 and 7 are reset to "0" after the row is copied, so the new property does not
        // inherit those three values.
        for (int box : {5, 6, 7}) state_.editBoxes[static_cast<std::size_t>(box)].text = "0";
        return;
    }
    if (action < 0 || action > 2) return;
    if (!selected) {
        FormDesigner(110);
        state_.prompt = loadingDeselectedPrompt("PROPERTIES", action);
        return;
    }
    // Delete uses layout 110 and amend or copy 210, with no method box for Properties.
    FormDesigner(action == 0 ? 110 : 210);
    state_.gridLabels[0] = "Properties in Library";
    continueOn();
    state_.prompt = loadingRecordPrompt("PROPERTIES", action, strSelectedTitle_);
    if (action > 0) TextBoxesFromGridRow(Grid1(), row, action);
}

bool LibraryModel::loadListRecord(int action, int row, bool selected, const std::string& id,
                                  const std::string& shortName) {
    const std::string& kind = strLibraryModeGP;
    const bool objects = kind == "OBJECTS";
    // Loads the record's related grids through the Object or Environment loader, chosen by mode.
    // It runs for action 3 and for every selected record before the layout is set.
    auto gridsAndTitles = [&] {
        if (objects) {
            ObjectGridsAndTitles(id);
        } else {
            EnvironmentGridsAndTitles(id);
        }
    };
    // The renumbering of Grid1 may have moved the record: follow it by its identifier.
    auto recordRow = [&] { return GridRowFromID_LGH(Grid1(), id); };
    if (action == 3) {
        gridsAndTitles();
        FormDesigner(210);
        GridRowsColourAllLGH(Grid1(), kLibraryReadOnlyGrey);
        continueOn();
        state_.prompt =
            objects ? std::string(kAddCreatePrompt) +
                          "CREATE and ADD a new Object to the Library with a NEW NAME you have chosen "
                    : std::string(kAddCreatePrompt) + "ADD " + strSelectedTitle_ + " to the Library  ";
        // Looked up by identifier after gridsAndTitles has run, not by the clicked row.
        TextBoxesFromGridRow(Grid1(), recordRow(), 3);
        return true;
    }
    // Objects have no actions 10 or 11; these and any out-of-range action leave the form as it is
    // and report success.
    if (action < 0 || action > 11 || (objects && action > 9)) return true;
    if (!selected) {
        FormDesigner(110);
        const std::string prompt = loadingDeselectedPrompt(kind, action);
        // Where the deselected prompt is empty, the previous prompt stays: for example action 8,
        // or action 5 for an Environment.
        if (!prompt.empty()) state_.prompt = prompt;
        return true;
    }
    gridsAndTitles();
    if (action <= 2) {
        // Objects use 130 for delete and 230 for amend or copy; Environments use 140 and 240.
        FormDesigner(objects ? (action == 0 ? 130 : 230) : (action == 0 ? 140 : 240));
        continueOn();
        state_.prompt = loadingRecordPrompt(kind, action, strSelectedTitle_);
        if (action > 0) TextBoxesFromGridRow(Grid1(), recordRow(), action);
        return true;
    }
    FormDesigner(loadingListLayoutCode(action));
    state_.prompt = loadingListPrompt(kind, action, strSelectedTitle_);
    // For an Object under action 5, a non-empty compatibility message raises the class-22 fatal
    // state, shows it as advice and returns false. An empty message clears a class-22 fault left
    // by an earlier check of this kind.
    if (action == 5 && objects) {
        const std::string message = Class22SecondaryObjectCompatible(shortName);
        if (!message.empty()) {
            raiseClass22FatalError();
            hooks::advice({"Continue", "Print", "", message, 113, "KSUWBVIKS", false});
            return false;
        }
        clearClass22FatalError();
    }
    // Column 6 is flashed for action 5 and column 5 for action 8; when row is 1 no column is
    // flashed.
    if ((action == 5 || action == 8) && row != 1) flashGrid2Column(action == 5 ? 6 : 5);
    return true;
}

// --- Grid2 to Grid4

bool LibraryModel::gridClickStart(GridModel& grid, int mouseRow, int mouseCol, int& row) {
    // A header click only sorts by that column and stops there, so no row is acted on.
    if (mouseRow == 0) {
        GridColumnSortLGH(grid, mouseCol, 3);
        return false;
    }
    // The row is corrected for the current sort before the grid is re-sorted on column 0, so it is
    // worked out against the order the user clicked in.
    row = GridRowCorrectedForSortLGH(grid, mouseRow);
    GridColumnSortLGH(grid, 0, 1);
    // The placeholder of an empty list holds nothing to act on.
    return row >= 1 && !gridHoldsOnlyPlaceholder(grid);
}

bool LibraryModel::toggleGridRow(GridModel& grid, int row) {
    // The result is read back from column 0's colour after the toggle, so a second click on the
    // same row deselects it.
    GridRowColourToggleLGH(grid, kLibraryHighlight, row);
    grid.setRow(row);
    return grid.CellBackColorAt(row, 0) == kLibraryHighlight;
}

void LibraryModel::Grid2_Click(int mouseRow, int mouseCol) {
    strSelectedTitle_.clear();
    try {
        int row = 0;
        // While resetting, and for header, out-of-range or placeholder clicks, only changed()
        // runs.
        if (blnResetting_ || !gridClickStart(Grid2(), mouseRow, mouseCol, row)) {
            changed();
            return;
        }
        const int action = selectedAction();
        // These actions do nothing on a Grid2 click and return before Grid3 and Grid4 are emptied,
        // so those grids keep their contents.
        if (action == 0 || action == 1 || action == 2 || action == 4 || action == 7 || action == 10) {
            changed();
            return;
        }
        // Grid3 and Grid4 are emptied before the negative-action check, so even with no action
        // chosen a Grid2 click clears them.
        GridEmptierLGH(Grid3());
        GridEmptierLGH(Grid4());
        if (action < 0) {
            changed();
            return;
        }
        const bool selected = toggleGridRow(Grid2(), row);
        const std::string id = Grid2().TextMatrix(row, 1);
        // Continue is switched off first; the selected branches for actions 3, 6, 8, 9 and 11 turn
        // it back on, and action 5 leaves it off.
        continueOff();
        if (selected) {
            grid2Selected(action, row, mouseCol, id);
        } else {
            grid2Deselected(action);
        }
        // Grid3 is repainted in its own background colour after either branch, dropping any
        // highlight left from an earlier pick.
        GridRowsColourAllLGH(Grid3(), Grid3().BackColor());
        GridRowHighlightedToMiddleLGH(Grid2());
        changed();
    } catch (...) {
        reportCurrentException("Grid2_Click", "frmLibrary", true);
    }
}

void LibraryModel::grid2Selected(int action, int row, int col, const std::string& id) {
    const std::string kind = loadingKindUpper(strLibraryModeGP);
    switch (action) {
        case 3:
            methodIntoBox("Factory", id);
            FormDesigner(221);
            continueOn();
            state_.prompt = "  Please Press the GREEN Button below to ADD this Method to the Library  ";
            state_.methodBoxLabel = "Method " + id;
            TextBoxesFromGridRow(Grid2(), row, 2);
            // The ID offered for the new Library method is Grid1's row count: with the header as
            // row 0, 5 rows gives "5", one past the last data row.
            state_.editBoxes[0].text = std::to_string(Grid1().Rows());
            break;
        case 5:
            methodIntoBox("Library", id);
            grid2Action5(row, col, id);
            break;
        case 6:
            methodIntoBox("Library", id);
            FormDesigner(121);
            continueOn();
            state_.prompt =
                "  Please Press the GREEN button below to REMOVE this Method from this " + kind + "  ";
            state_.methodBoxLabel = "Method " + id;
            break;
        case 8: {
            FormDesigner(120);
            GridColumnTitleAndWidthSet(Grid3(), "PROPERTIES", false);
            fillGrid(Grid3(), 3, "Library", "PROPERTIES", 1, "0");
            std::string key = id;
            std::string unused;
            // The lookup gets its own copy of the key and a throwaway message, so id stays as it
            // was.
            const int libraryRow = GridColumnEntryFoundLGH(Grid3(), 1, key, unused);
            // A property missing from the Library leaves its limits empty; the value check then refuses.
            Grid2().setTextMatrix(row, 6, libraryRow > 0 ? Grid3().TextMatrix(libraryRow, 6) : "");
            // The Library limits go into Grid2's row before the text boxes are filled from that
            // row, so they reach the boxes too.
            Grid2().setTextMatrix(row, 7, libraryRow > 0 ? Grid3().TextMatrix(libraryRow, 7) : "");
            TextBoxWidthAdjuster(Grid2());
            TextBoxesFromGridRow(Grid2(), row, 4);
            state_.prompt = "  Please Press the Green Button Below to Save this Property value in this " +
                            QUOVTranslatorPL(strLibraryModeGP, false, true, false) + "  ";
            continueOn();
            break;
        }
        case 9:
            continueOn();
            state_.prompt =
                "  Please Press the Green Button Below to remove this PROPERTY from this " + kind + "  ";
            break;
        case 11:
            continueOn();
            state_.prompt = "  Please Press the Green Button below to ";
            break;
        default:
            break;
    }
}

void LibraryModel::grid2Deselected(int action) {
    const std::string kind = loadingKindUpper(strLibraryModeGP);
    switch (action) {
        case 3:
            FormDesigner(120);
            state_.prompt = "  Please select a METHOD from the FACTORY to ADD to the LIBRARY  ";
            break;
        case 5:
            FormDesigner(120);
            state_.prompt =
                "  Please select a Class 22 Method belonging to this Object for which you wish to select a "
                "Secondary Object  ";
            break;
        case 6:
            FormDesigner(120);
            state_.prompt = "  Please select a METHOD to remove from this " + kind + "  ";
            break;
        case 8:
            FormDesigner(120);
            state_.prompt = "  Please Select a PROPERTY in which to set a VALUE in this " +
                            QUOVTranslatorPL(strLibraryModeGP, false, true, false) + "  ";
            // Deselecting a property also switches Continue off, since no value is being edited.
            continueOff();
            break;
        case 9:
            FormDesigner(120);
            state_.prompt = "  Please select a PROPERTY to remove from this " + kind + "  ";
            break;
        case 11:
            FormDesigner(120);
            state_.prompt = "  Please select an OBJECT to remove from this ENVIRONMENT  ";
            break;
        default:
            break;
    }
}

// Clicks in column 6 act at once: Environments toggle Attached, and Objects check or edit the
// secondary object. Clicks in any other column show the method with layout 121.
void LibraryModel::grid2Action5(int row, int col, const std::string& id) {
    GridModel& grid = Grid2();
    if (col == 6 && strLibraryModeGP == "ENVIRONMENTS") {
        const bool attached = grid.TextMatrix(row, 6) == "Yes";
        const std::string question =
            "Do you wish Method ID " + id + (attached ? " to be to ATTACHED?" : " to be ATTACHED?");
        const int answer = MBYesNoCancelLUVB(question, kMessageBoxTitle);
        // Only the answer that means a change acts: No for an attached method, Yes for a detached
        // one. Cancel, or the other answer, leaves the cell as it is; a change is painted red and
        // saved straight away through cmdContinue_Click.
        if (answer == (attached ? vbNo : vbYes)) {
            GridCellColourItLGH(grid, row, 6, kLibraryChangedRed);
            grid.setTextMatrix(row, 6, attached ? "No" : "Yes");
            cmdContinue_Click();
        }
        return;
    }
    if (col == 6 && strLibraryModeGP == "OBJECTS") {
        const bool class22 = grid.TextMatrix(row, 5) == "22";
        // A non-class-22 row must read "N/A": any other text is replaced and saved, while a row
        // already reading "N/A" only gets a message.
        if (!class22 && grid.TextMatrix(row, 6) != "N/A") {
            hooks::message(
                "The Second Object MUST be 'N/A' in a non Class 22 Method. QUOVIX will rectify this and "
                "save the result.");
            GridCellColourItLGH(grid, row, 6, kLibraryChangedRed);
            grid.setTextMatrix(row, 6, "N/A");
            cmdContinue_Click();
        } else if (!class22) {
            hooks::message("This is NOT a Class 22 Method");
        } else {
            TextBoxWidthAdjuster(grid);
            TextBoxesFromGridRow(grid, row, 5);
            state_.prompt = "Please click ANY OTHER COLUMN to see the actual Method itself";
            // The advice explaining how to pick the Secondary Object is skipped when adviceLevel()
            // is 2.
            if (adviceLevel() != 2) {
                hooks::advice(
                    {"Continue", "Print", "",
                     "Please click ANY OTHER COLUMN to see the actual Method itself" +
                         std::string(kLibraryCrLf) + kLibraryCrLf +
                         "Please select the Secondary Object from the green text box below. You should "
                         "ensure that the Object Number corresponds to the actual object you wish to see "
                         "used. This can only be done by examining the Starting State ie the 'Static "
                         "Trial' used by the Simulator. ",
                     103, "DJWQYDFNS", false});
            }
        }
        return;
    }
    // Any column other than 6 in either mode shows the method in the box.
    FormDesigner(121);
    state_.methodBoxLabel = "Method " + id;
    state_.prompt =
        "Please click an entry in the column headed 'Select Secondary Object' belonging to a Class 22 "
        "Method (if there are any)  ";
}

void LibraryModel::Grid3_Click(int mouseRow, int mouseCol) {
    try {
        int row = 0;
        if (blnResetting_ || !gridClickStart(Grid3(), mouseRow, mouseCol, row)) {
            changed();
            return;
        }
        const int action = selectedAction();
        // In every mode, clicks under actions 5, 6 and 9 are ignored, and Environments also ignore
        // actions 0 to 3. Either way the return comes before Grid4 is emptied.
        const bool ignored = (strLibraryModeGP == "ENVIRONMENTS" && action >= 0 && action <= 3) ||
                             action == 5 || action == 6 || action == 9;
        if (ignored) {
            changed();
            return;
        }
        GridEmptierLGH(Grid4());
        if (action < 0) {
            changed();
            return;
        }
        const bool selected = toggleGridRow(Grid3(), row);
        grid3Toggled(action, selected, Grid3().TextMatrix(row, 1));
        GridRowsColourAllLGH(Grid4(), Grid4().BackColor());
        GridRowHighlightedToMiddleLGH(Grid3());
        changed();
    } catch (...) {
        reportCurrentException("Grid3_Click", "frmLibrary", true);
    }
}

void LibraryModel::grid3Toggled(int action, bool selected, const std::string& id) {
    const std::string& T = strSelectedTitle_;
    // For Objects under actions 0 to 2, Grid3 only previews a method: layout 231 with the method
    // shown, 230 without it.
    if (action >= 0 && action <= 2 && strLibraryModeGP == "OBJECTS") {
        if (selected) methodIntoBox("Library", id);
        FormDesigner(selected ? 231 : 230);
        if (selected) state_.methodBoxLabel = "Method " + id;
    } else if (action == 4) {
        if (selected) {
            methodIntoBox("Library", id);
            FormDesigner(131);
            continueOn();
            // Grid2's highlight is cleared once a Library method is chosen, leaving only the Grid3
            // pick marked.
            GridRowsColourAllLGH(Grid2(), Grid2().BackColor());
            state_.methodBoxLabel = "Method " + id;
            state_.prompt =
                "Now press the GREEN button below to actually add this new Method to the Object you have "
                "selected  ";
        } else {
            FormDesigner(130);
            continueOff();
            state_.prompt =
                "  Please Select a Method from the Library to ADD to the Object you have selected  ";
        }
    } else if (action == 7) {
        if (selected) {
            continueOn();
        } else {
            continueOff();
        }
        // Property additions change only Continue and the prompt; the layout stays 130 whether or
        // not the row is selected.
        FormDesigner(130);
        state_.prompt =
            selected ? "  Please press the GREEN button below to ADD this Property to " + T
                     : "  Please Select a PROPERTY to ADD to " + T + " from the Library of Properties  ";
    } else if (action == 10) {
        if (selected) {
            continueOn();
            state_.prompt = "  Please press the GREEN button below to ADD this OBJECT to " + T;
        } else {
            continueOff();
            // Deselecting an Object also clears Grid2's highlights, matching the Object pick being
            // undone.
            GridRowsColourAllLGH(Grid2(), Grid2().BackColor());
            state_.prompt = "  Please Select an Object to ADD to " + T;
        }
    }
}

void LibraryModel::Grid4_Click(int mouseRow, int mouseCol) {
    try {
        int row = 0;
        if (blnResetting_ || !gridClickStart(Grid4(), mouseRow, mouseCol, row)) {
            changed();
            return;
        }
        const int action = selectedAction();
        if (action < 0) {
            changed();
            return;
        }
        const bool selected = toggleGridRow(Grid4(), row);
        const std::string id = Grid4().TextMatrix(row, 1);
        // Under actions 0 to 2 a Grid4 pick only previews a method: 141/140 for delete and 241/240
        // for amend or copy. Other actions just move the highlight.
        if (action >= 0 && action <= 2) {
            if (selected) methodIntoBox("Library", id);
            FormDesigner(action == 0 ? (selected ? 141 : 140) : (selected ? 241 : 240));
            if (selected) state_.methodBoxLabel = "Method " + id;
        }
        GridRowHighlightedToMiddleLGH(Grid4());
        changed();
    } catch (...) {
        reportCurrentException("Grid4_Click", "frmLibrary", true);
    }
}

void LibraryModel::rtbBox_Click() {
    // During a reset the click is silent; otherwise the method box is only for viewing, and this
    // message is all that happens.
    if (blnResetting_) return;
    hooks::message("You CANNOT change Methods in the Library. Please go to the Factory");
}

}  // namespace quovix
