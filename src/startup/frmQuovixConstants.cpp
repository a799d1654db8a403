/*
 * Shows the program's constants as a read-only table in a frame, with a name box, a title box and
 * a value box on each row. The constructor lays out the window and creates every row's boxes once,
 * filling only the titles. SetupProgramConstants runs on loading and on each activation: it reads
 * those titles back, fills the name and value boxes, and then replaces the table ProgramConstants.
 * Return hides the window and shows frmCalledByFP when that is set; End goes through
 * patternEndClick.
 */
#include "startup/frmQuovixConstants.h"

#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "library/ProgramConstants.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"

namespace quovix {

namespace {

constexpr const char* kConstantsForm = "frmQuovixConstants";
// Row i goes to column i / 21, at line i % 21 within that column.
constexpr int kConstantsRowsPerHalf = 21;
// Vertical step between rows; the boxes are 225 high, which leaves 15 between rows.
constexpr long kConstantsRowPitch = 240;
// Offset of the second column; the name, title and value widths add up to 8040, which leaves 120
// to spare.
constexpr long kConstantsHalfWidth = 8160;
constexpr long kConstantsNameWidth = 2760;
constexpr long kConstantsTitleWidth = 3960;
constexpr long kConstantsValueWidth = 1320;

// Makes a box look like a label: locked against typing, without a frame, and in the button-face
// colour of the frame behind it.
void constantsReadOnlyBox(ui::TextBox& box, long left, long top, long width) {
    box.Move(left, top, width, 225);
    box.setLocked(true);
    box.setFrame(false);
    box.setBackColor(ui::vbButtonFace);
}

}  // namespace

// The window keeps the caption it is made with: a desktop may show it without
// activating it (opened from Information), and it must not show untitled.
FrmQuovixConstants::FrmQuovixConstants() : QuovixForm(QStringLiteral("frmQuovixConstants")) {
    setWidth(17040);
    setHeight(7860);
    lblTitle.setFontName(QStringLiteral("Arial"));
    lblTitle.setFontSize(13.5);
    lblTitle.Move(240, 120, 9000, 375);
    lblTitle.setCaption(QStringLiteral("QUOVIX Constants  - Currently these CANNOT be Changed"));
    Frame1.Move(240, 600, 16560, 5520);
    Frame1.setCaption(QStringLiteral(
        "  Please note that 'Page' and 'Method' are different ways of describing the same thing  "));
    // The boxes must exist before SetupProgramConstants indexes them on Form_Load.
    buildRows();
    FrameButtons.Move(240, 6360, 16560, 855);
    cmdReturn.setTag(QStringLiteral("1"));
    cmdReturn.setCaption(QStringLiteral("Return"));
    cmdReturn.setBackColor(ui::colourActNext);
    cmdEnd.setTag(QStringLiteral("2"));
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdReturn.onClick = [this] { cmdReturn_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

// Rows 0 to 20 down the left half, 21 to 41 down the right; each row a name,
// its title (the design text) and its value.
void FrmQuovixConstants::buildRows() {
    for (int i = 0; i < kProgramConstantRows; ++i) {
        // Example: row 25 sits in the second column at left 120 + 8160 = 8280 and top 300 + 4 *
        // 240 = 1260; its title box starts at 11040 and its value box at 15000.
        const long left = 120 + (i / kConstantsRowsPerHalf) * kConstantsHalfWidth;
        const long top = 300 + (i % kConstantsRowsPerHalf) * kConstantsRowPitch;
        auto& name = txtConstantName.add(new ui::TextBox(&Frame1, QStringLiteral("txtConstantName"), i));
        auto& title = txtConstantTitle.add(new ui::TextBox(&Frame1, QStringLiteral("txtConstantTitle"), i));
        auto& value = txtConstantValue.add(new ui::TextBox(&Frame1, QStringLiteral("txtConstantValue"), i));
        constantsReadOnlyBox(name, left, top, kConstantsNameWidth);
        constantsReadOnlyBox(title, left + kConstantsNameWidth, top, kConstantsTitleWidth);
        constantsReadOnlyBox(value, left + kConstantsNameWidth + kConstantsTitleWidth, top,
                             kConstantsValueWidth);
        // The titles are the only text set here; SetupProgramConstants writes the names and
        // values.
        title.setText(QString::fromUtf8(programConstantTitles()[static_cast<std::size_t>(i)]));
    }
}

void FrmQuovixConstants::SetupProgramConstants() {
    try {
        // Works on a copy and moves it into ProgramConstants only after every row is filled, so an
        // exception part way through leaves the previous table in place.
        std::vector<ProgramConstantRow> rows = programConstantRows();
        for (int i = 0; i < kProgramConstantRows; ++i) {
            ProgramConstantRow& row = rows[static_cast<std::size_t>(i)];
            // The row's title comes from its box, so the table carries the title the window shows.
            row.Title = txtConstantTitle[i].Text().toStdString();
            txtConstantName[i].setText(QString::fromStdString(programConstantNameText(i, row.Name)));
            txtConstantValue[i].setText(QString::fromStdString(programConstantValueText(i, row.Value)));
        }
        ProgramConstants = std::move(rows);
    } catch (...) {
        reportCurrentException("SetupProgramConstants", kConstantsForm, true);
    }
}

void FrmQuovixConstants::Form_Load() {
    try {
        patternFormLoad(*this);
        SetupProgramConstants();
    } catch (...) {
        reportCurrentException("Form_Load", kConstantsForm, true);
    }
}

void FrmQuovixConstants::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
    LabelCentreLFH(*this, lblTitle);
    // Each activation rebuilds the table and the boxes from programConstantRows as it stands at
    // that moment.
    SetupProgramConstants();
}

void FrmQuovixConstants::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
    } catch (...) {
        reportCurrentException("Form_KeyDown", kConstantsForm, true);
    }
}

void FrmQuovixConstants::cmdReturn_Click() {
    try {
        Hide();
        // frmCalledByFP may be null; the window is then only hidden.
        if (frmCalledByFP) frmCalledByFP->Show();
    } catch (...) {
        reportCurrentException("cmdReturn_Click", kConstantsForm, true);
    }
}

void FrmQuovixConstants::cmdEnd_Click() {
    try {
        patternEndClick();
    } catch (...) {
        reportCurrentException("cmdEnd_Click", kConstantsForm, true);
    }
}

}  // namespace quovix
