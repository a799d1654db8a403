/*
 * Builds a set of static trials in three steps. Step 1 picks the fill-in or manual entry, Step 2
 * confirms the number of trials, and Step 3 picks an object whose properties fill the grid. A grid
 * click goes through MyGrid_ClickRoutine to startingStateCellClick, which updates blnStartOptions
 * and the object's record. A From/To entry is typed into the floating txtCellEntry and committed
 * by VetAndEnter. Continue generates the trials into dblTrialValuesGP, hands them to the naming
 * window and unloads. blnResetInProgress silences the click handlers while Reset clears the
 * controls, and blnVetting keeps VetAndEnter from re-entering itself.
 */
#include "trials/frmObjectStartingStates.h"

#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libTime.h"
#include "forms/FormControlRules.h"
#include "forms/libFormHandler.h"
#include "forms/libGridHandling.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "platform/QtUserText.h"
#include "trials/StaticTrialGenerator.h"
#include "trials/TrialSetHandOver.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"
#include "ui/ModalHelper.h"

namespace quovix {

namespace {

// The window's name as given to every error report below.
constexpr const char* kStatesForm = "frmObjectStartingStates";
constexpr const char* kStatesTitle = "Create a Set of STATIC Trials in the Environment ";
constexpr long kStatesStep1Colour = 0x0000FF;
constexpr long kStatesCellEntryColour = 0x00FFFF;
// The fixed row's text and line colours while Step 3 is withdrawn and the grid is disabled.
constexpr std::uint32_t kStatesFixedRowTextGreyed = 0x808080;
constexpr std::uint32_t kStatesFixedRowLinesGreyed = 0xC0C0C0;
// The grid's designed row count; Form_Load records it as lngGridRowsAtLoad, the most rows the
// grid's height allows for.
constexpr int kStatesGridRowsDesigned = 15;
// The key codes that the cell entry treats as a move up or down a row, beside Enter.
constexpr int kStatesKeyUp = 38;
constexpr int kStatesKeyDown = 40;
// The fill-in's pause after each object, so that the user sees it filled.
constexpr long kStatesFillInPause = 50;

// Turns UTF-8 text from the trial code into a QString for display.
QString statesText(const std::string& text) {
    return platform::qStringFromUtf8(text);
}

// Label 0 and label 1 each end with two line breaks; any other label index gets the closing
// paragraph.
std::string statesGuidanceText(const std::string& environment, int label) {
    const std::string crLf = "\r\n";
    switch (label) {
        case 0:
            return "Please note that environments are CREATED in the Library. You are now about to create a "
                   "set of "
                   "STARTING STATES for objects in the environment '" +
                   environment +
                   "'. These can then be used in the Workshop as the starting point for Dynamic Trials or in "
                   "the "
                   "Simulator as the starting point for Simulations." +
                   crLf + crLf;
        case 1:
            return "The results of a Simulation can be used as a Dynamic Trial but they have different "
                   "origins and "
                   "purposes. A Dynamic Trial is constructed by the user in order to find a Method that "
                   "explains "
                   "part of that behaviour. In principle, a Dynamic Trial can be constructed by a video "
                   "camera "
                   "recording real life events eg a ball rolling down a slope. In a future version, Dynamic "
                   "Trials "
                   "may also be built from motion recorded in real life." +
                   crLf + crLf;
        default:
            return "A Simulation, by contrast, allows an Intelligent object to find ways of achieving its "
                   "objectives in an environment of objects acting under the influence of Methods previously "
                   "found "
                   "by QUOVIX";
    }
}

}  // namespace

// Creates three guidance labels, two Step 1 options and seven object options; the object options
// stay hidden until Form_Load names them.
FrmObjectStartingStates::FrmObjectStartingStates() : QuovixForm(QStringLiteral("frmObjectStartingStates")) {
    setWidth(13590);
    setHeight(10425);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QString::fromLatin1(kStatesTitle));
    lblTitle.Move(360, 120, 12855, 375);
    // Each guidance label's top and height, by index.
    const long guidanceTops[] = {600, 1440, 2280};
    const long guidanceHeights[] = {780, 780, 555};
    for (int i = 0; i < 3; ++i) {
        ui::Label& label = lblGudance.add(new ui::Label(this, QStringLiteral("lblGudance"), i));
        label.setFontSize(9.75);
        label.setWordWrap(true);
        // The first lines show; the closing line breaks fall below the label.
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.Move(240, guidanceTops[i], 13095, guidanceHeights[i]);
    }

