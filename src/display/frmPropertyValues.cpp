/*
 * Fills and sizes the property values panel and turns its two buttons into changes to the trial
 * data. ValueChangeOnForm reads the picked object's values for the trial in the player's Trial box
 * and shows one row per property. Any edit of a value box runs FormSizeAdjuster, which passes the
 * shown texts and the measures of row 0 to propertyValuesLayout and applies the result. The Action
 * and Auto tick boxes decide, through actionButtonsColoured, whether their buttons may be pressed,
 * and each click shows the player again with the panel as its caller. Auto Trials runs whatever
 * opener was installed through setAutoTrialsOpener.
 */
#include "display/frmPropertyValues.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "display/DisplayEditing.h"
#include "display/TrialPlayerRules.h"
#include "display/frmDisplay.h"
#include "display/frmTrialPlayer.h"
#include "display/prjObjectDisplay.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "library/prjLibrary.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"

namespace quovix {

namespace {

constexpr const char* kPropertyValuesForm = "frmPropertyValues";
// Every read and every write of a trial value on this panel uses this step, so the panel never
// shows or changes any later step of a trial.
constexpr std::int32_t kEditedStep = 1;

// Holds the installed opener for the life of the program. An empty function means none is
// installed, which autoTrialsOpenerInstalled reports and cmdAutoTrials_Click treats as nothing to
// do.
AutoTrialsOpener& autoTrialsOpener() {
    static AutoTrialsOpener opener;
    return opener;
}

// A locked, frameless box for the number and name columns, so only the value column takes typing;
// the text passed in is placeholder content that ValueChangeOnForm replaces.
void readOnlyCell(ui::TextBox& box, const char* text, double left, double top, double width) {
    box.setLocked(true);
    box.setFrame(false);
    box.setText(QString::fromLatin1(text));
    box.Move(left, top, width, 210);
}

}  // namespace

void setAutoTrialsOpener(AutoTrialsOpener opener) {
    autoTrialsOpener() = std::move(opener);
}

bool autoTrialsOpenerInstalled() {
    return static_cast<bool>(autoTrialsOpener());
}

FrmPropertyValues::FrmPropertyValues() : QuovixForm(QStringLiteral("frmPropertyValues")) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWidth(3390);
    setHeight(9510);
    lblTitle.setFont(ui::windowFont(QStringLiteral("Arial"), 9.75, true));
    lblTitle.setAlignment(Qt::AlignCenter);
    lblTitle.setCaption(QStringLiteral("Please Click an Object"));
    lblTitle.Move(120, 120, 2175, 255);
    // Rows start at kPanelRowTop and sit kPanelRowPitch apart. Row index i is shared by the
    // number, name and value boxes, which later code relies on when it pairs txtValue[i] with
    // txtName[i].
    for (int i = 0; i < kPanelRows; ++i) {
        const double top = kPanelRowTop + kPanelRowPitch * i;
        readOnlyCell(txtNumber.add(new ui::TextBox(this, QStringLiteral("txtNumber"), i)), "999", 120, top,
                     255);
        readOnlyCell(txtName.add(new ui::TextBox(this, QStringLiteral("txtName"), i)),
                     "name of Long Property", 480, top, 1695);
        ui::TextBox& value = txtValue.add(new ui::TextBox(this, QStringLiteral("txtValue"), i));
        value.setFrame(false);
        value.setText(QStringLiteral("Value"));
        value.Move(2280, top, 615, 210);
    }
    FrameAction.Move(120, 8160, 2775, 1215);
    chkAction.setCaption(QStringLiteral("Action"));
    chkAction.Move(120, 240, 855, 330);
    cmdAction.setCaption(QStringLiteral("Action"));
    cmdAction.setEnabled(false);
    cmdAction.Move(1680, 240, 975, 375);
    chkAutoTrials.setCaption(QStringLiteral("Auto"));
    chkAutoTrials.Move(120, 720, 855, 330);
    cmdAutoTrials.setCaption(QStringLiteral("Auto Trials"));
    cmdAutoTrials.setEnabled(false);
    cmdAutoTrials.Move(1680, 720, 975, 375);

    // Any change to any value box runs the size adjustment and shows the panel again.
    txtValue.onChange([this](int) { txtValue_Change(); });
    chkAction.onClick = [this] { chkAction_Click(); };
    chkAutoTrials.onClick = [this] { chkAutoTrials_Click(); };
    cmdAction.onClick = [this] { cmdAction_Click(); };
    cmdAutoTrials.onClick = [this] { cmdAutoTrials_Click(); };
}

