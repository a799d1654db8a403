#include "shell/frmOffice.h"

#include <string>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libTime.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "platform/PlatformServices.h"
#include "platform/SettingsStore.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "shell/frmReception.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

constexpr const char* kOfficeForm = "frmOffice";
constexpr const char* kOfficeAdviceKey = "Frame 01";
constexpr const char* kOfficeChancesKey = "Frame 06";
constexpr const char* kOfficeSetToThree = "Set to Three";
constexpr const char* kOfficeSetToZero = "Set to Zero";

bool& officeResetBeforeLoad() {
    static bool on = false;
    return on;
}

platform::SettingsStore& officeStore() {
    return *platform::services().settings;
}

}  // namespace

void setOfficeResetFlag(bool on) {
    officeResetBeforeLoad() = on;
    if (FrmOffice* office = ui::loadedInstance<FrmOffice>()) office->blnResetFP = on;
}

FrmOffice::FrmOffice() : QuovixForm(QStringLiteral("frmOffice")) {
    blnResetFP = officeResetBeforeLoad();
    for (int i = 0; i < 3; ++i) optAdvice.add(new ui::OptionButton(&Frame01, QStringLiteral("optAdvice"), i));
    optAdvice.onClick([this](int Index) { optAdvice_Click(Index); });
    cmdResetRuns.onClick = [this] { cmdResetRuns_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { patternInformationClick(*this); };
    cmdDefaultSettings.onClick = [this] { cmdDefaultSettings_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };

    setWidth(12930);
    setHeight(7395);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to the QUOVIX Office"));
    lblTitle.Move(3600, 120, 5700, 375);
    Frame01.Move(240, 1080, 6135, 735);
    Frame01.setCaption(QStringLiteral("  Step 1   Please select the level of advice you wish to receive   "));
    const char* levels[] = {"Introductory Mode", "Intermediate", "Expert Mode"};
    for (int i = 0; i < 3; ++i) {
        optAdvice[i].setCaption(QString::fromLatin1(levels[i]));
        optAdvice[i].Move(240 + 1950 * i, 300, 1800, 300);
    }
    Frame06.Move(6600, 2760, 6135, 975);
    Frame06.setCaption(QStringLiteral("  Step 6  Give me 3 chances to Make File Associations on Startup  "));
    cmdResetRuns.Move(240, 360, 1800, 420);
    lblOpportunities.setCaption(QStringLiteral("Number of Opportunities Remaining"));
    lblOpportunities.Move(2280, 420, 2700, 300);
    txtOpportunities.Move(5040, 420, 840, 300);
    txtOpportunities.setLocked(true);
    txtOpportunities.setFrame(false);
    txtOpportunities.setBackColor(ui::vbButtonFace);
    txtOpportunities.setText(QStringLiteral("0"));
    FrameButtons.Move(240, 6240, 12495, 975);
    cmdContinue.setCaption(QStringLiteral("Continue/Return"));
    cmdContinue.setTag(QStringLiteral("1"));
    cmdContinue.setBackColor(0x0000FF00);
    cmdInformation.setCaption(QStringLiteral("Information"));
    cmdInformation.setTag(QStringLiteral("2"));
    cmdDefaultSettings.setCaption(QStringLiteral("Default Settings"));
    cmdDefaultSettings.setTag(QStringLiteral("3"));
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdEnd.setTag(QStringLiteral("4"));
}

void FrmOffice::Form_Load() {
    try {
        // The caption of the toggle is "Set to Three" after every loading, whatever the count.
        cmdResetRuns.setCaption(QString::fromLatin1(kOfficeSetToThree));
        GetOfficeSettingsFromRegistry();
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kOfficeForm, true);
    }
}

void FrmOffice::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmOffice::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

