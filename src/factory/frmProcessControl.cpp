/*
 * Lets the user choose, after the Factory, which changing properties to seek Sub Methods for and
 * how, then runs those searches as a sequence of run windows. ProcessControlBeginSetUp fills the
 * Background from the Factory's objects and calls openedState. Step 1 then either lists the
 * properties of one object the user picks or, on Proceed, those of the Factory's objects, through
 * ProcessControlFinalSetUp and rowsShow. In Step 2 rows are ticked and First Steps typed while
 * ValueSetter shows each row's two values, and Step 3 picks sequential or simultaneous searching.
 * Continue turns the ticked rows into SequenceRun entries for sequence_, and the later methods
 * prepare, open, watch and close each run window. blnResetting silences every handler while the
 * window writes its own controls.
 */
#include "factory/frmProcessControl.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <string>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "copies/QuovixCopiesLayout.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "factory/frmFactory.h"
#include "factory_run/ProcessControlTargets.h"
#include "factory_run/SuccessMethodFile.h"
#include "factory_run/frmQuovix.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/prjStringReturn.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

// The procedure name every handler's error report carries.
constexpr const char* kControlForm = "frmProcessControl";
// titleShown appends the method class to this, so class 23 gives "Welcome to Process Method
// Control - Class 23".
constexpr const char* kControlTitle = "Welcome to Process Method Control - Class ";
// Form_Load reads this prompt back from cmbObjects into strObjectsPrompt, and a list text equal to
// that prompt counts as no object chosen.
constexpr const char* kControlObjectsPrompt = "Please select an Object of Interest";
// Shown in the list on Proceed for every class but 21 and 22, where the rows come from all the
// objects rather than one.
constexpr const char* kControlAllObjectsSelected = "ALL Changing Objects Selected";
// Shown only after the layout has been redone, when the scan lists no row.
constexpr const char* kControlNothingChanges =
    "No properties change for this Object - please try another selection!";
// Continue refuses with this in simultaneous mode when AllStepsTheSame rejects the rows' First
// Steps.
constexpr const char* kControlStepsDiffer = "Please ensure that ALL 'First Step' entries are the SAME";
// Replaces the designed Step 2 caption each time the window is set up from the Factory.
constexpr const char* kControlStep2OpenedCaption =
    "  Step 2  Examine Values for Different Objects if you wish, this is for interest only - it will have NO "
    "effect  ";
// All sizes and positions are in twips; the height is only the starting value, since
// FormHeightAndFrameSetter recomputes it.
constexpr long kControlWidth = 11280;
constexpr long kControlHeight = 11430;
// Every frame, including FrameButtons, shares this left edge and width, so the frames stack as one
// column.
constexpr long kControlFrameLeft = 240;
constexpr long kControlFrameWidth = 10815;
constexpr long kControlFrameGap = 140;
// Below the buttons: 750 twips as designed counted the title bar and borders, which Height leaves out here.
constexpr long kControlButtonsMargin = 240;
// Step 1's caption colour while it waits for its answer.
constexpr long kControlStep2Green = 0x00FF00;
// Colour of the found-property label that openRunWindow sets in a sequential run window.
constexpr long kControlRowRed = 0x0000FF;
// The rows: the first at 840 in Frame3, 360 apart; the panel starts just above the first.
constexpr long kControlRowsFirstTop = 840;
constexpr long kControlRowPitch = 360;
constexpr long kControlRowHeight = 285;
// The first row therefore sits at 840 - 780 = 60 twips inside the panel.
constexpr long kControlPanelTop = 780;
constexpr long kControlPanelMargin = 60;
// Space left in Frame3 below the last row's box.
constexpr long kControlRowsBelowLast = 200;
// Step 2's height when nothing is listed; the frame is hidden then, so only
// FormHeightAndFrameSetter's stacking notices it.
constexpr long kControlEmptyStep3Height = 700;
// Fourteen rows show at once; more scroll.
constexpr long kControlStep3MostHeight = 6015;
// How often tmrReview_Timer checks whether a review has begun in a sequential run window.
constexpr int kControlReviewWatchMs = 100;
// Codes handed to FrameEmphasiseLFH by optProceed_Click and chkProperty_Click.
constexpr int kControlKindOption = 1;
constexpr int kControlKindCheck = 2;
constexpr int kControlKindText = 6;
// The advice level at which closingAdvice says nothing.
constexpr int kControlExpertLevel = 2;

// The two overloads convert between std::string and QString, chosen by the argument's type.
QString processControlText(const std::string& text) {
    return QString::fromStdString(text);
}

std::string processControlText(const QString& text) {
    return text.toStdString();
}

}  // namespace

// Controls are built first and handlers bound last, so none is attached while the builders set
// captions, texts and positions.
FrmProcessControl::FrmProcessControl() : QuovixForm(QStringLiteral("frmProcessControl")) {
    setWidth(kControlWidth);
    setHeight(kControlHeight);
    lblTitle.setFontSize(14.25);
    lblTitle.Move(1680, 120, 7815, 375);
    buildBackground();
    buildSteps();
    buildRows();
    StandardButtonsSetLFH(cmdContinue, cmdInformation, cmdReset, cmdEnd);
    // The interval is set here, but the timer only starts in openRunWindow for a sequential run.
    tmrReview.setInterval(kControlReviewWatchMs);
    // The frames' captions are larger than their controls, which keep the window's font.
    for (ui::Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame4}) frame->setFontSize(9.75);
    bindHandlers();
}

FrmProcessControl::~FrmProcessControl() = default;

