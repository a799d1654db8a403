#pragma once
// Quality Control: the whole error log in one box, the newest record in view.
// Reached from Reception. The log is read once, when the window loads; the
// window never writes to it.
//
// ErrorLogShowLUVB, which the advice window's "Error Log" button uses, opens
// the log in the program's own text window, or says that there is none yet.

#include <filesystem>
#include <string>

#include "ui/Controls.h"
#include "ui/QuovixForm.h"
#include "ui/RichTextBox.h"

namespace quovix {

class FrmQualityControl : public ui::QuovixForm {
public:
    FrmQualityControl();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::RichTextBox& rtbLog = add<ui::RichTextBox>(this, "rtbLog");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    // Fills the box with the log, shows the window and puts the caret after
    // the last record.
    void Form_Load() override;
    void Form_Activate() override;
    // Escape returns to frmCalledByFP, F1 opens the help page.
    void Form_KeyDown(int& KeyCode, int Shift) override;
    // Hides the window and shows Reception (no walk-forward check).
    void cmdContinue_Click() override;
    void cmdInformation_Click();
    void cmdEnd_Click();
    void rtbLog_Change();
};

inline FrmQualityControl& frmQualityControl() {
    return ui::formInstance<FrmQualityControl>();
}

// Opens the error log file in the program's own text window and waits until
// the user closes it (the advice window's caller offers the way out next).
// Before the first error is recorded there is no log: the user is told so
// (noErrorRecordedYetText). When it cannot be opened the user is told so
// (errorLogNotShownText). Either way nothing else happens: the given window is
// shown again and the program goes on.
void ErrorLogShowLUVB(ui::QuovixForm& window);

// "Unfortunately QUOVIX cannot open the Error Log '<log>' in its text window";
// without the log's place when there is none.
std::string errorLogNotShownText(const std::filesystem::path& log);

// "No error has been recorded yet: QUOVIX starts the Error Log '<log>' when it
// records the first one".
std::string noErrorRecordedYetText(const std::filesystem::path& log);

}  // namespace quovix
