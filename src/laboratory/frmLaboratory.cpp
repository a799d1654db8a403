/*
 * Runs the Laboratory: two Method boxes, 0 and 1, each a rich text box with a left frame of view
 * options and line numbering and a right frame of lock and tool buttons. Pressing Blue reads the
 * box through the reader, stores its page and lines and, if the read is accepted, relabels the
 * button Pink, which is what boxLocked tests; the views then rewrite a locked box from that stored
 * page, and Compare or Contrast colours one box against the other. Three flags are shared between
 * handlers: blnSelfEdit lets the program's own writes past rtbProg_Change, blnResetting mutes
 * redraws during a reset, and blnEmptyBoxRefused carries a refused Blue press back to the caller
 * that tried it. Every handler reports its exceptions under the form's name.
 */
#include "laboratory/frmLaboratory.h"

#include <QCoreApplication>
#include <QResizeEvent>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/OfficeValues.h"
#include "common/RichTextModel.h"
#include "common/libDataTypeConversions.h"
#include "common/libTime.h"
#include "engine/Random.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "laboratory/LaboratoryGuidance.h"
#include "laboratory/LaboratoryLines.h"
#include "laboratory/LaboratoryReader.h"
#include "laboratory/LaboratoryViews.h"
#include "language/CurrentEnvironment.h"
#include "platform/Clipboard.h"
#include "platform/PlatformServices.h"
#include "platform/QtUserText.h"
#include "services/libUtilitiesVB.h"
#include "ui/ModalHelper.h"
#include "ui/libRTBs.h"

