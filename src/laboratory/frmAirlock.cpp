#include "laboratory/frmAirlock.h"

#include <QPalette>
#include <string>

#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "laboratory/AirlockCatalogue.h"
#include "laboratory/frmLaboratory.h"
#include "language/CurrentEnvironment.h"
#include "language/frmProxy.h"
#include "language/prjMethodClasses.h"
#include "library/prjGeneralClasses.h"
#include "platform/QtUserText.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

constexpr const char* kAirlockForm = "frmAirlock";
constexpr long kAirlockStep1Colour = 0x00C000;
constexpr long kAirlockContinueDesignColour = 0x00E400;
constexpr int kAirlockKindOption = 1;
constexpr int kAirlockKindCombo = 4;
// Rows of a step frame lie 240 twips apart: option, class label, example.
constexpr double kAirlockFirstRowTop = 300;
constexpr double kAirlockRowStep = 240;
constexpr double kAirlockRowHeight = 225;

QString airlockText(const std::string& text) {
    return platform::qStringFromUtf8(text);
}

// One row of a step: the option, its class label and its example. The option
// and the example are a little wider than drawn, so that the longest caption
// of each ("STATIC Method based on one or more Objects ...", "eg 'Explore how
// Particles move ...'") shows whole.
void designAirlockRow(ui::OptionButton& option, ui::Label& classLabel, ui::Label& example, double top,
                      const AirlockRowTexts& texts) {
    option.Move(240, top, 6210, kAirlockRowHeight);
    option.setCaption(airlockText(texts.option));
    classLabel.Move(6480, top, 2055, kAirlockRowHeight);
    classLabel.setCaption(airlockText(texts.classLabel));
    example.Move(8640, top, 4035, kAirlockRowHeight);
    example.setCaption(airlockText(texts.example));
}

}  // namespace

FrmAirlock::FrmAirlock() : QuovixForm(QStringLiteral("frmAirlock")) {
    buildRows();
    designControls();
    bindHandlers();
}

void FrmAirlock::buildRows() {
    for (int i = 0; i < kAirlockRows; ++i) {
        optMethodType.add(new ui::OptionButton(&Frame1, QStringLiteral("optMethodType"), i));
        lblClasses.add(new ui::Label(&Frame1, QStringLiteral("lblClasses"), i));
        lblType.add(new ui::Label(&Frame1, QStringLiteral("lblType"), i));
        optClass.add(new ui::OptionButton(&Frame2, QStringLiteral("optClass"), i));
        lblClass.add(new ui::Label(&Frame2, QStringLiteral("lblClass"), i));
        lblReturn.add(new ui::Label(&Frame2, QStringLiteral("lblReturn"), i));
    }
}

void FrmAirlock::designControls() {
    setCaption(QStringLiteral(" "));
    setWidth(13245);
    setHeight(6975);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QString::fromLatin1(kAirlockTitle));
    lblTitle.Move(3480, 120, 6255, 375);
    FrameA.Move(240, 600, 12735, 735);
    lblGudance.Move(120, 240, 12495, 435);
    lblGudance.setWordWrap(true);
    Frame1.Move(240, 1440, 12735, 1335);
    Frame1.setCaption(QString::fromLatin1(kAirlockStep1Caption));
    Frame2.Move(240, 2880, 12735, 1335);
    Frame2.setCaption(QString::fromLatin1(kAirlockStep2Caption));
    Frame3.Move(240, 4320, 12735, 735);
    Frame3.setCaption(QString::fromLatin1(kAirlockStep3Caption));
    cmbEnvironment.Move(240, 300, 8295, 315);
    cmbEnvironment.setText(QString::fromLatin1(kAirlockEnvironmentPrompt));
    FrameButtons.Move(240, 5280, 12735, 1095);
    for (int i = 0; i < kAirlockRows; ++i) {
        const double top = kAirlockFirstRowTop + kAirlockRowStep * i;
        designAirlockRow(optMethodType[i], lblClasses[i], lblType[i], top,
                         airlockTypeRows()[static_cast<std::size_t>(i)]);
        designAirlockRow(optClass[i], lblClass[i], lblReturn[i], top,
                         airlockClassRowsBeforeAnyType()[static_cast<std::size_t>(i)]);
    }
    // The frames' captions are larger than the rows inside them.
    for (ui::Frame* frame : {&FrameA, &Frame1, &Frame2, &Frame3}) frame->setFontSize(9.75);
    Frame1.setForeColor(kAirlockStep1Colour);
    Frame1.setFontBold(true);
    FrameA.setEnabled(false);
    // The guidance frame takes no input, but its text stays as readable as the rest.
    QPalette guidance = lblGudance.palette();
    guidance.setColor(QPalette::Disabled, QPalette::WindowText,
                      guidance.color(QPalette::Active, QPalette::WindowText));
    lblGudance.setPalette(guidance);
    Frame2.setEnabled(false);
    Frame3.setEnabled(false);

    StandardButtonsSetLFH(cmdContinue, cmdInformation, cmdReset, cmdEnd);
    cmdContinue.setBackColor(kAirlockContinueDesignColour);
    cmdContinue.setEnabled(false);
}

void FrmAirlock::bindHandlers() {
    optMethodType.onClick([this](int Index) { optMethodType_Click(Index); });
    optClass.onClick([this](int Index) { optClass_Click(Index); });
    // A row picked from the list, never typed text, chooses an Environment.
    cmbEnvironment.onClick = [this] { cmbEnvironment_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { cmdInformation_Click(); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };
    lblTitle.onClick = [this] { LabelCentreLFH(*this, lblTitle); };
}

// --- window events

void FrmAirlock::Form_Load() {
    try {
        // The hidden service window that builds the current Environment.
        frmProxy();
        lblGudance.setCaption(QString::fromLatin1(kAirlockGuidance));
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kAirlockForm, true);
    }
}

