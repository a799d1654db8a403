// The run window: its life from loading to Reset and End, the layout every
// step comes back to (the frames stacked in one column, the window's height
// and place among the copies' windows), the Information, Reset and End
// buttons, the Background tick and the two timers that keep the copies'
// windows in order and show where the review's keys go. frmQuovix.h names
// the other rooms.

#include "factory_run/frmQuovix.h"

#include <QString>

#include "common/ErrorReport.h"
#include "common/OfficeValues.h"
#include "common/libTime.h"
#include "copies/QuovixCopiesLayout.h"
#include "copies/QuovixCopiesStarter.h"
#include "copies/prjQuovixCopies.h"
#include "engine/Constants.h"
#include "engine/CopyTable.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/frmQuovixParts.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/prjStringReturn.h"
#include "services/prjMainState.h"
#include "ui/Colours.h"
#include "ui/ModalHelper.h"

namespace quovix {

// Shared flag for a review in progress: Form_Load and resetInPlace clear it, and Form_Resize,
// Timer1 and Timer2 take their review branch while it is true.
bool blnReviewMethodGP = false;

namespace {

// FormResetLayout gives the window this width, then widens Frame6, Frame8 and FrameButtons to
// FrameA's width so the stacked frames line up.
constexpr long kRunFormWidth = 8800;

}  // namespace

FrmQuovix::FrmQuovix() : QuovixForm(QStringLiteral("frmQuovix")) {
    // The layout rules set the height at every change of step.
    setKeepsOwnSize(true);
    buildControls();
    bindHandlers();
}

FrmQuovix::~FrmQuovix() {
    // A search runner exists only while Continue runs a search, so it is stopped only in that
    // case.
    if (runner_) runner_->stop();
}

void FrmQuovix::Form_Load() {
    try {
        patternFormLoad(*this);
        // A positive status from CopyStatusReadWrite is the copy this one duplicates; for example
        // Copy 3 duplicating Copy 1 reads "… Copy 3 which is a DUPLICATE of Copy 1".
        QString caption = Caption() + QStringLiteral(" Copy ") + QString::number(lngCopyNumberGP);
        const std::int32_t status = engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0);
        if (status > 0) caption += QStringLiteral(" which is a DUPLICATE of Copy ") + QString::number(status);
        setCaption(caption);
        setKeyPreview(true);
        // These values are taken before the first FormResetLayout so that each later reset can put
        // them back: fillPageLines restores this text after refilling, and the heights come back
        // at reset or when the background frame is shown again.
        strPageLinesText = cmbPageLines.Text();
        strStep1Caption = Frame1.Caption();
        strStep5Caption = Frame5.Caption();
        lngStep1FrameHeight = Frame1.Height();
        lngBackgroundFrameHeight = FrameA.Height();
        lngButtonFrameHeight = FrameButtons.Height();
        blnReviewMethodGP = false;
        lngStepNumberFP = 1;
        // Only a class 34 window with no intelligent object chosen yet takes Box1 from the Factory
        // choices; a nonzero value already set is kept.
        if (lngMethodClassGP == 34 && lngIntelligentObjectFP == 0)
            lngIntelligentObjectFP = factoryChoices().lngBox1;
        FormResetLayout();
    } catch (...) {
        reportCurrentException("Form_Load", kRunForm, true);
    }
}

void FrmQuovix::Form_Activate() {}

void FrmQuovix::resizeEvent(QResizeEvent* event) {
    QuovixForm::resizeEvent(event);
    // Resizes that arrive before loading are passed to the base class only, so Form_Resize never
    // runs on an unloaded window.
    if (isLoaded()) Form_Resize();
}

// Runs are tiled among the copies' windows; a review keeps its window centred
// unless the state window stands beside it.
void FrmQuovix::Form_Resize() {
    try {
        // A minimised or hidden window is left alone.
        if (isMinimized() || !isVisible()) return;
        // During a run, auto-tiling lays out the copies' windows and raises
        // blnRefreshFormSequenceFP, so the next Timer1 tick works out again which copy goes on
        // top.
        if (!blnReviewMethodGP) {
            if (officeValues().lngAutoTileFP == 1) {
                MultiCopyLayoutPQC(*this, true);
                blnRefreshFormSequenceFP = true;
            }
            return;
        }
        if (!reviewShowsObjectState(lngMethodClassGP) ||
            FormCopiesLoadedLFH(QStringLiteral("frmQuovixState")) == 0)
            FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Resize", kRunForm, true);
    }
}

