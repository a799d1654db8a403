#include "simulator/frmSimulatorSetup.h"

#include <QResizeEvent>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "copies/ScriptPlayer.h"
#include "engine/CopyTable.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/frmQuovix.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

constexpr const char* kSetupForm = "frmSimulatorSetup";
constexpr int kSetupKindOption = 1;
constexpr int kSetupKindCombo = 4;
constexpr long kSetupStepOneCaptionColour = 0x00C000;
constexpr double kSetupGridFirstRowTop = 1080;
constexpr double kSetupGridRowPitch = 360;
constexpr double kSetupStepsLowest = 1;
constexpr double kSetupStepsHighest = 100;
constexpr double kSetupNumberLimit = 1.7976931348623E+308;
constexpr int kSetupAdviceExpert = 2;

const QString kSetupTrialPrompt = QStringLiteral("Trial");
const QString kSetupStepsPrompt = QStringLiteral("Steps");
const QString kSetupValuePrompt = QStringLiteral("Value");
const QString kSetupObjectPrompt = QStringLiteral("Object");
const QString kSetupPropertyPrompt = QStringLiteral("Property");
const QString kSetupRelationshipPrompt = QStringLiteral("Relationship");
const QString kSetupAndOrPrompt = QStringLiteral("And/Or");

// One control array of the grid: its name, design Left and Width, and what a row shows at first.
struct SetupGridColumn {
    const char* name;
    double left;
    double width;
    const char* text;
};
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

// The award part of a row: shown only while the end-state set is entered.
bool setupAwardPart(const QString& name) {
    static const QString names[] = {"lblAward", "chkQ2",     "cmbObjectC", "cmbPropertyC",
                                    "txtAward", "lblPoints", "chkDone"};
    for (const QString& award : names)
        if (name == award) return true;
    return false;
}

// The placeholder of a grid combo box, by its array.
QString setupGridPlaceholder(const QString& name) {
    if (name.startsWith(QLatin1String("cmbObject"))) return kSetupObjectPrompt;
    if (name.startsWith(QLatin1String("cmbProperty"))) return kSetupPropertyPrompt;
    if (name == QLatin1String("cmbRelationship")) return kSetupRelationshipPrompt;
    return kSetupAndOrPrompt;
}

QString setupText(const std::string& text) {
    return QString::fromStdString(text);
}

int setupListNumber(const ui::ComboBox& box) {
    return box.ListIndex() + 1;
}

bool setupAdviceExpert() {
    return hooks::adviceLevel() == kSetupAdviceExpert;
}

void fillSetupList(ui::ComboBox& box, const QString& placeholder, const std::vector<std::string>& items) {
    box.Clear();
    box.setText(placeholder);
    for (const std::string& item : items) box.AddItem(setupText(item));
}

}  // namespace

// ---------------------------------------------------------------------------
// Building the window
// ---------------------------------------------------------------------------

FrmSimulatorSetup::FrmSimulatorSetup() : QuovixForm(QStringLiteral("frmSimulatorSetup")) {
    buildGrid();
    designWindow();
    designGrid();
    bindHandlers();
}

void FrmSimulatorSetup::buildGrid() {
    for (int i = 0; i < 3; ++i)
        optCriteria.add(new ui::OptionButton(&Frame2, QStringLiteral("optCriteria"), i));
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
    lblTitle.setCaption(QStringLiteral("Welcome to QUOVIX Simulator Setup"));
    lblExplanation.setFontSize(9.75);
    lblExplanation.Move(240, 600, 15255, 495);
    lblExplanation.setWordWrap(true);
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
    for (const auto& f : frames) {
        f.frame->setFontSize(9.75);
        f.frame->Move(240, f.top, 15135, f.height);
        f.frame->setCaption(QString::fromLatin1(f.caption));
    }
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
    cmdContinue.setEnabled(false);
}

void FrmSimulatorSetup::designGrid() {
    for (const SetupGridColumn& column : kSetupGridDesign) {
        const QString name = QString::fromLatin1(column.name);
        for (int i = 0; i < kCriteriaGridRows; ++i) {
            ui::Control* control = this->control(name, i);
            if (!control) continue;
            const double top = kSetupGridFirstRowTop + kSetupGridRowPitch * i;
            control->Move(column.left, top, column.width, control->isKind(kSetupKindCombo) ? 315 : 255);
            if (control->hasCaption())
                control->setCaption(QString::fromLatin1(column.text));
            else
                control->setText(QString::fromLatin1(column.text));
            if (auto* box = dynamic_cast<ui::CheckBox*>(control)) box->setValue(2);
        }
    }
    for (int i = 0; i < kCriteriaGridRows; ++i) {
        lblBracket1[i].setFontBold(true);
        lblBracket2[i].setFontBold(true);
    }
}

void FrmSimulatorSetup::bindHandlers() {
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
    cmdEnd.onClick = [] { patternEndClick(); };
    lblTitle.onClick = [this] { LabelCentreLFH(*this, lblTitle); };
}

// ---------------------------------------------------------------------------
// Window events and the Factory's call
// ---------------------------------------------------------------------------

