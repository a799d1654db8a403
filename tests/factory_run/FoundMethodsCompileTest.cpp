// Every Method a search saves is one that the program's own compiler reads back, in the Environment and
// class it was found in, exactly as the review reads the saved file: no error, no advice and nothing in
// the error log. Seeded searches of every class, each set up as the Factory, Process Control and the
// Simulator set-up set that class up, in the example Environment and in one holding only the required
// Methods and the built-in functions.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "display/PropertyAssociations.h"
#include "factory/FactoryRunTitle.h"
#include "factory/FactorySteps.h"
#include "factory/ProblemFile.h"
#include "factory/ProcessControlRows.h"
#include "factory/ProcessControlTestSupport.h"
#include "factory/prjProblemSetClasses.h"
#include "factory_run/EnginePageScoring.h"
#include "factory_run/ProcessControlTargets.h"
#include "factory_run/QuovixRunWriters.h"
#include "factory_run/ReviewStepper.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/ScoringCopies.h"
#include "factory_run/SearchRunner.h"
#include "factory_run/SimulatorScoring.h"
#include "factory_run/SuccessMethodFile.h"
#include "language/CurrentNumberLookups.h"
#include "language/LanguageEnvFixture.h"
#include "language/ScreenProperties.h"
#include "language/prjCompiler.h"
#include "language/prjStringReturn.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjGeneralClasses.h"
#include "library/prjLibrary.h"
#include "services/prjMainState.h"
#include "simulator/SimulatorCriteria.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

constexpr int kSuccessesWanted = 3;
constexpr std::int64_t kPageLimit = 3000000;  // a safety net: each seed finds its successes far sooner
constexpr std::int32_t kPageLines = 8;
constexpr const char* kStaticTrialSet = "2017-02-20@09.12.00 Playground Start V001.qpkt";

// One search: the class, the Environment, and what its set-up chooses.
struct FoundMethodsCase {
    const char* environment;
    std::int32_t methodClass;
    const char* problem;   // classes 1 to 3: the standard problem's file name
    int problemCase;       // classes 11 to 14: the built-in problem's number
    std::int32_t primary;  // R, the intelligent object in class 34
    std::int32_t secondary;
    const char* property;    // classes 21 to 24: the property of the Process Control row run
    std::int32_t firstStep;  // classes 21 to 24: the First Step typed into the row (0: the row's own)
    double successScore;
};

void PrintTo(const FoundMethodsCase& c, std::ostream* os) {
    *os << c.environment << " class " << c.methodClass;
}

// The list item of an object, as the Factory's object lists show it.
std::string objectItem(std::int32_t object) {
    if (object < 1) return {};
    return objectListItem(object, CurrentQuosGP.strObjectNames[static_cast<std::size_t>(object)]);
}