void FrmQuovix::FormResetLayout() {
    try {
        // Both flags stay true for the whole layout and are cleared at its end; the catch clears
        // them too, so a failed reset does not leave them set.
        blnSuppressEvents = true;
        blnResetting = true;
        FrameEmphasiseLFH(*this, Frame1, kRunKindOption);
        for (ui::Control* shown :
             {static_cast<ui::Control*>(&Frame1), static_cast<ui::Control*>(&FrameButtons),
              static_cast<ui::Control*>(&cmdContinue), static_cast<ui::Control*>(&cmdInformation),
              static_cast<ui::Control*>(&lblTitle)})
            shown->setVisible(true);
        for (int i = 0; i < 2; ++i) optSpecificMethod[i].setVisible(true);
        for (ui::Control* hidden :
             {static_cast<ui::Control*>(&Frame2), static_cast<ui::Control*>(&Frame3),
              static_cast<ui::Control*>(&Frame4), static_cast<ui::Control*>(&Frame5),
              static_cast<ui::Control*>(&Frame6), static_cast<ui::Control*>(&Frame8),
              static_cast<ui::Control*>(&chkContinue), static_cast<ui::Control*>(&cmdClearRTB),
              static_cast<ui::Control*>(&cmdPause), static_cast<ui::Control*>(&rtbButtons),
              static_cast<ui::Control*>(&rtbProg), static_cast<ui::Control*>(&lblFocus)})
            hidden->setVisible(false);
        offerContinue(false);
        cmdContinue.setCaption(QStringLiteral("Continue"));
        cmdContinue.setVisible(true);
        cmdInformation.setCaption(QStringLiteral("Information"));
        cmdReset.setEnabled(true);
        bool comment = false;
        bool blank = true;
        rtbButtons.setText(runText(FKeysMessagePQ(comment, blank)));
        lblTitle.setCaption(runText(runTitleAfterReset(lngMethodClassGP)));
        Frame1.setCaption(strStep1Caption);
        // Right after loading no step is answered: the later steps' choices go too.
        for (ui::Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame5})
            OptionButtonResetToBlankLFH(*this, *frame);
        setWidth(kRunFormWidth);
        for (ui::Frame* frame : {&Frame6, &Frame8, &FrameButtons}) frame->setWidth(FrameA.Width());
        txtScoreSuccess.setWidth(1455);
        // The legend box spans from Continue's left edge to Information's right edge; for example,
        // Continue at 100 and Information at 3000 with width 1200 give a width of 4100.
        rtbButtons.setWidth(cmdInformation.Left() + cmdInformation.Width() - cmdContinue.Left());
        LabelCentreLFH(*this, lblTitle);
        LabelCentreLFH(*this, lblFocus);
        for (ui::Frame* frame : {&Frame6, &Frame8}) frame->setLeft(FrameA.Left());
        rtbButtons.setLeft(cmdContinue.Left());
        cmdPause.setLeft(cmdContinue.Left());
        txtScoreSuccess.setLeft(optDecimals[0].Left());
        Frame1.setHeight(lngStep1FrameHeight);
        fillPageLines();
        // The frame follows Office Step 5 also when the box holds that value already.
        const int backgroundShown = officeValues().backgroundInfoShown ? 1 : 0;
        if (chkBackgroundInfoShow.Value() == backgroundShown) {
            chkBackgroundInfoShow_Click();
        } else {
            chkBackgroundInfoShow.setValue(backgroundShown);
        }
        // Rows 3 and 10 get defaults first; backgroundFromSetUp then overwrites only the rows for
        // which it has a value.
        lblBackValue[3].setCaption(runText(backValueText("N/A")));
        lblBackValue[10].setCaption(runText(backValueText("")));
        backgroundFromSetUp();
        // Show comes before FormHeightSetter, because FormHeightSetter does nothing while the
        // window is hidden.
        Show();
        FrameButtonsLayout(false);
        FormHeightSetter(true);
        // The height reached after the reset layout is kept in lngFormHeight.
        lngFormHeight = Height();
        blnPaused = false;
        blnSuppressEvents = false;
        blnResetting = false;
    } catch (...) {
        blnSuppressEvents = false;
        blnResetting = false;
        reportCurrentException("FormResetLayout", kRunForm, true);
    }
}

