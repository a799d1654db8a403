#include "display/frmStores.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "display/frmPropertyAssociations.h"
#include "engine/Constants.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "services/prjMainState.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

constexpr const char* kStoresForm = "frmStores";

// The kind a trial set read from the command line is played as: one trial
// read is a simulation, a single step a static trial, else a dynamic one.
TrialPlayKind storesPlayKind(std::int32_t trialsRead, std::int32_t lastStep) {
    if (trialsRead == 1) return TrialPlayKind::Simulation;
    return lastStep == 1 ? TrialPlayKind::Static : TrialPlayKind::Dynamic;
}

}  // namespace

FrmStores::FrmStores() : QuovixForm(QStringLiteral("frmStores")) {
    const char* modes[] = {"Static Trials", "Dynamic Trials", "Simulations"};
    for (int i = 0; i < 3; ++i) {
        ui::OptionButton& mode =
            optRunMode.add(new ui::OptionButton(&Frame1, QStringLiteral("optRunMode"), i));
        mode.setCaption(QString::fromLatin1(modes[i]));
        mode.Move(240 + 2400 * i, 300, 2280, 285);
    }
    optRunMode.onClick([this](int Index) { optRunMode_Click(Index); });
    cmbEnvironment.onClick = [this] { cmbEnvironment_Click(); };
    cmbFile.onClick = [this] { cmbFile_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };

    setWidth(9135);
    setHeight(5400);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to the QUOVIX Stores"));
    lblTitle.Move(2400, 120, 4400, 375);
    Frame1.Move(240, 600, 8655, 735);
    Frame1.setCaption(QStringLiteral("  Step 1   Please select a Mode  "));
    Frame2.Move(240, 1440, 8655, 915);
    Frame2.setCaption(QStringLiteral("  Step 2   Please select an Environment  "));
    cmbEnvironment.Move(240, 480, 8415, 330);
    cmbEnvironment.setText(QStringLiteral("Please select an Environment"));
    Frame3.Move(240, 2460, 8655, 915);
    Frame3.setCaption(QStringLiteral("  Step 3   Please select a File  "));
    cmbFile.Move(240, 480, 8415, 330);
    cmbFile.setText(QStringLiteral("Please select a File"));
    FrameButtons.Move(240, 4200, 8655, 975);
    cmdContinue.setCaption(QStringLiteral("Associations or Continue"));
    cmdContinue.setTag(QStringLiteral("1"));
    cmdContinue.setEnabled(false);
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdEnd.setTag(QStringLiteral("4"));
}

void FrmStores::Form_Load() {
    try {
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kStoresForm, true);
    }
}

void FrmStores::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmStores::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

// A trial set given on the command line names no environment: the list stays empty.
void FrmStores::optRunMode_Click(int) {
    try {
        cmbEnvironment.Clear();
        cmbFile.Clear();
        if (blnStartedByFileClickGP) return;
        std::vector<std::string> environments;
        FolderFinderLF(dataPath({"Factory", "Trials"}), environments);
        for (const std::string& environment : environments) {
            if (!environment.empty()) cmbEnvironment.AddItem(QString::fromStdString(environment));
        }
    } catch (...) {
        reportCurrentException("optRunMode_Click", kStoresForm, true);
    }
}

void FrmStores::cmbEnvironment_Click() {
    try {
        blnPropertyAssociationsDoneGP = false;
    } catch (...) {
        reportCurrentException("cmbEnvironment_Click", kStoresForm, true);
    }
}

void FrmStores::cmbFile_Click() {
    try {
        if (cmbFile.ListIndex() < 0) return;
        if (blnStartedByFileClickGP && !readCommandLineTrialSet()) return;
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
    } catch (...) {
        reportCurrentException("cmbFile_Click", kStoresForm, true);
    }
}

// A trial set given on the command line names its own objects and properties;
// they stand for the Environment while it is played.
void FrmStores::environmentFromTrialSetNames(const TrialSetNames& names) {
    CurrentQuosGP = CurrentQuosRecord{};
    CurrentQuosGP.strObjectIDs = names.strObjectIDs;
    CurrentQuosGP.strObjectNames = names.strObjectNames;
    CurrentQuosGP.strPropertyIDs = names.strPropertyIDs;
    CurrentQuosGP.strPropertyNames = names.strPropertyNames;
    lngObjectCountGP =
        static_cast<std::int32_t>(names.strObjectNames.empty() ? 0 : names.strObjectNames.size() - 1);
}

bool FrmStores::readCommandLineTrialSet() {
    if (CommandLineFile().empty()) return false;
    const std::filesystem::path path = std::filesystem::absolute(CommandLineFile());
    std::int32_t lastTrial = 0;
    std::int32_t lastStep = 0;
    std::int32_t trialsRead = 0;
    TrialSetNames names;
    TrialSetHeader header;
    if (!ProcessTrialSetReaderPFHR([](std::int32_t) {}, path, lastTrial, lastStep, trialsRead, names,
                                   header)) {
        lngTrialsGP = 0;
        lngStepsGP = 0;
        return true;
    }
    environmentFromTrialSetNames(names);
    strTrialSetPathFP = path.string();
    trialPlayKindFP = storesPlayKind(trialsRead, lastStep);
    lngTrialsGP = std::min(lastTrial, engine::TRIALS_MAX);
    lngStepsGP = lastStep;
    return true;
}

void FrmStores::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        if (blnPropertyAssociationsDoneGP) {
            // Until the display and the trial player exist, the Stores itself
            // stays in view with the set that would be played.
            ++trialPlaysStarted;
            lblTitle.setCaption(QStringLiteral("Trial set ready to play: ") +
                                QString::fromStdString(strTrialSetPathFP));
            LabelCentreLFH(*this, lblTitle);
            Show();
            return;
        }
        Hide();
        FrmPropertyAssociations& associations = frmPropertyAssociations();
        associations.frmCalledByFP = this;
        associations.Show();
        associations.chkDoThisForm.setValue(0);
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kStoresForm, true);
    }
}

}  // namespace quovix