class FoundMethodsCompile : public test::LanguageEnvTest,
                            public ::testing::WithParamInterface<FoundMethodsCase> {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        resetTrialData();
        resetScreenProperties();
        resetSimulatorSetup();
        resetRunSetupState();
        ProblemNamesPG();
        strProblemDescriptionGP.clear();
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            messages.push_back(request.prompt);
            return static_cast<int>(vbOK);
        });
        const std::string environment = GetParam().environment;
        if (environment == "BuiltIns") test::writeBuiltinsEnvironment(root);
        // The example's trial sets, as a user would copy them into the Environment's folders.
        const fs::path trials = root / "Factory" / "Trials";
        fs::create_directories(trials / environment / "Static");
        if (environment != "Playground")
            fs::copy_file(trials / "Playground" / "Static" / kStaticTrialSet,
                          trials / environment / "Static" / kStaticTrialSet);
        test::installMovesTrialSet(root, environment);
    }
    void TearDown() override {
        resetTrialData();
        resetScreenProperties();
        resetSimulatorSetup();
        resetRunSetupState();
        resetProblemNames();
        strProblemDescriptionGP.clear();
        LanguageEnvTest::TearDown();
    }

    // The Environment chosen for the class and its Methods compiled, as the Factory's Step 4 does.
    void chooseEnvironment() {
        const FoundMethodsCase& c = GetParam();
        lngMethodClassGP = c.methodClass;
        FillEnvironmentComboBox(c.methodClass);
        ASSERT_TRUE(CurrentQuosCreation(c.environment) && FillCurrentMethodArray()) << c.environment;
        lngObjectCountGP = objectCountOf(CurrentQuosGP.strObjectNames);
        // Choosing tells the user what the Environment holds; from here on nothing is to be said.
        advice.shown.clear();
    }

    // A trial set of the Environment's folder of that kind, read as the Factory's Step 5 reads it.
    void readTrialSet(const std::string& kind, const std::string& fileName) {
        std::int32_t trials = 0, steps = 0, counter = 0;
        TrialSetNames names = trialSetNamesOf(CurrentQuosGP);
        TrialSetHeader header;
        const fs::path file =
            dataPath({"Factory", "Trials", CurrentQuosGP.strEnvironmentName, kind, fileName});
        ASSERT_TRUE(ProcessTrialSetReaderPFHR({}, file, trials, steps, counter, names, header)) << file;
        lngTrialsGP = std::min(trials, engine::TRIALS_MAX);
        lngStepsGP = steps;
    }

    // "Fill in this form for me" of the property associations.
    static void associateScreenProperties() {
        const AssociationLists lists = associationListsFor(CurrentQuosGP);
        std::array<std::int32_t, kAssociationRows> numbers{};
        for (int row = 0; row < kAssociationRows; ++row) {
            const std::optional<std::size_t> found = firstPassingItem(row, lists.items);
            ASSERT_TRUE(found) << associationNotFoundMessage(row);
            numbers[static_cast<std::size_t>(row)] = lists.items[*found].propertyNumber;
        }
        storeScreenProperties(numbers);
        blnPropertyAssociationsDoneGP = true;
    }

    // Classes 1 to 3: the standard problem read, and ten trials chosen.
    void setUpMaths() {
        const FoundMethodsCase& c = GetParam();
        ComboBoxContent problems;
        FilesToComboBoxLF(
            dataPath({"Library", "Problems Standard", "Class " + std::to_string(c.methodClass)}), problems,
            "");
        const auto row =
            std::find(problems.files.begin(), problems.files.end(), std::string(c.problem) + ".qtxt");
        ASSERT_NE(row, problems.files.end()) << c.problem;
        const auto index = static_cast<std::size_t>(row - problems.files.begin());
        const ProblemFileRead read = readProblemFile(
            dataPath({"Library", "Problems Standard", "Class " + std::to_string(c.methodClass), *row}));
        ASSERT_TRUE(read.ok()) << read.refusal;
        commitProblemTrials(read.trials);
        title(RunTitleBoxes{problems.items[index], "", ""});
        trials =
            trialsForScorer(c.methodClass, mathsTrialsFromChoice(9, lngTrialsGP).value_or(1), lngTrialsGP);
    }

    // Classes 11 to 14: the static trial set and the built-in problem's targets.
    void setUpStatic() {
        const FoundMethodsCase& c = GetParam();
        readTrialSet("Static", kStaticTrialSet);
        associateScreenProperties();
        ProblemSetChoice choice;
        choice.problemCase = c.problemCase;
        choice.objectR = c.primary;
        choice.objectS = c.secondary;
        choice.propertyX = screenPropertyNumber(dblScreenPropertyXGP).value_or(0);
        choice.propertyY = screenPropertyNumber(dblScreenPropertyYGP).value_or(0);
        choice.objectCount = lngObjectCountGP;
        const ProblemSetResult set =
            ProblemSetForClass(c.methodClass, dblTrialInputsGP, dblTrialTargetsGP, choice);
        ASSERT_TRUE(set.done) << set.refusal;
        ComboBoxContent problems;
        ComboBoxProblemFillerPG(problems, problemSetColumn(c.methodClass));
        title(RunTitleBoxes{problems.items.at(static_cast<std::size_t>(c.problemCase - 1)),
                            objectItem(c.primary), objectItem(c.secondary)});
        trials = lngTrialsGP;
    }

    // Classes 21 to 24: one row of a Sequential Process Control sequence over the dynamic trial set (whose
    // run window would end at its first success; the search here goes on with the same set-up).
    void setUpDynamic() {
        const FoundMethodsCase& c = GetParam();
        readTrialSet("Dynamic", test::kMovesTrialSet);
        associateScreenProperties();
        processControlObjectsSet(c.methodClass, objectItem(c.primary), objectItem(c.secondary));
        title(RunTitleBoxes{"", objectItem(c.primary), objectItem(c.secondary)});
        strProblemDescriptionGP = runTitleWithMode(strProblemDescriptionGP, "Sequential");
        const std::optional<ScannedObjects> objects = scannedObjects(c.methodClass, true, "");
        ASSERT_TRUE(objects);
        const std::vector<ProcessControlRow> rows = processControlRows(*objects, false);
        const auto row = std::find_if(rows.begin(), rows.end(), [&c](const ProcessControlRow& r) {
            return r.caption.ends_with(std::string(".") + c.property);
        });
        ASSERT_NE(row, rows.end()) << c.property;
        const std::int32_t properties = static_cast<std::int32_t>(CurrentQuosGP.strPropertyNames.size()) - 1;
        CurrentQuosGP.lngPropertyTargets = propertyTargetFlags(properties, {row->property});
        step = c.firstStep > 0 ? c.firstStep : row->firstStep;
        ASSERT_TRUE(firstStepAccepted(std::to_string(step)));
        SolutionsSetter(step);
        lngSequentialRunGP = 1;
        trials = lngTrialsGP;
    }

    // Class 34: the intelligent object in trial 1, rewarded for stepping East twice within ten steps.
    void setUpSimulator() {
        const FoundMethodsCase& c = GetParam();
        readTrialSet("Static", kStaticTrialSet);
        associateScreenProperties();
        ASSERT_EQ(simulationSetupProblem(c.primary), "");
        const std::int32_t x = screenPropertyNumber(dblScreenPropertyXGP).value_or(0);
        const std::int32_t speed = QuoCurrentNumberFromShortNamePVBS("PROPERTIES", "Speed");
        const double east =
            dblTrialValuesGP(c.primary, x, 1, 1) + 2 * dblTrialValuesGP(c.primary, speed, 1, 1);
        CriteriaGridContents grid;
        CriteriaRowContents& row = grid[0];
        row.objectA = c.primary;
        row.propertyA = x;
        row.relationship = 5;  // >=
        row.q1 = 1;
        row.value = std::to_string(east);
        row.andOr = kConnectorDone;
        ASSERT_EQ(criteriaSetGap(kCriteriaOptionSuccess, grid).message, "");
        exportCriteriaSet(SimulatorSetupGP.dblSimulatorSetupGP, kCriteriaOptionSuccess + 1, grid);
        row.q2 = 1;
        row.award = "100";
        row.done = 1;
        ASSERT_EQ(criteriaSetGap(kCriteriaOptionEndState, grid).message, "");
        exportCriteriaSet(SimulatorSetupGP.dblSimulatorSetupGP, kCriteriaOptionEndState + 1, grid);
        SimulatorSetupGP.lngNumberOfStepsFP = *simulationStepsFromText("10");
        SimulatorSetupGP.dblPointsPerStepSuccessFP = 1.0;
        lngSimulatorTrialGP = 1;
        trials = lngTrialsGP;
        title(RunTitleBoxes{"", objectItem(c.primary), ""});
    }

    void title(const RunTitleBoxes& boxes) {
        const std::optional<std::string> made =
            factoryRunTitle(GetParam().methodClass, boxes, false, strProblemDescriptionGP);
        ASSERT_TRUE(made);
        strProblemDescriptionGP = *made;
    }

    std::unique_ptr<PageScoring> scoring() const {
        const FoundMethodsCase& c = GetParam();
        if (isSimulationClass(c.methodClass)) {
            SimulationRunInput input;
            input.lngSimulatorTrialGP = lngSimulatorTrialGP;
            input.setup = SimulatorSetupGP;
            input.lngIntelligentObjectFP = c.primary;
            input.lngObjectCountGP = lngObjectCountGP;
            input.associatedPosition = associatedPositionProperties();
            input.seed = 1214;
            return std::make_unique<SimulatorScoring>(input);
        }
        EngineScoringInput input;
        input.methodClass = c.methodClass;
        input.trials = trials;
        input.step = step;
        input.associatedPosition = associatedPositionProperties();
        input.sequentialRun = lngSequentialRunGP == 1;
        return std::make_unique<EnginePageScoring>(input);
    }

    // Runs the search until it has saved the successes wanted; the files it saved.
    std::vector<fs::path> search() {
        const FoundMethodsCase& c = GetParam();
        SearchSettings settings;
        settings.methodClass = c.methodClass;
        settings.pageLines = kPageLines;
        settings.trials = trials;
        settings.successScore = c.successScore;
        settings.runTitle = strProblemDescriptionGP;
        settings.seed = 20261214 + static_cast<std::uint64_t>(c.methodClass);
        settings.run = RunSettings::forClass(c.methodClass);
        settings.maxPages = kPageLimit;
        RunReports reports;
        RunFilesContext files;
        files.methodClass = c.methodClass;
        files.runTitle = strProblemDescriptionGP;
        files.startStamp = "2026-12-14@11.40.00";
        settings.writers = quovixRunWriters(reports, files);
        SearchRunner* self = nullptr;
        settings.onSuccess = [&self](const SuccessFound& found) {
            if (found.successCount >= kSuccessesWanted) self->stop();
        };
        settings.onNotice = [this](const std::string& text) { messages.push_back(text); };
        const std::unique_ptr<PageScoring> scored = scoring();
        SearchRunner runner(settings, *scored);
        self = &runner;
        const RunEnd end = runner.run();
        EXPECT_EQ(end.reason, RunEndReason::stopped) << runner.pagesMade() << " pages, " << end.text;
        std::vector<std::string> names;
        FilesInFolderLF(successMethodFolder(), names);
        std::vector<fs::path> saved;
        for (std::size_t i = 1; i < names.size(); ++i) saved.push_back(successMethodFolder() / names[i]);
        return saved;
    }

    // Compiles a saved Method as the review reads and compiles it; the listing when anything was found.
    std::string compileFindings(const fs::path& file) {
        const MethodFileForReview method = readMethodFileForReview(file.string(), file.filename().string());
        EXPECT_EQ(method.methodClass, GetParam().methodClass);
        std::vector<std::string> lines{std::string()};
        for (const std::string& line : reviewTextLines(method.methodText)) lines.push_back(line);
        auto& env = CurrentQuosGP;
        env.strMethodIDs[0] = kVirtualMethodID;
        env.lngMethodClasses[0] = method.methodClass;
        env.strMethodNames[0] = FindReviewFunctionName(method.methodText);
        const std::size_t shownBefore = advice.shown.size();
        bool errorFlag = false;
        QuovixBasicToInstructionsPVBS(lines, kVirtualMethodID, false, errorFlag, method.methodClass);
        if (!errorFlag && advice.shown.size() == shownBefore) return {};
        // The listing and the error lines of the compiler's reports.
        std::string findings = method.methodText;
        for (std::size_t a = shownBefore; a < advice.shown.size(); ++a)
            for (const std::string& line : splitText(advice.shown[a].text, "\r\n"))
                if (line.find("Error") != std::string::npos) findings += line + "\r\n";
        return findings;
    }

    std::int32_t trials = 0;
    std::int32_t step = 1;
    std::vector<std::string> messages;
};