// What the Factory set up: the Environment, the file, the problem, the objects and the script.
void FrmQuovix::backgroundFromSetUp() {
    BackgroundSetUp setUp;
    setUp.methodClass = lngMethodClassGP;
    setUp.choices = factoryChoices();
    setUp.intelligentObject = lngIntelligentObjectFP;
    setUp.problemDescription = strProblemDescriptionGP;
    setUp.scriptName = strScriptNameGP;
    // Each entry may be empty; a row is written only when it has a value and its label exists, and
    // every other label keeps its caption.
    const auto rows = backgroundRowsFromSetUp(setUp, CurrentQuosGP);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] && lblBackValue.exists(static_cast<int>(row)))
            lblBackValue[static_cast<int>(row)].setCaption(runText(*rows[row]));
    }
}

void FrmQuovix::fillPageLines() {
    // The list is rebuilt as 1 to METHOD_LINES_MAX, and the text saved at loading is then put
    // back.
    cmbPageLines.Clear();
    for (int lines = 1; lines <= engine::METHOD_LINES_MAX; ++lines)
        cmbPageLines.AddItem(QString::number(lines));
    cmbPageLines.setText(strPageLinesText);
}

// Continue offered is enabled and coloured as the next thing to press.
void FrmQuovix::offerContinue(bool offered) {
    cmdContinue.setEnabled(offered);
    cmdContinue.setBackColor(offered ? ui::colourActNext : ui::vbButtonFace);
}

void FrmQuovix::FrameButtonsLayout(bool legend) {
    // With the legend shown, the frame is 500 taller than the legend box; without it, the frame
    // returns to its height from loading.
    FrameButtons.setHeight(legend ? rtbButtons.Height() + 500 : lngButtonFrameHeight);
    FrameLayoutLFH(*this, FrameButtons);
}

void FrmQuovix::FormHeightSetter(bool centre) {
    try {
        if (!isVisible() || isMinimized()) return;
        // The first pass tags each visible frame with its new top. Frame1 gets 50 extra, and
        // Frame8 is followed by a 100 gap instead of 50. For example, a title at 100 with height
        // 300 gives y 450; a visible FrameA of height 1000 then sits at 450, and Frame1 at 1550.
        long y = lblTitle.Top() + lblTitle.Height() + 50;
        ui::Frame* order[] = {&FrameA, &Frame1, &Frame2, &Frame3,      &Frame4,
                              &Frame5, &Frame8, &Frame6, &FrameButtons};
        for (ui::Frame* frame : order) {
            if (!frame->Visible()) {
                // A tag of -1 marks a hidden frame; the second pass skips any top that is not
                // positive.
                frame->setTag(QStringLiteral("-1"));
                continue;
            }
            const long top = frame == &Frame1 ? y + 50 : y;
            frame->setTag(QString::number(top));
            y = top + frame->Height() + (frame == &Frame8 ? 100 : 50);
        }
        // Every frame is hidden while the height changes. The height is the button frame's top
        // plus its height plus 650. The left position is read beforehand and passed back to Move,
        // and then only the tagged frames are shown at their new tops.
        for (ui::Frame* frame : order) frame->setVisible(false);
        const long left = Left();
        setHeight(FrameButtons.Tag().toLong() + FrameButtons.Height() + 650);
        Move(left, Top());
        for (ui::Frame* frame :
             {&FrameA, &Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame8, &FrameButtons}) {
            const long top = frame->Tag().toLong();
            if (top <= 0) continue;
            frame->setTop(top);
            frame->setVisible(true);
        }
        // Copy 1 is centred; so is every copy whose windows are not tiled, each a title bar further on.
        if (centre && (lngCopyNumberGP == 1 || officeValues().lngAutoTileFP != 1))
            FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("FormHeightSetter", kRunForm, true);
    }
}

void FrmQuovix::cmdInformation_Click() {
    try {
        // The button's caption chooses its action: Information opens the information pattern, Pool
        // Save saves the pool, and any other caption does nothing.
        if (cmdInformation.Caption() == QStringLiteral("Information")) {
            patternInformationClick(*this);
        } else if (cmdInformation.Caption() == QStringLiteral("Pool Save")) {
            poolSave();
        }
    } catch (...) {
        reportCurrentException("cmdInformation_Click", kRunForm, true);
    }
}

void FrmQuovix::cmdReset_Click() {
    try {
        // The reset runs in place only when FormUserResetPG returns true; the button-frame
        // adjustment runs in both cases.
        if (FormUserResetPG(*this)) resetInPlace();
        FrameButtonsKludgeLFH(*this);
    } catch (...) {
        reportCurrentException("cmdReset_Click", kRunForm, true);
    }
}