    const char* easySetup[] = {"Please fill this form in for me!", "No - I will do it"};
    for (int i = 0; i < 2; ++i) {
        ui::OptionButton& option =
            optEasySetup.add(new ui::OptionButton(&Frame1, QStringLiteral("optEasySetup"), i));
        option.setCaption(QString::fromLatin1(easySetup[i]));
        // The two options sit side by side: option 0 at left 240, option 1 at 240 + 4320 = 4560.
        option.Move(240 + 4320 * i, 330, 4080, 300);
    }

    lblTrials.setCaption(QStringLiteral("Please set the Number of Trials"));
    lblTrials.Move(240, 360, 2415, 255);
    txtTrials.setText(QStringLiteral("10"));
    txtTrials.Move(2760, 315, 450, 315);
    lblTrialGuidance.setCaption(QStringLiteral("Select 10 if unsure - then tick 'Confirmed'"));
    lblTrialGuidance.Move(3360, 360, 3615, 255);
    chkTrials.setCaption(QStringLiteral("Confirmed?"));
    chkTrials.Move(7200, 345, 1335, 255);
    // Step 2 stays disabled until an option in Step 1 is clicked.
    for (ui::Control* control :
         std::vector<ui::Control*>{&Frame2, &lblTrials, &txtTrials, &lblTrialGuidance, &chkTrials})
        control->setEnabled(false);

    // Seven object buttons always exist, so index 0 and index 1 are valid even when the
    // Environment has fewer objects.
    for (int i = 0; i < 7; ++i) {
        ui::OptionButton& object =
            optObject.add(new ui::OptionButton(&Frame3, QStringLiteral("optObject"), i));
        object.setCaption(QStringLiteral("Object %1").arg(i + 1));
        object.Move(240, 720 + 360 * i, 975, 255);
        object.setVisible(false);
        object.setEnabled(false);
    }
    // The frames' captions are larger than the controls inside them, which keep their own font.
    const struct {
        ui::Frame* frame;
        long top;
        long height;
    } frames[] = {{&Frame1, 2880, 735}, {&Frame2, 3720, 735}, {&Frame3, 4560, 4455}};
    for (const auto& f : frames) {
        f.frame->setFontSize(9.75);
        f.frame->Move(240, f.top, 13095, f.height);
    }
    Frame1.setCaption(QStringLiteral("  Step 1  "));
    Frame1.setForeColor(kStatesStep1Colour);
    Frame1.setFontBold(true);
    Frame2.setCaption(QStringLiteral("  Step 2  "));
    Frame3.setCaption(QStringLiteral("  Step 3  "));
    MyGrid.Move(1320, 360, 11535, 3855);
    MyGrid.grid().setRows(kStatesGridRowsDesigned);
    // The entry box has no border and stays hidden until an edit opens it over a cell.
    txtCellEntry.setFrame(false);
    txtCellEntry.setBackColor(kStatesCellEntryColour);
    txtCellEntry.setVisible(false);
    Frame3.setEnabled(false);

    FrameButtons.Move(240, 9240, 13095, 975);
    StandardButtonsSetLFH(cmdContinue, cmdInformation, cmdReset, cmdEnd);
    // Continue stays off until an object is picked in Step 3.
    cmdContinue.setEnabled(false);

