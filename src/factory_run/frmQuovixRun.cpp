// Continue and the search it runs: the checks of a run's start (shared with a
// review's start), the settings the search runs with, the search itself on
// this thread with its periodic check and live statistics, a success shown,
// Pause, and Pool Save. The rules of a start's choices live in RunSetupSteps
// and the search in SearchRunner; this room touches the steps' frames, the
// buttons, the live rows and the run's program-wide values.

#include <QString>
#include <algorithm>
#include <chrono>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/OfficeValues.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"
#include "copies/QuovixCopiesLayout.h"
#include "copies/QuovixCopiesStarter.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "engine/BuiltinMethods.h"
#include "engine/CopyTable.h"
#include "engine/Random.h"
#include "engine/Scorer.h"
#include "factory_run/EnginePageScoring.h"
#include "factory_run/LineLibraryPool.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/ScoringCopies.h"
#include "factory_run/SimulatorScoring.h"
#include "factory_run/SuccessMethodFile.h"
#include "factory_run/frmLineLibrary.h"
#include "factory_run/frmQuovix.h"
#include "factory_run/frmQuovixParts.h"
#include "forms/frmMessage.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/prjStringReturn.h"
#include "library/TrialData.h"
#include "library/prjPublicConstantsPseudo.h"
#include "services/SoundResources.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"

namespace quovix {

namespace {

// Each run draws its own pages from the program's random numbers, which
// start-up seeds for each copy; seeded again, they repeat the run.
std::uint64_t runSeed() {
    return static_cast<std::uint64_t>(engine::Random64BitWord());
}

// The upper bound of the current Environment's object names (0 when it has none).
std::int32_t runObjectsUpperBound() {
    const std::size_t names = CurrentQuosGP.strObjectNames.size();
    return static_cast<std::int32_t>(names == 0 ? 0 : names - 1);
}

long runSeconds(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(to - from).count());
}

}  // namespace

void FrmQuovix::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) {
            hooks::message("Time Traveller in the run window");
            return;
        }
        ScriptRecorderPQC(*this, "cmdContinue", 0, "0", "");
        if (!runStart()) return;
        if (blnReviewMethodGP) {
            reviewStart();
            return;
        }
        runLayout();
        engine::GlobalLevelTransferToDLL(0, runObjectsUpperBound(), 0, -1, 0, 0);
        GenerateQuovixCopiesPQC();
        lngScriptModeGP = 0;
        Timer2.setInterval(0);
        if (!isSimulationClass(lngMethodClassGP) && !runAdviceExpert()) {
            const std::string text = "The best Methods found so far will be found here:\r\n\r\n" +
                                     successMethodFolder().string() + "\r\n\r\n";
            hooks::advice(AdviceRequest{"Continue", "Print", "", text, 0, "FBFDSBDB", false});
        }
        runSearch();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kRunForm, true);
    }
}

// Without a review only F1 and Escape do anything; once a search runs there
// is no going back, and Escape only says so.
void FrmQuovix::runKeyDown(int KeyCode, int Shift) {
    const bool escape = KeyCode == ui::vbKeyEscape && Shift == 0;
    if (!escape || !blnRunStartedGP) {
        EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
        return;
    }
    if (!runAdviceExpert()) hooks::message("Sorry! Once QUOVIX is running you cannot go back ...");
}

// The run start common to a run and a review; false when a typed value or a choice is refused.
bool FrmQuovix::runStart() {
    dteStartedFP = std::chrono::system_clock::now();
    loadInformationWindow();
    const RunSettings settings = RunSettings::fromPseudoConstants(lngMethodClassGP);
    lblLiveValue[20].setCaption(runText(backValueText(std::to_string(settings.pPOOL_POPULATION))));
    if (isSimulationClass(lngMethodClassGP) && !vetTypedSuccessScore()) return false;
    if (!blnReviewMethodGP && !runChoicesAccepted()) return false;
    methodNamesToEngine();
    runStartLayout();
    return true;
}

