#include "factory_run/frmQuovix.h"

#include <QStringList>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "engine/Constants.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "library/TrialData.h"
#include "ui/Colours.h"

namespace quovix {

bool blnReviewMethodGP = false;

namespace {

constexpr const char* kRunForm = "frmQuovix";
constexpr const char* kRunMethodHelp = "Paste the Method to be reviewed here, one numbered line to a line";

// The Method's lines that hold something besides blanks.
int runMethodLines(const QString& text) {
    int lines = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (!line.trimmed().isEmpty()) ++lines;
    }
    return lines;
}

}  // namespace

FrmQuovix::FrmQuovix() : QuovixForm(QStringLiteral("frmQuovix")) {
    const char* answers[] = {"No", "Yes"};
    for (int i = 0; i < 2; ++i) {
        ui::OptionButton& option =
            optSpecificMethod.add(new ui::OptionButton(&FrameReview, QStringLiteral("optSpecificMethod"), i));
        option.setCaption(QString::fromLatin1(answers[i]));
        option.Move(240 + 1200 * i, 300, 1080, 285);
    }
    optSpecificMethod.onClick([this](int Index) { optSpecificMethod_Click(Index); });
    cmdClearRTB.onClick = [this] { cmdClearRTB_Click(); };
    chkContinue.onClick = [this] { chkContinue_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };

    setWidth(14325);
    setHeight(9795);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Review a given Method"));
    lblTitle.Move(3000, 120, 8000, 375);
    FrameReview.Move(240, 600, 13815, 7200);
    FrameReview.setCaption(QStringLiteral("  Review a given Method?  "));
    cmdClearRTB.setCaption(QStringLiteral("Clear"));
    cmdClearRTB.Move(2880, 240, 1200, 375);
    rtbProg.Move(240, 720, 9000, 6240);
    chkContinue.setCaption(QStringLiteral("Continue?"));
    chkContinue.Move(9480, 720, 1800, 300);
    cmbTrial.Move(9480, 1200, 3600, 330);
    lblScore.setCaption(QStringLiteral("Score"));
    lblScore.Move(9480, 1800, 1200, 300);
    txtScore.Move(10800, 1800, 2280, 300);
    FrameButtons.Move(240, 7920, 13815, 975);
    cmdContinue.setCaption(QStringLiteral("Continue"));
    cmdContinue.setTag(QStringLiteral("1"));
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdEnd.setTag(QStringLiteral("4"));
}

void FrmQuovix::Form_Load() {
    try {
        patternFormLoad(*this);
        for (ui::Control* control :
             {static_cast<ui::Control*>(&cmdClearRTB), static_cast<ui::Control*>(&rtbProg),
              static_cast<ui::Control*>(&chkContinue), static_cast<ui::Control*>(&cmbTrial)}) {
            control->setEnabled(false);
        }
        cmdContinue.setEnabled(false);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kRunForm, true);
    }
}

void FrmQuovix::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmQuovix::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

void FrmQuovix::optSpecificMethod_Click(int Index) {
    try {
        const bool review = Index == 1;
        cmdClearRTB.setEnabled(review);
        rtbProg.setEnabled(review);
        chkContinue.setEnabled(review);
    } catch (...) {
        reportCurrentException("optSpecificMethod_Click", kRunForm, true);
    }
}

void FrmQuovix::cmdClearRTB_Click() {
    try {
        clearState_ = clearState_ == 2 ? 1 : 2;
        rtbProg.setText(clearState_ == 2 ? QString::fromLatin1(kRunMethodHelp) : QString());
    } catch (...) {
        reportCurrentException("cmdClearRTB_Click", kRunForm, true);
    }
}

// Runs again when the box is ticked after a direct call, so it starts afresh each time.
void FrmQuovix::chkContinue_Click() {
    try {
        methodLinesFP = 0;
        cmbTrial.Clear();
        cmdContinue.setEnabled(false);
        const int lines = runMethodLines(rtbProg.Text());
        if (lines == 0 || lines > engine::METHOD_LINES_MAX) {
            hooks::message("The Method must have between 1 and " + std::to_string(engine::METHOD_LINES_MAX) +
                           " lines");
            return;
        }
        methodLinesFP = lines;
        for (int trial = 1; trial <= lngTrialsGP; ++trial) {
            cmbTrial.AddItem(QStringLiteral("Trial %1").arg(trial, 2, 10, QLatin1Char('0')));
        }
        cmbTrial.setEnabled(true);
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
    } catch (...) {
        reportCurrentException("chkContinue_Click", kRunForm, true);
    }
}

void FrmQuovix::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        if (!optSpecificMethod[1].Value() || methodLinesFP == 0) return;
        blnReviewMethodGP = true;
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kRunForm, true);
    }
}

}  // namespace quovix