    optEasySetup.onClick([this](int Index) { optEasySetup_Click(Index); });
    chkTrials.onClick = [this] { chkTrials_Click(); };
    optObject.onClick([this](int Index) { optObject_Click(Index); });
    MyGrid.onClick = [this] { MyGrid_Click(); };
    MyGrid.onDblClick = [this] { MyGrid_DblClick(); };
    MyGrid.onKeyPress = [this](int& KeyAscii) { MyGrid_KeyPress(KeyAscii); };
    MyGrid.onGotFocus = [this] { MyGrid_GotFocus(); };
    MyGrid.onLeaveCell = [this] { MyGrid_LeaveCell(); };
    MyGrid.onMouseMove = [this](int Button, int Shift, double X, double Y) {
        MyGrid_MouseMove(Button, Shift, X, Y);
    };
    txtCellEntry.onKeyDown = [this](int& KeyCode, int Shift) { txtCellEntry_KeyDown(KeyCode, Shift); };
    txtCellEntry.onKeyPress = [this](int& KeyAscii) { txtCellEntry_KeyPress(KeyAscii); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { patternInformationClick(*this); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };
    lblTitle.onClick = [this] { LabelCentreLFH(*this, lblTitle); };
}

// --- window events

void FrmObjectStartingStates::Form_Load() {
    try {
        const std::string& environment = CurrentQuosGP.strEnvironmentName;
        lblTitle.setCaption(statesText(kStatesTitle + ("'" + environment + "'")));
        // Read before any setRows call, so that Reset and gridFittedToRows can go back to the
        // designed count.
        lngGridRowsAtLoad = MyGrid.grid().Rows();
        for (int i = 0; i < 3; ++i) lblGudance[i].setCaption(statesText(statesGuidanceText(environment, i)));
        // Index 0 of strObjectNames is skipped, and names 1 to 7 go to buttons 0 to 6. With five
        // names, buttons 0 to 3 show and 4 to 6 stay hidden; any names past index 7 get no button.
        for (std::size_t j = 1; j < CurrentQuosGP.strObjectNames.size() && j <= 7; ++j) {
            ui::OptionButton& object = optObject[static_cast<int>(j) - 1];
            object.setCaption(statesText(CurrentQuosGP.strObjectNames[j]));
            object.setVisible(true);
        }
        MyGridColumnTitles();
        GridColumnAlignmentLGH(MyGrid);
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kStatesForm, true);
    }
}