void FrmPropertyValues::Form_Load() {
    setKeyPreview(true);
}

void FrmPropertyValues::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmPropertyValues::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

std::int32_t FrmPropertyValues::propertyRows() const {
    // Entry 0 of the name list is not shown as a property, so the rows are the names less one,
    // capped at the panel's row count. For example, 4 names give 3 rows, and an empty list gives 0
    // instead of wrapping the unsigned subtraction.
    const std::size_t names = CurrentQuosGP.strPropertyNames.size();
    return static_cast<std::int32_t>(std::min<std::size_t>(names == 0 ? 0 : names - 1, kPanelRows));
}

void FrmPropertyValues::ValueChangeOnForm(std::int32_t lngObject) {
    try {
        lblTitle.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblTitle.setCaption(QStringLiteral("Selected Object: ") + QString::number(lngObject));
        LabelCentreLFH(*this, lblTitle);
        const std::int32_t rows = propertyRows();
        // The trial is whatever number the player's Trial box holds, read through playerBoxNumber.
        const std::int32_t trial = playerBoxNumber(frmTrialPlayer().txtTrial.Text().toStdString());
        // Rows from rows upward are hidden, so the shown rows are always a leading run, which
        // FormSizeAdjuster depends on.
        for (int i = 0; i < kPanelRows; ++i) {
            const bool shown = i < rows;
            txtNumber[i].setVisible(shown);
            txtName[i].setVisible(shown);
            txtValue[i].setVisible(shown);
            if (!shown) continue;
            txtNumber[i].setText(QString::number(i + 1));
            txtName[i].setText(
                QString::fromStdString(CurrentQuosGP.strPropertyNames[static_cast<std::size_t>(i + 1)]));
        }
        for (int i = 0; i < rows; ++i) {
            txtValue[i].setText(QString::fromStdString(
                generalNumberText(dblTrialValuesGP(lngObject, i + 1, trial, kEditedStep))));
        }
        actionButtonsColoured();
    } catch (...) {
        reportCurrentException("ValueChangeOnForm", kPropertyValuesForm, true);
    }
}

void FrmPropertyValues::txtValue_Change() {
    try {
        FormSizeAdjuster();
        Show();
    } catch (...) {
        reportCurrentException("txtValue_Change", kPropertyValuesForm, true);
    }
}

void FrmPropertyValues::FormSizeAdjuster() {
    std::vector<std::string> shown;
    // Stops at the first hidden value box, which collects exactly the shown rows because
    // ValueChangeOnForm only hides rows at the end.
    for (int i = 0; i < kPanelRows && txtValue[i].Visible(); ++i)
        shown.push_back(txtValue[i].Text().toStdString());
    PanelMeasures measures;
    measures.numberLeft = txtNumber[0].Left();
    measures.numberWidth = txtNumber[0].Width();
    measures.nameLeft = txtName[0].Left();
    measures.nameWidth = txtName[0].Width();
    measures.valueWidth = txtValue[0].Width();
    measures.titleHeight = lblTitle.Height();
    measures.frameHeight = FrameAction.Height();
    measures.actionCheckLeft = chkAction.Left();
    // memory_ is passed in on every call so the layout can carry state between calls; the optional
    // widths are applied only when the layout returns them.
    const PanelLayout layout = propertyValuesLayout(shown, frmDisplay().lngObjectChosenFP, measures, memory_);
    if (layout.valueWidth) {
        for (ui::TextBox* value : txtValue.members())
            value->setWidth(static_cast<double>(*layout.valueWidth));
    }
    if (layout.panelWidth) {
        setWidth(static_cast<double>(*layout.panelWidth));
        lblTitle.Move(0, static_cast<double>(lblTitle.Top()), static_cast<double>(*layout.panelWidth));
    }
    setHeight(static_cast<double>(layout.panelHeight));
    FrameAction.setVisible(layout.frameVisible);
    // With the action frame hidden, its buttons and the title's colour and left edge keep their
    // earlier values.
    if (!layout.frameVisible) return;
    FrameAction.Move(static_cast<double>(layout.frameLeft), static_cast<double>(layout.frameTop),
                     static_cast<double>(layout.frameWidth));
    for (ui::CommandButton* button : {&cmdAction, &cmdAutoTrials}) {
        button->setWidth(static_cast<double>(layout.buttonWidth));
        button->setLeft(static_cast<double>(layout.buttonLeft));
    }
    lblTitle.setBackColor(ui::vbButtonFace);
    if (layout.titleLeft) lblTitle.setLeft(static_cast<double>(*layout.titleLeft));
}

