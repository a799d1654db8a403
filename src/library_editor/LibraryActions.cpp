// The Library editor's model: the green button. Its common checks, and the
// record actions every kind has (delete, amend, copy, add or create); the
// edits of an Object's or Environment's lists are in LibraryListEditing.cpp.

#include <filesystem>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "forms/libGridHandling.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjGeneralClasses.h"
#include "library/prjGridVetting.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"
#include "library_editor/LibraryModel.h"
#include "library_editor/LibraryModelSupport.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

const std::string kActionsTwoBreaks = std::string(kLibraryCrLf) + kLibraryCrLf;

// The trial folder of an Environment; empty (reported) when the short name
// cannot name a folder.
std::filesystem::path actionsTrialFolder(const std::string& shortName) {
    return dataPath({"Factory", "Trials", trimSpaces(shortName)});
}

// The record has gone; its trial folder, which holds no file, goes after it. A disk that refuses is said
// once and the folder stays.
void actionsDeleteEmptyTrialFolder(const std::filesystem::path& folder) {
    try {
        removeFolder(folder, true);
    } catch (...) {
        reportFailedSave("cmdContinue_Click", "frmLibrary", true);
    }
}

// The first two letters of the kind word, as the suggested names begin.
std::string actionsNamePrefix(std::string_view kind) {
    std::string prefix(kind.substr(0, 2));
    if (prefix.size() == 2) prefix[1] = static_cast<char>(prefix[1] - 'A' + 'a');
    return prefix;
}

}  // namespace

void LibraryModel::cmdContinue_Click() {
    try {
        if (services_.walkForward && services_.walkForward()) return;
        if (services_.markCriticalLocations) services_.markCriticalLocations();
        ContinueContext context;
        context.kind = strLibraryModeGP;
        context.action = selectedAction();
        context.row1 = GridRowHighlightedFindLGH(Grid1());
        context.row2 = GridRowHighlightedFindLGH(Grid2());
        context.row3 = GridRowHighlightedFindLGH(Grid3());
        context.shortName = Grid1().TextMatrix(context.row1, 3);
        context.id = Grid1().TextMatrix(context.row1, 1);
        context.label = QUOVTranslatorPL(context.kind, false, true, false) + " " + context.id;
        if (!vetProposedName(context) || !vetFieldValues() || !vetDuplicateShortName(context)) {
            changed();
            return;
        }
        if (context.action >= 4) context.listBefore = Grid2().rowsSnapshot();
        bool endedNormally = false;
        switch (context.action) {
            case 0:
                endedNormally = deleteRecord(context);
                break;
            case 1:
                endedNormally = amendRecord(context);
                break;
            case 2:
                endedNormally = copyRecord(context);
                break;
            case 3:
                endedNormally = addRecord(context);
                break;
            case 4:
                endedNormally = addMethodToRecord(context);
                break;
            case 5:
                endedNormally = saveSecondaryObjectOrAttachment(context);
                break;
            case 6:
            case 9:
            case 11:
                endedNormally = removeFromRecord(context);
                break;
            case 7:
                endedNormally = addPropertyToRecord(context);
                break;
            case 8:
                endedNormally = setPropertyValue(context);
                break;
            case 10:
                endedNormally = addObjectToRecord(context);
                break;
            default:
                break;
        }
        if (endedNormally) {
            wait(100);
            // A value written by the action may need a wider column.
            for (int n = 1; n <= 4; ++n) sizeColumns(n);
            for (GridModel& grid : grids_) GridRowHighlightedToMiddleLGH(grid);
        }
        changed();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", "frmLibrary", true);
    }
}

// --- the common checks