// Eight label and read-only box pairs in three lines: Environment, then primary and secondary
// object.
void FrmProcessControl::buildBackground() {
    Frame1.setCaption(QStringLiteral("  Background  "));
    Frame1.Move(kControlFrameLeft, 600, kControlFrameWidth, 1575);
    const struct {
        const char* caption;
        long labelLeft;
        long labelWidth;
        long boxLeft;
        long boxWidth;
        long top;
    } details[] = {
        {"Environment Name", 120, 2220, 2400, 1575, 360},
        {"Environment ID", 4080, 1740, 5880, 1575, 360},
        {"Primary Object Name", 120, 2220, 2400, 1575, 720},
        {"Primary Object ID", 4080, 1740, 5880, 1575, 720},
        {"Primary Object Local Number", 7500, 2400, 9960, 735, 720},
        {"Secondary Object Name", 120, 2220, 2400, 1575, 1080},
        {"Secondary Object ID", 4080, 1740, 5880, 1575, 1080},
        {"Secondary Object Local Number", 7500, 2400, 9960, 735, 1080},
    };
    // Indices run from 1, so txtDetails[i] takes the entry background[i - 1] that
    // ProcessControlBeginSetUp reads.
    for (int i = 1; i <= 8; ++i) {
        const auto& d = details[i - 1];
        ui::Label& label = lblDetails.add(new ui::Label(&Frame1, QStringLiteral("lblDetails"), i));
        label.setCaption(QString::fromLatin1(d.caption));
        label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label.Move(d.labelLeft, d.top, d.labelWidth, kControlRowHeight);
        ui::TextBox& box = txtDetails.add(new ui::TextBox(&Frame1, QStringLiteral("txtDetails"), i));
        // Locked and painted in button face: the user reads these boxes but cannot type in them.
        box.setLocked(true);
        box.setBackColor(ui::vbButtonFace);
        box.Move(d.boxLeft, d.top, d.boxWidth, kControlRowHeight);
    }
}

void FrmProcessControl::buildSteps() {
    Frame2.setCaption(QStringLiteral("  Step 1   Experiment or Proceed?  If in doubt Proceed  "));
    Frame2.Move(kControlFrameLeft, 2280, kControlFrameWidth, 855);
    // Option 0 is Experiment and option 1 Proceed; optProceed_Click branches on this index.
    optProceed.add(new ui::OptionButton(&Frame2, QStringLiteral("optProceed"), 0))
        .setCaption(QStringLiteral("Experiment with Various Objects"));
    optProceed[0].Move(240, 420, 3360, kControlRowHeight);
    // Wide enough for its prompt, "Please select an Object of Interest".
    cmbObjects.Move(3720, 360, 2955, 315);
    cmbObjects.setText(QString::fromLatin1(kControlObjectsPrompt));
    optProceed.add(new ui::OptionButton(&Frame2, QStringLiteral("optProceed"), 1))
        .setCaption(QStringLiteral("Proceed to next Step"));
    optProceed[1].Move(7080, 420, 3000, kControlRowHeight);

    Frame3.setCaption(
        QStringLiteral("  Step 2   Please select the Properties for which you wish to find a Sub Method"));
    // Step 2 starts at its greatest height; rowsHeight shrinks it to the rows listed.
    Frame3.Move(kControlFrameLeft, 3240, kControlFrameWidth, kControlStep3MostHeight);
    chkSelectAll.setCaption(QStringLiteral("Select All Properties"));
    chkSelectAll.Move(240, 360, 1935, kControlRowHeight);
    const struct {
        ui::Label* label;
        const char* caption;
        long left;
        long width;
    } headings[] = {{&Label1, "Property as #", 2280, 1335},
                    {&Label2, " First Step", 3720, 1000},
                    {&Label3, " Value in Trial #", 4800, 1200},
                    {&Label4, "Second Step", 7080, 1000},
                    {&Label5, "Value in Trial #", 8280, 2400}};
    for (const auto& h : headings) {
        h.label->setCaption(QString::fromLatin1(h.caption));
        h.label->Move(h.left, 390, h.width, 255);
    }
    // The single Trial box sits in the heading line between the two value columns, and its number
    // appears in Label5.
    txtTrial.Move(6000, 360, 615, kControlRowHeight);

    Frame4.setCaption(
        QStringLiteral("  Step 3  Find Sub Methods Sequentially or Full  Methods Simultaneously  "));
    Frame4.Move(kControlFrameLeft, 9360, kControlFrameWidth, 735);
    // Option 0 sets mode 1 (sequential) and option 1 mode 2 (simultaneous) in optMethodMode_Click.
    optMethodMode.add(new ui::OptionButton(&Frame4, QStringLiteral("optMethodMode"), 0))
        .setCaption(QStringLiteral("Sub Methods Sequentially - choose this if in doubt"));
    optMethodMode[0].Move(240, 360, 4800, kControlRowHeight);
    optMethodMode.add(new ui::OptionButton(&Frame4, QStringLiteral("optMethodMode"), 1))
        .setCaption(QStringLiteral("Full  Methods Simultaneously"));
    optMethodMode[1].Move(7080, 360, 3500, kControlRowHeight);

    // The buttons' top here holds only until FormHeightAndFrameSetter restacks them below the last
    // visible frame.
    FrameButtons.Move(kControlFrameLeft, 10320, kControlFrameWidth, 855);
}

// Up to one row per property of an Environment, on the panel that scrolls inside Frame3.
void FrmProcessControl::buildRows() {
    // Rows belong to the scrolling panel's content, not to Frame3, so their tops are counted from
    // the panel's top.
    QWidget* rows = panRows.content();
    const struct {
        ui::ControlArray<ui::TextBox>* boxes;
        const char* name;
        long left;
        long width;
        // Only the First Step column is unlocked; the window fills the other four itself.
        bool locked;
    } columns[] = {{&txtProperty, "txtProperty", 2280, 975, true},
                   {&txtStepA, "txtStepA", 3720, 615, false},
                   {&txtValueA, "txtValueA", 4800, 1815, true},
                   {&txtStepB, "txtStepB", 7080, 615, true},
                   {&txtValueB, "txtValueB", 8160, 1815, true}};
    for (int i = 0; i < kProcessControlRows; ++i) {
        // Worked: row 0 sits at 60 and row 1 at 420 inside the panel, which is 840 and 1200 in
        // Frame3.
        const long top = kControlRowsFirstTop - kControlPanelTop + kControlRowPitch * i;
        chkProperty.add(new ui::CheckBox(rows, QStringLiteral("chkProperty"), i))
            .Move(240, top, 1815, kControlRowHeight);
        for (const auto& column : columns) {
            ui::TextBox& box = column.boxes->add(new ui::TextBox(rows, QString::fromLatin1(column.name), i));
            box.setLocked(column.locked);
            box.Move(column.left, top, column.width, kControlRowHeight);
        }
    }
    // Starts sized for every row, the same as Frame3's greatest height.
    rowsHeight(kProcessControlRows);
}