void FrmObjectStartingStates::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmObjectStartingStates::Form_KeyDown(int& KeyCode, int Shift) {
    // Escape and F1 go to the shared handler.
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

// Sets the column count and writes the titles into row 0, then widens each column to fit its
// title.
void FrmObjectStartingStates::MyGridColumnTitles() {
    GridModel& grid = MyGrid;
    grid.setCols(kStatesColumns);
    for (int c = 0; c < kStatesColumns; ++c) grid.setTextMatrix(0, c, startingStatesColumnTitles()[c]);
    MyGrid.widenColumnsToTitles();
}

// --- Step 1: the fill-in

void FrmObjectStartingStates::optEasySetup_Click(int Index) {
    try {
        // Ignored while Reset runs, or when no Step 1 option is set.
        if (blnResetInProgress || OptionButtonNumberSetLFH(*this, Frame1) < 0) return;
        // Fades Step 1, emphasises Step 2's check box and enables Step 2's controls.
        FrameFadeLFH(*this, Frame1);
        FrameEmphasiseLFH(*this, Frame2, kKindCheckBox);
        FrameControlDisplayAndEnableLFH(*this, Frame2, true, true);
        // Only option 0, the fill-in, runs automaticFill; option 1 leaves the grid to the user.
        if (Index == 0) automaticFill();
    } catch (...) {
        reportCurrentException("optEasySetup_Click", kStatesForm, true);
    }
}

// Confirms the count, then gives each object, last to first so that the
// first stays shown, Rand Range on its place and Random 30% on its speed and
// size. It pauses after each object, so that the user sees it filled, and
// takes no click meanwhile: Continue, Reset or Information would close or
// clear the window under it.
void FrmObjectStartingStates::automaticFill() {
    // Holds user input for the whole fill-in and releases it when this scope ends.
    const ui::UserInputHeld held;
    chkTrials.setEnabled(true);
    chkTrials.setValue(1);
    GridModel& grid = MyGrid;
    // Runs from UBound down to 0, so object 1 is chosen last and its grid stays on screen.
    for (int index = optObject.UBound(); index >= 0; --index) {
        if (!optObject[index].Visible()) continue;
        // Selecting the button makes this object the one chosenObject returns to
        // MyGrid_ClickRoutine.
        optObject[index].setValue(true);
        const auto choose = [&](const std::vector<std::string>& ids, int column) {
            for (const std::string& id : ids) {
                // Row 0 is the title row, so an identifier that maps there is skipped.
                const int row = GridRowFromID_LGH(grid, id);
                if (row == 0) continue;
                grid.setRow(row);
                grid.setCol(column);
                // Each choice goes through the same routine as a user's click on that cell, with
                // the same messages and updates.
                MyGrid_ClickRoutine();
            }
        };
        choose(fillInRangeIdentifiers(), kStatesColumnRange);
        choose(fillInRandomIdentifiers(), kStatesColumnRandom);
        TimeDelayLT(kStatesFillInPause);
    }
}

// --- Step 2: the number of trials

void FrmObjectStartingStates::chkTrials_Click() {
    try {
        if (blnResetInProgress) return;
        // Every choice goes back to fixed whether the count is confirmed or withdrawn, so the
        // grid's choices never outlive a change of count.
        blnStartOptions.makeAllFixed();
        if (chkTrials.Value() == 1) {
            trialCountConfirmed();
        } else {
            trialCountWithdrawn();
        }
    } catch (...) {
        reportCurrentException("chkTrials_Click", kStatesForm, true);
    }
}

void FrmObjectStartingStates::trialCountConfirmed() {
    std::string count = txtTrials.Text().toStdString();
    // The count string is written back to the box afterward, so the box shows whatever
    // confirmedTrialCount leaves in it.
    lngTrialsGP = confirmedTrialCount(count);
    txtTrials.setText(statesText(count));
    for (ui::Control* control : std::vector<ui::Control*>{&lblTrials, &txtTrials, &lblTrialGuidance})
        control->setEnabled(false);
    // Disables Step 2, fades Step 1 and emphasises Step 3's object buttons.
    FrameDisableFadeEmphasiseLFH(*this, Frame1, Frame2, Frame3, kKindOptionButton);
    txtCellEntry.setEnabled(true);
    // Uses the captions of buttons 0 and 1, which may still read "Object 2" when the Environment
    // has only one object.
    Frame3.setCaption(QStringLiteral("  Step 3  Please select the ") + optObject[0].Caption() +
                      QStringLiteral(" or the ") + optObject[1].Caption() +
                      QStringLiteral(" etc - down the Left Hand Side "));
}

void FrmObjectStartingStates::trialCountWithdrawn() {
    // Re-enables Step 2, including its check box, so the count can be edited and confirmed again.
    for (ui::Control* control :
         std::vector<ui::Control*>{&lblTrials, &txtTrials, &lblTrialGuidance, &chkTrials})
        control->setEnabled(true);
    FrameDisableLFH(*this, Frame3);
    FrameFadeLFH(*this, Frame1);
    FrameEmphasiseLFH(*this, Frame2, kKindCheckBox);
    FrameEmphasiseLFH(*this, Frame2, kKindLabel);
    FrameEmphasiseLFH(*this, Frame2, kKindTextBox);
    // Greys and disables the grid until an object is picked again.
    MyGrid.grid().setForeColorFixed(kStatesFixedRowTextGreyed);
    MyGrid.grid().setGridColorFixed(kStatesFixedRowLinesGreyed);
    MyGrid.setEnabled(false);
    Frame3.setCaption(QStringLiteral("  Step 3  "));
}

// --- Step 3: the objects and the grid

void FrmObjectStartingStates::optObject_Click(int Index) {
    try {
        if (blnResetInProgress) return;
        // The number of trials is final from here on.
        FrameDisableLFH(*this, Frame2);
        GridModel& grid = MyGrid;
        MyGrid.setEnabled(true);
        grid.setForeColorFixed(static_cast<std::uint32_t>(ui::vbButtonText));
        grid.setGridColorFixed(0);
        // Continue turns on as soon as any object is chosen.
        ContinueButtonEnabledLFH(*this, ui::colourActNext, true, QString());
        // Buttons count from 0 and objects from 1, so Index 2 shows object 3.
        const int k = Index + 1;
        const CurrentObjectRecord& object = CurrentQuosGP.Objects.at(static_cast<std::size_t>(k));
        // Index 0 of dblValues is not shown. A size of 6 gives n = 5 properties and 6 grid rows,
        // one of them the title row; an empty list gives the title row alone.
        const int n = object.dblValues.empty() ? 0 : static_cast<int>(object.dblValues.size()) - 1;
        grid.setRows(n + 1);
        // Redraw stays off while the rows fill and turns back on after the last row.
        grid.setRedraw(false);
        for (int i = 1; i <= n; ++i) rowShown(i, k, i);
        grid.setRedraw(true);
        gridFittedToRows();
    } catch (...) {
        reportCurrentException("optObject_Click", kStatesForm, true);
    }
}

// Grid row `row` shows property `property` of object k as the choices and the range stand.
void FrmObjectStartingStates::rowShown(int row, int k, int property) {
    // Writes every column's text, then marks each choice cell from kStatesColumnFixed to
    // kStatesColumnRange as chosen or not.
    GridModel& grid = MyGrid;
    const StartingStateRow view =
        startingStateRow(CurrentQuosGP.Objects.at(static_cast<std::size_t>(k)), blnStartOptions, k, property);
    for (int c = 0; c < kStatesColumns; ++c)
        grid.setTextMatrix(row, c, view.texts[static_cast<std::size_t>(c)]);
    grid.setRow(row);
    for (int c = kStatesColumnFixed; c <= kStatesColumnRange; ++c) {
        grid.setCol(c);
        grid.setCellPicture(view.chosen[static_cast<std::size_t>(c - kStatesColumnFixed)]
                                ? CellMark::chosen
                                : CellMark::notChosen);
    }
    // The From and To cells take the range colour only when the view reports rangeCells.
    for (int c = kStatesColumnFrom; c <= kStatesColumnTo; ++c) {
        grid.setCol(c);
        grid.setCellBackColor(view.rangeCells ? kRangeCellColour : GridModel::defaultBackColor);
    }
}

// The grid as high as its rows but at most as the rows it was designed with,
// and as wide as its columns, with room for the scroll bar when it has more.
void FrmObjectStartingStates::gridFittedToRows() {
    GridModel& grid = MyGrid;
    // With only the title row, the height is that one row plus the frame allowance.
    if (grid.Rows() > grid.FixedRows()) {
        GridHeightSetterLGH(grid, lngGridRowsAtLoad);
    } else {
        grid.setHeight(grid.RowHeight(0) + GridModel::frameAllowance);
    }
    GridWidthSetterLGH(grid, lngGridRowsAtLoad);
}

void FrmObjectStartingStates::MyGrid_Click() {
    try {
        if (blnResetInProgress) return;
        // A click on the title row sorts by the clicked column and changes no choice.
        if (MyGrid.MouseRow() == 0) {
            GridColumnSortLGH(MyGrid, MyGrid.MouseCol(), 3);
            return;
        }
        MyGrid_ClickRoutine();
    } catch (...) {
        reportCurrentException("MyGrid_Click", kStatesForm, true);
    }
}

void FrmObjectStartingStates::MyGrid_ClickRoutine() {
    GridModel& grid = MyGrid;
    const int row = grid.Row();
    // Clicks on fixed rows are ignored here, because automaticFill also calls this routine
    // directly.
    if (row < grid.FixedRows()) return;
    const std::optional<int> k = chosenObject();
    if (!k) {
        ui::messageBox(QString::fromLatin1(kStatesNoObjectMessage));
        return;
    }
    // Sorting moves rows, so the row number is mapped back to its property.
    const int property = propertyOfRow(row);
    const StatesCellClick click = startingStateCellClick(
        k, property, grid.Col(), blnStartOptions, CurrentQuosGP.Objects.at(static_cast<std::size_t>(*k)));
    // A message means the click was refused and nothing is redrawn.
    if (!click.message.empty()) {
        ui::messageBox(statesText(click.message));
        return;
    }
    // Only the clicked row is redrawn; the current cell is then set to the column that
    // startingStateCellClick reports.
    if (!click.rowChanged) return;
    rowShown(row, *k, property);
    grid.setRow(row);
    grid.setCol(click.currentColumn);
    MyGrid.setFocus();
}

std::int32_t FrmObjectStartingStates::PropertyNumberOverall(const std::string& strPropertyShortName) const {
    return quovix::PropertyNumberOverall(CurrentQuosGP.strPropertyNames, strPropertyShortName);
}

// Turns the 0-based button index into a 1-based object number; returns nullopt while no object is
// set.
std::optional<int> FrmObjectStartingStates::chosenObject() {
    const int index = OptionButtonNumberSetLFH(*this, Frame3);
    if (index < 0) return std::nullopt;
    return index + 1;
}

// The property a grid row stands for, from its "Row" cell: sorting moves rows.
int FrmObjectStartingStates::propertyOfRow(int row) {
    return GridRowCorrectedForSortLGH(MyGrid, row);
}

// The numbers of the objects named at load (visible button index + 1), passed to the generator at
// Continue.
std::vector<int> FrmObjectStartingStates::objectsShown() const {
    std::vector<int> objects;
    for (const ui::OptionButton* object : optObject.members()) {
        if (object->Visible()) objects.push_back(object->Index() + 1);
    }
    return objects;
}

// --- the From/To entry

void FrmObjectStartingStates::MyGrid_DblClick() {
    try {
        const int row = MyGrid.grid().Row();
        // Set even when the gate refuses the edit; MyGrid_MouseMove looks at it only while the
        // entry box is visible.
        blnDblClickEditPending = true;
        if (row >= 1 &&
            rangeEntryAllowed(chosenObject(), propertyOfRow(row), MyGrid.MouseCol(), blnStartOptions)) {
            // Opens the editor as if a space had been typed.
            MyGridEdit(ui::vbKeySpace);
        } else {
            ui::messageBox(QString::fromLatin1(kStatesRangeEntryGateMessage));
        }
    } catch (...) {
        reportCurrentException("MyGrid_DblClick", kStatesForm, true);
    }
}

void FrmObjectStartingStates::MyGrid_KeyPress(int& KeyAscii) {
    try {
        // Escape belongs to the window: it walks back.
        if (KeyAscii == ui::vbKeyEscape) return;
        const GridModel& grid = MyGrid;
        const int row = grid.Row();
        if (row >= 1 && rangeEntryAllowed(chosenObject(), propertyOfRow(row), grid.Col(), blnStartOptions)) {
            MyGridEdit(KeyAscii);
        } else {
            ui::messageBox(QString::fromLatin1(kStatesRangeEntryGateMessage));
        }
    } catch (...) {
        reportCurrentException("MyGrid_KeyPress", kStatesForm, true);
    }
}

void FrmObjectStartingStates::MyGridEdit(int intKeyAsc) {
    try {
        // cellEditorOpening gives the starting text and caret from the key and the cell's text;
        // nullopt means no editor opens.
        const std::optional<CellEditorOpening> opening = cellEditorOpening(intKeyAsc, MyGrid.grid().Text());
        if (!opening) return;
        txtCellEntry.setText(statesText(opening->text));
        txtCellEntry.setCursorPosition(opening->caret);
        // Places the box over the current cell in window coordinates, 8 smaller in width and
        // height so the cell's lines still show.
        txtCellEntry.Move(MyGrid.Left() + MyGrid.CellLeft(), MyGrid.Top() + MyGrid.CellTop(),
                          MyGrid.CellWidth() - 8, MyGrid.CellHeight() - 8);
        txtCellEntry.setVisible(true);
        txtCellEntry.raise();
        txtCellEntry.setFocus();
    } catch (...) {
        reportCurrentException("MyGridEdit", kStatesForm, true);
    }
}

void FrmObjectStartingStates::txtCellEntry_KeyDown(int& KeyCode, int) {
    EditKeyCode(KeyCode);
}

void FrmObjectStartingStates::txtCellEntry_KeyPress(int& KeyAscii) {
    // Enter commits through the key down; the box neither beeps nor takes it.
    if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
}

void FrmObjectStartingStates::EditKeyCode(int intKeyCode) {
    try {
        // Any other key is typed into the box as usual.
        if (intKeyCode != ui::vbKeyReturn && intKeyCode != kStatesKeyUp && intKeyCode != kStatesKeyDown)
            return;
        // The grid taking the focus commits the entry; a window not active
        // hears no focus, so the entry is committed here then.
        MyGrid.setFocus();
        // When the focus change has already committed the entry, the box is hidden and this call
        // does nothing.
        if (txtCellEntry.Visible()) VetAndEnter();
        // Enter commits and stays on the same row; only Up and Down go on to move.
        if (intKeyCode == ui::vbKeyReturn) return;
        {
            // The commit's focus events run; no click may close the window before the row moves.
            const ui::UserInputHeld held;
            hooks::pumpEvents();
        }
        GridModel& grid = MyGrid;
        // The move stays within the data rows, from FixedRows to Rows − 1.
        if (intKeyCode == kStatesKeyUp && grid.Row() > grid.FixedRows()) grid.setRow(grid.Row() - 1);
        if (intKeyCode == kStatesKeyDown && grid.Row() < grid.Rows() - 1) grid.setRow(grid.Row() + 1);
    } catch (...) {
        reportCurrentException("EditKeyCode", kStatesForm, true);
    }
}

void FrmObjectStartingStates::MyGrid_GotFocus() {
    // An entry still open when the grid takes the focus is committed.
    if (txtCellEntry.Visible()) VetAndEnter();
}

void FrmObjectStartingStates::MyGrid_LeaveCell() {
    // Leaving the cell commits the entry and hides the box, so it never stays over a cell it no
    // longer belongs to.
    if (!txtCellEntry.Visible()) return;
    VetAndEnter();
    txtCellEntry.setVisible(false);
}

// An entry opened by a double click is committed once the pointer leaves the box.
void FrmObjectStartingStates::MyGrid_MouseMove(int, int, double X, double Y) {
    if (!txtCellEntry.Visible()) return;
    // X and Y are relative to the grid, so the grid's position is added before testing against the
    // box's rectangle.
    const double x = X + MyGrid.Left();
    const double y = Y + MyGrid.Top();
    const bool inside = x >= txtCellEntry.Left() && x <= txtCellEntry.Left() + txtCellEntry.Width() &&
                        y >= txtCellEntry.Top() && y <= txtCellEntry.Top() + txtCellEntry.Height();
    // The box stays open while the pointer is inside it, or when it was opened by typing rather
    // than by a double click.
    if (inside || !blnDblClickEditPending) return;
    blnDblClickEditPending = false;
    txtCellEntry.setVisible(false);
    VetAndEnter();
}

void FrmObjectStartingStates::VetAndEnter() {
    // A message box or a focus change during vetting can call back into this method; the flag
    // makes such calls return at once.
    if (blnVetting) return;
    blnVetting = true;
    try {
        GridModel& grid = MyGrid;
        const std::string entry = txtCellEntry.Text().toStdString();
        const int row = grid.Row();
        const int column = grid.Col();
        const std::optional<int> k = chosenObject();
        // On the title row the property is 0, and rangeEntryAllowed decides whether anything is
        // stored.
        const int property = row >= grid.FixedRows() ? propertyOfRow(row) : 0;
        if (rangeEntryAllowed(k, property, column, blnStartOptions)) {
            // The entry is checked against the row's lower and upper bound cells.
            const RangeEntryVetting vetting = vetRangeEntry(entry, grid.TextMatrix(row, kStatesColumnLower),
                                                            grid.TextMatrix(row, kStatesColumnUpper));
            if (vetting.value) {
                // The cell shows the text as typed, while the object's record takes the vetted
                // value.
                grid.setTextMatrix(row, column, entry);
                storeRangeEnd(CurrentQuosGP.Objects.at(static_cast<std::size_t>(*k)), property, column,
                              *vetting.value);
            } else {
                ui::messageBox(statesText(vetting.message));
            }
        }
        // The box is hidden whether the entry was accepted or refused.
        txtCellEntry.setVisible(false);
    } catch (...) {
        reportCurrentException("VetAndEnter", kStatesForm, true);
    }
    // Cleared after the catch, so an exception does not leave every later commit blocked.
    blnVetting = false;
}

// --- the buttons

void FrmObjectStartingStates::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        // An entry still open counts, as if the user had pressed Enter.
        if (txtCellEntry.Visible()) VetAndEnter();
        // The count is read from the box again rather than taken from Step 2's confirmation.
        std::string count = txtTrials.Text().toStdString();
        const std::int32_t trials = confirmedTrialCount(count);
        lngTrialsGP = trials;
        // A static set has exactly one step.
        lngStepsGP = 1;
        // Fills dblTrialValuesGP from the choices, for the visible objects only.
        generateStaticTrials(CurrentQuosGP, blnStartOptions, objectsShown(), trials, dblTrialValuesGP);
        // The naming window gets the window that opened this one as its caller, with the trial
        // count and one step.
        openTrialSetNaming(frmCalledByFP, trials, 1, kTrialSetStatic);
        // The choices go with the window: the next visit starts afresh.
        Unload();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kStatesForm, true);
    }
}