bool LibraryModel::vetProposedName(ContinueContext& context) {
    auto& boxes = state_.editBoxes;
    if (!boxes[3].visible) return true;
    context.proposedShortName = trimSpaces(boxes[3].text);
    std::string message;
    NamePermittedPGV(context.proposedShortName, message);
    if (message.empty()) return true;
    hooks::advice({"Continue", "Print", "",
                   message + kLibraryCrLf + "No action will take place until you correct this", 113,
                   "JDFUEHWOCMN", false});
    // A name that gives no short name (nothing typed, or no character a short name may hold) is given a
    // suggested word after what was typed, which keeps every character of it.
    if (context.proposedShortName.empty()) {
        const std::string typed = trimSpaces(boxes[2].text);
        setEditBoxText(2, (typed.empty() ? "" : typed + " ") + actionsNamePrefix(context.kind) + " " +
                              RandomPseudoWordLSH());
    }
    boxes[2].backColour = kLibraryNextStepGreen;
    state_.focusBox = 2;
    return false;
}

bool LibraryModel::vetFieldValues() {
    // What the boxes hold goes into a record file, line by line. A character the file cannot hold is the
    // user's to take out, refused as a typed full stop is.
    if (!state_.editBoxes[3].visible) return true;
    GridModel& grid = gridOf(state_.editBoxGrid);
    std::string message;
    const int columns = std::min(grid.Cols(), kLibraryEditBoxes);
    for (int c = 0; c < columns; ++c) {
        const LibraryEditBox& box = state_.editBoxes[static_cast<std::size_t>(c)];
        if (box.visible) FieldValuePermittedPGV(grid.TextMatrix(0, c), box.text, message);
    }
    if (message.empty()) return true;
    hooks::message(message + "No action will take place until you correct this");
    return false;
}

bool LibraryModel::vetDuplicateShortName(ContinueContext& context) {
    const int action = context.action;
    if (action < 1 || action > 3 || (action == 2 && context.kind == "METHODS")) return true;
    if (context.proposedShortName.empty()) return true;
    // Names differ only when they differ in more than letter case; a record may keep its own name.
    bool duplicate = false;
    for (int row : gridRowsHoldingName(Grid1(), 3, context.proposedShortName)) {
        if (action == 2 || row != context.row1) duplicate = true;
    }
    if (!duplicate) return true;
    std::string key = context.proposedShortName;
    std::string message;
    gridColumnEntryFoundIgnoringCase(Grid1(), 3, key, message);
    message += " and the ID of " + QuoIDFromShortNamePVBS(context.kind, libraryNameKey(key)) +
               kActionsTwoBreaks + "Please amend the " + Grid1().TextMatrix(0, 2) +
               " in the TEXTBOX so that the " + Grid1().TextMatrix(0, 3) +
               " is amended to a value NOT already present. " + kActionsTwoBreaks +
               "No action will take place until you correct this";
    LibraryEditBox& nameBox = state_.editBoxes[2];
    if (nameBox.visible && nameBox.enabled) {
        state_.focusBox = 2;
        nameBox.backColour = kLibraryNextStepGreen;
    }
    hooks::advice({"Continue", "Print", "", message, 113, "SUKEIUSW", false});
    return false;
}

// --- DELETE