void FrmSimulatorSetup::Form_Load() {
    try {
        lblTitle.setCaption(QStringLiteral("Set up the Simulator to find a Class 34 Method"));
        lblExplanation.setCaption(setupText(simulatorExplanation(CurrentQuosGP.strEnvironmentName)));
        patternFormLoad(*this);
        FrameDisableLFH(*this, Frame2);
        FrameDisableLFH(*this, Frame3);
        Frame1Reset();
        strCriteriaKey = setUpKey();
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kSetupForm, true);
    }
}

void FrmSimulatorSetup::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmSimulatorSetup::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

void FrmSimulatorSetup::walkedBackTo(ui::QuovixForm& from) {
    try {
        if (from.Name() != QLatin1String("frmQuovix")) return;
        FrameControlDisablerLFH(*this, Frame2, true);
        CriteriaButtonsSet(99, false);
    } catch (...) {
        reportCurrentException("walkedBackTo", kSetupForm, true);
    }
}

void FrmSimulatorSetup::resizeEvent(QResizeEvent* event) {
    QuovixForm::resizeEvent(event);
    if (isLoaded()) FormResize();
}

// Every control follows the window's width and height; fonts keep their sizes.
void FrmSimulatorSetup::FormResize() {
    try {
        resize_.FormResize(*this, false);
    } catch (...) {
        reportCurrentException("FormResize", kSetupForm, true);
    }
}

void FrmSimulatorSetup::SimulatorBeginSetUp() {
    try {
        strEnvironmentIDGP = CurrentQuosGP.strEnvironmentID;
        strPrimaryObjectNameGP = kNotApplicable;
        strPrimaryObjectIDGP = kNotApplicable;
        lngPrimaryObjectGP = 0;
        strSecondaryObjectNameGP = kNotApplicable;
        strSecondaryObjectIDGP = kNotApplicable;
        lngSecondaryObjectGP = 0;
        lblExplanation.setCaption(setupText(simulatorExplanation(CurrentQuosGP.strEnvironmentName)));
        // Criteria numbered for another Environment's objects, or a trial of another set, must not reach
        // the engine: the set-up starts again.
        const std::string key = setUpKey();
        if (key != strCriteriaKey) {
            strCriteriaKey = key;
            backToStepOne(true);
        }
        // Opened afresh from the Factory, the window can always be reset.
        cmdReset.setEnabled(true);
        cmdInformation.setEnabled(true);
    } catch (...) {
        reportCurrentException("SimulatorBeginSetUp", kSetupForm, true);
    }
}

std::string FrmSimulatorSetup::setUpKey() const {
    return CurrentQuosGP.strEnvironmentID + "\n" + factoryChoices().strFileName + "\n" +
           std::to_string(lngTrialsGP);
}

// ---------------------------------------------------------------------------
// Step 1
// ---------------------------------------------------------------------------