// Any key that is missing or holds no whole number gives every setting its
// default, without the question.
void FrmOffice::GetOfficeSettingsFromRegistry() {
    try {
        blnResetFP = true;
        const std::optional<std::int32_t> chances =
            wholeNumberFromText(officeStore().value(kOfficeChancesKey));
        const std::optional<std::int32_t> level = wholeNumberFromText(officeStore().value(kOfficeAdviceKey));
        if (!chances || !level) {
            blnDefaultsWithoutQuestion = true;
            cmdDefaultSettings_Click();
            blnDefaultsWithoutQuestion = false;
            return;
        }
        txtOpportunities.setText(QString::number(*chances));
        if (optAdvice.exists(*level)) optAdvice[*level].setValue(true);
        copyLevelToAdviceWindow();
        TimeDelayLT(50);
        blnResetFP = false;
    } catch (...) {
        reportCurrentException("GetOfficeSettingsFromRegistry", kOfficeForm, true);
    }
}

// The advice window takes the level the store holds (loading it when needed).
void FrmOffice::copyLevelToAdviceWindow() {
    hooks::setAdviceLevel(OptionButtonNumberSetLFH(*this, Frame01));
}

void FrmOffice::SaveOfficeSettings(bool blnSaveToRegistry) {
    try {
        lngFileAssocOppsFP = fileAssociationChancesFromText(txtOpportunities.Text().toStdString());
        if (blnSaveToRegistry) SaveOfficeSettingsInRegistry();
    } catch (...) {
        reportCurrentException("SaveOfficeSettings", kOfficeForm, true);
    }
}

// A frame with no option selected writes nothing, so its stored value stays.
void FrmOffice::SaveOfficeSettingsInRegistry() {
    try {
        officeStore().setValue(kOfficeChancesKey, txtOpportunities.Text().toStdString());
        for (int i = 0; i < 3; ++i) {
            if (optAdvice[i].Value()) officeStore().setValue(kOfficeAdviceKey, std::to_string(i));
        }
    } catch (...) {
        reportCurrentException("SaveOfficeSettingsInRegistry", kOfficeForm, true);
    }
}

void FrmOffice::cmdContinue_Click() {
    try {
        SaveOfficeSettings(true);
        Unload();
        frmReception().Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kOfficeForm, true);
    }
}

void FrmOffice::cmdDefaultSettings_Click() {
    try {
        if (!blnDefaultsWithoutQuestion) {
            const int answer = MBYesNoCancelLUVB(
                "This will RESET the entire Form with Standard Settings.\r\n\r\nProceed?", "QUOVIX");
            if (answer != vbYes) return;
        }
        blnResetFP = true;
        optAdvice[0].setValue(true);
        // The steps this version does not show keep their standard values.
        lngInstructionFormatFP = 1;
        lngCodeLanguageGP = 1;
        lngAutoTileFP = 1;
        lngRandomLinesFP = 10;
        lngLinesMutatedFP = 30;
        lngMutationsPerLineFP = 3;
        txtOpportunities.setText(QStringLiteral("3"));
        SaveOfficeSettings(false);
        blnResetFP = false;
    } catch (...) {
        reportCurrentException("cmdDefaultSettings_Click", kOfficeForm, true);
    }
}

void FrmOffice::cmdResetRuns_Click() {
    try {
        if (blnAllExtsQuovixFP) {
            hooks::message(
                "All possible File Associations have been made so this change will have no effect!");
        }
        if (cmdResetRuns.Caption() == QLatin1String(kOfficeSetToThree)) {
            cmdResetRuns.setCaption(QString::fromLatin1(kOfficeSetToZero));
            lngFileAssocOppsFP = 3;
        } else {
            cmdResetRuns.setCaption(QString::fromLatin1(kOfficeSetToThree));
            lngFileAssocOppsFP = 0;
        }
        txtOpportunities.setText(QString::number(lngFileAssocOppsFP));
    } catch (...) {
        reportCurrentException("cmdResetRuns_Click", kOfficeForm, true);
    }
}

void FrmOffice::optAdvice_Click(int Index) {
    try {
        if (blnResetFP) return;
        hooks::setAdviceLevel(Index);
    } catch (...) {
        reportCurrentException("optAdvice_Click", kOfficeForm, true);
    }
}

}  // namespace quovix