bool LibraryModel::deleteRecord(ContinueContext& context) {
    if (context.row1 < 1) return false;
    std::string message;
    QuovDeletionAllowedPGV(context.shortName, message);
    if (!message.empty()) {
        hooks::advice(
            {"Continue", "Print", "", message + "No action will take place.", 113, "PWSCUEHDK", false});
        return false;
    }
    const bool confirmed = MBYesNoLUVB("Do you wish to DELETE " + context.label + ", known as '" +
                                       context.shortName + "'?") == vbYes;
    if (confirmed) {
        std::vector<std::string> usage;
        if (FindQuovInObjectOrEnvironmentPL("Library", context.kind, context.id, usage)) {
            std::string text =
                "You CANNOT Delete " + context.label + " as it is used by the following:" + kLibraryCrLf;
            for (std::size_t i = 1; i < usage.size(); ++i) text += usage[i] + kLibraryCrLf;
            text += std::string(kLibraryCrLf) +
                    "Please remove all references if you are serious about deleting this Entry" +
                    kActionsTwoBreaks;
            hooks::advice({"Continue", "Error Log", "Print", text, 113, "ASOLVLV", false});
            return false;
        }
        std::filesystem::path trialFolder;
        if (context.kind == "ENVIRONMENTS" && isSafePathComponent(trimSpaces(context.shortName))) {
            trialFolder = actionsTrialFolder(context.shortName);
            const long files = FolderAndSubFolderSearchLF(trialFolder);
            if (files > 0) {
                hooks::advice(
                    {"Continue", "Error Log", "Print",
                     "The folder '" + folderDisplayText(trialFolder) + "' contains " + std::to_string(files) +
                         " files and will NOT be deleted." + kActionsTwoBreaks +
                         " If you think it essential that this folder be deleted please do so manually.",
                     113, "OVCWOINCO", false});
                return false;
            }
        }
        // The record goes only after a verified archive copy, and its empty trial folders after it.
        std::string report;
        if (!deleteRecordAfterArchiving("Library", context.kind, context.id, report)) {
            // A disk that refused the deletion has said so once; the record and its row stay.
            if (!report.empty())
                hooks::advice({"Continue", "Error Log", "Print", report, 113, "XQNTARCHVD", false});
            return false;
        }
        if (!trialFolder.empty()) actionsDeleteEmptyTrialFolder(trialFolder);
        rebuildLibraryNameLists(context.kind);
        removeGridRowOrEmpty(Grid1(), context.row1);
        GridRowsRenumberLGH(Grid1());
        hooks::advice({"Continue", "Error Log", "Print",
                       report + kActionsTwoBreaks + "For the avoidance of doubt, " + context.label +
                           " has been DELETED from the Library" + kActionsTwoBreaks,
                       103, "VSKIVKWF", false});
    }
    Grid1_Clicked(1, 1);
    wait(50);
    Grid1_Clicked(1, 1);
    return false;
}

void LibraryModel::removeGridRowOrEmpty(GridModel& grid, int row) {
    if (row < 1) return;
    // Removing the only entry leaves the empty list's placeholder, unselected.
    if (grid.Rows() <= 2) {
        GridEmptierLGH(grid);
        GridRowColourItLGH(grid, 1, grid.BackColor());
        return;
    }
    GridRowDeleteLGH(grid, row);
}

// --- AMEND

bool LibraryModel::amendRecord(ContinueContext& context) {
    if (context.row1 < 1) return false;
    std::string message;
    NamingActionPermittedPGV(Grid1(), 3, context.proposedShortName, message, context.shortName);
    if (!message.empty()) {
        hooks::message("The proposed name of '" + context.proposedShortName + "' is NOT permitted");
        return false;
    }
    const auto& boxes = state_.editBoxes;
    if (context.kind == "METHODS") {
        std::string methodClass = boxes[5].text;
        if (!ClassPermittedPG(methodClass)) return false;
    } else if (context.kind == "PROPERTIES") {
        PropertyValuesAcceptablePL(boxes[5].text, boxes[6].text, boxes[7].text, message);
        if (!message.empty()) {
            hooks::advice({"Continue", "Error Log", "Print", message, 112, "SLVLEV", false});
            return false;
        }
    } else if (context.kind == "ENVIRONMENTS") {
        if (!ClassesPermittedPG(boxes[5].text)) return false;
    }
    // The row keeps the amendment only once it is saved.
    std::vector<std::string> before;
    for (int c = 0; c < Grid1().Cols(); ++c) before.push_back(Grid1().TextMatrix(context.row1, c));
    GridRowFromTextBoxes(context.row1);
    const auto rowBack = [&] {
        for (int c = 0; c < Grid1().Cols(); ++c)
            Grid1().setTextMatrix(context.row1, c, before[static_cast<std::size_t>(c)]);
    };
    if (!ArchiveAndSaveQuov(context.kind, "Library", "Library", context.id, context.id, rowBack))
        return false;
    if (context.kind == "ENVIRONMENTS") moveTrialFolder(context.shortName, context.proposedShortName);
    return true;
}

