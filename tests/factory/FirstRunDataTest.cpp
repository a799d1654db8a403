/*
 * Checks the data laid down for a first run, through the LanguageEnvTest fixture. It covers the
 * Playground Environment built by CurrentQuosCreation, and the Static trial set shipped for it,
 * read back through ProcessTrialSetReaderPFHR into the global trial arrays. It also covers the
 * standard problem files, each read whole by readProblemFile. The trial-set test clears the shared
 * trial data before and after reading, so no other test's values can mix with the file's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "factory/ProblemFile.h"
#include "language/LanguageEnvFixture.h"
#include "library/FirstRunLibrary.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

using FirstRunData = LanguageEnvTest;

TEST_F(FirstRunData, ThePlaygroundsBallsCarryPositionSpeedRadiusColourAndAngle) {
    ASSERT_TRUE(CurrentQuosCreation("Playground"));
    // Each ID and name list keeps an empty element 0, so the six properties sit at indexes 1 to 6,
    // the same numbers the trial arrays use.
    EXPECT_EQ(CurrentQuosGP.strPropertyIDs,
              (std::vector<std::string>{"", kFirstRunXAxisPropertyID, kFirstRunYAxisPropertyID,
                                        kFirstRunSpeedPropertyID, kFirstRunRadiusPropertyID,
                                        kFirstRunColourPropertyID, kFirstRunAnglePropertyID}));
    EXPECT_EQ(CurrentQuosGP.strPropertyNames,
              (std::vector<std::string>{"", "XAxis", "YAxis", "Speed", "Radius", "Colour", "Angle"}));
    std::set<double> radii;
    std::set<double> colours;
    // Eight names, counting the empty element 0, means seven balls, which is why the loop starts
    // at 1.
    ASSERT_EQ(CurrentQuosGP.strObjectNames.size(), 8u);
    for (std::size_t o = 1; o < CurrentQuosGP.Objects.size(); ++o) {
        const CurrentObjectRecord& ball = CurrentQuosGP.Objects[o];
        ASSERT_EQ(ball.strPropertyIDs.size(), 7u) << o;
        // In the property order checked above, indexes 4 and 5 are Radius and Colour. Each set
        // holds one value per ball, so any repeat would leave it with fewer than seven.
        radii.insert(ball.dblValues[4]);
        colours.insert(ball.dblValues[5]);
    }
    EXPECT_EQ(radii.size(), 7u) << "each ball has its own radius";
    EXPECT_EQ(colours.size(), 7u) << "and its own colour";
}

TEST_F(FirstRunData, ThePlaygroundStartsFromAStaticSetOfTenTrials) {
    ASSERT_TRUE(CurrentQuosCreation("Playground"));
    std::vector<std::string> files;
    const fs::path folder = dataPath({"Factory", "Trials", "Playground", "Static"});
    FilesInFolderLF(folder, files);
    // This listing is read from index 1, as in the loop of the last test, so a count of two means
    // a single trial-set file, files[1].
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(FileNameStartsCorrectlyPFHR(folder.string(), files[1]));
    EXPECT_TRUE(FileNameEndsCorrectlyPFHR(folder.string(), files[1]));

    // Clears the shared trial arrays so that values left by another test cannot pass for the ones
    // the reader fills.
    resetTrialData();
    TrialSetNames names = trialSetNamesOf(CurrentQuosGP);
    TrialSetHeader header;
    std::int32_t trials = 0;
    std::int32_t steps = 0;
    std::int32_t counter = 0;
    // The trial and step counts and the set's names come back through the reference arguments. The
    // empty first argument is passed as it stands.
    ASSERT_TRUE(ProcessTrialSetReaderPFHR({}, folder / files[1], trials, steps, counter, names, header));
    EXPECT_EQ(trials, 10);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(names.strPropertyIDs, CurrentQuosGP.strPropertyIDs)
        << "the set names nothing the Environment lacks";
    for (int o = 1; o <= 7; ++o) {
        std::set<std::pair<double, double>> places;
        for (int t = 1; t <= 10; ++t) {
            // dblTrialValuesGP is indexed object, property, trial, step. With a set of one step,
            // every start position sits at step 1.
            const double x = dblTrialValuesGP(o, 1, t, 1);
            const double y = dblTrialValuesGP(o, 2, t, 1);
            EXPECT_TRUE(x != 0 && y != 0 && x == std::floor(x) && y == std::floor(y)) << o << " " << t;
            places.insert({x, y});
            // Properties 3 to 5 are Speed, Radius and Colour. Only the position changes from trial
            // to trial, and these keep the values the Environment itself gives the ball.
            for (int p = 3; p <= 5; ++p) {
                EXPECT_EQ(
                    dblTrialValuesGP(o, p, t, 1),
                    CurrentQuosGP.Objects[static_cast<std::size_t>(o)].dblValues[static_cast<std::size_t>(p)])
                    << "the ball's own value, object " << o << " property " << p;
            }
        }
        // Ten different (x, y) pairs over ten trials means no two trials start a ball at the same
        // place.
        EXPECT_EQ(places.size(), 10u) << "ball " << o << " starts somewhere else in every trial";
    }
    resetTrialData();
}

TEST_F(FirstRunData, EveryShippedStandardProblemReadsWhollyWithoutAZeroAnswer) {
    int problems = 0;
    for (int methodClass = 1; methodClass <= 3; ++methodClass) {
        std::vector<std::string> files;
        FilesInFolderLF(dataPath({"Library", "Problems Standard", "Class " + std::to_string(methodClass)}),
                        files);
        // Index 0 is skipped, as in the trial folder listing above.
        for (std::size_t i = 1; i < files.size(); ++i) {
            SCOPED_TRACE(files[i]);
            ++problems;
            const ProblemFileRead read = readProblemFile(
                dataPath({"Library", "Problems Standard", "Class " + std::to_string(methodClass), files[i]}));
            ASSERT_TRUE(read.ok()) << read.refusal;
            EXPECT_GE(read.trials.size(), 1u);
            // The parser accepts a zero answer (see ProblemFileTest), so this checks the shipped
            // data rather than the reading.
            for (const ProblemTrial& trial : read.trials) EXPECT_NE(trial.answer, 0);
        }
    }
    // The count is over all three class folders, so a file added to or gone from any of them
    // changes it.
    EXPECT_EQ(problems, 6);
}

}  // namespace
}  // namespace quovix::test
