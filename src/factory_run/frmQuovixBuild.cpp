// The run window's building: every control with its caption, place and size
// as the window first loads, the rows of background and live facts, the
// review's boxes, and the binding of each control to its handler. Touches
// nothing but the window's own controls; what the steps, the run and the
// review do with them lives in their rooms.

#include <QStringList>

#include "factory_run/RunSetupSteps.h"
#include "factory_run/frmQuovix.h"
#include "factory_run/frmQuovixParts.h"
#include "forms/libFormHandler.h"

namespace quovix {

namespace {

// The prompt shown in Step 4's list before anything is picked; buildStepFrames sets it as the
// list's text after moving the list.
constexpr const char* kRunPageLinesText = "Number of Lines of Code in Method";
constexpr const char* kRunMathsTrialsText =
    "Number of Trials for Classes 1 and 2 only (class 3 always uses one Trial)  ";
constexpr long kRunFrameLeft = 120;
constexpr long kRunFrameWidth = 8400;
// Both the vertical pitch of the fact rows and each label's height, so consecutive rows touch with
// no gap between them.
constexpr long kRunRowHeight = 255;
constexpr long kRunStepListWidth = 6600;
// The rows of facts in the Background and Live Information: the titles' widths
// hold the longest title of each frame.
constexpr long kRunRowLeft = 240;
// Horizontal space between a title's right edge and its value's left edge.
constexpr long kRunRowGap = 60;
// Starts the background rows below the Show/Hide tick, which sits at top 240 with height 285 and
// so ends at 525.
constexpr long kRunBackFirstRowTop = 560;
constexpr long kRunBackTitleWidth = 2280;
constexpr long kRunLiveFirstRowTop = 300;
constexpr long kRunLiveTitleWidth = 2520;

// Indexed by row, and other rooms address some rows by that index: 7 and 9 show the objects chosen
// in the R and S boxes, 10 the lines counted in a pasted Method, and 11 is hidden by
// buildBackgroundRows.
const char* const kRunBackTitles[kBackRows] = {"Environment Name",
                                               "Object Layout File Name",
                                               "Problem Name",
                                               "Line Library in Use?",
                                               "Problem Source",
                                               "Intelligent Object in Simulation",
                                               "Total Copies Running",
                                               "Primary Object",
                                               "Name of Script being Run",
                                               "Secondary Object",
                                               "Lines of Real Code in Method",
                                               "Sub Method being Found",
                                               "Maths Method Trials"};

// Rows 4 and 11 of these get red, bold values in buildLiveRows.
const char* const kRunLiveTitles[kLiveRows] = {"Current Shelf",
                                               "Current Book",
                                               "Current Chapter",
                                               "Current Page (thousands)",
                                               "Time since start",
                                               "Total Books since Start",
                                               "Total Chapters since Start",
                                               "Total Pages since Start (M)",
                                               "Total Lines run since start (Bn)",
                                               "Pages per second (thousands)",
                                               "Lines per second (M)",
                                               "Number of Successes Saved",
                                               "Number of Successes per hour",
                                               "Highest Score on Book Case",
                                               "Highest Score since Success",
                                               "Time since success (secs)",
                                               "Highest Score in Breeding Pool",
                                               "Lowest Score in Breeding Pool",
                                               "Score just added to Pool",
                                               "Number added to Pool since Print",
                                               "Size of breeding Pool",
                                               "Score to count as Success",
                                               "Positive Scores in Breeding Pool"};

// The rows of facts of the Background or the Live Information.
struct FactRows {
    ui::Frame* frame;
    // Both arrays start empty here and receive one label per row, added at index i, in row order.
    ui::ControlArray<ui::Label>* titles;
    ui::ControlArray<ui::Label>* values;
    // Control names given to every label of the array; the row index tells them apart.
    const char* titleName;
    const char* valueName;
    // Holds at least count entries; row i takes captions[i].
    const char* const* captions;
    int count;
    // Top of row 0 within the frame; row i sits kRunRowHeight * i below it.
    long firstTop;
    long titleWidth;
};

// One fact to a row, its title on the left and its value filling the rest of
// the frame: a value is a file name or a number of fifteen digits, wider than
// half a frame.
void buildFactRows(const FactRows& rows) {
    for (int i = 0; i < rows.count; ++i) {
        // For example, background row 3 sits at 560 + 255 * 3 = 1325.
        const long top = rows.firstTop + kRunRowHeight * i;
        ui::Label& title =
            rows.titles->add(new ui::Label(rows.frame, QString::fromLatin1(rows.titleName), i));
        title.setCaption(QString::fromLatin1(rows.captions[i]));
        title.Move(kRunRowLeft, top, rows.titleWidth, kRunRowHeight);
        ui::Label& value =
            rows.values->add(new ui::Label(rows.frame, QString::fromLatin1(rows.valueName), i));
        // A placeholder until the run or review reports the row's value.
        value.setCaption(QStringLiteral("="));
        // For the background rows, 240 + 2280 + 60 = 2580, leaving a value width of 8400 - 2580 -
        // 240 = 5580, with the same 240 margin on the right as on the left.
        const long valueLeft = kRunRowLeft + rows.titleWidth + kRunRowGap;
        value.Move(valueLeft, top, kRunFrameWidth - valueLeft - kRunRowLeft, kRunRowHeight);
    }
}

// The options of a step in one row, `pitch` twips apart.
struct OptionRow {
    long left;
    long pitch;
    long top;
    // Width of each option; it should be no more than pitch, or neighbouring options overlap.
    long width;
};

// One option per caption, added at index i in caption order, so option i's Index in the click
// handler matches captions[i].
void buildOptionRow(ui::ControlArray<ui::OptionButton>& options, ui::Frame& frame, const char* name,
                    const QStringList& captions, OptionRow row) {
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        ui::OptionButton& option = options.add(new ui::OptionButton(&frame, QString::fromLatin1(name), i));
        option.setCaption(captions[i]);
        // Every option is 285 high. For example, Step 2's options sit at left 240 and 240 + 3600 =
        // 3840.
        option.Move(row.left + row.pitch * i, row.top, row.width, 285);
    }
}

}  // namespace

