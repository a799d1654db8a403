#include "startup/prjMain.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "common/libTime.h"
#include "display/frmPropertyAssociations.h"
#include "display/frmStores.h"
#include "engine/Constants.h"
#include "engine/CopyTable.h"
#include "factory/frmFactory.h"
#include "factory_run/ReviewEnvironment.h"
#include "factory_run/frmLineLibrary.h"
#include "factory_run/frmQuovix.h"
#include "forms/frmMessage.h"
#include "forms/libFormHandler.h"
#include "library/FirstRunLibrary.h"
#include "library/LibraryFormatVetting.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjGeneralClasses.h"
#include "library/prjGridVetting.h"
#include "library/prjLibraryLookups.h"
#include "library/prjPublicConstantsPseudo.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessStarter.h"
#include "platform/TextViewer.h"
#include "services/libFileExtension.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "shell/frmOffice.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "startup/frmAdvice.h"
#include "startup/frmQuovixConstants.h"

namespace quovix {

namespace {

constexpr const char* kMainModule = "prjMain";
constexpr int kMainKindOption = 1;
constexpr int kMainFactoryPlace = 2;  // Reception's "Factory and Simulator"
constexpr int kMainExpertLevel = 2;

void stampStart() {
    const DateTime now = DateTime::now();
    strStartStampGP = DateAsYearMonthDayTimeLT(now, now, true);
    strStartDateGP = DateExpandedLT(now, false);
}

// The Office reads the settings store as it loads; the option handlers of the
// Office and the advice window stay quiet meanwhile. The advice window loads
// with it whether or not settings were stored, so that every advice the start
// asks for (a folder that cannot be written, a refused record) is shown.
void applyOfficeSettings() {
    setOfficeResetFlag(true);
    setAdviceResetFlag(true);
    FrmOffice& office = frmOffice();
    frmAdvice();
    office.lngFileAssocOppsFP = fileAssociationChancesFromText(office.txtOpportunities.Text().toStdString());
    setOfficeResetFlag(false);
    setAdviceResetFlag(false);
}

void offerFileAssociations() {
    FrmOffice& office = frmOffice();
    MakeFileAssociationsLFE(office.lngFileAssocOppsFP, office.blnAllExtsQuovixFP);
}

// False when the copy table gives no number; the user is told, and the copy ends.
bool takeCopyNumber() {
    lngCopyNumberGP = engine::TakeCopyNumber();
    if (lngCopyNumberGP > 0) return true;
    const std::string problem = engine::CopyTableProblem();
    hooks::advice({"Continue", "Print", "",
                   "QUOVIX cannot start another copy: " +
                       (problem.empty() ? std::to_string(engine::COPIES_MAX) + " copies are running already."
                                        : problem) +
                       "\r\n",
                   113, "CPYNMBRXQ", true});
    hooks::endProcess(0);
}

void firstCopyChecks(bool dataRootWritable) {
    MessageWindowTasks tasks;
    engine::InitialiseCopyArray();
    ConstantTransferAndChecksPQ();
    VetQuovsFormatPL("Library", "METHODS");
    VetQuovsFormatPL("Library", "OBJECTS");
    VetQuovsFormatPL("Library", "PROPERTIES");
    VetQuovsFormatPL("Library", "ENVIRONMENTS");
    VetQuovsFormatPL("Factory", "METHODS");
    std::optional<ErrorGathering> saidAlready;
    if (!dataRootWritable) saidAlready.emplace();
    CheckEnvironmentFoldersPL();
}

// A data folder that cannot be written is said once, in the system's words, before anything tries to
// write there; the user can still look around. True when it can be written.
bool dataRootWritable() {
    const std::string problem = folderWriteProblem(dataRoot());
    if (problem.empty()) return true;
    hooks::advice({"Continue", "Print", "",
                   "QUOVIX cannot write to its data folder:\r\n\r\n" + dataRoot().string() + "\r\n\r\n" +
                       "The system says: " + problem + "\r\n\r\n" +
                       "You can look around, but nothing you make or find (Library records, trials, "
                       "Methods, reports) can be saved until that folder can be written. The data folder is "
                       "the one named by QUOVIX_ROOT, else QUOVIX in your home folder.\r\n",
                   113, "DTRTWRTBL", true});
    return false;
}

// The start-up's own writes (the folder tree, the first-run Library) in a data folder that cannot be
// written fail for the reason said above; they are not said again one by one.
void makeDataFolders(bool writable) {
    std::optional<ErrorGathering> saidAlready;
    if (!writable) saidAlready.emplace();
    FolderCheckerPFHR();
    installFirstRunLibrary();
}

std::vector<std::string> mainListEntries(const ui::ComboBox& box) {
    std::vector<std::string> entries;
    for (int row = 0; row < box.ListCount(); ++row) entries.push_back(box.List(row).toStdString());
    return entries;
}

// Reception opens the Factory as if the user had chosen it.
FrmFactory& receptionOpensFactory(FrmReception& reception, bool wait) {
    if (wait) TimeDelayLT(20);
    reception.optMain[kMainFactoryPlace].setValue(true);
    if (wait) TimeDelayLT(20);
    reception.cmdContinue_Click();
    return frmFactory();
}

// A copy started by another copy replays the script its starter chose.
void startAsStartedCopy() {
    lngScriptModeGP = 2;
    {
        // Reception walks to the Factory for the script, which the user's clicks would lead astray.
        const hooks::UserInputHold held;
        receptionOpensFactory(frmReception(), true);
        TimeDelayLT(20);
    }
    FrmFactory& factory = frmFactory();
    FrameEmphasiseLFH(factory, factory.Frame2, kMainKindOption);
    const std::int32_t script = engine::ScriptListIndexReadWrite(0, 0);
    if (script >= 0 && script < factory.cmbScript.ListCount()) factory.cmbScript.setListIndex(script);
}

void openFactoryForCommandLineFile(const std::string& commandLine, CommandLineKind kind) {
    FrmReception& reception = frmReception();
    reception.Show();
    FrmFactory& factory = receptionOpensFactory(reception, false);
    factory.cmbScript.setFocus();
    std::string name = commandLineFileName(commandLine);
    if (kind == CommandLineKind::Script) {
        factory.cmbScript.setListIndex(ComboBoxListIndexFinderLFE(mainListEntries(factory.cmbScript), name));
    } else if (kind == CommandLineKind::Method) {
        RunReviewMethod(commandLine, name);
    }
}

// An ordinary start has just offered the file associations: one chance is used.
void fileAssociationChanceUsed() {
    FrmOffice& office = frmOffice();
    office.lngFileAssocOppsFP = std::max<std::int32_t>(0, office.lngFileAssocOppsFP - 1);
    office.txtOpportunities.setText(QString::number(office.lngFileAssocOppsFP));
}

void showStartupAdvice() {
    if (adviceLevelChosen() == kMainExpertLevel) return;
    frmAdvice().Advice("Continue", "Print", "", startupAdviceText(), 0, "ENVSKEOS", false);
}

// Text files open in the program's own text window, never in another program;
// the program ends when the window is closed.
[[noreturn]] void showTextFileAndEnd(const std::string& path) {
    const std::string absolute = std::filesystem::absolute(path).string();
    if (!platform::services().textViewer->showTextFileAndWait(absolute)) {
        hooks::advice({"Continue", "Error Log", "Print",
                       "QUOVIX cannot open this file in its text window:\r\n\r\n" + absolute + "\r\n", 114,
                       "FDDJGFBV", true});
    }
    hooks::endProcess(0);
}

// A Method file of a class the review cannot run: the user may read it as
// text (the program then ends) or go on into the program as on an ordinary
// start. True when the user goes on; false for any other class, which gets
// the ordinary question.
bool offerUnreviewableMethod(const std::string& path) {
    const std::optional<std::int32_t> methodClass = methodFileClass(path);
    if (!methodClass || commandLineReviewRuns(*methodClass)) return false;
    if (MBYesNoLUVB(unreviewableMethodQuestion(*methodClass)) == vbYes) showTextFileAndEnd(path);
    return true;
}

// The trial set is played in the Stores, which reads it from the command line.
// A file the Stores cannot read has been reported there; nothing else is open,
// so the program ends as it does on Cancel.
void playTrialSetInStores() {
    FrmStores& stores = frmStores();
    stores.optRunMode[0].setValue(true);
    stores.cmbEnvironment.AddItem(QStringLiteral("***"));
    stores.cmbEnvironment.setListIndex(0);
    stores.cmbFile.AddItem(QStringLiteral("***.qpkt"));
    stores.cmbFile.setListIndex(0);
    if (!stores.cmdContinue.Enabled()) hooks::endProcess(0);
    stores.cmdContinue_Click();
    FrmPropertyAssociations& associations = frmPropertyAssociations();
    associations.chkDoThisForm.setValue(1);
    associations.cmdContinue_Click();
}

// The Factory lists only the Environments that permit the class; of these the
// review takes one in which the Method compiles.
bool chooseReviewEnvironment(FrmFactory& factory, const MethodFileForReview& method) {
    const std::vector<std::string> listed = mainListEntries(factory.cmbEnvironment);
    if (listed.empty()) {
        hooks::message("No Environment of the Library permits a Class " + std::to_string(method.methodClass) +
                       " Method, so this Method cannot be reviewed.");
        return false;
    }
    const int chosen =
        reviewEnvironmentChoice(reviewEnvironmentFits(listed, method.methodText, method.methodClass),
                                reviewProblemTitle(method.methodText), method.methodClass);
    if (chosen < 0) return false;
    factory.cmbEnvironment.setListIndex(chosen);
    return true;
}

void reviewOnRunWindow(const MethodFileForReview& method) {
    FrmQuovix& run = frmQuovix();
    run.optSpecificMethod[1].setValue(true);
    run.cmdClearRTB_Click();
    run.rtbProg.setText(QString::fromStdString(method.methodText));
    run.chkContinue_Click();
    run.chkContinue.setValue(1);
    run.cmbTrial.setListIndex(0);
    run.cmdContinue_Click();
}

}  // namespace

void Main() {
    try {
        stampStart();
        applyOfficeSettings();

        const std::string commandLine = CommandLineFile();
        const std::string ending = commandLineEnding(commandLine);
        const CommandLineKind kind = commandLine.empty() ? CommandLineKind::None : commandLineKind(ending);
        if (kind == CommandLineKind::None) {
            offerFileAssociations();
        } else {
            bool goOn = false;
            RunUnderClicked(commandLine, ending, goOn);
            if (!goOn) return;
        }

        seedRandomNumbers();
        PseudoConstantsSet();
        lngStepsGP = 100;
        lngTrialsGP = 20;
        ProblemNamesPG();
        strProgramPathGP = platform::services().processes->ownProgramPath();
        const bool writable = dataRootWritable();
        makeDataFolders(writable);

        frmLineLibrary();
        frmQuovixConstants();
        TimeDelayLT(50);

        MakeProhibitedWordsListPGV();
        MakeMethodsRequiredListPGV();
        MakeRestrictedWordsListPGV();

        // One atomic step takes the number and records it, so two copies
        // started together never share one.
        if (!takeCopyNumber()) return;
        if (lngCopyNumberGP == 1) firstCopyChecks(writable);
        // Read before this copy writes its own: a positive status names the
        // copy that started this one.
        const std::int32_t status = engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0);
        QuovsListAssemblerPL();
        if (FormCopiesLoadedLFH(QStringLiteral("frmMessage")) > 0) frmMessage().Hide();

        if (status > 0) {
            startAsStartedCopy();
            return;
        }
        engine::CopyStatusReadWrite(1, lngCopyNumberGP, 0);
        if (blnStartedByFileClickGP) {
            openFactoryForCommandLineFile(commandLine, kind);
        } else {
            if (kind == CommandLineKind::None) fileAssociationChanceUsed();
            frmWizard().Show();
        }
        showStartupAdvice();
    } catch (...) {
        reportCurrentException("Main", kMainModule);
    }
}

