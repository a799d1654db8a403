#pragma once
// The run window. This first version holds what the review of a Method file
// given on the command line drives: the choice to review a given Method, the
// Method box, the Continue check box that vets the pasted Method, the trial
// list, the score box, and Continue, which starts the review.

#include <QString>
#include <cstdint>

#include "library/prjLibrary.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"
#include "ui/RichTextBox.h"

namespace quovix {

// True while the run window reviews a given Method.
extern bool blnReviewMethodGP;
// blnFatalErrorGP, set by a fatal advice during a review, is kept with the
// Library (prjLibrary.h), whose content vetting sets it too.

class FrmQuovix : public ui::QuovixForm {
public:
    FrmQuovix();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& FrameReview = add<ui::Frame>(this, "FrameReview");
    ui::ControlArray<ui::OptionButton> optSpecificMethod;  // 0 No, 1 Yes: review a given Method
    ui::CommandButton& cmdClearRTB = add<ui::CommandButton>(&FrameReview, "cmdClearRTB");
    ui::RichTextBox& rtbProg = add<ui::RichTextBox>(&FrameReview, "rtbProg");
    ui::CheckBox& chkContinue = add<ui::CheckBox>(&FrameReview, "chkContinue");
    ui::ComboBox& cmbTrial = add<ui::ComboBox>(&FrameReview, "cmbTrial");
    ui::Label& lblScore = add<ui::Label>(&FrameReview, "lblScore");
    ui::TextBox& txtScore = add<ui::TextBox>(&FrameReview, "txtScore");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    // The class the window was opened for (1 to 3).
    std::int32_t lngMethodClassFP = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // Switches the Method box between empty, ready for pasting, and its help text.
    void cmdClearRTB_Click();
    // Checks the pasted Method (not empty, at most 32 numbered lines), fills
    // the trial list and enables Continue.
    void chkContinue_Click();
    // Starts the review of the given Method.
    void cmdContinue_Click() override;

    // Lines of the Method accepted by the last check.
    int methodLinesFP = 0;

private:
    void optSpecificMethod_Click(int Index);
    int clearState_ = 0;  // 0 empty, 1 ready for pasting, 2 help text
};

inline FrmQuovix& frmQuovix() {
    return ui::formInstance<FrmQuovix>();
}

}  // namespace quovix