// The frames are captioned and placed before their rows and boxes are built, because buildFactRows
// and buildReviewBoxes parent new labels to FrameA, Frame6 and Frame8.
void FrmQuovix::buildControls() {
    setWidth(17310);
    setHeight(9360);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Create or Review a Class XX Method"));
    lblTitle.Move(2000, 60, 5000, 375);
    lblFocus.setFontSize(14.25);
    lblFocus.setCaption(QStringLiteral("Left Click HERE to run F Keys"));
    // The label starts hidden; clicking it activates the window again so that function keys reach
    // it (see bindHandlers).
    lblFocus.setBackColor(0x0000FF);
    lblFocus.Move(0, 60, 5000, 375);
    lblFocus.setVisible(false);

    FrameA.setCaption(QStringLiteral("  Background Information  "));
    // The background facts, one to a row, below the Show/Hide tick.
    FrameA.Move(kRunFrameLeft, 500, kRunFrameWidth,
                kRunBackFirstRowTop + kRunRowHeight * kBackRows + kRunRowLeft / 2);
    chkBackgroundInfoShow.setCaption(QStringLiteral("Show/Hide"));
    chkBackgroundInfoShow.Move(6800, 240, 1400, 285);
    buildBackgroundRows();

    buildStepFrames();

    Frame8.setCaption(QStringLiteral("  Step 2   Current Values  "));
    // Frame8 takes the same left and top, 7200, as Frame6 below.
    Frame8.Move(kRunFrameLeft, 7200, kRunFrameWidth, 2600);
    buildReviewBoxes();

    Frame6.setCaption(QStringLiteral(
        "  Live Information - 'Page' and 'Method' are different ways of describing the same thing  "));
    // Like FrameA, sized to its rows: 300 + 255 * kLiveRows + 120.
    Frame6.Move(kRunFrameLeft, 7200, kRunFrameWidth,
                kRunLiveFirstRowTop + kRunRowHeight * kLiveRows + kRunRowLeft / 2);
    buildLiveRows();

    buildButtons();
    // Both timers start off; reviewStart later enables Timer2 at a 100 ms interval.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
}