void FrmProcessControl::bindHandlers() {
    lblTitle.onClick = [this] { LabelCentreLFH(*this, lblTitle); };
    optProceed.onClick([this](int Index) { optProceed_Click(Index); });
    cmbObjects.onClick = [this] { cmbObjects_Click(); };
    chkSelectAll.onClick = [this] { chkSelectAll_Click(); };
    chkProperty.onClick([this](int Index) { chkProperty_Click(Index); });
    txtProperty.onChange([this](int Index) { txtProperty_Change(Index); });
    txtStepA.onChange([this](int Index) { txtStepA_Change(Index); });
    txtStepB.onChange([this](int Index) { txtStepB_Change(Index); });
    txtTrial.onChange = [this] { txtTrial_Change(); };
    optMethodMode.onClick([this](int Index) { optMethodMode_Click(Index); });
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { patternInformationClick(*this); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };
    // The timer's slot has this window as its context, so the connection goes when the window is
    // destroyed.
    QObject::connect(&tmrReview, &QTimer::timeout, this, [this] { tmrReview_Timer(); });
}

// --- life cycle

void FrmProcessControl::Form_Load() {
    try {
        // strObjectsPrompt must be read before objectListFill, which writes that prompt back into
        // the box after filling the list.
        patternFormLoad(*this);
        strObjectsPrompt = cmbObjects.Text();
        objectListFill();
        openedState();
        titleShown();
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kControlForm, true);
    }
}

// "Welcome to Process Method Control - Class " and the class, centred.
void FrmProcessControl::titleShown() {
    // lngMethodClassGP is read each time, because the class may differ from one showing of the
    // window to the next.
    lblTitle.setCaption(processControlText(kControlTitle + std::to_string(lngMethodClassGP)));
    LabelCentreLFH(*this, lblTitle);
}

void FrmProcessControl::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmProcessControl::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        // Escape and F1 are handled by the shared key handler.
        EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
    } catch (...) {
        reportCurrentException("Form_KeyDown", kControlForm, true);
    }
}

// One entry per object of the current Environment.
void FrmProcessControl::objectListFill() {
    // The caller's flag is kept and restored, so a call from inside openedState leaves handlers
    // silenced until openedState itself ends.
    const bool resetting = blnResetting;
    blnResetting = true;
    cmbObjects.Clear();
    const std::vector<std::string>& names = CurrentQuosGP.strObjectNames;
    // Entry 0 of the names is not listed: with five names the list holds objects 1 to 4, capped at
    // OBJECTS_MAX, and an empty name list gives an empty object list.
    const int objects = std::clamp(static_cast<int>(names.size()) - 1, 0, engine::OBJECTS_MAX);
    for (int n = 1; n <= objects; ++n)
        cmbObjects.AddItem(
            processControlText(processControlObjectItem(n, names[static_cast<std::size_t>(n)])));
    cmbObjects.setText(strObjectsPrompt);
    blnResetting = resetting;
}

void FrmProcessControl::ProcessControlBeginSetUp() {
    try {
        // With no Factory loaded both object names are empty strings.
        const FrmFactory* factory = ui::loadedInstance<FrmFactory>();
        const std::string primary = factory ? processControlText(factory->cmbBox1.Text()) : std::string();
        const std::string secondary = factory ? processControlText(factory->cmbBox2.Text()) : std::string();
        processControlObjectsSet(lngMethodClassGP, primary, secondary);
        Frame3.setCaption(QString::fromLatin1(kControlStep2OpenedCaption));
        // Eight texts, one per Background box in the order buildBackground laid them out.
        const std::array<std::string, 8> background = processControlBackground();
        for (int i = 1; i <= 8; ++i)
            txtDetails[i].setText(processControlText(background[static_cast<std::size_t>(i - 1)]));
        // Another Environment or class may have been chosen since this window last showed.
        titleShown();
        objectListFill();
        openedState();
    } catch (...) {
        reportCurrentException("ProcessControlBeginSetUp", kControlForm, true);
    }
}

// Step 1 waits with its green caption; Steps 2 and 3 hidden; no mode chosen.
void FrmProcessControl::openedState() {
    // The flag is cleared at the end rather than restored, so after this every handler is live
    // again.
    blnResetting = true;
    // Any sequence still held is dropped before the window returns to Step 1.
    sequence_.reset();
    OptionButtonResetToBlankLFH(*this, Frame2);
    OptionButtonResetToBlankLFH(*this, Frame4);
    TextBoxesResetToBlankLFH(*this, Frame3);
    CheckBoxesResetToBlankLFH(*this, true, &Frame3);
    // With Steps 2 and 3 disabled and hidden, FormHeightAndFrameSetter puts the buttons straight
    // under Step 1.
    for (ui::Frame* frame : {&Frame3, &Frame4}) {
        FrameDisableLFH(*this, *frame);
        frame->setVisible(false);
    }
    FrameCheckBoxDisablerLFH(*this, Frame3, false);
    cmbObjects.setEnabled(false);
    Frame2.setEnabled(true);
    Frame2.setForeColor(kControlStep2Green);
    Frame2.setFontBold(true);
    optProceed[1].setBackColor(ui::vbButtonFace);
    continueGreen(false);
    blnProceedChosen = false;
    // 0 means no mode chosen; Continue records its click but goes no further until Step 3 sets 1
    // or 2.
    lngUsualSeqntSimul_012FP = 0;
    blnAbortSequenceFP = false;
    blnProceedToNextMethodFP = false;
    FormHeightAndFrameSetter();
    blnResetting = false;
}