void LibraryModel::moveTrialFolder(const std::string& oldShortName, const std::string& newShortName) {
    const std::string oldName = trimSpaces(oldShortName);
    const std::string newName = trimSpaces(newShortName);
    // Folder names differ whenever the names differ at all, letter case included.
    if (oldName == newName || !isSafePathComponent(oldName)) return;
    const std::filesystem::path from = actionsTrialFolder(oldName);
    if (from.empty() || !FolderExistsLF(from)) return;
    const std::filesystem::path to = actionsTrialFolder(newName);
    try {
        if (!to.empty()) {
            renameWithoutReplacing(from, to);
            return;
        }
    } catch (const RaisedError& error) {
        // A disk that refuses the move is said once, in the system's words; a name taken, as below.
        if (refusedByDisk(error)) {
            reportFailedSave("moveTrialFolder", "frmLibrary", true);
            return;
        }
    }
    hooks::message("The Environment has been saved, but its trial folder '" + folderDisplayText(from) +
                   "' could NOT be renamed to '" + newName + "'. Please rename it yourself.");
}

// --- COPY

bool LibraryModel::copyRecord(ContinueContext& context) {
    if (context.row1 < 1) return false;
    const auto& boxes = state_.editBoxes;
    if (context.kind == "METHODS") {
        const std::string id = trimSpaces(boxes[1].text);
        return ArchiveAndSaveQuov("METHODS", "Library", "Factory", id, id);
    }
    const std::string newId = trimSpaces(boxes[1].text);
    const std::string newShortName = trimSpaces(boxes[3].text);
    if (!addBoxesAsRecordRow(context.kind, newId)) return false;
    if (!ArchiveAndSaveQuov(context.kind, "Library", "Library", context.id, newId, addedRowBack(newId)))
        return false;
    TextBoxesFromGridRow(Grid1(), context.row1, 2);
    if (context.kind == "ENVIRONMENTS") makeEnvironmentTrialFolders(newShortName);
    return true;
}

bool LibraryModel::addBoxesAsRecordRow(const std::string& kind, const std::string& newId) {
    // A next identifier past the kind's range was refused when the boxes were filled.
    std::string message;
    IdentifierPermittedPGV(kind, newId, message);
    if (!message.empty()) {
        hooks::advice(
            {"Continue", "Print", "", message + "No action will take place.", 113, "TQHYPFLDXW", false});
        return false;
    }
    GridRowAddFromTextBoxes(Grid1());
    GridRowsRenumberLGH(Grid1());
    return true;
}

std::function<void()> LibraryModel::addedRowBack(const std::string& newId) {
    return [this, newId] {
        removeGridRowOrEmpty(Grid1(), GridRowFromID_LGH(Grid1(), newId));
        GridRowsRenumberLGH(Grid1());
    };
}

// --- ADD (Methods from the Factory) and CREATE

bool LibraryModel::addRecord(ContinueContext& context) {
    auto& boxes = state_.editBoxes;
    std::string fileId = context.id;
    if (context.kind == "METHODS") {
        if (context.row2 < 1) return false;
        fileId = trimSpaces(Grid2().TextMatrix(context.row2, 1));
        std::string id = boxes[1].text;
        if (FindAppropriateMethodID(id).empty()) return false;
        boxes[1].text = id;
    } else if (context.kind == "PROPERTIES") {
        std::string message;
        PropertyValuesAcceptablePL(boxes[5].text, boxes[6].text, boxes[7].text, message);
        if (!message.empty()) {
            hooks::advice({"Continue", "Error Log", "Print", message, 112, "WWLXKJDH", false});
            return false;
        }
    }
    const std::string newId = trimSpaces(boxes[1].text);
    const std::string newShortName = trimSpaces(boxes[3].text);
    if (!addBoxesAsRecordRow(context.kind, newId)) return false;
    const std::string from = context.kind == "METHODS" ? "Factory" : "Library";
    if (!ArchiveAndSaveQuov(context.kind, from, "Library", fileId, newId, addedRowBack(newId))) return false;
    if (context.kind == "ENVIRONMENTS") makeEnvironmentTrialFolders(newShortName);
    // Action 3 again prepares the window for a further addition.
    setOptAction(kLibraryDummyAction);
    setOptAction(3);
    return false;
}

}  // namespace quovix