// Step 1 to Step 5, each a frame of its own stacked below the background.
void FrmQuovix::buildStepFrames() {
    Frame1.setCaption(runText(setupStepCaption(1, false)));
    Frame1.Move(kRunFrameLeft, 2900, kRunFrameWidth, 1000);
    // "No" sits at 240 and "Yes" at 1440, both at top 360 and 1080 wide, to the left of the
    // Continue? tick at 2880.
    buildOptionRow(optSpecificMethod, Frame1, "optSpecificMethod", {"No", "Yes"}, {240, 1200, 360, 1080});
    chkContinue.setCaption(QStringLiteral("Continue?"));
    chkContinue.Move(2880, 360, 1500, 285);
    cmdClearRTB.setCaption(QStringLiteral("Clear Text Box"));
    cmdClearRTB.Move(4560, 300, 1600, 375);
    // Only 200 high here. When a review starts, reviewStartLayout moves the box up to the options'
    // top and makes Frame1 500 higher than the box.
    rtbProg.Move(240, 720, 7900, 200);

    Frame2.setCaption(runText(setupStepCaption(2, false)));
    Frame2.Move(kRunFrameLeft, 4000, kRunFrameWidth, 700);
    buildOptionRow(optLineLibrary, Frame2, "optLineLibrary",
                   {"Do NOT use the Line Library", "USE the Line Library"}, {240, 3600, 300, 3400});

    Frame3.setCaption(runText(setupStepCaption(3, false)));
    Frame3.Move(kRunFrameLeft, 4800, kRunFrameWidth, 700);
    QStringList places;
    // One option per success-places caption, index 0 to kSuccessPlacesOptions - 1, so the option
    // index equals the argument passed to successPlacesCaption.
    for (int i = 0; i < kSuccessPlacesOptions; ++i) places.append(runText(successPlacesCaption(i)));
    buildOptionRow(optDecimals, Frame3, "optDecimals", places, {240, 900, 300, 800});
    txtScoreSuccess.setText(QStringLiteral("Value"));
    txtScoreSuccess.Move(240, 300, 1455, 285);

    Frame4.setCaption(runText(setupStepCaption(4, false)));
    Frame4.Move(kRunFrameLeft, 5600, kRunFrameWidth, 700);
    // Wide enough for the longest prompt, Step 5's.
    cmbPageLines.Move(240, 300, kRunStepListWidth, 315);
    // Set after Move, as the list's own text, which serves as the prompt until an entry is chosen.
    cmbPageLines.setText(QString::fromLatin1(kRunPageLinesText));

    Frame5.setCaption(runText(setupStepCaption(5, false)));
    Frame5.Move(kRunFrameLeft, 6400, kRunFrameWidth, 700);
    cmbMathsTrials.Move(240, 300, kRunStepListWidth, 315);
    cmbMathsTrials.setText(QString::fromLatin1(kRunMathsTrialsText));
    buildOptionRow(optSingleStep, Frame5, "optSingleStep",
                   {"Multiple Steps in Simulator?", "Single Steps in Simulator?"}, {240, 3600, 300, 3400});
}