// --- Step 1

void FrmProcessControl::optProceed_Click(int Index) {
    try {
        if (blnResetting) return;
        // Recorded first, so a replayed script repeats the choice before any of its effects.
        ScriptRecorderPQC(*this, "optProceed", Index, "0", "");
        FrameControlDisplayAndEnableLFH(*this, Frame3, true, true);
        FrameFadeLFH(*this, Frame2);
        FrameDisableLFH(*this, Frame4);
        blnProceedChosen = Index == 1;
        FrameEmphasiseLFH(*this, Frame3, kControlKindOption);
        cmbObjects.setEnabled(true);
        continueGreen(false);
        // Experiment: the user picks an object in the list, and cmbObjects_Click then lists its
        // rows; Steps 2 and 3 stay hidden until then.
        if (Index == 0) {
            Frame3.setVisible(false);
            Frame4.setVisible(false);
            cmbObjects.setText(strObjectsPrompt);
            // The Trial box is reset to trial 1 in both branches.
            txtTrial.setText(QStringLiteral("1"));
            FormHeightAndFrameSetter();
            cmbObjects.setFocus();
        } else {
            FrameCheckBoxDisablerLFH(*this, Frame3, true);
            Frame4.setVisible(true);
            txtTrial.setText(QStringLiteral("1"));
            // Proceed lists rows from the Factory's objects instead of a list choice.
            proceedObjectChoice();
            bool listed = false;
            ProcessControlFinalSetUp(true, listed);
            // Writing 0 then 1 makes sure the value changes, so chkSelectAll_Click runs and ticks
            // every listed row even if the box already showed a tick.
            chkSelectAll.setValue(0);
            chkSelectAll.setValue(1);
            // Once proceeding with the Factory's objects the list is locked.
            cmbObjects.setEnabled(false);
        }
        // The value columns are enabled for either answer.
        EnableControlArray(*this, QStringLiteral("txtValueA"), true);
        EnableControlArray(*this, QStringLiteral("txtValueB"), true);
    } catch (...) {
        reportCurrentException("optProceed_Click", kControlForm, true);
    }
}

// The list shows the Factory's object; for classes 23 and 24 the first
// object is chosen without listing it alone (it may change nothing), then
// every object is named.
void FrmProcessControl::proceedObjectChoice() {
    // For classes 21 and 22 the Factory's primary object is chosen if its number is in range:
    // object 3 in a list of five becomes index 2; object 0 or 6 leaves the list unchanged.
    if (lngMethodClassGP == 21 || lngMethodClassGP == 22) {
        if (lngPrimaryObjectGP >= 1 && lngPrimaryObjectGP <= cmbObjects.ListCount())
            cmbObjects.setListIndex(lngPrimaryObjectGP - 1);
        return;
    }
    if (cmbObjects.ListCount() > 0) {
        // blnObjectChoiceQuiet keeps cmbObjects_Click from listing rows for that one entry; the
        // text then says every changing object is taken.
        blnObjectChoiceQuiet = true;
        cmbObjects.setListIndex(0);
        blnObjectChoiceQuiet = false;
    }
    cmbObjects.setText(QString::fromLatin1(kControlAllObjectsSelected));
}

void FrmProcessControl::cmbObjects_Click() {
    try {
        if (blnResetting || blnObjectChoiceQuiet) return;
        // Text equal to the prompt means nothing is chosen, so no scan is made.
        if (cmbObjects.Text() == strObjectsPrompt) return;
        FrameFadeLFH(*this, Frame2);
        bool listed = false;
        // Rows come from the object named in the list; Step 3 opens only when at least one row is
        // listed, otherwise focus returns for another choice.
        ProcessControlFinalSetUp(false, listed);
        if (listed) {
            FrameControlDisplayAndEnableLFH(*this, Frame4, false, true);
        } else {
            cmbObjects.setFocus();
        }
    } catch (...) {
        reportCurrentException("cmbObjects_Click", kControlForm, true);
    }
}

// --- listing the changing properties

void FrmProcessControl::ProcessControlFinalSetUp(bool blnFactoryObjects, bool& blnRowsListed) {
    try {
        // Cleared first, so the caller sees false if the scan throws.
        blnRowsListed = false;
        const std::optional<ScannedObjects> objects =
            scannedObjects(lngMethodClassGP, blnFactoryObjects, processControlText(cmbObjects.Text()));
        const std::vector<ProcessControlRow> rows =
            objects ? processControlRows(*objects, lngUsualSeqntSimul_012FP == 2)
                    : std::vector<ProcessControlRow>{};
        rowsShow(rows);
        const int listed = static_cast<int>(rows.size());
        // Nothing listed: Steps 2 and 3 hidden, all ticks off, Continue disabled and the list back
        // at its prompt.
        if (listed == 0) {
            Frame3.setVisible(false);
            Frame4.setVisible(false);
            Frame3.setHeight(kControlEmptyStep3Height);
            chkSelectAll.setValue(0);
            continueGreen(false);
            cmbObjects.setText(strObjectsPrompt);
        } else {
            Frame3.setVisible(true);
            Frame4.setVisible(true);
            rowsHeight(listed);
            // Writing "0" before "1" makes the text change even if it already read "1", so
            // txtTrial_Change runs and the value columns are refilled.
            txtTrial.setText(QStringLiteral("0"));
            txtTrial.setText(QStringLiteral("1"));
            blnRowsListed = true;
        }
        // The layout is redone and centred before the message, so the message comes over the
        // resized window.
        FormHeightAndFrameSetter();
        FormCentreAbsoluteLFH(*this);
        if (listed == 0) hooks::message(kControlNothingChanges);
    } catch (...) {
        reportCurrentException("ProcessControlFinalSetUp", kControlForm, true);
    }
}