// A run's choices of the steps, checked: the refusal said, or the lines of code kept and the Line Library
// loaded for them.
bool FrmQuovix::runChoicesAccepted() {
    RunStartChoices choices;
    choices.methodClass = lngMethodClassGP;
    choices.intelligentObject = lngIntelligentObjectFP;
    choices.pageLinesIndex = cmbPageLines.ListIndex();
    choices.pageLinesText = cmbPageLines.Text().toStdString();
    choices.mathsTrialsIndex = cmbMathsTrials.ListIndex();
    choices.trialsLoaded = lngTrialsGP;
    const RunStartCheck check = runStartCheck(choices);
    if (check.pageLines) lngProgLinesFP = *check.pageLines;
    if (!check.refusal.empty()) {
        hooks::message(check.refusal);
        return false;
    }
    if (optLineLibrary.exists(1) && optLineLibrary[1].Value())
        frmLineLibrary().LineLibraryToCurrency(lngProgLinesFP);
    return true;
}

// What every start shows: the steps gone, the review's boxes marked, Pause in Continue's place (a run
// only), the copies' timer running and the trials in use among the background facts.
void FrmQuovix::runStartLayout() {
    FrameEmphasiseLFH(*this, Frame8, kRunKindCombo);
    FrameEmphasiseLFH(*this, Frame8, kRunKindLabel);
    FrameEmphasiseLFH(*this, Frame8, kRunKindText);
    FrameFadeLFH(*this, Frame8);
    if (randSValueKind(lngMethodClassGP) == RandSValueKind::NoParameters) {
        for (int i = 0; i < 2; ++i) txtRandS[i].setEnabled(false);
    }
    cmdPause.setVisible(!blnReviewMethodGP);
    for (ui::Frame* frame : {&Frame2, &Frame3, &Frame4, &Frame5}) frame->setVisible(false);
    cmdContinue.setVisible(false);
    cmdContinue.setBackColor(ui::vbButtonFace);
    cmdPause.Move(cmdContinue.Left(), cmdContinue.Top(), cmdContinue.Width(), cmdContinue.Height());
    blnRunStartedGP = true;
    Timer1.setInterval(1000);
    Timer1.setEnabled(true);
    const std::string trialsText = choosesMathsTrials(lngMethodClassGP) && !blnReviewMethodGP
                                       ? std::to_string(cmbMathsTrials.ListIndex() + 1)
                                       : std::string();
    lblBackValue[12].setCaption(
        runText(backValueText(mathsTrialsRunText(lngMethodClassGP, blnReviewMethodGP, trialsText))));
}

// A typed success score that is not a number above 0 sends the user back to Step 2.
bool FrmQuovix::vetTypedSuccessScore() {
    const std::string text = txtScoreSuccess.Text().toStdString();
    if (const std::optional<double> score = typedSuccessScore(text)) {
        lblLiveValue[21].setCaption(runText(backValueText(trimSpaces(text))));
        dblSuccessScoreGP = *score;
        return true;
    }
    if (blnReviewMethodGP) return true;
    FrameEmphasiseLFH(*this, Frame3, kRunKindText);
    FrameDisableLFH(*this, Frame4);
    // Step 4 is answered afresh after the lines, so that its choice runs again.
    FrameDisableLFH(*this, Frame5);
    blnSuppressEvents = true;
    fillPageLines();
    OptionButtonResetToBlankLFH(*this, Frame5);
    blnSuppressEvents = false;
    offerContinue(false);
    hooks::message(NumericVetLUVB(trimSpaces(text)) ? kTypedScoreNotPositive : kTypedScoreNotNumeric);
    return false;
}

void FrmQuovix::runLayout() {
    cmdInformation.setCaption(QStringLiteral("Pool Save"));
    cmdPause.setEnabled(true);
    cmdReset.setEnabled(false);
    Frame6.setVisible(true);
    Frame6.setEnabled(true);
    cmdInformation.setVisible(true);
    Frame1.setVisible(false);
    Frame8.setVisible(false);
    cmdContinue.setCaption(QStringLiteral("Running"));
    FormHeightSetter(true);
    FrameButtonsKludgeLFH(*this);
}