// The Tags give each button its place in the button frame's layout; Pause
// stands in for Continue while a search runs.
void FrmQuovix::buildButtons() {
    // The button frame sits below the Step 2 and Live frames, which start at 7200.
    FrameButtons.Move(kRunFrameLeft, 9900, kRunFrameWidth, 975);
    cmdContinue.setCaption(QStringLiteral("Continue"));
    cmdContinue.setTag(QStringLiteral("1"));
    cmdInformation.setCaption(QStringLiteral("Information"));
    cmdInformation.setTag(QStringLiteral("2"));
    cmdReset.setCaption(QStringLiteral("Reset Form"));
    cmdReset.setTag(QStringLiteral("3"));
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdEnd.setTag(QStringLiteral("4"));
    cmdPause.setCaption(QStringLiteral("Pause"));
    // Pause starts hidden and disabled, and reviewStartLayout keeps it disabled.
    cmdPause.setTag(QStringLiteral("-1"));
    cmdPause.setVisible(false);
    cmdPause.setEnabled(false);
    // Hidden and locked until a review starts; reviewStartLayout then shows it and stretches it
    // from Continue's left edge to Information's right edge.
    rtbButtons.Move(240, 200, 4000, 1000);
    rtbButtons.setVisible(false);
    rtbButtons.setLocked(true);
}

void FrmQuovix::buildBackgroundRows() {
    buildFactRows({&FrameA, &lblBackTitle, &lblBackValue, "lblBackTitle", "lblBackValue", kRunBackTitles,
                   kBackRows, kRunBackFirstRowTop, kRunBackTitleWidth});
    // Row 11, the sub method being found, is built like every other row but hidden, both its title
    // and its value.
    lblBackTitle[11].setVisible(false);
    lblBackValue[11].setVisible(false);
}

void FrmQuovix::buildLiveRows() {
    buildFactRows({&Frame6, &lblLiveTitle, &lblLiveValue, "lblLiveTitle", "lblLiveValue", kRunLiveTitles,
                   kLiveRows, kRunLiveFirstRowTop, kRunLiveTitleWidth});
    // Row 4 is the time since start and row 11 the number of successes saved.
    for (int row : {4, 11}) {
        lblLiveValue[row].setForeColor(0x0000FF);
        lblLiveValue[row].setFontBold(true);
    }
}

void FrmQuovix::buildReviewBoxes() {
    lblTrial.setCaption(QStringLiteral("Set Trial Number"));
    lblTrial.Move(240, 300, 2200, kRunRowHeight);
    cmbTrial.Move(240, 560, 1500, 315);
    cmbStep.Move(1860, 560, 1500, 315);
    // The R label and box sit at 3600 and the S pair at 5900; index 0 is R and index 1 is S
    // throughout, as txtRandS_Change relies on.
    const char* randS[] = {"Re-set Value of R?", "Re-set Value of S?"};
    for (int i = 0; i < 2; ++i) {
        ui::Label& label = lblRandS.add(new ui::Label(&Frame8, QStringLiteral("lblRandS"), i));
        label.setCaption(QString::fromLatin1(randS[i]));
        label.Move(3600 + 2300 * i, 300, 2200, kRunRowHeight);
        ui::TextBox& box = txtRandS.add(new ui::TextBox(&Frame8, QStringLiteral("txtRandS"), i));
        box.Move(3600 + 2300 * i, 560, 1500, 285);
    }
    // Each label sits 420 to the left of its box. For example, "cx" (i = 2) has its label at 4240
    // and its box at 4660, ending at 6160, before "dx" at 6240.
    const char* registers[] = {"ax", "bx", "cx", "dx"};
    for (int i = 0; i < 4; ++i) {
        ui::Label& label = lblParameter.add(new ui::Label(&Frame8, QStringLiteral("lblParameter"), i));
        label.setCaption(QString::fromLatin1(registers[i]));
        label.Move(240 + 2000 * i, 960, 400, kRunRowHeight);
        ui::TextBox& box = txtValue.add(new ui::TextBox(&Frame8, QStringLiteral("txtValue"), i));
        box.Move(660 + 2000 * i, 960, 1500, 285);
        // Locked because showReviewDisplay writes these values; the user only reads them.
        box.setLocked(true);
    }
    // The current values, each a locked box beside its label.
    const struct {
        ui::Label* label;
        const char* caption;
        long labelLeft;
        long top;
        long labelWidth;
        ui::TextBox* box;
        long boxLeft;
        long boxWidth;
    } values[] = {
        {&lblScore, "Score", 240, 1340, 800, &txtScore, 1060, 2400},
        {&lblCurrentLine, "Current Line", 3600, 1340, 1200, &txtCurrentLine, 4860, 700},
        {&lblTotalLines, "Total Lines Run", 5700, 1340, 1400, &txtTotalLines, 7140, 900},
        {&lblTopLines, "Top Lines Run", 240, 1720, 1300, &txtTopLines, 1560, 700},
        {&lblF7F8Presses, "F7/F8 Presses", 2400, 1720, 1300, &txtF7F8Presses, 3720, 700},
        {&lblMessage, "Method", 240, 2100, 2000, &txtMessage, 2300, 5800},
    };
    for (const auto& value : values) {
        value.label->setCaption(QString::fromLatin1(value.caption));
        value.label->Move(value.labelLeft, value.top, value.labelWidth, kRunRowHeight);
        value.box->Move(value.boxLeft, value.top, value.boxWidth, 285);
        // The locked boxes are filled by showReviewDisplay and emptied by ClearBoxes.
        value.box->setLocked(true);
    }
}