// Writing the boxes runs their change handlers, as typing would.
void FrmProcessControl::rowsShow(const std::vector<ProcessControlRow>& rows) {
    // Every row past the list is hidden, with all six of its controls.
    for (int i = 0; i < kProcessControlRows; ++i) {
        const bool listed = i < static_cast<int>(rows.size());
        for (ui::Control* control :
             {static_cast<ui::Control*>(&chkProperty[i]), static_cast<ui::Control*>(&txtProperty[i]),
              static_cast<ui::Control*>(&txtStepA[i]), static_cast<ui::Control*>(&txtValueA[i]),
              static_cast<ui::Control*>(&txtStepB[i]), static_cast<ui::Control*>(&txtValueB[i])})
            control->setVisible(listed);
        if (!listed) continue;
        const ProcessControlRow& row = rows[static_cast<std::size_t>(i)];
        chkProperty[i].setCaption(processControlText(row.caption));
        txtProperty[i].setText(QString::number(row.property));
        txtStepA[i].setText(QString::number(row.firstStep));
        // The Second Step always starts one past the First: a First Step of 3 shows 4.
        txtStepB[i].setText(QString::number(row.firstStep + 1));
    }
}

// Step 2 reaches just below its last row; beyond fourteen rows the panel scrolls.
void FrmProcessControl::rowsHeight(int listed) {
    // A listed count of 0 is laid out as one row.
    const long lastTop = kControlRowsFirstTop + kControlRowPitch * std::max(listed - 1, 0);
    // Worked for three rows: the last top is 840 + 720 = 1560, Frame3 is 1560 + 285 + 200 = 2045
    // high, the panel 2045 - 780 - 60 = 1205 and its content 1560 - 780 + 285 + 60 = 1125.
    const long height =
        std::min(lastTop + kControlRowHeight + kControlRowsBelowLast, kControlStep3MostHeight);
    Frame3.setHeight(height);
    panRows.Move(0, kControlPanelTop, kControlFrameWidth - kControlPanelMargin,
                 height - kControlPanelTop - kControlPanelMargin);
    panRows.setContentHeight(lastTop - kControlPanelTop + kControlRowHeight + kControlPanelMargin);
}

// --- Step 2

void FrmProcessControl::chkSelectAll_Click() {
    try {
        if (blnResetting) return;
        // A tick skips hidden rows, while an untick clears every row, hidden or not; each change
        // runs chkProperty_Click for that row.
        const int value = chkSelectAll.Value();
        ScriptRecorderPQC(*this, "chkSelectAll", value, "0", "");
        for (ui::CheckBox* box : chkProperty.members()) {
            if (value == 1 && !box->Visible()) continue;
            box->setValue(value == 1 ? 1 : 0);
        }
    } catch (...) {
        reportCurrentException("chkSelectAll_Click", kControlForm, true);
    }
}

void FrmProcessControl::chkProperty_Click(int Index) {
    try {
        if (blnResetting) return;
        const bool ticked = chkProperty[Index].Value() == 1;
        ScriptRecorderPQC(*this, "chkProperty", Index, ticked ? "1" : "0", "");
        // A row's five boxes follow its tick.
        rowBoxesEnable(Index, ticked);
        // Any change of ticks clears Step 3's option, so the mode must be chosen again after it.
        OptionButtonResetToBlankLFH(*this, Frame4);
        // Step 3 is offered only on Proceed with at least one ticked, visible row; otherwise Step
        // 2 is emphasised again and Step 3 disabled.
        if (!rowsTakingPart(rowChoices()).empty() && blnProceedChosen) {
            FrameFadeLFH(*this, Frame3);
            FrameEmphasiseLFH(*this, Frame4, kControlKindOption);
        } else {
            FrameEmphasiseLFH(*this, Frame3, kControlKindCheck);
            FrameEmphasiseLFH(*this, Frame3, kControlKindText);
            FrameDisableLFH(*this, Frame4);
        }
    } catch (...) {
        reportCurrentException("chkProperty_Click", kControlForm, true);
    }
}

void FrmProcessControl::rowBoxesEnable(int row, bool enable) {
    for (ui::TextBox* box :
         {&txtProperty[row], &txtStepA[row], &txtValueA[row], &txtStepB[row], &txtValueB[row]})
        box->setEnabled(enable);
}

void FrmProcessControl::txtProperty_Change(int Index) {
    rowTextRecorded("txtProperty_Change", txtProperty[Index]);
}

void FrmProcessControl::txtStepB_Change(int Index) {
    rowTextRecorded("txtStepB_Change", txtStepB[Index]);
}

// The boxes the window fills itself only report their text to the script recorder.
void FrmProcessControl::rowTextRecorded(const char* procedure, ui::TextBox& box) {
    try {
        if (blnResetting) return;
        // Records the box's name, index and text, so a script can rewrite it the same way.
        ScriptRecorderPQC(*this, processControlText(box.Name()), box.Index(), processControlText(box.Text()),
                          "");
    } catch (...) {
        reportCurrentException(procedure, kControlForm, true);
    }
}