SearchSettings FrmQuovix::searchSettings() {
    SearchSettings settings;
    settings.methodClass = lngMethodClassGP;
    settings.pageLines = lngProgLinesFP;
    settings.trials = scorerTrialsForChoice(lngMethodClassGP, cmbMathsTrials.ListIndex(), lngTrialsGP);
    settings.successScore = dblSuccessScoreGP;
    settings.useLineLibrary = optLineLibrary.exists(1) && optLineLibrary[1].Value();
    if (settings.useLineLibrary) settings.lineLibraryWords = curLineLibraryWordsGP;
    settings.runTitle = strProblemDescriptionGP;
    settings.seed = runSeed();
    settings.run = RunSettings::fromPseudoConstants(lngMethodClassGP);
    const OfficeValues& office = officeValues();
    settings.mix.randomLinesPercent = office.lngRandomLinesFP;
    settings.mix.linesMutatedPercent = office.lngLinesMutatedFP;
    settings.mix.mutationsPerLine = office.lngMutationsPerLineFP;
    settings.stopAfterFirstSuccess = blnStopAfterSuccessFP;
    settings.writers = quovixRunWriters(reports_, runFilesContext());
    settings.onPeriodicCheck = [this] { periodicCheck(); };
    settings.onScreen = [this](const LiveSnapshot& snapshot) {
        if (isVisible()) ScreenShow(snapshot);
    };
    settings.onSuccess = [this](const SuccessFound& found) { successShown(found); };
    settings.onNotice = [](const std::string& text) { hooks::message(text); };
    if (adjustSearchSettings) adjustSearchSettings(settings);
    return settings;
}

// What the run's files read besides the run state; Pool Save writes with the same.
RunFilesContext FrmQuovix::runFilesContext() const {
    RunFilesContext files;
    files.methodClass = lngMethodClassGP;
    files.runTitle = strProblemDescriptionGP;
    files.startStamp = strStartStampGP;
    files.language = lngCodeLanguageGP == 2 ? 2 : 1;
    files.instructionFormat = officeValues().lngInstructionFormatFP;
    // The runner's own clock, so the reports and the live screen agree on the time run.
    files.secondsRunning = [this]() -> std::int64_t {
        return runner_ ? runner_->snapshot().secondsSinceStart : 0;
    };
    return files;
}

// The engine learns which slots hold the built-in Methods, and which properties are X and Y, once per run
// or review start.
void FrmQuovix::methodNamesToEngine() const {
    engine::BuildMethodNameArray(CurrentQuosGP.strMethodNames);
    engine::processBuiltinTable().setPositionProperties(
        scoringPositionProperties(CurrentQuosGP, associatedPositionProperties()));
}

// Between pages: a change in the number of running copies tiles the copies again.
void FrmQuovix::periodicCheck() {
    try {
        const std::int32_t running = engine::CopiesRunning();
        if (running == lngCopiesSeen) return;
        lngCopiesSeen = running;
        blnRefreshFormSequenceFP = officeValues().lngAutoTileFP == 1;
        if (blnRefreshFormSequenceFP) MultiCopyLayoutPQC(*this, true);
        if (PositionOfCopyInSequencePQC() == 1) engine::SetCopyOnTopDefault(lngCopiesSeen);
    } catch (...) {
        reportCurrentException("periodicCheck", kRunForm, true);
    }
}

// A search that ended by itself leaves no Pause or Pool Save behind; Reset leads back to the set-up.
void FrmQuovix::runEndedLayout() {
    blnPaused = false;
    cmdPause.setCaption(QStringLiteral("Pause"));
    cmdPause.setBackColor(ui::vbButtonFace);
    cmdPause.setEnabled(false);
    cmdPause.setVisible(false);
    cmdInformation.setCaption(QStringLiteral("Information"));
    cmdContinue.setCaption(QStringLiteral("Continue"));
    offerContinue(false);
    cmdContinue.setVisible(true);
    cmdReset.setEnabled(true);
    FrameButtonsKludgeLFH(*this);
}

