#include "startup/frmQualityControl.h"

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "platform/PlatformServices.h"
#include "platform/TextViewer.h"
#include "services/libUtilitiesVB.h"
#include "shell/frmReception.h"
#include "startup/ExitRoutine.h"

namespace quovix {

namespace {

constexpr const char* kQualityControlForm = "frmQualityControl";
constexpr long kQualityControlGreen = 0x00FF00;

}  // namespace

FrmQualityControl::FrmQualityControl() : QuovixForm(QStringLiteral("frmQualityControl")) {
    setWidth(9855);
    setHeight(7755);
    lblTitle.setFontName(QStringLiteral("Arial"));
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to QUOVIX Quality Control"));
    lblTitle.Move(2400, 120);
    rtbLog.Move(180, 720, 9495, 5895);
    FrameButtons.Move(180, 6720, 9495, 855);
    cmdContinue.setCaption(QStringLiteral("Continue/Return"));
    cmdContinue.setTag(QStringLiteral("1"));
    cmdContinue.setBackColor(kQualityControlGreen);
    cmdInformation.setCaption(QStringLiteral("Information"));
    cmdInformation.setTag(QStringLiteral("2"));
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdEnd.setTag(QStringLiteral("3"));

    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { cmdInformation_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
    rtbLog.onChange = [this] { rtbLog_Change(); };
}

void FrmQualityControl::Form_Load() {
    try {
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
        // Read once: records logged later show when the window is loaded again.
        const std::filesystem::path log = errorLogFile();
        rtbLog.setText(
            QString::fromStdString(log.empty() ? std::string() : FileEntireContentAsStringLF(log)));
        Show();
        // The newest record in view.
        rtbLog.setSelStart(rtbLog.Text().size());
        rtbLog.setSelLength(0);
        rtbLog.setFocus();
    } catch (...) {
        reportCurrentException("Form_Load", kQualityControlForm, true);
    }
}

void FrmQualityControl::Form_Activate() {
    try {
        FormCaptionAndKludgeLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Activate", kQualityControlForm, true);
    }
}

void FrmQualityControl::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
    } catch (...) {
        reportCurrentException("Form_KeyDown", kQualityControlForm, true);
    }
}

void FrmQualityControl::cmdContinue_Click() {
    try {
        Hide();
        frmReception().Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kQualityControlForm, true);
    }
}

void FrmQualityControl::cmdInformation_Click() {
    try {
        patternInformationClick(*this);
    } catch (...) {
        reportCurrentException("cmdInformation_Click", kQualityControlForm, true);
    }
}

void FrmQualityControl::cmdEnd_Click() {
    EnderLUVB(nullptr, false);
}

// The box is only for reading; nothing is ever written back to the log.
void FrmQualityControl::rtbLog_Change() {}

std::string errorLogNotShownText(const std::filesystem::path& log) {
    const std::string where = log.empty() ? std::string() : " '" + log.string() + "'";
    return "Unfortunately QUOVIX cannot open the Error Log" + where + " in its text window";
}

std::string noErrorRecordedYetText(const std::filesystem::path& log) {
    return "No error has been recorded yet: QUOVIX starts the Error Log '" + log.string() +
           "' when it records the first one";
}

namespace {

// The log is made by the first error recorded: until then there is nothing to show.
bool noErrorRecordedYet(const std::filesystem::path& log) {
    std::error_code error;
    return !log.empty() &&
           std::filesystem::symlink_status(log, error).type() == std::filesystem::file_type::not_found;
}

}  // namespace

void ErrorLogShowLUVB(ui::QuovixForm& window) {
    try {
        // The log opens in the program's own text window. The calling window
        // (the advice, shown modally) steps aside meanwhile: a modal window
        // would keep the user out of the text window, and the box that says
        // why there is no log to show is the only one on the screen.
        const bool wasVisible = window.Visible();
        if (wasVisible) window.Hide();
        const std::filesystem::path log = errorLogFile();
        bool shown = false;
        if (noErrorRecordedYet(log)) {
            hooks::message(noErrorRecordedYetText(log));
        } else {
            shown = !log.empty() && platform::services().textViewer->showTextFileAndWait(log.string());
            if (!shown) hooks::message(errorLogNotShownText(log));
        }
        if (wasVisible || !shown) window.Show();
    } catch (...) {
        reportCurrentException("ErrorLogShowLUVB", "libUtilitiesVB");
    }
}

}  // namespace quovix
