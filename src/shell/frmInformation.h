#pragma once
// The Information window, the program's one page about itself: its file
// name, version and folder, the way to the constants window, and the
// program's website and contact page. Every window's Information button
// records itself as the caller, hides and shows this window; Return shows the
// caller again and Escape walks back to it.

#include <string>

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmInformation : public ui::QuovixForm {
public:
    FrmInformation();

    // --- controls, in the window's control order
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& FrameWebsite = add<ui::Frame>(this, "FrameWebsite");
    ui::ControlArray<ui::Label> lblExplanation;
    ui::TextBox& txtURL = add<ui::TextBox>(&FrameWebsite, "txtURL");
    ui::CommandButton& cmdOnlineHelp = add<ui::CommandButton>(&FrameWebsite, "cmdOnlineHelp");
    ui::Frame& FrameAbout = add<ui::Frame>(this, "FrameAbout");
    ui::Label& lblProgramConstants = add<ui::Label>(&FrameAbout, "lblProgramConstants");
    ui::ControlArray<ui::Label> lblApp;       // "Name:", "Version:", "Path:"
    ui::ControlArray<ui::Label> lblAppValue;  // the running program's file name, version, folder
    ui::ControlArray<ui::Label> lblNotice;
    ui::CommandButton& cmdProgramConstants = add<ui::CommandButton>(&FrameAbout, "cmdProgramConstants");
    ui::Frame& FrameContact = add<ui::Frame>(this, "FrameContact");
    ui::Label& lblContact = add<ui::Label>(&FrameContact, "lblContact");
    ui::CommandButton& cmdContact = add<ui::CommandButton>(&FrameContact, "cmdContact");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdReturn = add<ui::CommandButton>(&FrameButtons, "cmdReturn");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    // Escape walks back to the caller (whose next Continue comes back here);
    // F1 opens the help page.
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Hides this window and shows the caller; nothing before any caller.
    void cmdReturn_Click();
    // The constants window, with this window as its caller (the Wizard calls
    // it too).
    void cmdProgramConstants_Click();

private:
    void designWebsiteFrame();
    void designAboutFrame();
    void designContactFrame();
    void designButtons();
    void showRunningProgram();

    void cmdOnlineHelp_Click();
    void cmdContact_Click();
    void cmdEnd_Click();
    // The program's own pages open in the user's browser; a failure is not
    // reported, since the address stands in txtURL to be copied.
    void openPage(const char* procedure, const std::string& address);
};

inline FrmInformation& frmInformation() {
    return ui::formInstance<FrmInformation>();
}

}  // namespace quovix