void FrmQuovix::runSearch() {
    SearchSettings settings = searchSettings();
    if (isSimulationClass(lngMethodClassGP)) {
        scoring_ = std::make_unique<SimulatorScoring>(simulationInput());
    } else {
        EngineScoringInput input;
        input.methodClass = settings.methodClass;
        input.trials = settings.trials;
        input.step = lngStepNumberFP;
        input.associatedPosition = associatedPositionProperties();
        input.sequentialRun = lngSequentialRunGP == 1;
        scoring_ = std::make_unique<EnginePageScoring>(input);
    }
    runner_ = std::make_unique<SearchRunner>(std::move(settings), *scoring_);
    lastRunEnd_ = runner_->run();
    if (isVisible()) ScreenShow(runner_->snapshot());
    runner_.reset();
    if (lastRunEnd_.reason == RunEndReason::stopped) return;
    runEndedLayout();
    // A zero target and an unexpected error were reported by the runner already.
    if (lastRunEnd_.reason == RunEndReason::notStarted && !lastRunEnd_.text.empty())
        hooks::message(lastRunEnd_.text);
}

SimulationRunInput FrmQuovix::simulationInput() const {
    SimulationRunInput input;
    input.lngSimulatorTrialGP = lngSimulatorTrialGP;
    input.setup = SimulatorSetupGP;
    input.lngIntelligentObjectFP = lngIntelligentObjectFP;
    input.blnSingleStepGP = blnSingleStepGP;
    input.lngObjectCountGP = runObjectsUpperBound();
    input.associatedPosition = associatedPositionProperties();
    return input;
}

void FrmQuovix::successShown(const SuccessFound& found) {
    lngSuccessCount = found.successCount;
    std::int32_t count = lngSuccessCount;
    FormColourChangeLFH(*this, FormColourPQ(count));
    PlayResSoundLUVB(kSuccessSoundResource);
    TimeDelayLT(50);
}

void FrmQuovix::ScreenShow(const LiveSnapshot& snapshot) {
    try {
        for (const LiveRow& row : liveRows(snapshot)) {
            if (!row.shown || !lblLiveValue.exists(row.index)) continue;
            lblLiveTitle[row.index].setCaption(runText(row.title));
            lblLiveValue[row.index].setCaption(runText(row.value));
        }
    } catch (...) {
        reportCurrentException("ScreenShow", kRunForm, true);
    }
}

void FrmQuovix::cmdPause_Click() {
    try {
        if (!runner_) return;  // no search left to hold
        blnPaused = !blnPaused;
        if (blnPaused) {
            cmdPause.setCaption(QStringLiteral("Continue"));
            cmdPause.setBackColor(ui::colourActNext);
            dtePauseStart = std::chrono::system_clock::now();
            runner_->pause();
            return;
        }
        cmdPause.setCaption(QStringLiteral("Pause"));
        cmdPause.setBackColor(ui::vbButtonFace);
        dteStartedFP += std::chrono::seconds(runSeconds(dtePauseStart, std::chrono::system_clock::now()));
        runner_->resume();
    } catch (...) {
        reportCurrentException("cmdPause_Click", kRunForm, true);
    }
}

void FrmQuovix::poolSave() {
    FrmMessage& message = frmMessage();
    message.lblTitle.setCaption(QStringLiteral("Saving Pool to Disk"));
    message.lblTask.setCaption(QStringLiteral("Press 'Continue' when ready ..."));
    message.Show();
    FormInCentreOfFormLFH(message, *this);
    FormOnTopLFH(message, true);
    TimeDelayLT(50);
    if (runner_) reports_.SummaryToDisk(kReportPool, runReportContext(runner_->state(), runFilesContext()));
    FormOnTopLFH(message, false);
    message.Hide();
    if (!blnPaused) cmdPause_Click();
}

}  // namespace quovix