// A button may be pressed when its box is ticked; "Action" also needs an
// object of the set to be chosen.
void FrmPropertyValues::actionButtonsColoured() {
    const std::int32_t chosen = frmDisplay().lngObjectChosenFP;
    // The chosen object must lie in 1..displayObjectCount(); 0 or a number past the count leaves
    // Action disabled even with its box ticked.
    const bool actionAllowed = chkAction.Value() == 1 && chosen >= 1 && chosen <= displayObjectCount();
    cmdAction.setEnabled(actionAllowed);
    cmdAction.setBackColor(actionAllowed ? ui::colourActNext : ui::vbButtonFace);
    const bool autoAllowed = chkAutoTrials.Value() == 1;
    cmdAutoTrials.setEnabled(autoAllowed);
    cmdAutoTrials.setBackColor(autoAllowed ? ui::colourActNext : ui::vbButtonFace);
}

// The panel is shown and the player's caller is set before the player is shown, so the player's
// caller is this panel.
void FrmPropertyValues::playerShownWithPanelAsCaller() {
    Show();
    FrmTrialPlayer& player = frmTrialPlayer();
    player.frmCalledByFP = this;
    player.Show();
}

void FrmPropertyValues::chkAction_Click() {
    try {
        actionButtonsColoured();
        playerShownWithPanelAsCaller();
    } catch (...) {
        reportCurrentException("chkAction_Click", kPropertyValuesForm, true);
    }
}

void FrmPropertyValues::chkAutoTrials_Click() {
    try {
        actionButtonsColoured();
        playerShownWithPanelAsCaller();
    } catch (...) {
        reportCurrentException("chkAutoTrials_Click", kPropertyValuesForm, true);
    }
}

// Every shown value is checked before any is stored.
void FrmPropertyValues::cmdAction_Click() {
    try {
        const std::int32_t object = frmDisplay().lngObjectChosenFP;
        // An object outside 1..displayObjectCount() returns here without a message and writes
        // nothing.
        if (object < 1 || object > displayObjectCount()) return;
        const std::int32_t rows = propertyRows();
        std::vector<double> values;
        // Checking pass. If, say, row 3 of 5 is not a number, the advice names row 3 and its
        // property, and the method returns before any of the five values is stored.
        for (int i = 0; i < rows; ++i) {
            const std::string text = txtValue[i].Text().toStdString();
            const std::optional<double> value = numericTextValue(text);
            if (!value) {
                hooks::advice({"Continue", "", "",
                               panelNotANumberText(i + 1, txtName[i].Text().toStdString()), 112,
                               kPanelNotANumberReference, false});
                return;
            }
            values.push_back(*value);
        }
        const std::int32_t trial = playerBoxNumber(frmTrialPlayer().txtTrial.Text().toStdString());
        // Writing pass: the collected values go, in row order, into the same trial and step the
        // panel read them from. The display is then redrawn and the player shown again.
        for (int i = 0; i < rows; ++i)
            dblTrialValuesGP(object, i + 1, trial, kEditedStep) = values[static_cast<std::size_t>(i)];
        frmDisplay().EnvironmentClearAndSetColour(true);
        playerShownWithPanelAsCaller();
    } catch (...) {
        reportCurrentException("cmdAction_Click", kPropertyValuesForm, true);
    }
}

void FrmPropertyValues::cmdAutoTrials_Click() {
    try {
        // Works on a copy of the installed opener. With none installed the click does nothing and
        // no window is hidden; otherwise the panel, the player and the display are all hidden
        // before the opener runs.
        const AutoTrialsOpener opener = autoTrialsOpener();
        if (!opener) return;
        Hide();
        frmTrialPlayer().Hide();
        frmDisplay().Hide();
        opener(*this);
    } catch (...) {
        reportCurrentException("cmdAutoTrials_Click", kPropertyValuesForm, true);
    }
}

}  // namespace quovix
