/*
 * Tests the trial-set saver and reader. A save writes the global dblTrialValuesGP, with the object
 * and property names and a header, into a stamped file under the data root, and a read fills that
 * array, the name lists and the header back in. The fixture fixes the clock so each file name can
 * be predicted, gives each test a fresh data root, and records advice and errors. Malformed sets
 * must be refused with one advice naming the file and the line, leaving every output untouched.
 * These come from fixtures, from inline text, or from a good set with one line dropped or emptied.
 * A refused save reports one error and leaves no file.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"
#include "library/LibraryFixtures.h"
#include "library/StorageTestSupport.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// 20 February 2017, 09:12:43 local time: the stamp every fixed-clock save uses.
std::time_t trialFixedMoment() {
    std::tm moment{};
    moment.tm_year = 2017 - 1900;
    moment.tm_mon = 1;
    moment.tm_mday = 20;
    moment.tm_hour = 9;
    moment.tm_min = 12;
    moment.tm_sec = 43;
    // tm_mon counts from 0 and tm_year from 1900; tm_isdst -1 lets mktime decide whether daylight
    // saving applies to that local time.
    moment.tm_isdst = -1;
    return std::mktime(&moment);
}

std::string trialStampOf(std::time_t moment) {
    const DateTime when = DateTime::fromTimeT(moment);
    return DateAsYearMonthDayTimeLT(when, when, true);
}

// Two objects and three properties; the middle property's identifier is too
// short, so it is never written.
TrialSetNames trialTwoObjects() {
    TrialSetNames names;
    // Entry 0 of each list stays empty, because objects and properties are numbered from 1.
    names.strObjectIDs = {"", "300-000-005", "300-000-006"};
    names.strObjectNames = {"", "Ball", "Box"};
    names.strPropertyIDs = {"", "200-000-001", "200-000-02", "200-000-003"};
    names.strPropertyNames = {"", "Speed", "Broken", "Size"};
    return names;
}

// Sorted, so comparisons do not depend on the order in which the directory is iterated.
std::vector<std::string> trialFilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class TrialSetFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before each test because dblTrialValuesGP is global and earlier tests leave
        // values in it.
        resetTrialData();
        clearRecordedErrors();
        // Every save in this fixture stamps the fixed moment. TearDown passes an empty function to
        // drop it.
        setTrialSetClock(trialFixedMoment);
        folder = dataPath({"Factory", "Trials", "Arena", "Static"});
    }
    void TearDown() override {
        setTrialSetClock({});
        resetTrialData();
    }

    // Saves trials first to last, writing steps 1 to kept and declaring steps in all. It returns
    // the saver's result text, either a success line with the path or the failure text.
    std::string save(const std::string& nameRest, std::int32_t first, std::int32_t last, std::int32_t kept,
                     std::int32_t steps, const TrialSetNames& names = trialTwoObjects()) {
        return ProcessTrialSetSaverPFHR(folder, nameRest, first, last, kept, steps, names, header);
    }

    // Declared before root, so its advice sink is installed and errors are cleared as the fixture
    // is built; its destructor resets all hooks after each test.
    test::AdviceRecorder advice;
    // Initialised when the fixture is constructed, before SetUp runs, so QUOVIX_ROOT already names
    // the fresh folder when SetUp builds folder with dataPath.
    fs::path root = test::useFreshDataRoot(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path folder;
    TrialSetHeader header{"600-000-001", 16777215, 255};
};

TEST_F(TrialSetFiles, WritesTheFormatByteForByte) {
    // Only properties 1 and 3 are set, since the writer skips property 2; 1.5e20 checks the
    // exponent form of a written value.
    dblTrialValuesGP(1, 1, 1, 1) = 12.5;
    dblTrialValuesGP(1, 3, 1, 1) = -3;
    dblTrialValuesGP(2, 1, 1, 1) = 0.1;
    dblTrialValuesGP(2, 3, 1, 1) = 1.5e20;

    // Trial 1 only, one step kept of one.
    const std::string result = save("Ball V001.qpkt", 1, 1, 1, 1);

    const fs::path file = folder / (trialStampOf(trialFixedMoment()) + " Ball V001.qpkt");
    EXPECT_EQ(result, "Successfully Saved Complete Trial Set in " + file.string());
    // Expected bytes: a leading empty line, then header lines padded so the values align, then two
    // separator lines. Each trial and step follows, and within a step each object is given with
    // its property lines and then two empty lines.
    const std::string dashes(50, '-');
    EXPECT_EQ(test::fileBytes(file),
              "\r\n"
              "From Method ID,    600-000-001\r\n"
              "Background Colour, 16777215\r\n"
              "Foreground Colour, 255\r\n"
              "\r\n" +
                  dashes + "\r\n" + dashes +
                  "\r\n"
                  "Trial 001\r\n"
                  "Step  001\r\n"
                  "\r\n"
                  "01 Ball, 300-000-005\r\n"
                  " 1 Speed,   200-000-001, 12.5\r\n"
                  " 3 Size,    200-000-003, -3\r\n"
                  "\r\n"
                  "\r\n"
                  "02 Box, 300-000-006\r\n"
                  " 1 Speed,   200-000-001, 0.1\r\n"
                  " 3 Size,    200-000-003, 1.5E+20\r\n"
                  "\r\n"
                  "\r\n");
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(TrialSetFiles, ReadsBackTheSameDoublesBitForBit) {
    // Random 64-bit patterns reinterpreted as doubles reach the whole exponent range. Non-finite
    // patterns are drawn again, so only finite values are compared.
    std::mt19937_64 bits(20170220);
    std::vector<double> written;
    for (int o = 1; o <= 2; ++o) {
        for (int p : {1, 3}) {
            for (int t = 1; t <= 3; ++t) {
                for (int s = 1; s <= 4; ++s) {
                    double value = 0;
                    do value = std::bit_cast<double>(bits());
                    while (!std::isfinite(value));
                    dblTrialValuesGP(o, p, t, s) = value;
                }
            }
        }
    }
    // Edge values a random draw would almost never hit: the smallest subnormal, the most negative
    // finite value, a sum that needs 17 digits, and negative zero, whose sign only the bitwise
    // compare below can see.
    dblTrialValuesGP(1, 1, 1, 1) = std::numeric_limits<double>::denorm_min();
    dblTrialValuesGP(1, 1, 1, 2) = -std::numeric_limits<double>::max();
    dblTrialValuesGP(1, 1, 1, 3) = 0.1 + 0.2;
    dblTrialValuesGP(1, 1, 1, 4) = -0.0;
    // Copied before the save, so the read-back can be compared after resetTrialData clears the
    // live array.
    const TrialValueArray written_values = dblTrialValuesGP;
    ASSERT_EQ(save("Ball V001.qpkt", 1, 3, 4, 4).rfind("Successfully", 0), 0u);

    resetTrialData();
    TrialSetNames names;
    TrialSetHeader readHeader;
    std::int32_t trials = 0, steps = 0, counter = 0;
    std::vector<std::int32_t> announced;
    // The callback gets each trial number as it is read; trials, steps and counter start at 0 so
    // each one must be set by the read.
    ASSERT_TRUE(ProcessTrialSetReaderPFHR([&](std::int32_t trial) { announced.push_back(trial); },
                                          folder / (trialStampOf(trialFixedMoment()) + " Ball V001.qpkt"),
                                          trials, steps, counter, names, readHeader));

    // p runs over 1 to 3. Property 2 was never written, so both sides hold whatever resetTrialData
    // left there.
    for (int o = 1; o <= 2; ++o) {
        for (int p = 1; p <= 3; ++p) {
            for (int t = 1; t <= 3; ++t) {
                for (int s = 1; s <= 4; ++s) {
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(dblTrialValuesGP(o, p, t, s)),
                              std::bit_cast<std::uint64_t>(written_values(o, p, t, s)))
                        << o << "," << p << "," << t << "," << s;
                }
            }
        }
    }
    EXPECT_EQ(trials, 3);
    EXPECT_EQ(steps, 4);
    // counter is the number of trials read: three here, one per announced trial.
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(announced, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(readHeader.lngBackgroundColour, 16777215);
    EXPECT_EQ(readHeader.lngForegroundColour, 255);
    // Property 2 was never written, yet property 3 keeps its number.
    EXPECT_EQ(names.strPropertyIDs, (std::vector<std::string>{"", "200-000-001", "", "200-000-003"}));
    EXPECT_EQ(names.strObjectNames, (std::vector<std::string>{"", "Ball", "Box"}));
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(TrialSetFiles, StepsAfterTheLastKeptOneRepeatItsValues) {
    dblTrialValuesGP(1, 1, 5, 2) = 4.25;
    dblTrialValuesGP(1, 1, 5, 3) = 99;  // past the last kept step: not written
    // Saves trial 5 alone, keeping steps 1 and 2 of 4. On reading, steps 3 and 4 take step 2's
    // value. trials reports the highest trial number, 5, while counter is 1 because one trial was
    // read.
    ASSERT_EQ(save("from 'Chase' Score is 12.5.qpkt", 5, 5, 2, 4).rfind("Successfully", 0), 0u);

    resetTrialData();
    TrialSetNames names;
    std::int32_t trials = 0, steps = 0, counter = 0;
    ASSERT_TRUE(ProcessTrialSetReaderPFHR(
        {}, folder / (trialStampOf(trialFixedMoment()) + " from 'Chase' Score is 12.5.qpkt"), trials, steps,
        counter, names, header));
    EXPECT_EQ(trials, 5);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(dblTrialValuesGP(1, 1, 5, 3), 4.25);
    EXPECT_EQ(dblTrialValuesGP(1, 1, 5, 4), 4.25);
}

// With the clock fixed, both saves share one stamp. The second gets ' (2)' after the stamp instead
// of overwriting. Its name sorts first because '(' comes before 'B' after the shared space.
TEST_F(TrialSetFiles, TwoSavesInOneSecondGiveTwoWholeFiles) {
    dblTrialValuesGP(1, 1, 1, 1) = 7;
    const std::string first = save("Ball V001.qpkt", 1, 1, 1, 1);
    const std::string second = save("Ball V001.qpkt", 1, 1, 1, 1);

    const fs::path firstFile = folder / (trialStampOf(trialFixedMoment()) + " Ball V001.qpkt");
    const fs::path secondFile = folder / (trialStampOf(trialFixedMoment()) + " (2) Ball V001.qpkt");
    EXPECT_EQ(first, "Successfully Saved Complete Trial Set in " + firstFile.string());
    EXPECT_EQ(second, "Successfully Saved Complete Trial Set in " + secondFile.string());
    EXPECT_EQ(trialFilesIn(folder),
              (std::vector<std::string>{secondFile.filename().string(), firstFile.filename().string()}));
    EXPECT_EQ(test::fileBytes(firstFile), test::fileBytes(secondFile));

    // Emptied, the folder offers the second's first name again.
    fs::remove(firstFile);
    fs::remove(secondFile);
    // With both files gone, the same call is named without the suffix again, so the suffix depends
    // on the files present and not on a count kept between calls.
    EXPECT_EQ(save("Ball V001.qpkt", 1, 1, 1, 1), first);
}

// A copy killed between staging its set and publishing it leaves a hidden file; the next save sweeps it
// away, and never the staged file of a copy still running.
TEST_F(TrialSetFiles, ASetStagedByAKilledCopyGoesWithTheNextSave) {
    // A child that exits at once and is reaped gives a process id that no longer runs, standing
    // for the killed copy; the test process's parent stands for a copy still running.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    fs::create_directories(folder);
    // Staging names take the form '.<name>.<pid>.<n>.tmp'; only the one whose pid no longer runs
    // may be swept away.
    const std::string killed = ".Ball V001.qpkt." + std::to_string(gone) + ".0.tmp";
    const std::string running = ".Ball V001.qpkt." + std::to_string(::getppid()) + ".0.tmp";
    for (const std::string& name : {killed, running}) std::ofstream(folder / name) << "Trial 1 of";

    const fs::path saved = folder / (trialStampOf(trialFixedMoment()) + " Ball V001.qpkt");
    EXPECT_EQ(save("Ball V001.qpkt", 1, 1, 1, 1),
              "Successfully Saved Complete Trial Set in " + saved.string());
    // The running copy's staged file survives and sorts first, because '.' comes before '2'.
    EXPECT_EQ(trialFilesIn(folder), (std::vector<std::string>{running, saved.filename().string()}));
}

TEST_F(TrialSetFiles, ARefusedSaveLeavesNothingAndIsReported) {
    // Each refusal pairs the inputs that cause it with a phrase the single recorded error must
    // contain.
    struct Refusal {
        std::string nameRest;
        std::int32_t lastTrial;
        TrialSetNames names;
        std::string because;
    };
    TrialSetNames commaName = trialTwoObjects();
    commaName.strObjectNames[2] = "Box, red";
    TrialSetNames wrongKind = trialTwoObjects();
    wrongKind.strPropertyIDs[3] = "300-000-003";
    // Refused in turn: a name that climbs out of the folder, a last trial past 20, an object name
    // holding a comma, and a property ID given an object's prefix.
    const std::vector<Refusal> refusals = {
        {"Ball/../../x V001.qpkt", 1, trialTwoObjects(), "cannot be used as a file name"},
        {"Ball V001.qpkt", 21, trialTwoObjects(), "trials 0 to 20"},
        {"Ball V001.qpkt", 1, commaName, "holds a comma"},
        {"Ball V001.qpkt", 1, wrongKind, "The Property ID 300-000-003 is NOT valid"},
    };
    for (const Refusal& refusal : refusals) {
        clearRecordedErrors();
        // The failure text names the procedure only; the reason goes to the error log.
        EXPECT_EQ(save(refusal.nameRest, 1, refusal.lastTrial, 1, 1, refusal.names),
                  "ProcessTrialSetSaverPFHR failed")
            << refusal.because;
        ASSERT_EQ(recordedErrors().size(), 1u) << refusal.because;
        EXPECT_NE(recordedErrors()[0].description.find(refusal.because), std::string::npos)
            << recordedErrors()[0].description;
        EXPECT_EQ(recordedErrors()[0].procedure, "ProcessTrialSetSaverPFHR");
        // A refusal may come before the folder is made; if the folder exists, it must hold
        // nothing.
        if (fs::exists(folder)) {
            EXPECT_TRUE(fs::is_empty(folder)) << refusal.because;
        }
    }
}

TEST_F(TrialSetFiles, ReadsAFileWrittenByHandIntoTheEnvironmentsLists) {
    // Pre-filled, so the read must merge into the lists rather than replace them.
    TrialSetNames names;
    names.strObjectIDs = {"", "300-000-009"};
    names.strObjectNames = {"", "Kept"};
    std::int32_t trials = 0, steps = 0, counter = 0;
    ASSERT_TRUE(ProcessTrialSetReaderPFHR({},
                                          test::trialFixtureFolder() / "2017-02-20@09.12.43 Balls V001.qpkt",
                                          trials, steps, counter, names, header));
    EXPECT_EQ(trials, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(counter, 2);
    for (int o = 1; o <= 2; ++o) {
        for (int p = 1; p <= 2; ++p) {
            for (int t = 1; t <= 2; ++t) {
                for (int s = 1; s <= 2; ++s) {
                    // The fixture encodes each cell's indices in its value: object 2, property 1,
                    // trial 2, step 1 holds 2000 + 100 + 20 + 1 + 0.5 = 2121.5.
                    EXPECT_EQ(dblTrialValuesGP(o, p, t, s), o * 1000 + p * 100 + t * 10 + s + 0.5);
                }
            }
        }
    }
    // Object 1 was already known and keeps its entry; object 2 is added.
    EXPECT_EQ(names.strObjectIDs, (std::vector<std::string>{"", "300-000-009", "300-000-006"}));
    EXPECT_EQ(names.strObjectNames, (std::vector<std::string>{"", "Kept", "Box"}));
    EXPECT_EQ(names.strPropertyNames, (std::vector<std::string>{"", "Speed", "Size"}));
    EXPECT_EQ(header.lngForegroundColour, 255);
}

TEST_F(TrialSetFiles, AMissingFileChangesNothing) {
    TrialSetNames names = trialTwoObjects();
    // Non-zero starting counts show that a missing file leaves the outputs as they were.
    std::int32_t trials = 4, steps = 5, counter = 6;
    EXPECT_FALSE(ProcessTrialSetReaderPFHR({}, folder / "none.qpkt", trials, steps, counter, names, header));
    EXPECT_EQ(trials, 4);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(counter, 6);
}

struct TrialMalformedCase {
    std::string file;
    std::string reason;  // after "The trial set '<file>' cannot be used. "
};

void PrintTo(const TrialMalformedCase& c, std::ostream* os) {
    *os << c.file;
}

// A file the user put in a folder: refused with the file and the line named,
// as the user's error, and nothing in the error log.
class MalformedTrialSet : public ::testing::TestWithParam<TrialMalformedCase> {
protected:
    test::AdviceRecorder advice;
};

TEST_P(MalformedTrialSet, IsRefusedNamingTheFileAndLineAndChangesNothing) {
    resetTrialData();
    dblTrialValuesGP(1, 1, 1, 1) = -8;
    clearRecordedErrors();
    // A snapshot of the whole array, with one cell marked -8, proves a refused read writes no
    // cell.
    const TrialValueArray before = dblTrialValuesGP;
    TrialSetNames names;
    names.strObjectIDs = {"", "300-000-009"};
    names.strObjectNames = {"", "Kept"};
    const TrialSetNames namesBefore = names;
    TrialSetHeader header{"", 1, 2};
    std::int32_t trials = 3, steps = 4, counter = 5;

    // The fixture files carry the names in the instantiation list below.
    EXPECT_FALSE(ProcessTrialSetReaderPFHR({}, test::trialFixtureFolder() / GetParam().file, trials, steps,
                                           counter, names, header));

    EXPECT_TRUE(std::equal(before.data(), before.data() + TrialValueArray::kSize, dblTrialValuesGP.data()));
    EXPECT_EQ(names.strObjectIDs, namesBefore.strObjectIDs);
    EXPECT_EQ(names.strObjectNames, namesBefore.strObjectNames);
    // The names started with no property IDs, so any entry here would show a read that got
    // partway.
    EXPECT_TRUE(names.strPropertyIDs.empty());
    EXPECT_EQ(header.lngBackgroundColour, 1);
    EXPECT_EQ(header.lngForegroundColour, 2);
    EXPECT_EQ(trials, 3);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(counter, 5);
    EXPECT_TRUE(recordedErrors().empty()) << "a user's file is not a program error";
    ASSERT_EQ(advice.shown.size(), 1u);
    EXPECT_EQ(advice.shown[0].type, 112);
    EXPECT_EQ(advice.shown[0].calledFrom, "TSFCNBU");
    EXPECT_EQ(advice.shown[0].text,
              "The trial set '" + GetParam().file + "' cannot be used. " + GetParam().reason);
    // The shown text must carry neither the module's names nor an error number.
    for (const char* programName : {"prjFileHandlingRoutines", "PFHR", "Error 800"})
        EXPECT_EQ(advice.shown[0].text.find(programName), std::string::npos) << programName;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, MalformedTrialSet,
    ::testing::Values(
        TrialMalformedCase{"malformed object number.qpkt",
                           "Line 59 of the trial set file: the Object Number 08 is NOT valid; objects are "
                           "numbered 1 to 7."},
        TrialMalformedCase{"malformed object id.qpkt",
                           "Line 59 of the trial set file: the Object ID '200-000-006' is NOT valid."},
        TrialMalformedCase{"malformed property id.qpkt",
                           "Line 47 of the trial set file: the Property ID '300-000-002' is NOT valid."},
        TrialMalformedCase{"malformed property number.qpkt",
                           "Line 47 of the trial set file: the Property Number 33 is NOT valid; properties "
                           "are numbered 1 to 32."},
        TrialMalformedCase{"malformed step.qpkt",
                           "Line 52 of the trial set file: the Step Number 101 is NOT valid; steps are "
                           "numbered 1 to 100."},
        TrialMalformedCase{"malformed trial.qpkt",
                           "Line 51 of the trial set file: the Trial Number -01 is NOT valid; trials are "
                           "numbered from 1."},
        TrialMalformedCase{"malformed value.qpkt",
                           "Line 47 of the trial set file: the value '1.2.3' is not a number."},
        TrialMalformedCase{"malformed colour.qpkt",
                           "Line 4 of the trial set file: the colour 'red' is not a whole number."},
        // The colour's name alone: no field is read past the end of the line.
        TrialMalformedCase{"malformed colour without number.qpkt",
                           "Line 3 of the trial set file: the colour line 'Background Colour' gives no "
                           "colour."},
        TrialMalformedCase{
            "malformed decimal comma.qpkt",
            "Line 47 of the trial set file: the line '2 Size,    200-000-002, 2221,5' is not a "
            "line a trial set holds."},
        TrialMalformedCase{"malformed line.qpkt",
                           "Line 59 of the trial set file: the line 'The Box is here' is not a line a trial "
                           "set holds."}));

// Files a user may leave in a folder whose every line is a trial-set line,
// yet which give no trial, or a trial without its step, or values with no
// place: refused where they are read, the file and the line named.
TEST_F(TrialSetFiles, WholeTrialsAreRequiredAndTheRefusalNamesTheFile) {
    // The header lacks a Foreground Colour line, yet these cases are refused for their own
    // reasons, so the trial and order checks report ahead of that one.
    const std::string head = "\r\nFrom Method ID,    600-000-001\r\nBackground Colour, 0\r\n";
    const std::string dashes = std::string(50, '-') + "\r\n";
    const std::string object = "01 Ball, 300-000-005\r\n";
    const std::string property = " 1 Speed,   200-000-001, 12.5\r\n";
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"an empty file", "", "The trial set file holds no trial."},
        {"a header only", head, "The trial set file holds no trial."},
        {"a trial without a step", head + dashes + "Trial 001\r\n",
         "Line 5 of the trial set file: Trial 001 has no Step line."},
        {"a trial without a step before another", head + "Trial 001\r\nTrial 002\r\nStep  001\r\n" + object,
         "Line 4 of the trial set file: Trial 001 has no Step line."},
        {"a trial without a step after a whole one",
         head + "Trial 001\r\nStep  001\r\n" + object + property + "Trial 002\r\n",
         "Line 8 of the trial set file: Trial 002 has no Step line."},
        {"a step before any trial", head + "Step  001\r\n",
         "Line 4 of the trial set file: a Step line comes before the first Trial line."},
        {"trial 0", head + "Trial 000\r\nStep  001\r\n",
         "Line 4 of the trial set file: the Trial Number 000 is NOT valid; trials are numbered from 1."},
        {"step 0", head + "Trial 001\r\nStep  000\r\n",
         "Line 5 of the trial set file: the Step Number 000 is NOT valid; steps are numbered 1 to 100."},
        {"an object before its step", head + "Trial 001\r\n" + object + "Step  001\r\n",
         "Line 5 of the trial set file: the object line '01 Ball, 300-000-005' comes before the Step line of "
         "its trial."},
        {"a property before its object", head + "Trial 001\r\nStep  001\r\n" + property + object,
         "Line 6 of the trial set file: the property line '1 Speed,   200-000-001, 12.5' comes before the "
         "line "
         "of its object."},
        {"a long line of control characters", head + std::string(200, '\x01') + "\r\n",
         "Line 4 of the trial set file: the line '" +
             [] {
                 // Only the first 80 characters are shown, each control byte escaped as \x01,
                 // followed by '...'.
                 std::string shown;
                 for (int i = 0; i < 80; ++i) shown += "\\x01";
                 return shown;
             }() +
             "...' is not a line a trial set holds."},
    };
    // Each case writes the same file name afresh, so every read sees only that case's text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fileName = "2017-02-20@09.12.43 Hand Made V001.qpkt";
        // Written with CR LF ends, as a saved set has.
        FileSaveFromStringLF(c.text, folder / fileName);
        dblTrialValuesGP(1, 1, 1, 1) = -8;
        advice.shown.clear();
        TrialSetNames names = trialTwoObjects();
        std::int32_t trials = 3, steps = 4, counter = 5;
        EXPECT_FALSE(ProcessTrialSetReaderPFHR({}, folder / fileName, trials, steps, counter, names, header));
        EXPECT_EQ(trials, 3);
        EXPECT_EQ(steps, 4);
        EXPECT_EQ(dblTrialValuesGP(1, 1, 1, 1), -8);
        EXPECT_TRUE(recordedErrors().empty());
        ASSERT_EQ(advice.shown.size(), 1u);
        EXPECT_EQ(advice.shown[0].text, "The trial set '" + fileName + "' cannot be used. " + c.reason);
        EXPECT_EQ(advice.shown[0].type, 112);
    }
}

// --- a line dropped or emptied

// The cells of steps 0 to 3, which hold every value of the sets these tests
// edit: an edit names no step the whole set does not.
const std::size_t kEditedSetCells = 4 * TrialValueArray::offset({0, 0, 0, 1});

// What a read hands back. Every cell holds one mark before it, so that a cell
// the file leaves alone shows as well as one it fills with another's value.
struct TrialSetOutcome {
    bool read = false;
    std::vector<double> values;
    TrialSetNames names;
    // Colours start as the marks 111 and 222, so a read that leaves the header alone is visible.
    TrialSetHeader header{"", 111, 222};
    std::int32_t trials = 0, steps = 0, counter = 0;
    std::string advice;
};

// Compares everything a read yields except the advice text.
bool sameOutcome(const TrialSetOutcome& a, const TrialSetOutcome& b) {
    return a.read == b.read && a.values == b.values && a.names.strObjectIDs == b.names.strObjectIDs &&
           a.names.strObjectNames == b.names.strObjectNames &&
           a.names.strPropertyIDs == b.names.strPropertyIDs &&
           a.names.strPropertyNames == b.names.strPropertyNames &&
           a.header.lngBackgroundColour == b.header.lngBackgroundColour &&
           a.header.lngForegroundColour == b.header.lngForegroundColour && a.trials == b.trials &&
           a.steps == b.steps && a.counter == b.counter;
}

TrialSetOutcome readTrialSetText(const fs::path& file, const std::string& text,
                                 test::AdviceRecorder& advice) {
    // Binary mode keeps the CR LF ends exactly as given; truncation drops the previous edit's
    // bytes.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    // Every cell in the edited range gets the mark -7.25 before each read, so whole and edited
    // reads start alike.
    std::fill_n(dblTrialValuesGP.data(), kEditedSetCells, -7.25);
    advice.shown.clear();
    TrialSetOutcome outcome;
    outcome.read = ProcessTrialSetReaderPFHR({}, file, outcome.trials, outcome.steps, outcome.counter,
                                             outcome.names, outcome.header);
    // Values are captured only on success; a refused read leaves values empty.
    if (outcome.read) {
        outcome.values.assign(dblTrialValuesGP.data(), dblTrialValuesGP.data() + kEditedSetCells);
    }
    // advice stays empty unless exactly one advice was shown.
    if (advice.shown.size() == 1) outcome.advice = advice.shown[0].text;
    return outcome;
}

// The set's lines without their CR LF ends.
std::vector<std::string> trialSetTextLines(const std::string& text) {
    std::vector<std::string> lines = splitText(text, "\r\n");
    // Text ending in CR LF splits into a trailing empty piece, which is dropped so that index i is
    // file line i + 1.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// The lines with the one at `index` (from 0) dropped or emptied.
std::string trialSetTextEdited(const std::vector<std::string>& lines, std::size_t index, bool emptied) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != index)
            text.append(lines[i]).append("\r\n");
        else if (emptied)
            text.append("\r\n");
    }
    return text;
}

// Every line of the set dropped, and every line with text emptied: each edit
// is refused with one advice, or read exactly as the whole set reads (an
// empty or separator line dropped changes nothing). An object or property
// line is never spared: refused, naming the line where it was, or for an
// emptied object line, the property line it leaves without its object.
void expectEveryOneLineEditRefusedOrReadAsWritten(const fs::path& file, const std::string& text,
                                                  test::AdviceRecorder& advice) {
    // The unedited set must read; its outcome is the yardstick for every edit that still reads.
    const TrialSetOutcome whole = readTrialSetText(file, text, advice);
    ASSERT_TRUE(whole.read) << whole.advice;
    const std::vector<std::string> lines = trialSetTextLines(text);
    const std::string refusal = "The trial set '" + file.filename().string() + "' cannot be used. ";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const bool emptied : {false, true}) {
            // Emptying an already empty line would not change the text, so it is skipped.
            if (emptied && lines[i].empty()) continue;
            const std::string edit =
                (emptied ? "line " : "without line ") + std::to_string(i + 1) + " '" + lines[i] + "'";
            const TrialSetOutcome outcome =
                readTrialSetText(file, trialSetTextEdited(lines, i, emptied), advice);
            // The original line's kind decides what is expected; kinds 1 and 2 are property and
            // object lines, as the classification test below shows.
            const int kind = TypeOfLineReadPFHR(trimSpaces(lines[i]));
            if (kind == 1 || kind == 2) {
                const std::size_t named = i + 1 + (emptied && kind == 2 ? 1 : 0);
                EXPECT_FALSE(outcome.read) << edit;
                EXPECT_TRUE(outcome.advice.starts_with(refusal + "Line " + std::to_string(named) +
                                                       " of the trial set file: "))
                    << edit << ": " << outcome.advice;
            } else if (outcome.read) {
                EXPECT_TRUE(sameOutcome(outcome, whole)) << edit << " is read with other values";
            } else {
                EXPECT_TRUE(outcome.advice.starts_with(refusal)) << edit;
            }
            // A read that succeeds shows no advice, and a refusal shows exactly one.
            EXPECT_EQ(advice.shown.size(), outcome.read ? 0u : 1u) << edit;
        }
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(TrialSetFiles, TheShippedSetWithALineDroppedOrEmptiedIsRefusedOrReadAsWritten) {
    // Exactly two files are expected there; the second one listed is the set edited here.
    const fs::path shipped = test::fixtureBesideTests("first-run/Factory/Trials/Playground/Static");
    std::vector<std::string> names;
    FilesInFolderLF(shipped, names);
    ASSERT_EQ(names.size(), 2u);
    const std::string text = readFileBytes(shipped / names[1]);
    fs::create_directories(folder);
    const fs::path file = folder / names[1];
    expectEveryOneLineEditRefusedOrReadAsWritten(file, text, advice);

    // Without its line, BluBall's values would be RedBall's: refused in the
    // words of the other refusals.
    const std::vector<std::string> lines = trialSetTextLines(text);
    const auto blueBall = std::find(lines.begin(), lines.end(), "02 BluBall, 300-000-002");
    ASSERT_NE(blueBall, lines.end());
    const auto index = static_cast<std::size_t>(blueBall - lines.begin());
    EXPECT_EQ(readTrialSetText(file, trialSetTextEdited(lines, index, false), advice).advice,
              "The trial set '" + names[1] + "' cannot be used. Line " + std::to_string(index + 1) +
                  " of the trial set file: the property line '1 XAxis,   200-000-001, 477' does not stand "
                  "right under the line of its object or of another property.");
}

TEST_F(TrialSetFiles, ADynamicSetWithALineDroppedOrEmptiedIsRefusedOrReadAsWritten) {
    for (int o = 1; o <= 2; ++o) {
        for (int p : {1, 3}) {
            for (int t = 1; t <= 2; ++t) {
                // Each value encodes its indices, so any value read into the wrong cell shows. For
                // example, object 2, property 3, trial 1, step 2 holds 2312.
                for (int s = 1; s <= 3; ++s) dblTrialValuesGP(o, p, t, s) = o * 1000 + p * 100 + t * 10 + s;
            }
        }
    }
    // Trials 1 to 2, with three steps kept of three.
    const std::string saved = save("Ball V001.qpkt", 1, 2, 3, 3);
    ASSERT_EQ(saved.rfind("Successfully", 0), 0u) << saved;
    // The file's path is whatever follows the success prefix in the result text.
    const fs::path file = saved.substr(std::string("Successfully Saved Complete Trial Set in ").size());
    expectEveryOneLineEditRefusedOrReadAsWritten(file, readFileBytes(file), advice);
}

// Written twice into one file by an older copy of the program within one
// second, a set is still read: its Method line begins the trials afresh.
TEST_F(TrialSetFiles, ASetWrittenTwiceIntoOneFileIsRead) {
    dblTrialValuesGP(2, 3, 2, 1) = 6.5;
    const std::string saved = save("Ball V001.qpkt", 1, 2, 1, 1);
    ASSERT_EQ(saved.rfind("Successfully", 0), 0u) << saved;
    const std::string once =
        readFileBytes(saved.substr(std::string("Successfully Saved Complete Trial Set in ").size()));
    // The doubled text must still read as two trials of one step, with the one non-zero cell
    // intact.
    const TrialSetOutcome outcome = readTrialSetText(folder / "twice.qpkt", once + once, advice);
    EXPECT_TRUE(outcome.read) << outcome.advice;
    EXPECT_EQ(outcome.trials, 2);
    EXPECT_EQ(outcome.steps, 1);
    EXPECT_EQ(dblTrialValuesGP(2, 3, 2, 1), 6.5);
}

// Hand-made sets whose lines are each well formed but stand out of the
// writer's order: refused at the line where the order breaks.
TEST_F(TrialSetFiles, ALineOutOfTheWritersOrderIsRefusedNamingIt) {
    const std::string head =
        "\r\nFrom Method ID,    600-000-001\r\nBackground Colour, 0\r\nForeground Colour, 255\r\n";  // lines
                                                                                                     // 1-4
    const auto step = [](int trial, int step) {
        return "Trial 00" + std::to_string(trial) + "\r\nStep  00" + std::to_string(step) + "\r\n";
    };
    const std::string ball = "01 Ball, 300-000-005\r\n";
    const std::string box = "02 Box, 300-000-006\r\n";
    const std::string speed = " 1 Speed,   200-000-001, 1\r\n";
    const std::string size = " 2 Size,    200-000-002, 2\r\n";
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"an object passed over", head + step(1, 1) + ball + speed + "03 Cup, 300-000-007\r\n" + speed,
         "Line 9 of the trial set file: object 03 comes where object 02 belongs; the objects of a step "
         "follow "
         "one another from object 01."},
        {"a property twice", head + step(1, 1) + ball + speed + speed,
         "Line 9 of the trial set file: the property line '1 Speed,   200-000-001, 1' comes after property 1 "
         "of object 01; an object lists each property once, in rising order."},
        {"the first object without a property the next has",
         head + step(1, 1) + ball + speed + box + speed + size,
         "Line 9 of the trial set file: object 01 has no line for property 2 here; every object of a set "
         "lists the same properties."},
        {"an empty line among an object's properties", head + step(1, 1) + ball + speed + "\r\n" + size,
         "Line 9 of the trial set file: an empty line stands among the property lines of object 01."},
        {"a step with an object fewer",
         head + step(1, 1) + ball + speed + box + speed + step(2, 1) + ball + speed,
         "Line 12 of the trial set file: Step 001 of Trial 002 lists 1 object and Step 001 of Trial 001 "
         "lists "
         "2; every step of a set lists the same objects."},
        {"a trial with a step fewer",
         head + step(1, 1) + ball + speed + step(1, 2) + ball + speed + step(2, 1) + ball + speed,
         "Line 13 of the trial set file: Trial 002 has 1 step and Trial 001 has 2; every trial of a set has "
         "the same steps."},
        {"a trial passed over", head + step(1, 1) + ball + speed + step(3, 1) + ball + speed,
         "Line 9 of the trial set file: Trial 003 comes where Trial 002 belongs; the trials of a set follow "
         "one another."},
        {"a step passed over", head + step(1, 1) + ball + speed + step(1, 3) + ball + speed,
         "Line 10 of the trial set file: Step 003 comes where Step 002 of Trial 001 belongs; the steps of a "
         "trial follow one another from Step 001."},
        {"no foreground colour",
         "\r\nFrom Method ID,    600-000-001\r\nBackground Colour, 0\r\n" + step(1, 1) + ball + speed,
         "The trial set file holds no Foreground Colour line."},
    };
    // One file name, rewritten for each case by readTrialSetText.
    const fs::path file = folder / "2017-02-20@09.12.43 Hand Made V001.qpkt";
    fs::create_directories(folder);
    for (const Case& c : cases) {
        const TrialSetOutcome outcome = readTrialSetText(file, c.text, advice);
        EXPECT_FALSE(outcome.read) << c.name;
        EXPECT_EQ(outcome.advice,
                  "The trial set '" + file.filename().string() + "' cannot be used. " + c.reason)
            << c.name;
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST(TrialSetLines, AreClassifiedInOrder) {
    clearRecordedErrors();
    // The kinds in this table: 1 property, 2 object, 3 empty, 4 separator, 5 Trial, 6 Step, 7
    // Method (even with no ID), and 8 and 9 the two colours.
    const std::vector<std::pair<std::string, int>> lines = {
        {"1 Speed,   200-000-001, 12.5", 1},
        {"01 Ball, 300-000-005", 2},
        {"", 3},
        {std::string(50, '-'), 4},
        {"Trial 007", 5},
        {"Step  100", 6},
        {"From Method ID,", 7},
        {"From Method ID,    600-000-001", 7},
        {"Background Colour, 0", 8},
        {"Foreground Colour, 255", 9},
    };
    for (const auto& [line, kind] : lines) EXPECT_EQ(TypeOfLineReadPFHR(line), kind) << line;
    EXPECT_TRUE(recordedErrors().empty());

    // A four-digit trial number is kind 0, no known line, and records no program error.
    EXPECT_EQ(TypeOfLineReadPFHR("Trial 0007"), 0);
    EXPECT_TRUE(recordedErrors().empty()) << "the reader refuses the file; the line is no program error";
}

TEST(TrialValues, AreWrittenInTheShortestFormThatReadsBack) {
    // Unlike generalNumberText, this form keeps every digit needed to read back the same double,
    // so 0.1 + 0.2 gives 0.30000000000000004. Exponent form takes over below 0.0001 and at 1E+15.
    const std::vector<std::pair<double, std::string>> values = {
        {0.0, "0"},          {1.0, "1"},
        {-2.5, "-2.5"},      {100.0, "100"},
        {0.1, "0.1"},        {0.0001, "0.0001"},
        {0.00001, "1E-05"},  {-0.000123, "-0.000123"},
        {1.5e20, "1.5E+20"}, {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},     {0.1 + 0.2, "0.30000000000000004"},
        {1e-300, "1E-300"},  {2.0 / 3.0, "0.6666666666666666"},
    };
    for (const auto& [value, text] : values) EXPECT_EQ(trialValueText(value), text) << text;
}

struct TrialSetNameCase {
    std::string name;
    bool startsWell;
    bool endsWell;
    std::string endReference;
};

void PrintTo(const TrialSetNameCase& c, std::ostream* os) {
    *os << c.name;
}

class TrialSetNameChecks : public ::testing::TestWithParam<TrialSetNameCase> {};

TEST_P(TrialSetNameChecks, PassOrAdviseWithTheirReference) {
    test::AdviceRecorder advice;
    // Both checks run on every name. A failing start check advises once with a fixed reference; a
    // failing end check advises with the reference the case names.
    EXPECT_EQ(FileNameStartsCorrectlyPFHR("/trials/", GetParam().name), GetParam().startsWell);
    if (!GetParam().startsWell) {
        ASSERT_EQ(advice.shown.size(), 1u);
        EXPECT_EQ(advice.shown[0].calledFrom, "WKUVWBUC");
        EXPECT_EQ(advice.shown[0].type, 111);
    }
    advice.shown.clear();
    EXPECT_EQ(FileNameEndsCorrectlyPFHR("/trials/", GetParam().name), GetParam().endsWell);
    if (!GetParam().endsWell) {
        ASSERT_EQ(advice.shown.size(), 1u);
        EXPECT_EQ(advice.shown[0].calledFrom, GetParam().endReference);
        EXPECT_EQ(advice.shown[0].caption2, "Error Log");
    }
}

// V000 and V998 pass and V999 has its own reference; any version not written as V followed by
// three digits gets another. A name with no stamp fails both checks.
INSTANTIATE_TEST_SUITE_P(
    Names, TrialSetNameChecks,
    ::testing::Values(TrialSetNameCase{"2017-02-20@09.12.43 Ball V998.qpkt", true, true, ""},
                      TrialSetNameCase{"2017-02-20@09.12.43 Ball V000.qpkt", true, true, ""},
                      TrialSetNameCase{"2017-02-20@09.12.43 Ball V999.qpkt", true, false, "AEVNUWLU"},
                      TrialSetNameCase{"2017-02-20@09.12.43 Ball V1.qpkt", true, false, "AEENLNVAWE"},
                      TrialSetNameCase{"2017-02-20@09.12.43 Ball V1.5.qpkt", true, false, "AEENLNVAWE"},
                      TrialSetNameCase{"2017-02-20@09.12.43 Ball V-12.qpkt", true, false, "AEENLNVAWE"},
                      TrialSetNameCase{"2017-02-20@09.12.43 Ball 001.qpkt", true, false, "AEENLNVAWE"},
                      TrialSetNameCase{"2017/02/20@09.12.43 Ball V001.qpkt", false, true, ""},
                      TrialSetNameCase{"Ball V001.qpkt", false, false, "AEENLNVAWE"}));

// Every out-of-range field is listed in the one advice, not only the first.
TEST(TrialSetStampCheck, ListsEveryFaultOfTheStampInOneAdvice) {
    test::AdviceRecorder advice;
    EXPECT_FALSE(FileNameStartsCorrectlyPFHR("/trials/", "2017-13-40@25.61.61 Ball V001.qpkt"));
    ASSERT_EQ(advice.shown.size(), 1u);
    EXPECT_EQ(advice.shown[0].text,
              "The file you have read has an incorrect Date Prefix as follows:\r\n"
              "\r\n"
              "File Path     :  /trials/\r\n"
              "File Name     :  2017-13-40@25.61.61 Ball V001.qpkt\r\n"
              "Date Prefix   :  2017-13-40@25.61.61\r\n"
              "Typical Prefix:  2017-02-20@09.12.43\r\n"
              "\r\n"
              "The MONTH must be between 1 and 12 (not '13')\r\n"
              "The DAY must be between 1 and 31 (not '40')\r\n"
              "The HOUR must be between 0 and 23 (not '25')\r\n"
              "The MINUTE must be between 0 and 59 (not '61')\r\n"
              "The SECOND must be between 0 and 59 (not '61')");

    advice.shown.clear();
    // Wrong separators are reported by their position in the date, counted from 1.
    EXPECT_FALSE(FileNameStartsCorrectlyPFHR("/trials/", "2017/02/20@09.12.43 Ball V001.qpkt"));
    ASSERT_EQ(advice.shown.size(), 1u);
    EXPECT_TRUE(
        advice.shown[0].text.ends_with("\r\n\r\nCharacter 5 of the date should be '-' (not '/')\r\n"
                                       "Character 8 of the date should be '-' (not '/')"));
}

TEST(TrialSetTexts, ForTheReadingWindows) {
    EXPECT_EQ(trialReadingCaption(5), "Trial 05 being read from disk . . . . . . ");
    EXPECT_EQ(trialReadingTask(12), "Trial 12");
    // Slashes, the colon, the wildcards, the double quote, the angle brackets, the bar and the tab
    // each become an underscore, while spaces, apostrophes and '£' stay.
    EXPECT_EQ(trialSetTitleCleaned("a/b\\c:d*e?\"<>|\tf 'g' £"), "a_b_c_d_e______f 'g' £");
}

}  // namespace
}  // namespace quovix
