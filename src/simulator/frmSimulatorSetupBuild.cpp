// The Simulator Setup window's building: every control with its caption,
// place and size as the window first loads, the nine rows of the criteria
// grid from one table of columns, and the binding of each control to its
// handler. Touches nothing but the window's own controls.

#include "forms/libFormHandler.h"
#include "simulator/frmSimulatorSetup.h"
#include "simulator/frmSimulatorSetupParts.h"

namespace quovix {

namespace {

// Foreground colour for Step 1's frame caption, set once in designWindow; Steps 2 and 3 keep the
// default.
constexpr long kSetupStepOneCaptionColour = 0x00C000;
// Row i of the grid sits at 1080 + 360 × i, so row 2 is at 1800. A combo box is 315 high and
// leaves a 45 gap to the next row; other controls are 255 high and leave 105.
constexpr double kSetupGridFirstRowTop = 1080;
constexpr double kSetupGridRowPitch = 360;

// One control array of the grid: its name, design Left and Width, and what a row shows at first.
struct SetupGridColumn {
    const char* name;
    double left;
    double width;
    const char* text;
};
// Columns run left to right across a row. Each name must match one used in buildGrid, or
// designGrid finds no control under it and leaves that column unplaced.
constexpr SetupGridColumn kSetupGridDesign[] = {
    {"lblIf", 240, 135, "If"},
    {"lblBracket1", 480, 135, "("},
    {"cmbObjectA", 600, 1095, "Object"},
    {"cmbPropertyA", 1680, 1095, "Property"},
    {"cmbRelationship", 2760, 1335, "Relationship"},
    {"chkQ1", 4200, 375, "?"},
    {"cmbObjectB", 4560, 1095, "Object"},
    {"cmbPropertyB", 5640, 1095, "Property"},
    {"txtValue", 6840, 735, "Value"},
    {"lblBracket2", 7680, 135, ")"},
    {"cmbAndOr", 7800, 1455, "And/Or"},
    {"lblAward", 9360, 855, "award"},
    {"chkQ2", 9960, 375, "?"},
    {"cmbObjectC", 10440, 1095, "Object"},
    {"cmbPropertyC", 11520, 1095, "Property"},
    {"txtAward", 12720, 735, "Value"},
    {"lblPoints", 13560, 495, "points."},
    {"chkDone", 14160, 855, "Done?"},
};

}  // namespace

FrmSimulatorSetup::FrmSimulatorSetup() : QuovixForm(QStringLiteral("frmSimulatorSetup")) {
    // The controls must exist before they are placed, because designWindow indexes optCriteria and
    // designGrid looks the grid up by name. Handlers are bound last because setting a control from
    // code runs its handler, so the captions, texts and check values set during design trigger
    // nothing.
    buildGrid();
    designWindow();
    designGrid();
    bindHandlers();
}

void FrmSimulatorSetup::buildGrid() {
    // Three options, all in Frame2: index 0 failure, 1 success, 2 end state. CriteriaButtonsSet
    // and txtSteps_Change rely on this order.
    for (int i = 0; i < 3; ++i)
        optCriteria.add(new ui::OptionButton(&Frame2, QStringLiteral("optCriteria"), i));
    // Every pass adds one control to each array, so index i is the same row in all eighteen
    // arrays. All are children of Frame3, which is why disabling that frame reaches the whole
    // grid.
    for (int i = 0; i < kCriteriaGridRows; ++i) {
        lblIf.add(new ui::Label(&Frame3, QStringLiteral("lblIf"), i));
        lblBracket1.add(new ui::Label(&Frame3, QStringLiteral("lblBracket1"), i));
        cmbObjectA.add(new ui::ComboBox(&Frame3, QStringLiteral("cmbObjectA"), i));
        cmbPropertyA.add(new ui::ComboBox(&Frame3, QStringLiteral("cmbPropertyA"), i));
        cmbRelationship.add(new ui::ComboBox(&Frame3, QStringLiteral("cmbRelationship"), i));
        chkQ1.add(new ui::CheckBox(&Frame3, QStringLiteral("chkQ1"), i));
        cmbObjectB.add(new ui::ComboBox(&Frame3, QStringLiteral("cmbObjectB"), i));
        cmbPropertyB.add(new ui::ComboBox(&Frame3, QStringLiteral("cmbPropertyB"), i));
        txtValue.add(new ui::TextBox(&Frame3, QStringLiteral("txtValue"), i));
        lblBracket2.add(new ui::Label(&Frame3, QStringLiteral("lblBracket2"), i));
        cmbAndOr.add(new ui::ComboBox(&Frame3, QStringLiteral("cmbAndOr"), i));
        lblAward.add(new ui::Label(&Frame3, QStringLiteral("lblAward"), i));
        chkQ2.add(new ui::CheckBox(&Frame3, QStringLiteral("chkQ2"), i));
        cmbObjectC.add(new ui::ComboBox(&Frame3, QStringLiteral("cmbObjectC"), i));
        cmbPropertyC.add(new ui::ComboBox(&Frame3, QStringLiteral("cmbPropertyC"), i));
        txtAward.add(new ui::TextBox(&Frame3, QStringLiteral("txtAward"), i));
        lblPoints.add(new ui::Label(&Frame3, QStringLiteral("lblPoints"), i));
        chkDone.add(new ui::CheckBox(&Frame3, QStringLiteral("chkDone"), i));
    }
}

void FrmSimulatorSetup::designWindow() {
    setWidth(15870);
    setHeight(9780);
    lblTitle.setFontSize(14.25);
    lblTitle.Move(4920, 120, 5415, 375);
    // Form_Load replaces this with the class-34 title.
    lblTitle.setCaption(QStringLiteral("Welcome to QUOVIX Simulator Setup"));
    lblExplanation.setFontSize(9.75);
    lblExplanation.Move(240, 600, 15255, 495);
    lblExplanation.setWordWrap(true);
    // A placeholder: Form_Load and SimulatorBeginSetUp put the current Environment's explanation
    // here.
    lblExplanation.setCaption(QStringLiteral("Explanation"));

    const struct {
        ui::Frame* frame;
        double top;
        double height;
        const char* caption;
    } frames[] = {
        {&Frame1, 1200, 855, "  Step 1   Please select Trial Number and the Number of Steps "},
        {&Frame2, 2280, 855,
         "  Step 2   Please select each Criteria Option in turn until ALL have been set  "},
        {&Frame3, 3360, 5055, " Step 3  Define Failure or Success and Award Relevant Points   "},
    };
    // All three frames share the same left and width. Each frame is 855 high and followed by a 225
    // gap: 1200 + 855 + 225 = 2280 for Frame2. Frame3 ends at 3360 + 5055 = 8415, and the same gap
    // puts FrameButtons at 8640.
    for (const auto& f : frames) {
        f.frame->setFontSize(9.75);
        f.frame->Move(240, f.top, 15135, f.height);
        f.frame->setCaption(QString::fromLatin1(f.caption));
    }
    // The bold coloured caption marks Step 1 as the step to begin with. Steps 2 and 3 stay
    // disabled until txtSteps_Change accepts a number of steps.
    Frame1.setForeColor(kSetupStepOneCaptionColour);
    Frame1.setFontBold(true);
    Frame2.setEnabled(false);
    Frame3.setEnabled(false);

    lblTrials.Move(360, 360, 1695, 255);
    lblTrials.setCaption(QStringLiteral("Select Trial Number"));
    cmbTrials.Move(1920, 330, 1095, 330);
    cmbTrials.setText(kSetupTrialPrompt);
    lblSteps.Move(4680, 360, 1935, 255);
    lblSteps.setCaption(QStringLiteral("Select Number of Steps"));
    // The steps box opens only once cmbTrials_Click takes a real trial, not the prompt.
    lblSteps.setEnabled(false);
    txtSteps.Move(6600, 330, 855, 315);
    txtSteps.setText(kSetupStepsPrompt);
    txtSteps.setEnabled(false);

    const struct {
        double left;
        double width;
        const char* caption;
    } options[] = {{360, 4455, "Define Total FAILURE and award Points per Step"},
                   {4920, 4335, "Define Total SUCCESS and award Points per Step"},
                   {9360, 5655, "Award Points for State of Objects at the END of the Simulation"}};
    for (int k = 0; k < 3; ++k) {
        // The three options share one line at top 480 inside Frame2 and differ only in left and
        // width.
        optCriteria[k].Move(options[k].left, 480, options[k].width, 210);
        optCriteria[k].setCaption(QString::fromLatin1(options[k].caption));
    }

    lblExplanation2.Move(240, 360, 14775, 615);
    lblExplanation2.setWordWrap(true);
    // Until Step 2 chooses a set, what Step 3 is for; each set then explains itself here.
    lblExplanation2.setCaption(QStringLiteral(
        "Here you define, one option of Step 2 at a time, the circumstances that end the Simulation "
        "prematurely in FAILURE, those that end it prematurely in SUCCESS, and the points awarded for the "
        "State of Objects at the END of the Simulation. Each option is explained here when you choose it."));
    // The points-per-step line sits at 4560 inside Frame3, below the grid's last row.
    lblPoints1.Move(240, 4560, 1170, 255);
    lblPoints1.setCaption(QStringLiteral("Points per Step"));
    txtPointsPerStep.Move(1560, 4560, 855, 315);
    txtPointsPerStep.setText(kSetupValuePrompt);
    lblPoints2.Move(2640, 4560, 7335, 255);
    lblPoints2.setCaption(QStringLiteral("(reasons why this may be POSITIVE or NEGATIVE)"));
    chkCompleted.Move(12360, 4560, 2295, 210);
    chkCompleted.setCaption(QStringLiteral("All Completed?"));

    FrameButtons.Move(240, 8640, 15135, 900);
    StandardButtonsSetLFH(cmdContinue, cmdInformation, cmdReset, cmdEnd);
    // Continue stays off until the criteria sets are completed; continueOff turns it off again
    // whenever Step 1 changes or the window resets.
    cmdContinue.setEnabled(false);
}

void FrmSimulatorSetup::designGrid() {
    for (const SetupGridColumn& column : kSetupGridDesign) {
        const QString name = QString::fromLatin1(column.name);
        for (int i = 0; i < kCriteriaGridRows; ++i) {
            // A name or index with no control is skipped rather than failing.
            ui::Control* control = this->control(name, i);
            if (!control) continue;
            const double top = kSetupGridFirstRowTop + kSetupGridRowPitch * i;
            // Combo boxes get a height of 315 and every other kind 255, so text boxes here stand
            // 255 high.
            control->Move(column.left, top, column.width, control->isKind(kSetupKindCombo) ? 315 : 255);
            // Labels and check boxes take the column text as their caption. Combo and text boxes
            // take it as their text, which becomes the placeholder that the row handlers treat as
            // no choice.
            if (control->hasCaption())
                control->setCaption(QString::fromLatin1(column.text));
            else
                control->setText(QString::fromLatin1(column.text));
            // Each row's check boxes start at value 2, the grey state. By the header's rule a grey
            // box counts as no choice until the user clicks it.
            if (auto* box = dynamic_cast<ui::CheckBox*>(control)) box->setValue(2);
        }
    }
    // The table carries no font, so the brackets are made bold here after placement.
    for (int i = 0; i < kCriteriaGridRows; ++i) {
        lblBracket1[i].setFontBold(true);
        lblBracket2[i].setFontBold(true);
    }
}

void FrmSimulatorSetup::bindHandlers() {
    // Single controls take one handler each. A control array registers one callback that receives
    // the row Index of the control that fired.
    cmbTrials.onClick = [this] { cmbTrials_Click(); };
    txtSteps.onChange = [this] { txtSteps_Change(); };
    optCriteria.onClick([this](int Index) { optCriteria_Click(Index); });
    cmbObjectA.onClick([this](int Index) { cmbObjectA_Click(Index); });
    cmbPropertyA.onClick([this](int Index) { cmbPropertyA_Click(Index); });
    cmbRelationship.onClick([this](int Index) { cmbRelationship_Click(Index); });
    chkQ1.onClick([this](int Index) { chkQ1_Click(Index); });
    cmbObjectB.onClick([this](int Index) { cmbObjectB_Click(Index); });
    cmbPropertyB.onClick([this](int Index) { cmbPropertyB_Click(Index); });
    txtValue.onChange([this](int Index) { txtValue_Change(Index); });
    cmbAndOr.onClick([this](int Index) { cmbAndOr_Click(Index); });
    chkQ2.onClick([this](int Index) { chkQ2_Click(Index); });
    cmbObjectC.onClick([this](int Index) { cmbObjectC_Click(Index); });
    cmbPropertyC.onClick([this](int Index) { cmbPropertyC_Click(Index); });
    txtAward.onChange([this](int Index) { txtAward_Change(Index); });
    chkDone.onClick([this](int Index) { chkDone_Click(Index); });
    txtPointsPerStep.onChange = [this] { txtPointsPerStep_Change(); };
    chkCompleted.onClick = [this] { chkCompleted_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    // End needs nothing from this window, so its handler captures nothing.
    cmdEnd.onClick = [] { patternEndClick(); };
    // Clicking the title re-centres it in the window.
    lblTitle.onClick = [this] { LabelCentreLFH(*this, lblTitle); };
}

}  // namespace quovix