// A First Step must name a step with a next one; anything else becomes "1".
void FrmProcessControl::txtStepA_Change(int Index) {
    try {
        if (blnResetting) return;
        ui::TextBox& box = txtStepA[Index];
        // Nothing is checked or recorded while the Trial box, this box or the first row's Second
        // Step is empty, as when the boxes are blank after a reset.
        if (txtTrial.Text().isEmpty() || box.Text().isEmpty() || txtStepB[0].Text().isEmpty()) return;
        ScriptRecorderPQC(*this, "txtStepA", Index, processControlText(box.Text()), "");
        if (!firstStepAccepted(processControlText(box.Text()))) {
            // Writing "1" reruns this handler with an accepted step.
            box.setText(QStringLiteral("1"));
            return;
        }
        // An accepted First Step of 5 sets the Second Step to 6, then every row's values are
        // refreshed.
        txtStepB[Index].setText(
            QString::number(wholeNumberInBox(processControlText(box.Text())).value_or(1) + 1));
        ValueSetter();
    } catch (...) {
        reportCurrentException("txtStepA_Change", kControlForm, true);
    }
}

// A trial must be one of the set; anything else becomes "1".
void FrmProcessControl::txtTrial_Change() {
    try {
        if (blnResetting || txtTrial.Text().isEmpty()) return;
        ScriptRecorderPQC(*this, "txtTrial", 0, processControlText(txtTrial.Text()), "");
        if (!trialAccepted(processControlText(txtTrial.Text()))) {
            // Writing "1" reruns this handler, which then passes the check.
            txtTrial.setText(QStringLiteral("1"));
            return;
        }
        // The second value heading shows the trial chosen: "Value in Trial # 2".
        Label5.setCaption(QStringLiteral("Value in Trial # ") + txtTrial.Text());
        ValueSetter();
    } catch (...) {
        reportCurrentException("txtTrial_Change", kControlForm, true);
    }
}

void FrmProcessControl::ValueSetter() {
    try {
        // No values until an object is named in the list and a trial is given; a trial that does
        // not parse is read as 0.
        if (txtTrial.Text().isEmpty() || cmbObjects.Text() == strObjectsPrompt) return;
        const std::int32_t trial = wholeNumberInBox(processControlText(txtTrial.Text())).value_or(0);
        const std::string listText = processControlText(cmbObjects.Text());
        const QString notApplicable = QString::fromLatin1(kValueNotApplicable);
        for (int i = 0; i < kProcessControlRows; ++i) {
            // Hidden rows show the not-applicable text in both value boxes.
            if (!txtStepA[i].Visible()) {
                valueBoxesSet(i, notApplicable, notApplicable);
                continue;
            }
            // The first visible row without a First Step ends the pass; rows after it keep their
            // old values.
            if (txtStepA[i].Text().isEmpty()) break;
            const std::int32_t step = wholeNumberInBox(processControlText(txtStepA[i].Text())).value_or(0);
            // Values are found from the list text, the row's caption, the trial and the row's
            // First Step.
            const std::array<std::string, 2> values =
                rowValueTexts(listText, processControlText(chkProperty[i].Caption()), trial, step);
            valueBoxesSet(i, processControlText(values[0]), processControlText(values[1]));
        }
    } catch (...) {
        reportCurrentException("ValueSetter", kControlForm, true);
    }
}

void FrmProcessControl::valueBoxesSet(int row, const QString& first, const QString& second) {
    // The caller's flag is restored afterwards, so writing values never silences handlers for
    // longer than these two writes.
    const bool resetting = blnResetting;
    blnResetting = true;
    txtValueA[row].setText(first);
    txtValueB[row].setText(second);
    blnResetting = resetting;
}

// --- Step 3

void FrmProcessControl::optMethodMode_Click(int Index) {
    try {
        if (blnResetting) return;
        ScriptRecorderPQC(*this, "optMethodMode", Index, "0", "");
        // Choosing a mode finishes the set-up: all three steps fade and Continue turns to its
        // go-ahead colour.
        for (ui::Frame* frame : {&Frame2, &Frame3, &Frame4}) FrameFadeLFH(*this, *frame);
        optProceed[1].setBackColor(ui::vbButtonFace);
        continueGreen(true);
        if (Index == 0) {
            lngUsualSeqntSimul_012FP = 1;
            return;
        }
        // Simultaneous searching relists the rows from the Factory's objects in simultaneous form,
        // which also refills the values.
        lngUsualSeqntSimul_012FP = 2;
        bool listed = false;
        ProcessControlFinalSetUp(true, listed);
    } catch (...) {
        reportCurrentException("optMethodMode_Click", kControlForm, true);
    }
}

void FrmProcessControl::continueGreen(bool enable) {
    cmdContinue.setEnabled(enable);
    // colourActNext marks Continue as the next thing to press; disabled it returns to button face.
    cmdContinue.setBackColor(enable ? ui::colourActNext : ui::vbButtonFace);
}

// Frames stack 140 twips apart below Step 1, whose place never changes.
void FrmProcessControl::FormHeightAndFrameSetter() {
    try {
        // Worked with both later steps hidden: 2280 + 855 + 140 gives 3275 for Frame4's top and
        // the buttons' top, and a window height of 3275 + 855 + 240 = 4370.
        long y = Frame2.Top() + Frame2.Height() + kControlFrameGap;
        if (Frame3.Visible()) y = Frame3.Top() + Frame3.Height() + kControlFrameGap;
        Frame4.setTop(y);
        if (Frame4.Visible()) y = Frame4.Top() + Frame4.Height() + kControlFrameGap;
        FrameButtons.setTop(y);
        setHeight(y + FrameButtons.Height() + kControlButtonsMargin);
    } catch (...) {
        reportCurrentException("FormHeightAndFrameSetter", kControlForm, true);
    }
}

// --- the rows Continue reads

bool FrmProcessControl::rowTakesPart(int row) const {
    // A ticked row left hidden from an earlier, longer list does not take part.
    return chkProperty[row].Value() == 1 && chkProperty[row].Visible();
}