void FrmQuovix::resetInPlace() {
    {
        // The window is reset only below: no click may start or step anything meanwhile.
        const ui::UserInputHeld held;
        TimeDelayLT(50);
    }
    // With input released, the teardown runs in this order: the state window is unloaded, the
    // review stepper is stopped, both timers are turned off, and the review flag and step number
    // go back to their start before the set-up layout is rebuilt.
    if (QuovixForm* state = QuovixForm::findLoaded(QStringLiteral("frmQuovixState"))) state->Unload();
    stepper_.stop();
    clearRunTimers();
    blnReviewMethodGP = false;
    lngStepNumberFP = 1;
    FormResetLayout();
}

void FrmQuovix::replayReset() {
    try {
        resetInPlace();
        FrameButtonsKludgeLFH(*this);
    } catch (...) {
        reportCurrentException("replayReset", kRunForm, true);
    }
}

void FrmQuovix::clearRunTimers() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
}

void FrmQuovix::cmdEnd_Click() {
    try {
        // Ending the window goes entirely through callExitRoutine, called with false.
        callExitRoutine(this, false);
    } catch (...) {
        reportCurrentException("cmdEnd_Click", kRunForm, true);
    }
}

void FrmQuovix::chkBackgroundInfoShow_Click() {
    try {
        // A value of 1 means show. When hidden, the frame shrinks to 700 while its check box stays
        // visible, so it can be ticked again. FormHeightSetter(false) then restacks the frames
        // without centring.
        const bool show = chkBackgroundInfoShow.Value() == 1;
        chkBackgroundInfoShow.setCaption(show ? QStringLiteral("Tick to Hide")
                                              : QStringLiteral("Tick to Show"));
        FrameControlDisplayLFH(*this, FrameA, show);
        if (!show) chkBackgroundInfoShow.setVisible(true);
        FrameA.setHeight(show ? lngBackgroundFrameHeight : 700);
        FormHeightSetter(false);
    } catch (...) {
        reportCurrentException("chkBackgroundInfoShow_Click", kRunForm, true);
    }
}

void FrmQuovix::Timer1_Timer() {
    try {
        // An advice or a question waiting for an answer, in this copy or another, keeps the windows as
        // they are.
        if (QuovixForm* advice = QuovixForm::findLoaded(QStringLiteral("frmAdvice"));
            (advice && advice->isVisible()) || ui::modalBoxShown() || ui::boxOfAnotherCopyWaits())
            return;
        // blnSkipTimerFP stops the tick before anything is updated.
        if (blnSkipTimerFP) return;
        // Background row 6 shows, on each tick, how many copies are running.
        lblBackValue[6].setCaption(runText(backValueText(std::to_string(engine::CopiesRunning()))));
        // During a review, the window is taken off topmost once; blnReviewNotTopmost keeps later
        // ticks from doing it again.
        if (blnReviewMethodGP) {
            if (!blnReviewNotTopmost) {
                FormOnTopLFH(*this, false);
                blnReviewNotTopmost = true;
            }
            return;
        }
        std::int32_t position = PositionOfCopyInSequencePQC();
        // The first copy in the sequence, while copy 1 is on top, is made topmost for 20 ms and
        // then released, which brings it forward without keeping it pinned.
        if (position == 1 && lngCopyOnTop == 1) {
            FormOnTopLFH(*this, true);
            TimeDelayLT(20);
            FormOnTopLFH(*this, false);
        }
        // While copy 1 is on top and no refresh has been asked for, nothing more is done on this
        // tick.
        if (lngCopyOnTop == 1 && !blnRefreshFormSequenceFP) return;
        position = PositionOfCopyInSequencePQC();
        // The copy that engine::CopyCurrentlyOnTop names for this position stays topmost, and only
        // that copy clears the refresh request; every other copy is made not topmost.
        lngCopyOnTop = engine::CopyCurrentlyOnTop(position);
        if (position == lngCopyOnTop) {
            FormOnTopLFH(*this, true);
            blnRefreshFormSequenceFP = false;
        } else {
            FormOnTopLFH(*this, false);
        }
    } catch (...) {
        reportCurrentException("Timer1_Timer", kRunForm, true);
    }
}

void FrmQuovix::Timer2_Timer() {
    try {
        // Only during a review: the focus label replaces the title whenever this window is not the
        // active one, which shows whether keys reach this copy.
        if (!blnReviewMethodGP) return;
        const bool active = isActiveWindow();
        lblFocus.setVisible(!active);
        lblTitle.setVisible(active);
    } catch (...) {
        reportCurrentException("Timer2_Timer", kRunForm, true);
    }
}

}  // namespace quovix