TEST_P(FoundMethodsCompile, EverySavedMethodCompilesInItsEnvironmentAndClass) {
    const FoundMethodsCase& c = GetParam();
    chooseEnvironment();
    if (c.methodClass <= 3)
        setUpMaths();
    else if (c.methodClass <= 14)
        setUpStatic();
    else if (c.methodClass <= 24)
        setUpDynamic();
    else
        setUpSimulator();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(advice.shown.empty()) << advice.shown[0].text;

    const std::vector<fs::path> saved = search();
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(kSuccessesWanted));
    for (const fs::path& file : saved) {
        EXPECT_EQ(compileFindings(file), "") << file.filename();
        // The short name is one a Method may bear.
        const std::vector<std::string> lines = splitText(FileEntireContentAsStringLF(file), "\r\n");
        ASSERT_GT(lines.size(), 3u);
        strLibraryModeGP = "METHODS";
        std::string refusal;
        NamePermittedPGV(lines[3], refusal);
        EXPECT_EQ(refusal, "") << lines[3];
    }
    EXPECT_TRUE(advice.shown.empty()) << advice.shown[0].text;
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_TRUE(recordedErrors().empty()) << recordedErrors()[0].handlerText();
    const fs::path errorLog = dataPath({"Error Log", "Error Log.qtxt"});
    EXPECT_TRUE(!fs::exists(errorLog) || fs::file_size(errorLog) == 0);
}