std::vector<RowChoice> FrmProcessControl::rowChoices() const {
    // Every row is reported, visible or not, with its texts as typed, so rowsTakingPart and
    // AllStepsTheSame decide from the same picture.
    std::vector<RowChoice> rows;
    for (int i = 0; i < kProcessControlRows; ++i) {
        RowChoice row;
        row.ticked = chkProperty[i].Value() == 1;
        row.visible = chkProperty[i].Visible();
        row.caption = processControlText(chkProperty[i].Caption());
        row.property = processControlText(txtProperty[i].Text());
        row.firstStep = processControlText(txtStepA[i].Text());
        rows.push_back(row);
    }
    return rows;
}

// --- the buttons

void FrmProcessControl::cmdReset_Click() {
    try {
        // The user is asked first; replayReset skips the question and goes straight to the reset.
        if (!FormUserResetPG(*this)) return;
        resetInPlace();
    } catch (...) {
        reportCurrentException("cmdReset_Click", kControlForm, true);
    }
}

void FrmProcessControl::replayReset() {
    resetInPlace();
}

void FrmProcessControl::resetInPlace() {
    try {
        // Only visible steps are cleared; Step 3's options are left as they stand, but mode 0
        // disables Continue's run.
        blnResetting = true;
        blnTimeTravellerGP = false;
        if (Frame2.Visible()) OptionButtonResetToBlankLFH(*this, Frame2);
        if (Frame3.Visible()) {
            cmbObjects.setText(strObjectsPrompt);
            cmbObjects.setListIndex(-1);
            TextBoxesResetToBlankLFH(*this, Frame3);
            CheckBoxesResetToBlankLFH(*this, true, &Frame3);
            Frame3.setVisible(false);
        }
        continueGreen(false);
        FormHeightAndFrameSetter();
        blnAbortSequenceFP = false;
        blnProceedToNextMethodFP = false;
        lngUsualSeqntSimul_012FP = 0;
        // The flag is cleared before the sequence is dropped, so anything that sequence reset
        // triggers finds the handlers live.
        blnResetting = false;
        // A run window opened by the sequence goes with it.
        sequence_.reset();
    } catch (...) {
        // On failure the flag is still cleared, so the window's handlers are not left silent.
        blnResetting = false;
        reportCurrentException("resetInPlace", kControlForm, true);
    }
}

// --- Continue and the sequence

void FrmProcessControl::cmdContinue_Click() {
    try {
        // No Continue while a time traveller is present or a sequence is still running.
        if (TimeTravellerPresentPG(*this)) return;
        if (sequence_.active()) return;
        // Checked first, so that a refused Continue leaves the title and script as they were.
        if (lngUsualSeqntSimul_012FP == 2 && !AllStepsTheSame(rowChoices())) {
            hooks::message(kControlStepsDiffer);
            return;
        }
        ScriptRecorderPQC(*this, "cmdContinue", 0, "0", "");
        // The caption is set back, and with no mode chosen the click ends after being recorded.
        cmdContinue.setCaption(QStringLiteral("Continue"));
        if (lngUsualSeqntSimul_012FP != 1 && lngUsualSeqntSimul_012FP != 2) return;
        const SequenceMode mode =
            lngUsualSeqntSimul_012FP == 1 ? SequenceMode::sequential : SequenceMode::simultaneous;
        const bool sequential = mode == SequenceMode::sequential;
        // The run title gets the mode's name, and a script being recorded has its file renamed by
        // mode.
        lngSequentialRunGP = sequential ? 1 : 0;
        strProblemDescriptionGP =
            runTitleWithMode(strProblemDescriptionGP, sequential ? "Sequential" : "Simultaneous");
        if (lngScriptModeGP == 1) ScriptChangeFileNamePQC(sequential ? 2 : 4);
        // Bad First Steps are made "1" before the runs read them.
        rowStepsCommitted();
        sequence_.start(mode, sequenceRuns(mode));
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kControlForm, true);
    }
}

// A First Step box that holds no step of the set is put to "1" before it is used.
void FrmProcessControl::rowStepsCommitted() {
    for (int i = 0; i < kProcessControlRows; ++i) {
        if (rowTakesPart(i) && !firstStepAccepted(processControlText(txtStepA[i].Text())))
            txtStepA[i].setText(QStringLiteral("1"));
    }
}

// Worked: ticked rows with properties 7 and 9 give, sequentially, two runs each with its own
// caption and step; simultaneously, one run for properties {7, 9} using the first row's step.
std::vector<SequenceRun> FrmProcessControl::sequenceRuns(SequenceMode mode) {
    std::vector<SequenceRun> runs;
    for (int i : rowsTakingPart(rowChoices())) {
        // A property that does not parse counts as 0, a step as 1.
        const std::int32_t property = wholeNumberInBox(processControlText(txtProperty[i].Text())).value_or(0);
        const std::int32_t step = wholeNumberInBox(processControlText(txtStepA[i].Text())).value_or(1);
        if (mode == SequenceMode::sequential || runs.empty()) {
            runs.push_back(SequenceRun{processControlText(chkProperty[i].Caption()), {property}, step});
        } else {
            runs.front().properties.push_back(property);
        }
    }
    // One search for them all: it is named by no single row.
    if (mode == SequenceMode::simultaneous && !runs.empty()) runs.front().caption.clear();
    return runs;
}

// A run's end comes through the event loop, never inside the run window's own handler.
void FrmProcessControl::runEndReceived(std::uint64_t runId, RunEndReason reason) {
    try {
        // Only the end of the current run, and only when it was not stopped, allows the next
        // method; the sequence hears every end, including late ones from older runs.
        if (runId == sequence_.currentRunId() && reason != RunEndReason::stopped)
            blnProceedToNextMethodFP = true;
        sequence_.runEnded(runId, reason);
    } catch (...) {
        reportCurrentException("runEndReceived", kControlForm, true);
    }
}