void FrmSimulatorSetup::Frame1Reset() {
    try {
        Frame1.setEnabled(true);
        std::vector<std::string> trials;
        for (std::int32_t t = 1; t <= lngTrialsGP; ++t) trials.push_back(std::to_string(t));
        fillSetupList(cmbTrials, kSetupTrialPrompt, trials);
        txtSteps.setText(kSetupStepsPrompt);
    } catch (...) {
        reportCurrentException("Frame1Reset", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmbTrials_Click() {
    try {
        if (blnResetInProgress) return;
        recordChoice("cmbTrials", 0, scriptListIndex(cmbTrials), "");
        if (cmbTrials.ListIndex() < 0 || cmbTrials.Text() == kSetupTrialPrompt) return;
        lngSimulatorTrialGP = cmbTrials.ListIndex() + 1;
        lngCurrentTrialGP = lngSimulatorTrialGP;
        lblSteps.setEnabled(true);
        txtSteps.setEnabled(true);
        txtSteps.setText(QString());
        txtSteps.setFocus();
    } catch (...) {
        reportCurrentException("cmbTrials_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::txtSteps_Change() {
    try {
        if (blnResetInProgress) return;
        if (txtSteps.Text() == kSetupStepsPrompt) return;
        if (!txtSteps.Text().isEmpty()) {
            recordChoice("txtSteps", 0, txtSteps.Text().toStdString(), "");
            continueOff();
            const QString vetted =
                TextBoxNumericVetLFH(txtSteps, kSetupStepsLowest, kSetupStepsHighest, "99", false);
            if (vetted != txtSteps.Text()) txtSteps.setText(vetted);
        }
        // Only a whole number from 1 to 100 is a number of steps; an entry on its way to one closes Step 2.
        const std::optional<std::int32_t> steps = simulationStepsFromText(txtSteps.Text().toStdString());
        if (!steps) {
            continueOff();
            CriteriaButtonsSet(-1, false);
            return;
        }
        lngNumberOfStepsFP = *steps;
        lngStepsGP = *steps;
        FrameFadeLFH(*this, Frame1);
        FrameEmphasiseLFH(*this, Frame2, kSetupKindOption);
        CriteriaButtonsSet(0, false);
        optCriteria[1].setEnabled(false);
        optCriteria[2].setEnabled(false);
    } catch (...) {
        reportCurrentException("txtSteps_Change", kSetupForm, true);
    }
}

// ---------------------------------------------------------------------------
// Step 2: the criteria sets in their order
// ---------------------------------------------------------------------------

void FrmSimulatorSetup::CriteriaButtonsSet(int lngButton, bool blnButtonPressed) {
    try {
        const std::optional<CriteriaButtonsLook> look = criteriaButtonsLook(lngButton);
        if (!look) return;
        for (int k = 0; k < 3; ++k) {
            const CriteriaOptionLook& option = look->options[static_cast<std::size_t>(k)];
            optCriteria[k].setEnabled(option.enabled);
            markNext(optCriteria[k], option.marked);
        }
        if (look->selection == CriteriaSelection::ownOptionPressedOrCleared) {
            optCriteria[lngButton].setValue(blnButtonPressed);
        } else if (look->selection == CriteriaSelection::allCleared) {
            for (int k = 0; k < 3; ++k) optCriteria[k].setValue(false);
        }
    } catch (...) {
        reportCurrentException("CriteriaButtonsSet", kSetupForm, true);
    }
}

void FrmSimulatorSetup::optCriteria_Click(int Index) {
    try {
        if (blnResetInProgress || blnDisplaying) return;
        recordChoice("optCriteria", Index, "0", "");
        FrameDisableFadeEmphasiseLFH(*this, Frame1, Frame2, Frame3, 0);
        FrameHideRowsAfterIndexLFH(*this, Frame3, false, 0);
        for (ui::Control* control : std::initializer_list<ui::Control*>{
                 &chkCompleted, &lblPoints1, &txtPointsPerStep, &lblPoints2, &cmdContinue})
            control->setEnabled(false);
        // The award part follows the set chosen before this one.
        Frame3Reset(-1, nullptr);
        Frame3ComboBoxFiller(Index);
        markNext(chkCompleted, false);
        markNext(cmdContinue, false);
        lngCriteriaSetChosen = OptionButtonNumberSetLFH(*this, Frame2);
        const CriteriaSetTexts texts = criteriaSetTexts(lngCriteriaSetChosen);
        Frame3.setCaption(setupText(texts.frameCaption));
        for (ui::Control* control :
             std::initializer_list<ui::Control*>{&lblPoints1, &lblPoints2, &txtPointsPerStep})
            control->setVisible(texts.pointsShown);
        if (texts.pointsNote) lblPoints2.setCaption(setupText(*texts.pointsNote));
        if (texts.pointsShown) txtPointsPerStep.setText(QString());
        lblExplanation2.setCaption(setupText(texts.explanation));
        if (blnTimeTravellerGP) {
            CriteriaDisplay();
            FrameControlDisablerLFH(*this, Frame3, false);
            cmdContinue.setEnabled(true);
            markNext(cmdContinue, true);
            return;
        }
        lblExplanation2.setEnabled(true);
        lblIf[0].setEnabled(true);
        lblBracket1[0].setEnabled(true);
        cmbObjectA[0].setEnabled(true);
        cmbObjectA[0].setFocus();
        // A failure or success set may stay blank: it can be completed while row 0 has no Object.
        if (lngCriteriaSetChosen != kCriteriaOptionEndState) {
            chkCompleted.setEnabled(true);
            markNext(chkCompleted, true);
        }
    } catch (...) {
        reportCurrentException("optCriteria_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::Frame3ComboBoxFiller(int option) {
    try {
        std::vector<std::string> objects = numberedNameItems(CurrentQuosGP.strObjectNames);
        std::vector<std::string> properties = numberedNameItems(CurrentQuosGP.strPropertyNames);
        for (ui::Control* control : controls()) {
            auto* box = dynamic_cast<ui::ComboBox*>(control);
            if (!box || !FrameControlExistsLFH(*this, Frame3, *box)) continue;
            const QString name = box->Name();
            if (name.startsWith(QLatin1String("cmbObject")))
                fillSetupList(*box, kSetupObjectPrompt, objects);
            else if (name.startsWith(QLatin1String("cmbProperty")))
                fillSetupList(*box, kSetupPropertyPrompt, properties);
            else if (name == QLatin1String("cmbRelationship"))
                fillSetupList(*box, kSetupRelationshipPrompt, relationshipItems());
            else if (name == QLatin1String("cmbAndOr"))
                fillSetupList(*box, kSetupAndOrPrompt, connectorItems(option));
        }
    } catch (...) {
        reportCurrentException("Frame3ComboBoxFiller", kSetupForm, true);
    }
}

void FrmSimulatorSetup::Frame3ControlHider(ui::Control& control, bool show) {
    if (setupAwardPart(control.Name())) control.setVisible(show);
}

void FrmSimulatorSetup::cmbAndOr_Click(int Index) {
    try {
        ui::ComboBox& connector = cmbAndOr[Index];
        if (blnResetInProgress || connector.Text() == kSetupAndOrPrompt || !Frame3.Enabled()) return;
        recordChoice("cmbAndOr", Index, scriptListIndex(connector), "");
        continueOff();
        FrameDisableOneLineIfValidLFH(*this, Frame3, Index - 1);
        FrameDisableOneLineIfValidLFH(*this, Frame3, Index + 1);
        const int chosen = setupListNumber(connector);
        if (chosen == 0) return;
        // The last row has no row below: AND and OR lead nowhere, DONE and Then still close the set.
        if (Index == kCriteriaGridRows - 1 && chosen != kConnectorDone) return;
        if (lngCriteriaSetChosen == kCriteriaOptionEndState)
            connectorEndState(Index, chosen);
        else
            connectorFailureOrSuccess(Index, chosen);
    } catch (...) {
        reportCurrentException("cmbAndOr_Click", kSetupForm, true);
    }
}

// AND keeps the next condition inside the bracket, OR opens a new "If (" on the next row, DONE closes the
// set and asks for the points per step.
void FrmSimulatorSetup::connectorFailureOrSuccess(int i, int connector) {
    const bool lastRow = i == kCriteriaGridRows - 1;
    if (connector == kConnectorDone) {
        FrameHideRowsAfterIndexLFH(*this, Frame3, false, i);
        lblBracket2[i].setVisible(true);
        lblBracket2[i].setEnabled(true);
        lblPoints1.setEnabled(true);
        lblPoints2.setEnabled(true);
        txtPointsPerStep.setEnabled(true);
        markNext(txtPointsPerStep, true);
        txtPointsPerStep.setFocus();
        return;
    }
    if (lastRow) return;
    FrameHideRowsAfterIndexLFH(*this, Frame3, true, i);
    FrameHideRightOfControlLFH(*this, Frame3, cmbAndOr[i], false);
    chkCompleted.setVisible(true);
    chkCompleted.setEnabled(false);
    markNext(chkCompleted, false);
    chkCompleted.setValue(0);
    const bool orConnector = connector == kConnectorOr;
    lblBracket2[i].setVisible(orConnector);
    lblIf[i + 1].setVisible(orConnector);
    lblBracket1[i + 1].setVisible(orConnector);
    if (orConnector) {
        lblIf[i + 1].setEnabled(true);
        lblBracket1[i + 1].setEnabled(true);
    }
    cmbObjectA[i + 1].setEnabled(true);
    cmbObjectA[i + 1].setFocus();
    lblPoints1.setEnabled(false);
    lblPoints2.setEnabled(false);
    markNext(txtPointsPerStep, false);
    FrameHideRowsAfterIndexLFH(*this, Frame3, false, i + 1);
}

// In the end-state set AND and OR link the conditions of a group; Then ends the group with its award.
void FrmSimulatorSetup::connectorEndState(int i, int connector) {
    const bool lastRow = i == kCriteriaGridRows - 1;
    if (connector == kConnectorDone) {
        FrameHideRowsAfterIndexLFH(*this, Frame3, false, i);
        lblBracket2[i].setVisible(true);
        if (!lastRow) {
            lblIf[i + 1].setVisible(true);
            lblBracket1[i + 1].setVisible(true);
            lblIf[i + 1].setEnabled(false);
            lblBracket1[i + 1].setEnabled(false);
        }
        Frame3Reset(i, &cmbAndOr[i]);
        FrameHideRightOfControlOneLineLFH(*this, Frame3, cmbAndOr[i], true, i);
        FrameDisableOneLineRightOfLFH(*this, Frame3, lblAward[i], i);
        lblAward[i].setEnabled(true);
        chkQ2[i].setEnabled(true);
        markNext(chkQ2[i], true);
        return;
    }
    FrameHideRightOfControlOneLineLFH(*this, Frame3, cmbAndOr[i], false, i);
    FrameHideRowsAfterIndexLFH(*this, Frame3, true, i);
    FrameHideRowsAfterIndexLFH(*this, Frame3, false, i + 1);
    const bool orConnector = connector == kConnectorOr;
    for (ui::Label* label : {&lblIf[i + 1], &lblBracket2[i], &lblBracket1[i + 1]}) {
        label->setVisible(orConnector);
        if (orConnector) label->setEnabled(true);
    }
    cmbObjectA[i + 1].setEnabled(true);
    cmbObjectA[i + 1].setFocus();
}

void FrmSimulatorSetup::txtPointsPerStep_Change() {
    try {
        const QString text = txtPointsPerStep.Text();
        if (blnResetInProgress || text == kSetupValuePrompt) return;
        if (text.isEmpty() && !txtPointsPerStep.Enabled()) return;
        recordChoice("txtPointsPerStep", 0, text.toStdString(), "");
        if (text.isEmpty()) {
            chkCompleted.setEnabled(false);
            markNext(chkCompleted, false);
            markNext(txtPointsPerStep, true);
            txtPointsPerStep.setFocus();
            return;
        }
        const QString vetted =
            TextBoxNumericVetLFH(txtPointsPerStep, -kSetupNumberLimit, kSetupNumberLimit, "1", true);
        if (vetted != txtPointsPerStep.Text()) txtPointsPerStep.setText(vetted);
        txtPointsPerStep.setCursorPosition(static_cast<int>(txtPointsPerStep.Text().size()));
        txtPointsPerStep.setBackColor(ui::vbButtonFace);
        if (txtPointsPerStep.Enabled()) txtPointsPerStep.setFocus();
        chkCompleted.setEnabled(true);
        markNext(chkCompleted, true);
    } catch (...) {
        reportCurrentException("txtPointsPerStep_Change", kSetupForm, true);
    }
}

void FrmSimulatorSetup::chkCompleted_Click() {
    try {
        if (blnResetInProgress || !chkCompleted.Enabled() || chkCompleted.Value() != 1 || !Frame3.Enabled() ||
            blnTimeTravellerGP)
            return;
        const int option = OptionButtonNumberSetLFH(*this, Frame2);
        // A set that is not complete never reaches the engine.
        const CriteriaGap gap = criteriaSetGap(option, gridContents());
        if (!gap.message.empty()) {
            hooks::message(gap.message);
            chkCompleted.setValue(0);
            if (ui::Control* lacking = control(setupText(gap.control), gap.row); lacking && lacking->widget())
                lacking->widget()->setFocus();
            return;
        }
        if (pointsPerStepRefused()) return;
        if (!setupAdviceExpert() && engine::CopiesRunning() <= 1 && lngScriptModeGP != 2 &&
            MBYesNoCancelLUVB(criteriaCompletionQuestion(), kMessageBoxTitle) != vbYes)
            return;
        // Recorded once it goes ahead, so the replay of a set ends where the set was completed.
        recordChoice("chkCompleted", 0, "1", "");
        setCompleted(option);
    } catch (...) {
        reportCurrentException("chkCompleted_Click", kSetupForm, true);
    }
}

// A failure or success set in use needs its points per step as a finished number: the box is emptied and
// asked for again.
bool FrmSimulatorSetup::pointsPerStepRefused() {
    const int option = OptionButtonNumberSetLFH(*this, Frame2);
    if (option == kCriteriaOptionEndState || criteriaSetBlank(gridContents())) return false;
    if (criteriaBoxNumber(txtPointsPerStep.Text().toStdString())) return false;
    continueOff();
    chkCompleted.setValue(0);
    markNext(txtPointsPerStep, true);
    txtPointsPerStep.setText(QString());
    txtPointsPerStep.setFocus();
    return true;
}

// Exports the set, keeps its points per step and moves on to the next set, or offers Continue.
void FrmSimulatorSetup::setCompleted(int option) {
    lngCriteriaSetDone = option;
    SimulatorArray(option + 1, false);
    if (option != kCriteriaOptionEndState) {
        // A blank set ends no simulation and earns nothing.
        const double points = criteriaSetBlank(gridContents())
                                  ? 0.0
                                  : criteriaBoxNumber(txtPointsPerStep.Text().toStdString()).value_or(0.0);
        if (option == kCriteriaOptionFailure)
            dblPointsPerStepFailureFP = points;
        else
            dblPointsPerStepSuccessFP = points;
    }
    FrameControlDisablerLFH(*this, Frame3, false);
    markNext(chkCompleted, false);
    if (option == kCriteriaOptionEndState) {
        CriteriaButtonsSet(9, false);
        cmdContinue.setEnabled(true);
        markNext(cmdContinue, true);
        cmdContinue.setFocus();
        return;
    }
    CriteriaButtonsSet(option + 1, true);
    chkCompleted.setValue(0);
}

void FrmSimulatorSetup::SimulatorArray(int lngArrayNumber, bool blnSetControls) {
    try {
        // The criteria are never read back into the grid.
        if (blnSetControls) return;
        exportCriteriaSet(dblSimulatorSetupGP, lngArrayNumber, gridContents());
    } catch (...) {
        reportCurrentException("SimulatorArray", kSetupForm, true);
    }
}

CriteriaGridContents FrmSimulatorSetup::gridContents() const {
    CriteriaGridContents grid;
    for (int i = 0; i < kCriteriaGridRows; ++i) {
        CriteriaRowContents& row = grid[static_cast<std::size_t>(i)];
        row.objectA = setupListNumber(cmbObjectA[i]);
        row.propertyA = setupListNumber(cmbPropertyA[i]);
        row.relationship = setupListNumber(cmbRelationship[i]);
        row.q1 = chkQ1[i].Value();
        row.objectB = setupListNumber(cmbObjectB[i]);
        row.propertyB = setupListNumber(cmbPropertyB[i]);
        row.value = txtValue[i].Text().toStdString();
        row.andOr = setupListNumber(cmbAndOr[i]);
        row.q2 = chkQ2[i].Value();
        row.objectC = setupListNumber(cmbObjectC[i]);
        row.propertyC = setupListNumber(cmbPropertyC[i]);
        row.award = txtAward[i].Text().toStdString();
        row.done = chkDone[i].Value();
    }
    return grid;
}

// ---------------------------------------------------------------------------
// The blank grid and the replay of recorded criteria
// ---------------------------------------------------------------------------

void FrmSimulatorSetup::Frame3ResetText() {
    try {
        for (ui::Control* control : controls()) {
            if (!FrameControlExistsLFH(*this, Frame3, *control)) continue;
            const QString name = control->Name();
            if (auto* box = dynamic_cast<ui::ComboBox*>(control))
                box->setText(setupGridPlaceholder(name));
            else if (name == QLatin1String("txtValue") || name == QLatin1String("txtAward"))
                control->setText(kSetupValuePrompt);
        }
    } catch (...) {
        reportCurrentException("Frame3ResetText", kSetupForm, true);
    }
}

// Returns row lngIndex (every row for -1) to its blank state; with a start control only the controls of the
// row right of it. Step 3's frame is disabled meanwhile, so the grid ignores what the reset sets.
void FrmSimulatorSetup::Frame3Reset(int lngIndex, const ui::Control* ctlStart) {
    try {
        Frame3.setEnabled(false);
        const bool awardShown = lngCriteriaSetChosen == kCriteriaOptionEndState;
        for (ui::Control* control : controls()) {
            if (!FrameControlExistsLFH(*this, Frame3, *control) || !control->isArrayMember()) continue;
            if (lngIndex >= 0 && control->Index() != lngIndex) continue;
            if (ctlStart && control->Left() <= ctlStart->Left()) continue;
            const QString name = control->Name();
            if (auto* box = dynamic_cast<ui::CheckBox*>(control)) {
                box->setBackColor(ui::vbButtonFace);
                box->setEnabled(true);
                box->setValue(2);
                box->setFontBold(false);
                if (name == QLatin1String("chkDone")) box->setCaption(QStringLiteral("Done?"));
            } else if (auto* combo = dynamic_cast<ui::ComboBox*>(control)) {
                combo->setBackColor(ui::vbWindowBackground);
                // The award's Object and Property keep their choice; the award's "?" box decides on them.
                if (name != QLatin1String("cmbObjectC") && name != QLatin1String("cmbPropertyC")) {
                    combo->setEnabled(true);
                    combo->setText(setupGridPlaceholder(name));
                }
            } else if (auto* text = dynamic_cast<ui::TextBox*>(control)) {
                text->setBackColor(ui::vbWindowBackground);
                text->setEnabled(true);
                text->setText(kSetupValuePrompt);
            } else {
                control->setEnabled(true);
            }
            Frame3ControlHider(*control, awardShown);
        }
        Frame3.setEnabled(true);
    } catch (...) {
        Frame3.setEnabled(true);
        reportCurrentException("Frame3Reset", kSetupForm, true);
    }
}

// Plays the last entry of the chosen set again through the grid's own handlers; once, never re-entered.
void FrmSimulatorSetup::CriteriaDisplay() {
    if (blnDisplaying) return;
    try {
        blnDisplaying = true;
        ScriptRecordsPlayPQC(lastEntryOfSet(lngCriteriaSetChosen));
        blnDisplaying = false;
    } catch (...) {
        blnDisplaying = false;
        reportCurrentException("CriteriaDisplay", kSetupForm, true);
    }
}

std::vector<ScriptRecord> FrmSimulatorSetup::lastEntryOfSet(int option) const {
    std::size_t start = criteriaRecords_.size();
    for (std::size_t i = criteriaRecords_.size(); i-- > 0;) {
        const ScriptRecord& record = criteriaRecords_[i];
        if (record.strControlName == "optCriteria" && record.lngIndex == option) {
            start = i;
            break;
        }
    }
    std::vector<ScriptRecord> entry;
    for (std::size_t i = start; i < criteriaRecords_.size(); ++i) {
        const ScriptRecord& record = criteriaRecords_[i];
        if (record.strControlName == "chkCompleted" || (i > start && record.strControlName == "optCriteria"))
            break;
        entry.push_back(record);
    }
    return entry;
}

void FrmSimulatorSetup::recordChoice(const std::string& control, int index, const std::string& value,
                                     const std::string& item) {
    ScriptRecorderPQC(*this, control, index, value, item);
    // Walking back, the window only shows what was chosen.
    if (blnTimeTravellerGP) return;
    criteriaRecords_.push_back(
        ScriptRecord{Name().toStdString(), index, control, value, comboEntryText(item)});
}

// ---------------------------------------------------------------------------
// One row of conditions
// ---------------------------------------------------------------------------

// The grid ignores what the program sets while the window or a row resets.
bool FrmSimulatorSetup::gridEventIgnored() const {
    return blnResetInProgress || !Frame3.Enabled();
}

bool FrmSimulatorSetup::comboEventIgnored(const ui::ComboBox& box) const {
    return gridEventIgnored() || box.ListIndex() < 0 || box.Text() == setupGridPlaceholder(box.Name());
}

// What every handled event of a row does first: record, Continue off, the rows above and below locked.
void FrmSimulatorSetup::rowEventOpened(const std::string& control, int i, const std::string& value,
                                       const std::string& item) {
    recordChoice(control, i, value, item);
    continueOff();
    FrameDisableOneLineIfValidLFH(*this, Frame3, i - 1);
    FrameDisableOneLineIfValidLFH(*this, Frame3, i + 1);
}

// A choice in one combo of a row: everything right of it blank, the next combo open and focused.
void FrmSimulatorSetup::comboChosen(const char* control, ui::ControlArray<ui::ComboBox>& boxes, int i,
                                    ui::ControlArray<ui::ComboBox>& next) {
    rowEventOpened(control, i, scriptListIndex(boxes[i]), boxes[i].Text().toStdString());
    Frame3Reset(i, &boxes[i]);
    next[i].setEnabled(true);
    next[i].setFocus();
    FrameDisableOneLineRightOfLFH(*this, Frame3, next[i], i);
}

void FrmSimulatorSetup::cmbObjectA_Click(int Index) {
    try {
        if (comboEventIgnored(cmbObjectA[Index])) return;
        // A row in use: the set is no longer blank, so it waits for its DONE or Done? again.
        chkCompleted.setEnabled(false);
        comboChosen("cmbObjectA", cmbObjectA, Index, cmbPropertyA);
    } catch (...) {
        reportCurrentException("cmbObjectA_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmbPropertyA_Click(int Index) {
    try {
        if (comboEventIgnored(cmbPropertyA[Index])) return;
        comboChosen("cmbPropertyA", cmbPropertyA, Index, cmbRelationship);
    } catch (...) {
        reportCurrentException("cmbPropertyA_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmbRelationship_Click(int Index) {
    try {
        if (comboEventIgnored(cmbRelationship[Index])) return;
        rowEventOpened("cmbRelationship", Index, scriptListIndex(cmbRelationship[Index]), "");
        Frame3Reset(Index, &cmbRelationship[Index]);
        chkQ1[Index].setEnabled(true);
        markNext(chkQ1[Index], true);
        chkQ1[Index].setFocus();
        FrameDisableOneLineRightOfLFH(*this, Frame3, chkQ1[Index], Index);
    } catch (...) {
        reportCurrentException("cmbRelationship_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmbObjectB_Click(int Index) {
    try {
        if (comboEventIgnored(cmbObjectB[Index])) return;
        comboChosen("cmbObjectB", cmbObjectB, Index, cmbPropertyB);
    } catch (...) {
        reportCurrentException("cmbObjectB_Click", kSetupForm, true);
    }
}

// Property B completes the condition: the connector comes next, neither green nor focused.
void FrmSimulatorSetup::cmbPropertyB_Click(int Index) {
    try {
        if (comboEventIgnored(cmbPropertyB[Index])) return;
        rowEventOpened("cmbPropertyB", Index, scriptListIndex(cmbPropertyB[Index]),
                       cmbPropertyB[Index].Text().toStdString());
        markNext(chkQ1[Index], false);
        Frame3Reset(Index, &cmbPropertyB[Index]);
        txtValue[Index].setEnabled(false);
        FrameDisableOneLineRightOfLFH(*this, Frame3, cmbAndOr[Index], Index);
    } catch (...) {
        reportCurrentException("cmbPropertyB_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmbObjectC_Click(int Index) {
    try {
        if (comboEventIgnored(cmbObjectC[Index])) return;
        comboChosen("cmbObjectC", cmbObjectC, Index, cmbPropertyC);
    } catch (...) {
        reportCurrentException("cmbObjectC_Click", kSetupForm, true);
    }
}

// Property C completes the award: Done? comes next.
void FrmSimulatorSetup::cmbPropertyC_Click(int Index) {
    try {
        if (comboEventIgnored(cmbPropertyC[Index])) return;
        rowEventOpened("cmbPropertyC", Index, scriptListIndex(cmbPropertyC[Index]),
                       cmbPropertyC[Index].Text().toStdString());
        chkDone[Index].setEnabled(true);
        markNext(chkDone[Index], true);
    } catch (...) {
        reportCurrentException("cmbPropertyC_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::chkQ1_Click(int Index) {
    try {
        if (gridEventIgnored() || chkQ1[Index].Value() == 2) return;
        questionBoxClicked(chkQ1, Index, cmbObjectB, cmbPropertyB, txtValue);
        lblBracket2[Index].setVisible(false);
    } catch (...) {
        reportCurrentException("chkQ1_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::chkQ2_Click(int Index) {
    try {
        if (gridEventIgnored() || chkQ2[Index].Value() == 2) return;
        questionBoxClicked(chkQ2, Index, cmbObjectC, cmbPropertyC, txtAward);
    } catch (...) {
        reportCurrentException("chkQ2_Click", kSetupForm, true);
    }
}

// A "?" box: unticked, the other side is an object's property; ticked, a typed number.
void FrmSimulatorSetup::questionBoxClicked(ui::ControlArray<ui::CheckBox>& question, int i,
                                           ui::ControlArray<ui::ComboBox>& object,
                                           ui::ControlArray<ui::ComboBox>& property,
                                           ui::ControlArray<ui::TextBox>& number) {
    const int value = question[i].Value();
    rowEventOpened(question[i].Name().toStdString(), i, std::to_string(value), "");
    Frame3Reset(i, &question[i]);
    if (value == 0) {
        object[i].setEnabled(true);
        property[i].setEnabled(false);
        number[i].setText(kSetupValuePrompt);
        number[i].setEnabled(false);
        number[i].setBackColor(ui::vbWindowBackground);
        FrameDisableOneLineRightOfLFH(*this, Frame3, property[i], i);
        object[i].setFocus();
        return;
    }
    object[i].setEnabled(false);
    property[i].setEnabled(false);
    FrameDisableOneLineRightOfLFH(*this, Frame3, number[i], i);
    number[i].setEnabled(true);
    number[i].setText(QString());
    markNext(number[i], true);
    number[i].setFocus();
}

void FrmSimulatorSetup::txtValue_Change(int Index) {
    try {
        if (gridEventIgnored() || txtValue[Index].Text() == kSetupValuePrompt) return;
        numberBoxChanged(txtValue, Index, false);
    } catch (...) {
        reportCurrentException("txtValue_Change", kSetupForm, true);
    }
}

void FrmSimulatorSetup::txtAward_Change(int Index) {
    try {
        ui::TextBox& box = txtAward[Index];
        if (gridEventIgnored() || box.Text() == kSetupValuePrompt) return;
        if (box.Text().isEmpty() && !box.Enabled()) return;
        numberBoxChanged(txtAward, Index, true);
    } catch (...) {
        reportCurrentException("txtAward_Change", kSetupForm, true);
    }
}

// A number typed in the Value or Award box: vetted, and the connector or Done? opened once it holds one.
void FrmSimulatorSetup::numberBoxChanged(ui::ControlArray<ui::TextBox>& boxes, int i, bool award) {
    ui::TextBox& box = boxes[i];
    rowEventOpened(award ? "txtAward" : "txtValue", i, box.Text().toStdString(), "");
    ui::CheckBox& question = award ? chkQ2[i] : chkQ1[i];
    markNext(question, false);
    const QString vetted = TextBoxNumericVetLFH(box, -kSetupNumberLimit, kSetupNumberLimit, "1", true);
    if (vetted != box.Text()) box.setText(vetted);
    box.setCursorPosition(static_cast<int>(box.Text().size()));
    Frame3Reset(i, &box);
    ui::Label& nextLabel = award ? lblPoints[i] : lblBracket2[i];
    FrameDisableOneLineRightOfLFH(*this, Frame3, nextLabel, i);
    if (!award) lblBracket2[i].setVisible(false);
    const bool filled = !box.Text().isEmpty();
    box.setBackColor(filled ? ui::vbWindowBackground : ui::colourActNext);
    if (award) {
        lblPoints[i].setEnabled(filled);
        chkDone[i].setEnabled(filled);
        markNext(chkDone[i], filled);
    } else {
        cmbAndOr[i].setEnabled(filled);
    }
    if (box.Enabled()) box.setFocus();
}

void FrmSimulatorSetup::chkDone_Click(int Index) {
    try {
        ui::CheckBox& done = chkDone[Index];
        if (gridEventIgnored() || done.Value() == 2) return;
        rowEventOpened("chkDone", Index, std::to_string(done.Value()), "");
        done.setBackColor(ui::vbButtonFace);
        const bool lastGroup = done.Value() == 1;
        done.setCaption(lastGroup ? QStringLiteral("Done") : QStringLiteral("Done?"));
        done.setFontBold(lastGroup);
        if (lastGroup) {
            FrameFadeLFH(*this, Frame3);
            chkCompleted.setEnabled(true);
            markNext(chkCompleted, true);
            chkCompleted.setValue(0);
            FrameHideRowsAfterIndexLFH(*this, Frame3, false, Index);
            return;
        }
        FrameHideRowsAfterIndexLFH(*this, Frame3, true, Index);
        FrameHideRowsAfterIndexLFH(*this, Frame3, false, Index + 1);
        if (Index < kCriteriaGridRows - 1) {
            lblIf[Index + 1].setEnabled(true);
            lblBracket1[Index + 1].setEnabled(true);
            cmbObjectA[Index + 1].setEnabled(true);
            cmbObjectA[Index + 1].setFocus();
        }
        chkCompleted.setEnabled(false);
        markNext(chkCompleted, false);
        chkCompleted.setValue(0);
    } catch (...) {
        reportCurrentException("chkDone_Click", kSetupForm, true);
    }
}

// ---------------------------------------------------------------------------
// The buttons
// ---------------------------------------------------------------------------

void FrmSimulatorSetup::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        recordChoice("cmdContinue", 0, "0", "");
        FrameDisableLFH(*this, Frame1);
        FrameDisableLFH(*this, Frame3);
        cmdReset.setEnabled(false);
        cmdInformation.setEnabled(false);
        FrmQuovix& run = frmQuovix();
        run.lngMethodClassFP = lngMethodClassGP;
        run.frmCalledByFP = this;
        Hide();
        run.Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kSetupForm, true);
    }
}

void FrmSimulatorSetup::cmdReset_Click() {
    try {
        if (!FormUserResetPG(*this)) return;
        backToStepOne(false);
    } catch (...) {
        blnResetInProgress = false;
        reportCurrentException("cmdReset_Click", kSetupForm, true);
    }
}

// Step 1 again, Steps 2 and 3 closed and blank; the criteria array, the points per step and the number of
// steps stay until the sets are completed again.
void FrmSimulatorSetup::backToStepOne(bool refillTrials) {
    blnResetInProgress = true;
    lngCriteriaSetDone = -1;
    blnTimeTravellerGP = false;
    FrameEmphasiseLFH(*this, Frame1, kSetupKindCombo);
    FrameDisableLFH(*this, Frame2);
    FrameDisableLFH(*this, Frame3);
    lblTrials.setEnabled(true);
    cmbTrials.setEnabled(true);
    if (refillTrials) Frame1Reset();
    cmbTrials.setText(kSetupTrialPrompt);
    txtSteps.setText(kSetupStepsPrompt);
    OptionButtonResetToBlankLFH(*this, Frame2);
    CriteriaButtonsSet(-1, false);
    FrameControlDisablerLFH(*this, Frame2, false);
    CheckBoxesResetToBlankLFH(*this, true, &Frame3);
    Frame3ResetText();
    FrameControlDisplayAndEnableLFH(*this, Frame3, false, true);
    continueOff();
    blnResetInProgress = false;
}

// ---------------------------------------------------------------------------
// Looks
// ---------------------------------------------------------------------------

// Green (bold for check boxes and options) marks the control to use next; otherwise its plain look.
void FrmSimulatorSetup::markNext(ui::Control& control, bool next) {
    const bool boxKind = control.isKind(kSetupKindCombo) || dynamic_cast<ui::TextBox*>(&control) != nullptr;
    control.setBackColor(next ? ui::colourActNext : (boxKind ? ui::vbWindowBackground : ui::vbButtonFace));
    if (dynamic_cast<ui::CheckBox*>(&control) || dynamic_cast<ui::OptionButton*>(&control))
        control.setFontBold(next);
}

void FrmSimulatorSetup::continueOff() {
    cmdContinue.setEnabled(false);
    cmdContinue.setBackColor(ui::vbButtonFace);
}

}  // namespace quovix