void FrmObjectStartingStates::cmdReset_Click() {
    try {
        // Nothing is cleared unless FormUserResetPG returns true.
        if (!FormUserResetPG(*this)) return;
        // Setting chkTrials and the option buttons below would otherwise run their click handlers.
        blnResetInProgress = true;
        FrameDisableLFH(*this, Frame3);
        FrameDisableLFH(*this, Frame2);
        FrameEmphasiseLFH(*this, Frame1, kKindOptionButton);
        FrameEmphasiseLFH(*this, Frame1, kKindLabel);
        txtCellEntry.setVisible(false);
        OptionButtonResetToBlankLFH(*this, Frame1);
        OptionButtonResetToBlankLFH(*this, Frame3);
        GridModel& grid = MyGrid;
        // Shrinking to the fixed rows first drops every data row, so the designed count comes back
        // as empty rows.
        grid.setRows(grid.FixedRows());
        grid.setRows(lngGridRowsAtLoad);
        MyGridColumnTitles();
        gridFittedToRows();
        chkTrials.setValue(0);
        txtCellEntry.setText(QString());
        txtTrials.setText(QStringLiteral("10"));
        // Clears every choice, so the next object starts from an empty set of choices.
        blnStartOptions.clear();
        ContinueButtonEnabledLFH(*this, ui::vbButtonFace, false, QString());
        blnResetInProgress = false;
    } catch (...) {
        // Cleared before the report, so the handlers are not left silenced after a failed reset.
        blnResetInProgress = false;
        reportCurrentException("cmdReset_Click", kStatesForm, true);
    }
}

}  // namespace quovix