void FrmAirlock::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmAirlock::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

// --- the three steps

void FrmAirlock::optMethodType_Click(int) {
    try {
        lngMethodClassGP = -1;
        // Step 1 stays enabled: the type can be changed at any time.
        FrameFadeLFH(*this, Frame1);
        FrameDisableLFH(*this, Frame3);
        FrameEmphasiseLFH(*this, Frame2, kAirlockKindOption);
        disableContinue();
        OptionButtonResetToBlankLFH(*this, Frame2);
        emptyEnvironmentList();
        showClassCatalogue(OptionButtonNumberSetLFH(*this, Frame1));
    } catch (...) {
        reportCurrentException("optMethodType_Click", kAirlockForm, true);
    }
}

// The order matters to the eye only: caption, visibility, enabled state, texts.
void FrmAirlock::showClassCatalogue(int methodType) {
    const AirlockTypeCatalogue catalogue = airlockCatalogue(methodType);
    Frame2.setCaption(airlockText(catalogue.step2Caption));
    for (int i = 0; i < kAirlockRows; ++i) {
        const AirlockClassRow& row = catalogue.rows[static_cast<std::size_t>(i)];
        for (ui::Control* control :
             {static_cast<ui::Control*>(&optClass[i]), static_cast<ui::Control*>(&lblClass[i]),
              static_cast<ui::Control*>(&lblReturn[i])}) {
            control->setVisible(row.shown);
        }
    }
    for (int i = 0; i < kAirlockRows; ++i) {
        const AirlockClassRow& row = catalogue.rows[static_cast<std::size_t>(i)];
        optClass[i].setEnabled(row.optionEnabled);
        if (row.labelsEnabled) {
            lblClass[i].setEnabled(*row.labelsEnabled);
            lblReturn[i].setEnabled(*row.labelsEnabled);
        }
    }
    for (int i = 0; i < kAirlockRows; ++i) {
        const AirlockClassRow& row = catalogue.rows[static_cast<std::size_t>(i)];
        if (row.option) optClass[i].setCaption(airlockText(*row.option));
        if (row.classLabel) lblClass[i].setCaption(airlockText(*row.classLabel));
        if (row.example) lblReturn[i].setCaption(airlockText(*row.example));
    }
}

void FrmAirlock::optClass_Click(int) {
    try {
        // Step 2 stays enabled: another class can be chosen.
        FrameFadeLFH(*this, Frame2);
        FrameEmphasiseLFH(*this, Frame3, kAirlockKindCombo);
        disableContinue();
        emptyEnvironmentList();
        // The list offers the Environments of the class, so the class comes first.
        lngMethodClassGP = MethodClassFinderPG(OptionButtonNumberSetLFH(*this, Frame1),
                                               OptionButtonNumberSetLFH(*this, Frame2));
        frmProxy().FillEnvironmentComboBox(cmbEnvironment);
    } catch (...) {
        reportCurrentException("optClass_Click", kAirlockForm, true);
    }
}

void FrmAirlock::cmbEnvironment_Click() {
    try {
        if (cmbEnvironment.ListIndex() < 0) return;
        blnCriticalLocationsSetGP = true;
        const std::string shortName = ComboLineShortNamePG(cmbEnvironment.Text().toStdString());
        // A refused Environment is no Environment: the step ends with Continue disabled.
        if (!frmProxy().CurrentQuosCreation(cmbEnvironment, shortName)) return;
        frmProxy().FillCurrentMethodArray();
        // Methods that call themselves are pointed out; the step goes on.
        MethodNonCircularityPG(lngMethodInstructionsGP,
                               static_cast<std::int32_t>(CurrentQuosGP.strMethodIDs.size()) - 1,
                               CurrentQuosGP.lngMethodLines);
        FrameFadeLFH(*this, Frame2);
        FrameFadeLFH(*this, Frame3);
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
    } catch (...) {
        reportCurrentException("cmbEnvironment_Click", kAirlockForm, true);
    }
}

void FrmAirlock::disableContinue() {
    cmdContinue.setEnabled(false);
    cmdContinue.setBackColor(ui::vbButtonFace);
}

void FrmAirlock::emptyEnvironmentList() {
    cmbEnvironment.Clear();
    cmbEnvironment.setText(QString::fromLatin1(kAirlockEnvironmentPrompt));
}

// --- the buttons

void FrmAirlock::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        Hide();
        FrmLaboratory& laboratory = frmLaboratory();
        laboratory.frmCalledByFP = this;
        frmNextFP = &laboratory;
        laboratory.Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kAirlockForm, true);
    }
}

void FrmAirlock::cmdInformation_Click() {
    try {
        patternInformationClick(*this);
    } catch (...) {
        reportCurrentException("cmdInformation_Click", kAirlockForm, true);
    }
}

// Only step 1 is offered again; the class, the Environment, the compiled
// Methods and the critical-location flag stay until the steps are repeated.
void FrmAirlock::cmdReset_Click() {
    try {
        if (!FormUserResetPG(*this)) return;
        FrameEmphasiseLFH(*this, Frame1, kAirlockKindOption);
        FrameDisableLFH(*this, Frame2);
        FrameDisableLFH(*this, Frame3);
        disableContinue();
        OptionButtonResetToBlankLFH(*this, Frame1);
        cmbEnvironment.setListIndex(-1);
        cmbEnvironment.setText(QString::fromLatin1(kAirlockEnvironmentPrompt));
    } catch (...) {
        reportCurrentException("cmdReset_Click", kAirlockForm, true);
    }
}

}  // namespace quovix
