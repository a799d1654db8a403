#pragma once
// The Laboratory: two method boxes, "Method 1" above (box 0) and "Method 2"
// below (box 1). A box is open ("Blue Button") while the user types, pastes
// or clears it, and locked ("Pink Button") once its text was read into a page
// of instruction words; a locked box shows its page in one of eight views.
// The caption of the box's Blue/Pink button is its lock state: there is no
// other flag. Compare and Contrast set one line of a box against the whole
// Method in the other box, bit by bit.
//
// The window's own writes to a box raise its change handler at once; while
// blnSelfEdit is set those writes pass, and a user's edit of a locked box is
// undone. While Reset runs (blnResetting) no view, line number or font is
// redrawn. The window is maximised as it loads and hidden, never unloaded.

#include <array>
#include <cstdint>
#include <string>

#include "forms/ProportionalResize.h"
#include "laboratory/LaboratoryCompare.h"
#include "language/PageListingWriter.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"
#include "ui/RichTextBox.h"

class QResizeEvent;

namespace quovix {

class FrmLaboratory : public ui::QuovixForm {
public:
    FrmLaboratory();

    // --- controls; each per-box control is an array indexed by the box, the
    // view options by box * 8 + view.
    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::ControlArray<ui::Frame> FrameRTB;
    ui::ControlArray<ui::RichTextBox> rtbProg;
    ui::ControlArray<ui::Frame> FrameLeft;
    ui::ControlArray<ui::OptionButton> optCodeType;
    ui::ControlArray<ui::CheckBox> chkLineNumbers;
    ui::ControlArray<ui::TextBox> txtLineNumberFrom;
    ui::ControlArray<ui::Frame> FrameRight;
    ui::ControlArray<ui::CommandButton> cmdChanges;
    ui::ControlArray<ui::CommandButton> cmdContrast;
    ui::ControlArray<ui::CommandButton> cmdCompare;
    ui::ControlArray<ui::CommandButton> cmdCopyToClipboard;
    ui::ControlArray<ui::CommandButton> cmdPasteFromClipboard;
    ui::ControlArray<ui::CommandButton> cmdClear;
    ui::ControlArray<ui::CheckBox> chkDoLineNumber;
    ui::ControlArray<ui::TextBox> txtLine;
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdReturn = add<ui::CommandButton>(&FrameButtons, "cmdReturn");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");
    // Made at load in box 1's button frame; shown only in the enlarged layout.
    ui::CommandButton* cmdRevert = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // The Blue/Pink button of a box: reads and locks it, or opens it again.
    void cmdChanges_Click(int Index);
    // The whole text of the box in that font, size, colour and boldness, on
    // white; nothing while Reset runs.
    void SetRtbFontSizeColour(ui::RichTextBox& RTB, const QString& strFont, long lngColour, long lngSize,
                              bool blnBold);
    // The first occurrence of the phrase on line lngLine (from 1) of the box
    // in bold and those colours. A phrase not on that line highlights nothing;
    // a line the box does not have is reported.
    void RtbHighlightPhrase(ui::RichTextBox& rtbRTB, long lngLine, const QString& strPhrase,
                            long lngForeColour, long lngBackColour);
    // The enlarged one-box layout, which no control of the window asks for.
    void cmdRun_Click();

    // --- the form-level state, for reading
    const Page& boxPage(int box) const { return curBoxPage[static_cast<std::size_t>(box)]; }
    long boxLines(int box) const { return lngBoxLines[static_cast<std::size_t>(box)]; }
    long compareLine(int box) const { return lngCompareLine[static_cast<std::size_t>(box)]; }
    bool boxLocked(int box) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBoxes();
    void buildBox(int box);
    void designControls();
    void designBox(int box);
    void bindHandlers();

    // --- views, lines and guidance
    void optCodeType_Click(int Index);
    void chkLineNumbers_Click(int Index);
    void chkDoLineNumber_Click(int Index);
    void rtbProg_Change(int Index);
    void RtbSetAtDefault(ui::RichTextBox& rtb);
    void RtbLineNumberAdder(int box, ui::RichTextBox& rtb, bool blnAdd);
    void RtbMessageLab(int box);
    std::string ButtonMessage();
    void writeBox(ui::RichTextBox& rtb, const std::string& text);

    // --- the lock
    void pressBlueButton(int box);
    void pressPinkButton(int box);
    void RtbToMethod(int box);
    void refuseRead(int box);
    void lockRead(int box, int view);

    // --- clipboard, clear cycle, random Methods
    void cmdCopyToClipboard_Click(int Index);
    void cmdPasteFromClipboard_Click(int Index);
    void cmdClear_Click(int Index);
    void RandomMethodInRTB(int box);

    // --- compare and contrast
    void cmdCompare_Click(int Index);
    void cmdContrast_Click(int Index);
    void colourAgainstOtherBox(int box, bool compare);
    bool prepareBoxesForComparing(int box, bool compare);
    void colourSpan(ui::RichTextBox& rtb, const ColourSpan& span);
    void RtbColourSetter(int box, const std::vector<ColourSpan>& runs);

    // --- layout and the window's buttons
    void Form_Resize();
    void FormResize(bool blnRecordNow);
    void RecordRestorePositions(bool blnEnlarge);
    void cmdRevert_Click();
    void cmdReturn_Click();
    void cmdInformation_Click();
    void cmdReset_Click();

    std::array<Page, 2> curBoxPage{};
    std::array<long, 2> lngBoxLines{};
    std::array<std::array<std::string, 33>, 2> strBoxLine{};
    std::array<std::string, 2> strBoxLockedText{};
    bool blnSelfEdit = false;
    bool blnResetting = false;
    bool blnEmptyBoxRefused = false;
    std::array<long, 2> lngCompareLine{};
    long lngMessageCount = 0;
    ProportionalResize resize_;
    long lngFrameRtbHeightSaved = 0;
    long lngFrameRtbTop0Saved = 0;
    long lngFrameRtbTop1Saved = 0;
    long lngLayoutCallCount = 0;
};

inline FrmLaboratory& frmLaboratory() {
    return ui::formInstance<FrmLaboratory>();
}

}  // namespace quovix