void RunUnderClicked(const std::string& path, const std::string& ending, bool& goOn) {
    goOn = false;
    try {
        const CommandLineKind kind = commandLineKind(ending);
        if (kind == CommandLineKind::None) return;
        if (kind == CommandLineKind::Text) showTextFileAndEnd(path);
        if (kind == CommandLineKind::Method && offerUnreviewableMethod(path)) {
            goOn = true;
            return;
        }
        blnStartedByFileClickGP = true;
        const int answer = MBYesNoCancelLUVB(commandLineQuestion(kind), kMessageBoxTitle);
        if (answer == vbYes) {
            if (kind == CommandLineKind::TrialSet) {
                playTrialSetInStores();
            } else {
                goOn = true;
            }
            return;
        }
        if (answer == vbNo) showTextFileAndEnd(path);
        hooks::endProcess(0);
    } catch (...) {
        reportCurrentException("RunUnderClicked", kMainModule);
    }
}

// The Method is checked (line count, class) before anything of it is used.
void RunReviewMethod(const std::string& path, const std::string& fileName) {
    try {
        const MethodFileForReview method = readMethodFileForReview(path, fileName);
        if (!commandLineReviewRuns(method.methodClass)) {
            hooks::message(methodClassRefusal(method.methodClass));
            hooks::endProcess(0);
        }
        FrmFactory& factory = frmFactory();
        factory.chkScript.setValue(1);
        factory.optMethodType[0].setValue(true);
        factory.optClass[method.methodClass - 1].setValue(true);
        if (!chooseReviewEnvironment(factory, method)) return;
        factory.optObjectAndProblem[0].setValue(true);
        if (factory.cmbProblem.ListCount() == 0) {
            hooks::message("There is no Standard Problem for Class " + std::to_string(method.methodClass) +
                           " Methods, so this Method cannot be reviewed.");
            return;
        }
        factory.cmbProblem.setListIndex(0);
        factory.cmdContinue_Click();
        reviewOnRunWindow(method);
    } catch (...) {
        reportCurrentException("RunReviewMethod", kMainModule);
    }
}

}  // namespace quovix