namespace quovix {

namespace {

constexpr const char* kLaboratoryForm = "frmLaboratory";
constexpr const char* kBlueCaption = "Blue Button";
constexpr const char* kPinkCaption = "Pink Button";
constexpr long kBlueColour = 0xFF8080;
constexpr long kPinkColour = 0x8080FF;
constexpr const char* kOpenFrameCaption = " Press Blue Button when happy with above ";
constexpr const char* kLockedFrameCaption = " Press Pink Button to Change above ";
constexpr const char* kClearAbove = "Clear Above";
constexpr const char* kShowMessage = "Show Message";
constexpr const char* kRandomMethod = "Random Method";
// At this advice level lockRead gives no guidance.
constexpr long kExpertLevel = 2;
constexpr long kBoxDefaultColour = -1;
constexpr long kWhite = 0xFFFFFF;
constexpr long kHighlightTextColour = 0;
constexpr long kHighlightBackColour = 255;
// Lines wrap this far inside a method box.
constexpr long kRightMarginInset = 500;

// Every std::string shown in the form goes through here as UTF-8.
QString labText(const std::string& text) {
    return platform::qStringFromUtf8(text);
}

void labMessage(const std::string& text) {
    ui::messageBox(labText(text));
}

// The line counts of a random Method by advice level; any other level counts as Introductory.
std::pair<std::int32_t, std::int32_t> randomMethodLineRange(int level) {
    // For example level 1 gives the range 4 to 10, level 2 gives 8 to 32, and 0 or 7 give 4 to 6.
    if (level == 1) return {4, 10};
    if (level == 2) return {8, 32};
    return {4, 6};
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

FrmLaboratory::FrmLaboratory() : QuovixForm(QStringLiteral("frmLaboratory")) {
    // Controls must exist before they are placed, and placed before their handlers are bound.
    buildBoxes();
    designControls();
    bindHandlers();
}

void FrmLaboratory::buildBoxes() {
    for (int box = 0; box < 2; ++box) buildBox(box);
}

void FrmLaboratory::buildBox(int box) {
    // Every per-box array is indexed by box, except the view options, which take box * 8 + view,
    // so box 1's first view is option 8.
    ui::Frame& frameRtb = FrameRTB.add(new ui::Frame(this, QStringLiteral("FrameRTB"), box));
    rtbProg.add(new ui::RichTextBox(&frameRtb, QStringLiteral("rtbProg"), box));
    ui::Frame& frameLeft = FrameLeft.add(new ui::Frame(this, QStringLiteral("FrameLeft"), box));
    for (int view = 0; view < kLaboratoryViewCount; ++view) {
        optCodeType.add(new ui::OptionButton(&frameLeft, QStringLiteral("optCodeType"), box * 8 + view));
    }
    chkLineNumbers.add(new ui::CheckBox(&frameLeft, QStringLiteral("chkLineNumbers"), box));
    txtLineNumberFrom.add(new ui::TextBox(&frameLeft, QStringLiteral("txtLineNumberFrom"), box));
    ui::Frame& frameRight = FrameRight.add(new ui::Frame(this, QStringLiteral("FrameRight"), box));
    cmdChanges.add(new ui::CommandButton(&frameRight, QStringLiteral("cmdChanges"), box));
    cmdContrast.add(new ui::CommandButton(&frameRight, QStringLiteral("cmdContrast"), box));
    cmdCompare.add(new ui::CommandButton(&frameRight, QStringLiteral("cmdCompare"), box));
    cmdCopyToClipboard.add(new ui::CommandButton(&frameRight, QStringLiteral("cmdCopyToClipboard"), box));
    cmdPasteFromClipboard.add(
        new ui::CommandButton(&frameRight, QStringLiteral("cmdPasteFromClipboard"), box));
    cmdClear.add(new ui::CommandButton(&frameRight, QStringLiteral("cmdClear"), box));
    chkDoLineNumber.add(new ui::CheckBox(&frameRight, QStringLiteral("chkDoLineNumber"), box));
    txtLine.add(new ui::TextBox(&frameRight, QStringLiteral("txtLine"), box));
}

void FrmLaboratory::designControls() {
    setCaption(QStringLiteral(" "));
    setWidth(13980);
    setHeight(10050);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Experiment with different formats of Method Code"));
    lblTitle.Move(4200, 0, 6615, 495);
    for (int box = 0; box < 2; ++box) designBox(box);
    FrameButtons.Move(240, 9000, 13455, 855);
    designFrameButtons({{cmdReturn, "Return", 1},
                        {cmdInformation, "Information", 2},
                        {cmdReset, "Reset this Form", 3},
                        {cmdEnd, "End QUOVIX", 4}});
}

void FrmLaboratory::designBox(int box) {
    // Box 1 lies 4320 twips below box 0.
    const double down = 4320.0 * box;
    // Each box's right and left frames sit just under its text frame, at 3360 plus the same
    // offset.
    FrameRTB[box].Move(240, 360 + down, 13455, 3015);
    FrameRTB[box].setCaption(box == 0 ? QStringLiteral("  Method 1  ") : QStringLiteral("  Method 2  "));
    rtbProg[box].Move(120, 240, 13185, 2625);
    // Rich text pasted from the keyboard keeps its formats, and loads nothing.
    rtbProg[box].setAcceptRichText(true);

    FrameLeft[box].Move(240, 3360 + down, 5175, 1095);
    // Two rows of short captions, then the two long ones beside the line numbers.
    const struct {
        double left, top, width;
    } places[] = {{120, 150, 1095}, {1320, 150, 735},  {2160, 150, 975}, {3240, 150, 1575},
                  {120, 375, 1215}, {1440, 375, 1935}, {120, 600, 2535}, {120, 825, 2655}};
    // The places table has eight rows, so a view count above eight would read past it.
    for (int view = 0; view < kLaboratoryViewCount; ++view) {
        ui::OptionButton& option = optCodeType[box * 8 + view];
        option.Move(places[view].left, places[view].top, places[view].width, 210);
        option.setCaption(labText(viewCaption(box, view)));
        // Views, line numbering and Compare and Contrast stay disabled until the box is locked;
        // pressBlueButton and RtbToMethod enable them.
        option.setEnabled(false);
    }
    chkLineNumbers[box].Move(2880, 720, 1815, 210);
    chkLineNumbers[box].setCaption(QStringLiteral("Number Lines  from"));
    chkLineNumbers[box].setEnabled(false);
    txtLineNumberFrom[box].Move(4800, 700, 255, 315);
    txtLineNumberFrom[box].setText(QStringLiteral("1"));
    txtLineNumberFrom[box].setEnabled(false);

    FrameRight[box].Move(5640, 3360 + down, 8055, 1095);
    FrameRight[box].setCaption(QStringLiteral("  Press Blue Button when happy with the above  "));
    cmdChanges[box].Move(3480, 240, 1215, 690);
    cmdChanges[box].setCaption(QString::fromLatin1(kBlueCaption));
    cmdChanges[box].setBackColor(kBlueColour);
    cmdContrast[box].Move(2160, 240, 1215, 330);
    cmdContrast[box].setCaption(QStringLiteral("Contrast"));
    cmdContrast[box].setEnabled(false);
    cmdCompare[box].Move(2160, 600, 1215, 330);
    cmdCompare[box].setCaption(QStringLiteral("Compare"));
    cmdCompare[box].setEnabled(false);
    cmdCopyToClipboard[box].Move(4800, 240, 1815, 330);
    cmdCopyToClipboard[box].setCaption(QStringLiteral("CopyToClipboard"));
    cmdPasteFromClipboard[box].Move(4800, 600, 1815, 330);
    cmdPasteFromClipboard[box].setCaption(QStringLiteral("Paste From Clipboard"));
    cmdClear[box].Move(6720, 240, 1095, 690);
    cmdClear[box].setCaption(QString::fromLatin1(kClearAbove));
    chkDoLineNumber[box].Move(120, 480, 1455, 210);
    chkDoLineNumber[box].setCaption(QStringLiteral("Do Line Number"));
    txtLine[box].Move(1560, 440, 255, 315);
    txtLine[box].setText(QStringLiteral("1"));
    // The compare line box is enabled only while Do Line Number is ticked.
    txtLine[box].setEnabled(false);
}

void FrmLaboratory::bindHandlers() {
    optCodeType.onClick([this](int Index) { optCodeType_Click(Index); });
    chkLineNumbers.onClick([this](int Index) { chkLineNumbers_Click(Index); });
    chkDoLineNumber.onClick([this](int Index) { chkDoLineNumber_Click(Index); });
    rtbProg.onChange([this](int Index) { rtbProg_Change(Index); });
    cmdChanges.onClick([this](int Index) { cmdChanges_Click(Index); });
    cmdCompare.onClick([this](int Index) { cmdCompare_Click(Index); });
    cmdContrast.onClick([this](int Index) { cmdContrast_Click(Index); });
    cmdCopyToClipboard.onClick([this](int Index) { cmdCopyToClipboard_Click(Index); });
    cmdPasteFromClipboard.onClick([this](int Index) { cmdPasteFromClipboard_Click(Index); });
    cmdClear.onClick([this](int Index) { cmdClear_Click(Index); });
    cmdReturn.onClick = [this] { cmdReturn_Click(); };
    cmdInformation.onClick = [this] { cmdInformation_Click(); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };
}

// ---------------------------------------------------------------------------
// Window events
// ---------------------------------------------------------------------------

void FrmLaboratory::Form_Load() {
    try {
        FrameLayoutLFH(*this, FrameButtons);
        setKeyPreview(true);
        // Revert is made here on box 1's right frame, in Compare's place, and stays hidden until
        // RecordRestorePositions enlarges box 1.
        cmdRevert = new ui::CommandButton(&FrameRight[1], QStringLiteral("cmdRevert"));
        cmdRevert->Move(static_cast<double>(cmdCompare[0].Left()), static_cast<double>(cmdCompare[0].Top()),
                        static_cast<double>(cmdCompare[0].Width()));
        cmdRevert->setCaption(QStringLiteral("Revert"));
        cmdRevert->setVisible(false);
        cmdRevert->onClick = [this] { cmdRevert_Click(); };
        blnSelfEdit = false;
        // The design layout is the first base; showing maximised scales it.
        FormResize(true);
        Show();
        showMaximized();
        // The window takes its size; its boxes are not yet set up for a click.
        const ui::UserInputHeld held;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        LabelCentreLFH(*this, lblTitle);
        RtbMessageLab(0);
        RtbMessageLab(1);
        // Both boxes get a right margin from box 0's width, measured only after the maximised size
        // has been applied.
        const double margin = static_cast<double>(rtbProg[0].Width() - kRightMarginInset);
        rtbProg[0].setRightMargin(margin);
        rtbProg[1].setRightMargin(margin);
        // Recorded again so the maximised layout becomes the base for later resizes.
        FormResize(true);
    } catch (...) {
        reportCurrentException("Form_Load", kLaboratoryForm, true);
    }
}

void FrmLaboratory::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmLaboratory::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

void FrmLaboratory::resizeEvent(QResizeEvent* event) {
    QuovixForm::resizeEvent(event);
    // Before the form is loaded, resizes go to the base class only.
    if (isLoaded()) Form_Resize();
}

void FrmLaboratory::Form_Resize() {
    FormResize(false);
}

void FrmLaboratory::FormResize(bool blnRecordNow) {
    try {
        // Passing true records the present layout as the base; a plain window resize passes false.
        resize_.FormResize(*this, blnRecordNow);
    } catch (...) {
        reportCurrentException("FormResize", kLaboratoryForm, true);
    }
}

bool FrmLaboratory::boxLocked(int box) const {
    // Locked means the caption reads Pink, which only lockRead sets and only pressPinkButton sets
    // back to Blue.
    return cmdChanges[box].Caption() == QLatin1String(kPinkCaption);
}

// ---------------------------------------------------------------------------
// Views, line numbers and guidance
// ---------------------------------------------------------------------------

// The program's own write of a box: its change handler lets it pass.
void FrmLaboratory::writeBox(ui::RichTextBox& rtb, const std::string& text) {
    // Must be set before the write, since setText raises the change event that rtbProg_Change
    // would otherwise undo in a locked box.
    blnSelfEdit = true;
    rtb.setText(labText(text));
    blnSelfEdit = false;
}

void FrmLaboratory::optCodeType_Click(int Index) {
    try {
        // A reset changes boxes under way; no view is redrawn until it ends.
        if (blnResetting) return;
        // With eight views per box, Index 10 gives box 1 and view 10 - 8 = 2.
        const int box = Index < kLaboratoryViewCount ? 0 : 1;
        const int view = Index - kLaboratoryViewCount * box;
        ui::RichTextBox& rtb = rtbProg[box];
        // The earlier view's bold and colours are cleared before any view is shown.
        RtbSetAtDefault(rtb);
        // Ticked by the lock while the box still reads Blue: the option is marked only.
        if (!boxLocked(box)) return;
        if (rtb.Text().isEmpty()) {
            // Here the box is locked, so cmdChanges_Click below takes the Pink branch and opens it
            // again.
            labMessage(kNoProgramForViewMessage);
            cmdChanges_Click(box);
            if (blnEmptyBoxRefused) {
                blnEmptyBoxRefused = false;
                return;
            }
            ButtonEnablerLFH(*this, FrameLeft[box], false);
            rtb.setFocus();
            return;
        }
        // The view is built from the page and line count stored when the box was read, in the
        // current code language, not from the text now on screen.
        const std::string text = pageViewText(
            curBoxPage[static_cast<std::size_t>(box)],
            static_cast<std::int32_t>(lngBoxLines[static_cast<std::size_t>(box)]), view, lngCodeLanguageGP);
        // The numbering tick is cleared because the view is written fresh from the page.
        chkLineNumbers[box].setValue(0);
        writeBox(rtb, text);
        // rtbProg_Change restores this text from now on, so an edit reverts to the view shown
        // rather than the text first read.
        strBoxLockedText[static_cast<std::size_t>(box)] = text;
        rtb.setSelLength(0);
        rtb.setFocus();
    } catch (...) {
        reportCurrentException("optCodeType_Click", kLaboratoryForm, true);
    }
}

void FrmLaboratory::chkLineNumbers_Click(int Index) {
    try {
        if (blnResetting) return;
        // Ticked adds numbers from the From box; unticked strips them.
        RtbLineNumberAdder(Index, rtbProg[Index], chkLineNumbers[Index].Value() == 1);
    } catch (...) {
        reportCurrentException("chkLineNumbers_Click", kLaboratoryForm, true);
    }
}

void FrmLaboratory::chkDoLineNumber_Click(int Index) {
    try {
        txtLine[Index].setEnabled(chkDoLineNumber[Index].Value() == 1);
    } catch (...) {
        reportCurrentException("chkDoLineNumber_Click", kLaboratoryForm, true);
    }
}

// A locked box takes no edits: the text is put back before the user is told.
void FrmLaboratory::rtbProg_Change(int Index) {
    try {
        // Writes under blnSelfEdit and any change to an open box pass untouched.
        if (blnSelfEdit || !boxLocked(Index)) return;
        // writeBox raises its own guard, so putting the text back does not come here again.
        writeBox(rtbProg[Index], strBoxLockedText[static_cast<std::size_t>(Index)]);
        labMessage(kPressPinkToChangeMessage);
    } catch (...) {
        reportCurrentException("rtbProg_Change", kLaboratoryForm, true);
    }
}

void FrmLaboratory::RtbSetAtDefault(ui::RichTextBox& rtb) {
    try {
        // The selection and format changes below raise change events, which the guard lets pass.
        blnSelfEdit = true;
        rtb.setSelStart(0);
        // Selects the whole box, measured in box positions rather than bytes, so the whole text
        // loses bold and takes the default colour.
        rtb.setSelLength(boxLength(rtb.Text().toStdString()));
        rtb.setSelBold(false);
        rtb.setSelColor(kBoxDefaultColour);
        const ui::UserInputHeld held;  // the box is this code's until it is back at its default
        TimeDelayLT(50);
        blnSelfEdit = false;
    } catch (...) {
        // The guard is dropped on failure too, or every later user edit of a locked box would
        // pass.
        blnSelfEdit = false;
        reportCurrentException("RtbSetAtDefault", kLaboratoryForm, true);
    }
}

void FrmLaboratory::SetRtbFontSizeColour(ui::RichTextBox& RTB, const QString& strFont, long lngColour,
                                         long lngSize, bool blnBold) {
    try {
        // During a reset no font is changed.
        if (blnResetting) return;
        RTB.setSelStart(0);
        RTB.setSelLength(boxLength(RTB.Text().toStdString()));
        // Colour, background and bold go to the selection of the whole text; font name and size
        // are set on the box itself.
        SelBackColorLRTB(RTB, kWhite);
        RTB.setFontName(strFont);
        RTB.setSelColor(lngColour);
        RTB.setFontSize(static_cast<double>(lngSize));
        RTB.setSelBold(blnBold);
    } catch (...) {
        reportCurrentException("SetRtbFontSizeColour", kLaboratoryForm, true);
    }
}

void FrmLaboratory::RtbLineNumberAdder(int box, ui::RichTextBox& rtb, bool blnAdd) {
    try {
        // The number returned is an option's array index, so box 1's QUOVIX C view is 8 +
        // kViewQuovixC; that view numbers lines in C style, every other view in Basic.
        const int selected = OptionButtonNumberSetLFH(*this, FrameLeft[box]);
        const LineNumberStyle style = selected == kViewQuovixC || selected == 8 + kViewQuovixC
                                          ? LineNumberStyle::C
                                          : LineNumberStyle::Basic;
        const std::string text = rtb.Text().toStdString();
        const LineNumbering numbering =
            blnAdd ? addLineNumbers(text, txtLineNumberFrom[box].Text().toStdString(), style)
                   : stripLineNumbers(text);
        // When the text already has or lacks numbers as asked, the box and the From value are left
        // alone.
        if (!numbering.changed) return;
        // The From box shows the start actually used, as addLineNumbers reports it.
        if (blnAdd) txtLineNumberFrom[box].setText(labText(numbering.startText));
        writeBox(rtb, numbering.boxText);
    } catch (...) {
        reportCurrentException("RtbLineNumberAdder", kLaboratoryForm, true);
    }
}

void FrmLaboratory::RtbMessageLab(int box) {
    try {
        ui::RichTextBox& rtb = rtbProg[box];
        // The box is open whenever this runs: the write needs no guard.
        rtb.setText(labText(laboratoryMessageText(box, lngMethodClassGP)));
        HighlightPhraseLRTB(rtb, kLaboratoryHighlightPhrase, kHighlightTextColour, kHighlightBackColour,
                            true);
        rtb.setSelLength(0);
        // Focus is only asked for when the box can take it, as during loading it may not yet be
        // shown.
        if (rtb.isEnabled() && rtb.isVisible()) rtb.setFocus();
    } catch (...) {
        reportCurrentException("RtbMessageLab", kLaboratoryForm, true);
    }
}

std::string FrmLaboratory::ButtonMessage() {
    // The counter rises on every lock, so buttonMessageText can word later messages differently
    // from the first.
    ++lngMessageCount;
    ButtonMessageState boxes;
    boxes.box0Locked = boxLocked(0);
    boxes.box1Locked = boxLocked(1);
    boxes.box0Empty = rtbProg[0].Text().isEmpty();
    boxes.box1Empty = rtbProg[1].Text().isEmpty();
    return buttonMessageText(lngMessageCount, boxes);
}

// ---------------------------------------------------------------------------
// The lock
// ---------------------------------------------------------------------------

void FrmLaboratory::cmdChanges_Click(int Index) {
    try {
        // Any caption other than Blue counts as Pink.
        if (cmdChanges[Index].Caption() == QLatin1String(kBlueCaption)) {
            pressBlueButton(Index);
        } else {
            pressPinkButton(Index);
        }
    } catch (...) {
        reportCurrentException("cmdChanges_Click", kLaboratoryForm, true);
    }
}

void FrmLaboratory::pressBlueButton(int box) {
    ui::RichTextBox& rtb = rtbProg[box];
    if (rtb.Text().isEmpty()) {
        // The caption stays Blue; the flag tells optCodeType_Click or prepareBoxesForComparing
        // that the lock was refused, and they clear it.
        labMessage(emptyBoxMessage(box));
        blnEmptyBoxRefused = true;
        return;
    }
    chkLineNumbers[box].setEnabled(true);
    cmdCompare[box].setEnabled(true);
    cmdContrast[box].setEnabled(true);
    txtLineNumberFrom[box].setEnabled(true);
    cmdPasteFromClipboard[box].setEnabled(false);
    cmdClear[box].setEnabled(false);
    // The button turns pink and the box takes Courier New 8 before the read, while the caption
    // still reads Blue; lockRead changes the caption only if the read is accepted.
    cmdChanges[box].setBackColor(kPinkColour);
    SetRtbFontSizeColour(rtb, QStringLiteral("Courier New"), 0, 8, false);
    FrameRight[box].setCaption(QString::fromLatin1(kLockedFrameCaption));
    // Saved before the read; RtbToMethod replaces it with the read's last text.
    strBoxLockedText[static_cast<std::size_t>(box)] = rtb.Text().toStdString();
    RtbToMethod(box);
}

// Reads the box through the reader, writing what it shows under the guard.
void FrmLaboratory::RtbToMethod(int box) {
    const auto b = static_cast<std::size_t>(box);
    ui::RichTextBox& rtb = rtbProg[box];
    // The view options are enabled before the read so lockRead can tick the recognised one;
    // refuseRead disables them again.
    ButtonEnablerLFH(*this, FrameLeft[box], true);
    const LaboratoryRead read = readLaboratoryBox(rtb.Text().toStdString(), lngMethodClassGP);
    // Each text the reader returns is written in turn under the guard, the last being what the box
    // keeps.
    for (const std::string& text : read.boxTexts) writeBox(rtb, text);
    strBoxLockedText[b] = read.boxTexts.back();
    lngBoxLines[b] = read.lineCount;
    for (std::size_t n = 0; n < read.lines.size() && n + 1 < strBoxLine[b].size(); ++n) {
        strBoxLine[b][n + 1] = read.lines[n];
    }
    // Line count, lines and page are stored whether or not the read is accepted.
    curBoxPage[b] = read.page;
    if (read.refused()) {
        refuseRead(box);
        // The messages come after the box is back open, so the user reads them with the box as it
        // will stay.
        for (const std::string& message : read.messages) labMessage(message);
        return;
    }
    lockRead(box, read.view);
}

// The box is back in the open state whole: nothing of the lock stays.
void FrmLaboratory::refuseRead(int box) {
    // Only the right-frame tools, the colour, the view options and the formatting are put back;
    // the caption was never changed from Blue.
    cmdChanges[box].setBackColor(kBlueColour);
    cmdClear[box].setEnabled(true);
    cmdPasteFromClipboard[box].setEnabled(true);
    cmdCompare[box].setEnabled(false);
    cmdContrast[box].setEnabled(false);
    ButtonEnablerLFH(*this, FrameLeft[box], false);
    FrameRight[box].setCaption(QString::fromLatin1(kOpenFrameCaption));
    RtbSetAtDefault(rtbProg[box]);
}

// The recognised view is ticked while the button still reads Blue, so the
// box keeps the text as read until the user picks a view.
void FrmLaboratory::lockRead(int box, int view) {
    optCodeType[box * kLaboratoryViewCount + view].setValue(true);
    // From this line on boxLocked reports true and rtbProg_Change reverts user edits.
    cmdChanges[box].setCaption(QString::fromLatin1(kPinkCaption));
    const std::string guidance = ButtonMessage();
    // No guidance when the message is empty or the user is at the expert level.
    if (guidance.empty() || hooks::adviceLevel() == kExpertLevel) return;
    hooks::advice({"Continue", "Error Log", "Print", guidance, 0, "LIDSKKWCKL", false});
}

void FrmLaboratory::pressPinkButton(int box) {
    // Views and line numbering are disabled and Paste and Clear enabled again, the reverse of
    // pressBlueButton.
    ButtonEnablerLFH(*this, FrameLeft[box], false);
    cmdPasteFromClipboard[box].setEnabled(true);
    cmdClear[box].setEnabled(true);
    txtLineNumberFrom[box].setEnabled(false);
    chkLineNumbers[box].setEnabled(false);
    cmdCompare[box].setEnabled(false);
    cmdContrast[box].setEnabled(false);
    cmdChanges[box].setBackColor(kBlueColour);
    RtbSetAtDefault(rtbProg[box]);
    FrameRight[box].setCaption(QString::fromLatin1(kOpenFrameCaption));
    // Set last, so until here the box still counts as locked; the guard inside RtbSetAtDefault
    // keeps its formatting from being reverted.
    cmdChanges[box].setCaption(QString::fromLatin1(kBlueCaption));
}

// ---------------------------------------------------------------------------
// Clipboard, clear cycle and random Methods
// ---------------------------------------------------------------------------

// Both forms: the rich one for boxes that keep colours, the plain one for every other program.
void FrmLaboratory::cmdCopyToClipboard_Click(int Index) {
    try {
        ui::RichTextBox& rtb = rtbProg[Index];
        // The clipboard gets the rich and the plain text together in one call.
        platform::services().clipboard->setRichAndPlainText(rtb.RichText().toStdString(),
                                                            rtb.Text().toStdString());
    } catch (...) {
        reportCurrentException("cmdCopyToClipboard_Click", kLaboratoryForm, true);
    }
}

// Rich text when there is some, else plain text; an empty clipboard leaves the box as it is.
void FrmLaboratory::cmdPasteFromClipboard_Click(int Index) {
    try {
        // A locked box takes no paste; the message says to press Pink first.
        if (boxLocked(Index)) {
            labMessage(kNoPasteWhileLockedMessage);
            return;
        }
        platform::Clipboard& clipboard = *platform::services().clipboard;
        const std::string rich = clipboard.richText();
        if (!rich.empty()) {
            // The box is open here, so rtbProg_Change lets the pasted text stand.
            rtbProg[Index].setRichText(labText(rich));
            return;
        }
        const std::string plain = clipboard.text();
        if (!plain.empty()) rtbProg[Index].setText(labText(plain));
    } catch (...) {
        reportCurrentException("cmdPasteFromClipboard_Click", kLaboratoryForm, true);
    }
}

void FrmLaboratory::cmdClear_Click(int Index) {
    try {
        if (boxLocked(Index)) {
            labMessage(kNoClearWhileLockedMessage);
            return;
        }
        // Each step empties the box first, then the caption picks what follows.
        rtbProg[Index].setText(QString());
        const QString step = cmdClear[Index].Caption();
        QString next = QString::fromLatin1(kClearAbove);
        // The cycle runs Clear Above, Show Message, Random Method, then Clear Above again: first
        // press leaves the box empty, second shows the guidance message, third writes and locks a
        // random Method.
        if (step == QLatin1String(kClearAbove)) {
            ButtonEnablerLFH(*this, FrameLeft[Index], false);
            next = QString::fromLatin1(kShowMessage);
        } else if (step == QLatin1String(kShowMessage)) {
            RtbMessageLab(Index);
            ButtonEnablerLFH(*this, FrameLeft[Index], false);
            next = QString::fromLatin1(kRandomMethod);
        } else {
            ButtonEnablerLFH(*this, FrameLeft[Index], true);
            RandomMethodInRTB(Index);
        }
        cmdClear[Index].setCaption(next);
        // Each step starts the line numbering again from 1.
        txtLineNumberFrom[Index].setText(QStringLiteral("1"));
        rtbProg[Index].setFocus();
    } catch (...) {
        reportCurrentException("cmdClear_Click", kLaboratoryForm, true);
    }
}

// The line count from the program's own generator, the words from the engine's.
void FrmLaboratory::RandomMethodInRTB(int box) {
    try {
        ui::RichTextBox& rtb = rtbProg[box];
        rtb.setText(QString());
        const auto [low, high] = randomMethodLineRange(hooks::adviceLevel());
        // For example at level 1 the count is drawn from 4 to 10, so a Method has at most ten
        // lines.
        const std::int32_t lines = RandomRange32BitWordLUVB(low, high);
        std::string text;
        for (std::int32_t n = 0; n < lines; ++n)
            text += currencyTextFromWord(engine::Random64BitWord()) + "\r\n";
        rtb.setText(labText(text));
        // The box is open after a clear, so this takes the Blue branch and reads and locks the new
        // text.
        cmdChanges_Click(box);
        // The Binary option is ticked for the random Method.
        optCodeType[box * kLaboratoryViewCount + kViewBinary].setValue(true);
    } catch (...) {
        reportCurrentException("RandomMethodInRTB", kLaboratoryForm, true);
    }
}

// ---------------------------------------------------------------------------
// Compare and contrast
// ---------------------------------------------------------------------------

// Both boxes in Binary, the other box read when it is open; false when the
// other box stays open (empty, or its text refused), which ends the operation.
bool FrmLaboratory::prepareBoxesForComparing(int box, bool compare) {
    const auto b = static_cast<std::size_t>(box);
    // The chosen line comes from the Do Line Number tick, the text in txtLine and the line last
    // used; the choice may also return a text to show back in txtLine.
    const CompareLineChoice choice = chooseCompareLine(chkDoLineNumber[box].Value() == 1,
                                                       txtLine[box].Text().toStdString(), lngCompareLine[b]);
    lngCompareLine[b] = choice.line;
    if (choice.txtLine) txtLine[box].setText(labText(*choice.txtLine));
    // This box is locked here, as Compare and Contrast are only enabled while it is, so this
    // rewrites it as Binary from its page.
    optCodeType_Click(box * kLaboratoryViewCount + kViewBinary);
    const int other = 1 - box;
    if (!boxLocked(other)) {
        // An open other box is locked through the Blue button; an empty one sets the refusal flag,
        // which is cleared here.
        cmdChanges_Click(other);
        if (blnEmptyBoxRefused) {
            blnEmptyBoxRefused = false;
            return false;
        }
        // Its refusal said why; colouring text of other shapes would mislead.
        if (!boxLocked(other)) return false;
    }
    optCodeType_Click(other * kLaboratoryViewCount + kViewBinary);
    if (compare) {
        // Compare blanks the view options of both boxes, as the coloured text matches no view any
        // more.
        OptionButtonResetToBlankLFH(*this, FrameLeft[0]);
        OptionButtonResetToBlankLFH(*this, FrameLeft[1]);
    }
    // Numbers are stripped from both boxes so the colour positions below count only the code.
    RtbLineNumberAdder(box, rtbProg[0], false);
    RtbLineNumberAdder(box, rtbProg[1], false);
    // The line count is one less than the pieces, so a text ending in a line break does not count
    // an extra empty line.
    lngBoxLines[b] = static_cast<long>(crLfPieces(rtbProg[box].Text().toStdString()).size()) - 1;
    // The chosen line is then kept within that count.
    lngCompareLine[b] = compareLineWithin(lngCompareLine[b], lngBoxLines[b]);
    RtbSetAtDefault(rtbProg[box]);
    // Both boxes lose earlier colours before new ones are set.
    RtbSetAtDefault(rtbProg[other]);
    if (!compare) RtbSetAtDefault(rtbProg[box]);
    return true;
}

void FrmLaboratory::colourSpan(ui::RichTextBox& rtb, const ColourSpan& span) {
    // Each span sets bold and its colour over start and length in box positions, under the guard.
    blnSelfEdit = true;
    rtb.setSelStart(span.start);
    rtb.setSelLength(span.length);
    rtb.setSelBold(true);
    rtb.setSelColor(span.colour);
    blnSelfEdit = false;
}

void FrmLaboratory::RtbColourSetter(int box, const std::vector<ColourSpan>& runs) {
    try {
        for (const ColourSpan& run : runs) colourSpan(rtbProg[box], run);
    } catch (...) {
        // A failure inside colourSpan would leave the guard raised, so it is dropped here.
        blnSelfEdit = false;
        reportCurrentException("RtbColourSetter", kLaboratoryForm, true);
    }
}

void FrmLaboratory::cmdCompare_Click(int Index) {
    colourAgainstOtherBox(Index, true);
}

void FrmLaboratory::cmdContrast_Click(int Index) {
    colourAgainstOtherBox(Index, false);
}

// Compare colours the chunks the chosen line shares with the other box;
// Contrast the other box's bits, equal or not, against the chosen line.
void FrmLaboratory::colourAgainstOtherBox(int box, bool compare) {
    try {
        // False means the other box could not be locked, and nothing is coloured.
        if (!prepareBoxesForComparing(box, compare)) return;
        const int other = 1 - box;
        // Read only after preparation, so the spans are found in the Binary text with no line
        // numbers that the boxes now show.
        const std::string thisText = rtbProg[box].Text().toStdString();
        const std::string otherText = rtbProg[other].Text().toStdString();
        const long line = lngCompareLine[static_cast<std::size_t>(box)];
        if (compare) {
            // Compare colours spans in both boxes; Contrast colours the chosen line in this box
            // and the other box's spans.
            const CompareResult spans = compareSpans(thisText, line, otherText);
            RtbColourSetter(box, spans.thisBox);
            RtbColourSetter(other, spans.otherBox);
        } else {
            const ContrastResult spans = contrastSpans(thisText, line, otherText);
            RtbColourSetter(box, {spans.chosenLine});
            RtbColourSetter(other, spans.otherBox);
        }
        // This box's colours show without the last chunk's selection over them.
        rtbProg[box].setSelLength(0);
        // The other box gets focus with its caret at the start.
        rtbProg[other].setSelStart(0);
        rtbProg[other].setFocus();
    } catch (...) {
        blnSelfEdit = false;
        reportCurrentException(compare ? "cmdCompare_Click" : "cmdContrast_Click", kLaboratoryForm, true);
    }
}

void FrmLaboratory::RtbHighlightPhrase(ui::RichTextBox& rtbRTB, long lngLine, const QString& strPhrase,
                                       long lngForeColour, long lngBackColour) {
    try {
        const std::string text = rtbRTB.Text().toStdString();
        const std::vector<std::string> pieces = crLfPieces(text);
        // Lines count from 1; a line below 1 or above the number of pieces raises error 800.
        if (lngLine < 1) raiseError(800, "Line (" + std::to_string(lngLine) + ") MUST be 1 or more", "112");
        if (lngLine > static_cast<long>(pieces.size())) {
            raiseError(800,
                       "Line (" + std::to_string(lngLine) + ") MUST be less than " +
                           std::to_string(pieces.size() + 1),
                       "112");
        }
        long lineStart = 0;
        for (long n = 1; n < lngLine; ++n)
            lineStart += boxLength(pieces[static_cast<std::size_t>(n - 1)]) + 2;
        const std::string& line = pieces[static_cast<std::size_t>(lngLine - 1)];
        const std::size_t found =
            strPhrase.isEmpty() ? std::string::npos : line.find(strPhrase.toStdString());
        if (found == std::string::npos) return;
        blnSelfEdit = true;
        // find gives a byte offset, which boxPositionOfByte turns into a position in the line as
        // the box counts it.
        rtbRTB.setSelStart(lineStart + boxPositionOfByte(line, found));
        rtbRTB.setSelLength(boxLength(strPhrase.toStdString()));
        rtbRTB.setSelBold(true);
        rtbRTB.setSelColor(lngForeColour);
        SelBackColorLRTB(rtbRTB, lngBackColour);
        blnSelfEdit = false;
    } catch (...) {
        blnSelfEdit = false;
        reportCurrentException("RtbHighlightPhrase", kLaboratoryForm, true);
    }
}

// ---------------------------------------------------------------------------
// Layouts and the window's buttons
// ---------------------------------------------------------------------------

void FrmLaboratory::RecordRestorePositions(bool blnEnlarge) {
    try {
        ++lngLayoutCallCount;
        // Only the first call records the layout, so enlarging twice never saves the enlarged
        // sizes as the ones to restore.
        if (lngLayoutCallCount == 1) {
            lngFrameRtbHeightSaved = FrameRTB[1].Height();
            lngFrameRtbTop0Saved = FrameRTB[0].Top();
            lngFrameRtbTop1Saved = FrameRTB[1].Top();
        }
        if (blnEnlarge) {
            cmdCompare[1].setVisible(false);
            cmdContrast[1].setVisible(false);
            cmdRevert->setVisible(true);
            FrameLeft[0].setVisible(false);
            FrameRight[0].setVisible(false);
            FrameRTB[0].setVisible(false);
            FrameControlDisplayAndEnableLFH(*this, FrameLeft[1], false, false);
            // Box 1 grows to end 200 above its left frame; in the design layout that is 7680 - 360
            // - 200 = 7120.
            const long height = FrameLeft[1].Top() - FrameRTB[0].Top() - 200;
            FrameRTB[1].setTop(static_cast<double>(FrameRTB[0].Top()));
            FrameRTB[1].setHeight(static_cast<double>(height));
            rtbProg[1].setTop(static_cast<double>(rtbProg[0].Top()));
            // The text box keeps 400 less than its frame, leaving room for the frame's caption and
            // border.
            rtbProg[1].setHeight(static_cast<double>(FrameRTB[1].Height() - 400));
            FrameLeft[1].setCaption(QStringLiteral(" Input appropriate Data  "));
        } else {
            cmdRevert->setVisible(false);
            FrameRTB[1].setHeight(static_cast<double>(lngFrameRtbHeightSaved));
            FrameRTB[0].setTop(static_cast<double>(lngFrameRtbTop0Saved));
            FrameRTB[1].setTop(static_cast<double>(lngFrameRtbTop1Saved));
            // Box 1's text takes box 0's height again, as both were laid out the same.
            rtbProg[1].setHeight(static_cast<double>(rtbProg[0].Height()));
            for (ui::Frame* frame : {&FrameLeft[0], &FrameLeft[1], &FrameRight[0], &FrameRTB[0]}) {
                frame->setVisible(true);
            }
            FrameLeft[1].setEnabled(true);
            FrameControlDisplayAndEnableLFH(*this, FrameLeft[1], true, true);
            cmdCompare[1].setVisible(true);
            cmdContrast[1].setVisible(true);
            FrameLeft[1].setCaption(QString());
        }
        // The new layout is recorded as the base, so a later resize scales it rather than the old
        // one.
        FormResize(true);
    } catch (...) {
        reportCurrentException("RecordRestorePositions", kLaboratoryForm, true);
    }
}

void FrmLaboratory::cmdRun_Click() {
    RecordRestorePositions(true);
}

void FrmLaboratory::cmdRevert_Click() {
    RecordRestorePositions(false);
}

void FrmLaboratory::cmdReturn_Click() {
    try {
        // Hide rather than unload, so both boxes keep their text and lock for the next visit.
        Hide();
        if (frmCalledByFP) frmCalledByFP->Show();
    } catch (...) {
        reportCurrentException("cmdReturn_Click", kLaboratoryForm, true);
    }
}

void FrmLaboratory::cmdInformation_Click() {
    try {
        patternInformationClick(*this);
    } catch (...) {
        reportCurrentException("cmdInformation_Click", kLaboratoryForm, true);
    }
}

// Opens every locked box and moves each box one step on in its clear cycle;
// no view, line number or font is redrawn meanwhile.
void FrmLaboratory::cmdReset_Click() {
    try {
        // Nothing changes unless the user confirms the reset.
        if (!FormUserResetPG(*this)) return;
        const ui::UserInputHeld held;  // a box half cleared takes no click
        // Raised while the boxes change, so optCodeType_Click, chkLineNumbers_Click and
        // SetRtbFontSizeColour return early.
        blnResetting = true;
        for (int box = 0; box < 2; ++box) {
            if (boxLocked(box)) {
                // A locked box is opened first, as cmdClear_Click refuses a locked box.
                cmdChanges_Click(box);
                TimeDelayLT(20);
            }
            cmdClear_Click(box);
        }
        blnResetting = false;
    } catch (...) {
        // Dropped on failure too, or views and line numbering would stay muted.
        blnResetting = false;
        reportCurrentException("cmdReset_Click", kLaboratoryForm, true);
    }
}

}  // namespace quovix