// Must run after buildControls, because the option and R/S handlers are attached to controls that
// are only added to their arrays there.
void FrmQuovix::bindHandlers() {
    // The option arrays pass the clicked option's index, which matches its caption's place in
    // buildOptionRow.
    optSpecificMethod.onClick([this](int Index) { optSpecificMethod_Click(Index); });
    optLineLibrary.onClick([this](int Index) { optLineLibrary_Click(Index); });
    optDecimals.onClick([this](int Index) { optDecimals_Click(Index); });
    optSingleStep.onClick([this](int Index) { optSingleStep_Click(Index); });
    cmbPageLines.onClick = [this] { cmbPageLines_Click(); };
    cmbMathsTrials.onClick = [this] { cmbMathsTrials_Click(); };
    txtScoreSuccess.onChange = [this] { txtScoreSuccess_Change(); };
    cmdClearRTB.onClick = [this] { cmdClearRTB_Click(); };
    chkContinue.onClick = [this] { chkContinue_Click(); };
    rtbProg.onClick = [this] { rtbProg_Click(); };
    // colourMethodBox sets blnSuppressEvents while it changes the selection, so its own highlights
    // do not trigger a refresh. Edits made before a review has started are also ignored.
    rtbProg.onChange = [this] {
        if (stepper_.started() && !blnSuppressEvents) stepper_.methodBoxRefresh();
    };
    cmbTrial.onClick = [this] { cmbTrial_Click(); };
    cmbStep.onClick = [this] { cmbStep_Click(); };
    // i is captured by value so that each box reports its own index: 0 for R, 1 for S.
    for (int i = 0; i < 2; ++i) txtRandS[i].onChange = [this, i] { txtRandS_Change(i); };
    chkBackgroundInfoShow.onClick = [this] { chkBackgroundInfoShow_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdPause.onClick = [this] { cmdPause_Click(); };
    cmdInformation.onClick = [this] { cmdInformation_Click(); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
    lblTitle.onClick = [this] { LabelCentreLFH(*this, lblTitle); };
    lblFocus.onClick = [this] {
        // Activation comes first so that function keys pressed after the click reach this window.
        activateWindow();
        LabelCentreLFH(*this, lblFocus);
    };
    // Timer2 drives the review once reviewStart enables it; Timer1 is enabled nowhere in this
    // file.
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
}

}  // namespace quovix