// Six places (a success score of a million) where a page of eight lines finds an exact answer within a
// few hundred thousand pages; elsewhere a score of 20, a mean error below a half, which such pages reach
// sooner. The Process Control rows of YAxis learnt from step 1, where the Yellow Ball's YAxis stays, are
// met by every page that leaves it alone. Class 34 succeeds on reaching a region two steps East. In an
// Environment of the built-in functions the Objects have no Methods of their own, so no Object can be
// simulated there and class 34 cannot be set up.
constexpr FoundMethodsCase kFoundMethodsCases[] = {
    {"Playground", 1, "Double", 0, 0, 0, "", 0, 1e6},
    {"Playground", 2, "Product", 0, 0, 0, "", 0, 1e6},
    {"Playground", 3, "Return 12", 0, 0, 0, "", 0, 1e6},
    {"Playground", 11, "", 1, 4, 0, "", 0, 1e6},
    {"Playground", 12, "", 5, 4, 2, "", 0, 20},
    {"Playground", 13, "", 1, 0, 0, "", 0, 1e6},
    {"Playground", 14, "", 2, 4, 0, "", 0, 20},
    {"Playground", 21, "", 0, 4, 0, "YAxis", 1, 1e6},
    {"Playground", 22, "", 0, 4, 1, "XAxis", 0, 20},
    {"Playground", 23, "", 0, 0, 0, "XAxis", 0, 1e6},
    {"Playground", 24, "", 0, 4, 0, "XAxis", 0, 1e6},
    {"Playground", 34, "", 0, 3, 0, "", 0, 100},
    {"BuiltIns", 1, "Double", 0, 0, 0, "", 0, 1e6},
    {"BuiltIns", 2, "Product", 0, 0, 0, "", 0, 1e6},
    {"BuiltIns", 3, "Return 12", 0, 0, 0, "", 0, 1e6},
    {"BuiltIns", 11, "", 1, 4, 0, "", 0, 1e6},
    {"BuiltIns", 12, "", 5, 4, 2, "", 0, 20},
    {"BuiltIns", 13, "", 1, 0, 0, "", 0, 20},
    {"BuiltIns", 14, "", 2, 4, 0, "", 0, 20},
    {"BuiltIns", 21, "", 0, 4, 0, "YAxis", 1, 1e6},
    {"BuiltIns", 22, "", 0, 4, 1, "YAxis", 1, 1e6},
    {"BuiltIns", 23, "", 0, 0, 0, "XAxis", 0, 20},
    {"BuiltIns", 24, "", 0, 4, 0, "XAxis", 0, 1e6},
};

INSTANTIATE_TEST_SUITE_P(Classes, FoundMethodsCompile, ::testing::ValuesIn(kFoundMethodsCases),
                         [](const ::testing::TestParamInfo<FoundMethodsCase>& info) {
                             return std::string(info.param.environment) + "_Class" +
                                    std::to_string(info.param.methodClass);
                         });

}  // namespace
}  // namespace quovix