void FrmProcessControl::tmrReview_Timer() {
    try {
        FrmQuovix* run = ui::loadedInstance<FrmQuovix>();
        // Polls until a review method is flagged and the run window's review stepper has begun;
        // then the timer stops, the sequence is marked for abandoning and told.
        if (!run || !blnReviewMethodGP || !run->reviewStepper().started()) return;
        tmrReview.stop();
        blnAbortSequenceFP = true;
        sequence_.reviewStarted();
    } catch (...) {
        reportCurrentException("tmrReview_Timer", kControlForm, true);
    }
}

void FrmProcessControl::prepareRun(const SequenceRun& run, SequenceMode mode) {
    // Cleared before each run, so only that run's own end can set it again.
    blnProceedToNextMethodFP = false;
    // Entry 0 of the property names is not counted, matching how objects are numbered.
    const std::int32_t properties = static_cast<std::int32_t>(CurrentQuosGP.strPropertyNames.size()) - 1;
    CurrentQuosGP.lngPropertyTargets = propertyTargetFlags(properties, run.properties);
    SolutionsSetter(run.step);
    lngSequentialRunGP = mode == SequenceMode::sequential ? 1 : 0;
}

void FrmProcessControl::openRunWindow(const SequenceRun& run, SequenceMode mode, std::uint64_t runId) {
    // Any run window still loaded is unloaded before frmQuovix() is asked for one.
    if (FrmQuovix* previous = ui::loadedInstance<FrmQuovix>()) previous->Unload();
    FrmQuovix& window = frmQuovix();
    const bool sequential = mode == SequenceMode::sequential;
    Hide();
    // The class is given before Show, the other settings after it.
    window.lngMethodClassFP = lngMethodClassGP;
    window.Show();
    window.frmCalledByFP = this;
    window.lngStepNumberFP = run.step;
    window.blnStopAfterSuccessFP = sequential;
    if (sequential) {
        MultiCopyLayoutPQC(window, true);
        window.blnRefreshFormSequenceFP = true;
        // In a sequential run, entry 11 of the back panel names the property being sought as "=
        // " followed by the row's caption, in bold red.
        ui::Label& found = window.lblBackValue[11];
        found.setFontBold(true);
        found.setForeColor(kControlRowRed);
        found.setCaption(processControlText("=   " + run.caption));
        window.lblBackTitle[11].setVisible(true);
        found.setVisible(true);
    }
    // The run's end is queued for the sequence; nothing acts inside the run window's handler.
    QPointer<FrmProcessControl> self(this);
    // Any hook already on the window is kept and called first, and likewise any existing onEnded,
    // so this only adds to them.
    const std::function<void(SearchSettings&)> earlier = window.adjustSearchSettings;
    window.adjustSearchSettings = [self, earlier, runId](SearchSettings& settings) {
        if (earlier) earlier(settings);
        const std::function<void(const RunEnd&)> ended = settings.onEnded;
        // The QPointer stops calls after this window is gone, and the runId lets runEndReceived
        // tell this run from later ones.
        settings.onEnded = [self, ended, runId](const RunEnd& end) {
            if (ended) ended(end);
            if (!self) return;
            const RunEndReason reason = end.reason;
            // A zero-delay single shot with this window as context posts runEndReceived to the
            // event loop instead of running it inside the run window's handler.
            QTimer::singleShot(0, self.data(), [self, runId, reason] {
                if (self) self->runEndReceived(runId, reason);
            });
        };
    };
    // Only sequential runs are watched for a review starting.
    if (sequential) tmrReview.start();
}

// Each run of a sequence is set up as the first one was, from its recorded Step 1 answer up to its End.
void FrmProcessControl::replayRunSetup(SequenceMode mode) {
    // Simultaneous runs replay their set-up only when lngScriptModeGP is 2; sequential runs always
    // do, the answers 0 then 1 in that order.
    if (mode == SequenceMode::simultaneous && lngScriptModeGP != 2) return;
    for (std::int32_t answer : {0, 1})
        ScriptPlayerPQC(true, "frmQuovix", "optSpecificMethod", "cmdEnd", answer);
}

void FrmProcessControl::closeRunWindow() {
    // The review watch stops, then the state window is unloaded before the run window.
    tmrReview.stop();
    if (QuovixForm* state = QuovixForm::findLoaded(QStringLiteral("frmQuovixState"))) state->Unload();
    if (FrmQuovix* run = ui::loadedInstance<FrmQuovix>()) run->Unload();
}

void FrmProcessControl::abandonAdvice(const SequenceRun& run) {
    (void)run;
    // The watch is stopped in any case; the advice appears only at levels 0 and 1.
    tmrReview.stop();
    const int level = hooks::adviceLevel();
    if (level != 0 && level != 1) return;
    const FrmQuovix* window = ui::loadedInstance<FrmQuovix>();
    // The message ends its one-property sentence with the run window's found-property caption,
    // empty when no run window is loaded.
    const std::string found = window ? processControlText(window->lblBackValue[11].Caption()) : std::string();
    const std::string text = std::string("The sequence of Sub Methods sought via Process Control ") +
                             "has been abandoned since you have just irrevocably chosen to " +
                             "examine a Review Method. " + "\r\n\r\n" +
                             "This means that you can now ONLY measure the effectiveness of " +
                             "your Review Method in regard to just ONE Property" + found + "\r\n\r\n" +
                             "There is no harm done and this message is for information " + "only" + "\r\n";
    hooks::advice(AdviceRequest{"Continue", "Print", "", text, 0, "SECWLIUCNU", false});
}

void FrmProcessControl::closingAdvice() {
    // Experts see nothing; everyone else is told where the result files are, from
    // successMethodFolder.
    if (hooks::adviceLevel() == kControlExpertLevel) return;
    const std::string text =
        std::string("QUOVIX will now terminate to enable you to evaluate the results which are to ") +
        "be found here:" + "\r\n\r\n" + successMethodFolder().string();
    hooks::advice(AdviceRequest{"Continue", "", "", text, 103, "FGFDSFGS", false});
}

void FrmProcessControl::endProgram() {
    callOrderlyEnd();
}

}  // namespace quovix
