// Every reader of outside files fed mutated and random input: Library
// records (and their format vetting), Success Method files, trial sets,
// scripts, a Method file given on the command line, the Line Library's
// reading of Methods, problem files, the Laboratory's box and its line-number
// box, the Workshop's range entry with the generator behind it, and the
// compiler.
// Each case must end in a refusal or a result: no crash, no sanitizer report,
// no exception the reader does not promise.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "copies/prjQuovixCopies.h"
#include "factory/ProblemFile.h"
#include "factory_run/LineLibraryPool.h"
#include "laboratory/LaboratoryLines.h"
#include "laboratory/LaboratoryReader.h"
#include "laboratory/LaboratoryViews.h"
#include "language/EnvironmentService.h"
#include "language/LanguageEnvFixture.h"
#include "language/prjCompiler.h"
#include "language/prjGeneral.h"
#include "library/LibraryFormatVetting.h"
#include "library/LibraryGridFiller.h"
#include "library/LibraryRecordFile.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "services/prjMainState.h"
#include "trials/StartingStates.h"
#include "trials/StaticTrialGenerator.h"
#include "trials/TrialRecords.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

std::string wholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeWhole(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The files under the folders beside the test program whose names end so.
std::vector<std::string> seedFiles(std::initializer_list<const char*> folders, const std::string& ending) {
    std::vector<std::string> seeds;
    for (const char* folder : folders) {
        const fs::path path = fixtureBesideTests(folder);
        if (!fs::is_directory(path)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file() && entry.path().filename().string().ends_with(ending))
                seeds.push_back(wholeFile(entry.path()));
        }
    }
    return seeds;
}

std::vector<std::string> methodSeeds() {
    return seedFiles({"first-run/Library/Methods", "data/records/library/Library/Methods",
                      "data/records/library/Factory/Methods/Success"},
                     ".qthd");
}

// A Method file's program lines, as the compiler and the boxes get them.
std::vector<std::string> codeSeeds() {
    std::vector<std::string> seeds;
    for (const std::string& method : methodSeeds()) {
        const std::vector<std::string> sections = splitText(method, "----------\r\n");
        if (sections.size() > 2) seeds.push_back(sections[2]);
    }
    for (std::int32_t methodClass : {1, 2, 3, 11, 21, 34})
        seeds.push_back(ReviewMethodAsStringPG(methodClass));
    return seeds;
}

class FuzzReaders : public LanguageEnvTest {
protected:
    // Runs the reader over every case (a reader of several kinds of file
    // shares its cases among them); a case that throws what the reader does
    // not promise names itself.
    void everyCase(const std::vector<std::string>& seeds, std::uint64_t seed,
                   const std::function<void(const std::string&)>& reader, int cases = kFuzzCasesPerReader) {
        ASSERT_FALSE(seeds.empty());
        FuzzInput fuzz(seed);
        for (int n = 0; n < cases; ++n) {
            const std::string input = fuzz.next(seeds, n);
            try {
                reader(input);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "case " << n << " threw: " << e.what();
                return;
            }
            clearRecordedErrors();
            advice.shown.clear();
        }
    }
};

TEST_F(FuzzReaders, LibraryRecords) {
    const std::vector<std::string> seeds =
        seedFiles({"first-run/Library", "data/records/library/Library"}, ".qtxt");
    std::vector<std::string> all = methodSeeds();
    all.insert(all.end(), seeds.begin(), seeds.end());
    everyCase(all, 101, [](const std::string& text) {
        // A record read exactly whose lines may all be stored reads back the same once written.
        if (const std::optional<LibraryRecordFile> record = LibraryRecordFile::fromText(text)) {
            bool storable = true;
            for (const std::vector<std::string>& section : record->sections)
                for (const std::string& line : section) storable = storable && isStorableRecordLine(line);
            if (storable) {
                EXPECT_EQ(LibraryRecordFile::fromText(record->toText()), record);
            }
        }
        // Past the last section the reader promises std::out_of_range, nothing else.
        for (long section = 0; section <= 6; ++section) {
            try {
                recordSectionText(text, section);
            } catch (const std::out_of_range&) {
                break;
            }
        }
    });
}

// The first copy vets the format of every Library file and every Success
// Method file; one mutated file at a time stands in its folder.
TEST_F(FuzzReaders, FormatVettingOfLibraryAndSuccessFiles) {
    struct Place {
        std::string area;
        const LibraryKindInfo* kind;
        std::vector<std::string> seeds;
    };
    std::vector<Place> places;
    for (const LibraryKindInfo* kind : libraryKinds()) {
        const std::string folder(kind->folder);
        places.push_back({"Library", kind,
                          seedFiles({("first-run/Library/" + folder).c_str(),
                                     ("data/records/library/Library/" + folder).c_str()},
                                    std::string(kind->extension))});
    }
    places.push_back({"Factory", libraryKind("METHODS"), methodSeeds()});
    for (const Place& place : places) {
        SCOPED_TRACE(place.area + " " + std::string(place.kind->kindWord));
        const fs::path folder = libraryRecordFolder(place.area, *place.kind);
        fs::remove_all(folder);
        const fs::path file =
            folder / recordFileName(*place.kind, std::string(1, place.kind->digit) + "00-000-099");
        everyCase(place.seeds, 102, [&](const std::string& text) {
            writeWhole(file, text);
            libraryFormatFindings(place.area, place.kind->kindWord);
        });
    }
}

// Odd bytes where the format check does not look, a Property's lowest value: the Library loader refuses
// the record and names its file and the line that holds the bytes.
TEST_F(FuzzReaders, OddBytesInAPropertysLimitsAreRefusedWithTheFileAndLineNamed) {
    const fs::path file = libraryRecordPath("Library", *libraryKind("PROPERTIES"), "200-000-006");
    const std::string shipped = wholeFile(file);
    std::vector<std::string> lines = splitText(shipped, "\r\n");
    ASSERT_EQ(lines[6], "0") << "the file's line 7 holds the lowest value";
    const struct Case {
        const char* what;
        std::string lowest;
    } cases[] = {
        {"a NUL byte", std::string("0\0", 2)},
        {"a letter", "0x"},
        {"nothing", ""},
        {"a number beyond a double", "1e999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines[6] = c.lowest;
        std::string text = lines[0];
        for (std::size_t i = 1; i < lines.size(); ++i) text += "\r\n" + lines[i];
        writeWhole(file, text);
        resetEnvironmentService();
        clearRecordedErrors();
        ProxyFormLoad();
        ASSERT_EQ(recordedErrors().size(), 1u);
        const std::string& said = recordedErrors()[0].description;
        EXPECT_NE(said.find("line 7 of the Property file '" + file.string() + "'"), std::string::npos)
            << said;
        EXPECT_EQ(said.find('\0'), std::string::npos) << "the message shows no NUL byte";
    }
    writeWhole(file, shipped);
    resetEnvironmentService();
    clearRecordedErrors();
}

// The Library editor (and, hidden, the Library loader) fills its grids and
// Method box from the records; a mutated Environment, Object or Method file
// stands in for the example one, the records it names as shipped.
TEST_F(FuzzReaders, LibraryGridsAndMethodBox) {
    struct Record {
        const char* kind;
        const char* id;
    };
    const Record records[] = {
        {"ENVIRONMENTS", "100-000-001"}, {"OBJECTS", "300-000-005"}, {"METHODS", "600-000-014"}};
    for (const Record& record : records) {
        SCOPED_TRACE(record.kind);
        const fs::path file = libraryRecordPath("Library", *libraryKind(record.kind), record.id);
        const std::string shipped = wholeFile(file);
        everyCase(
            {shipped}, 111,
            [&](const std::string& text) {
                writeWhole(file, text);
                // Mode 1 lists the whole folder with waits between rows; the sections it
                // reads are read by the record reader above.
                for (long section = 2; section <= 4; ++section) {
                    GridModel grid;
                    std::string id = record.id;
                    ControlFilledFromFilePL(grid, "Grid1", "Library", record.kind, section, id);
                }
                std::string box;
                std::string id = record.id;
                ControlFilledFromFilePL(box, "Library", record.kind, 2, id);
            },
            kFuzzCasesPerReader / static_cast<int>(std::size(records)) + 1);
        writeWhole(file, shipped);
    }
}

// The trial sets as written, and the same without their Step lines, with a
// Trial line alone, and empty: a file is read with at least one trial of at
// least one step, or refused as the user's error, never logged as the
// program's.
TEST_F(FuzzReaders, TrialSets) {
    std::vector<std::string> seeds = seedFiles({"first-run/Factory/Trials", "data/trials"}, ".qpkt");
    ASSERT_FALSE(seeds.empty());
    std::string withoutSteps;
    for (const std::string& line : splitText(seeds.front(), "\r\n")) {
        if (!line.starts_with("Step")) withoutSteps += line + "\r\n";
    }
    seeds.push_back(withoutSteps);
    seeds.push_back("\r\nFrom Method ID,    600-000-001\r\n" + std::string(50, '-') + "\r\nTrial 001\r\n");
    seeds.push_back("");
    const fs::path file = root / "Fuzz" / "2017-02-20@09.12.43 Fuzz V001.qpkt";
    everyCase(seeds, 103, [&](const std::string& text) {
        writeWhole(file, text);
        std::int32_t trials = 0;
        std::int32_t steps = 0;
        std::int32_t counter = 0;
        TrialSetNames names;
        TrialSetHeader header;
        if (ProcessTrialSetReaderPFHR([](std::int32_t) {}, file, trials, steps, counter, names, header)) {
            EXPECT_GE(trials, 1);
            EXPECT_GE(steps, 1);
            EXPECT_GE(counter, 1);
        } else {
            EXPECT_TRUE(recordedErrors().empty()) << recordedErrors().front().description;
            ASSERT_EQ(advice.shown.size(), 1u);
            EXPECT_EQ(advice.shown[0].type, 112);
            EXPECT_TRUE(advice.shown[0].text.starts_with("The trial set '" + file.filename().string() +
                                                         "' cannot be used. "));
        }
        resetTrialData();
    });
}

// The Laboratory's "Number Lines from" box: whatever is typed, the lines are
// numbered from 1 to 32 and the box keeps a whole number from 1 to 999.
TEST_F(FuzzReaders, LaboratoryLineNumberBox) {
    const std::vector<std::string> seeds = {
        "1",  "30", "999", ".5E1", "2E1", "9.99E2", "0.3E+2", "2.5",    "-5",       "1E400",
        "1E", "+7", "0",   "1000", "5e1", "",       " 12 ",   "1E-400", "4.9E-324", "2147483648E0"};
    const std::string box = "ax = R + S\r\nbx = ax * 2\r\nOut = bx\r\n";
    FuzzInput styles(112);
    everyCase(seeds, 112, [&](const std::string& typed) {
        const LineNumberStyle style = styles.range(0, 1) == 0 ? LineNumberStyle::Basic : LineNumberStyle::C;
        const LineNumbering numbered = addLineNumbers(box, typed, style);
        ASSERT_TRUE(numbered.changed);
        const std::optional<std::int32_t> start = wholeNumericTextValue(numbered.startText);
        ASSERT_TRUE(start.has_value()) << numbered.startText;
        EXPECT_GE(*start, 1);
        EXPECT_LE(*start, 999);
        const std::vector<std::string> lines = boxTextLines(numbered.boxText);
        ASSERT_EQ(lines.size(), 3u);
        const std::size_t digits = style == LineNumberStyle::C ? 4 : 0;  // after "line"
        const std::optional<std::int32_t> number =
            wholeNumericTextValue(lines[0].substr(digits, lines[0].find(": ") - digits));
        ASSERT_TRUE(number.has_value()) << lines[0];
        EXPECT_EQ(*number, std::min(*start, 30)) << typed;
        EXPECT_TRUE(recordedErrors().empty());
    });
}

// The Workshop's From and To entry against a property whose Library limits
// are as far apart as the Library accepts, then the static generator over
// the range entered and over Library values at the extremes moved by up to
// 30 per cent: every value is a number within its range that a trial set
// writes and reads back.
TEST_F(FuzzReaders, WorkshopRangeEntryAndGeneratorAtTheLibrarysExtremes) {
    const std::vector<std::string> seeds = {"1.7976931348623E+308",
                                            "-1.7976931348623E+308",
                                            "1.79769313486232E+308",
                                            "1.7976931348623157E+308",
                                            "1E+308",
                                            "-1E308",
                                            "4.9E-324",
                                            "0",
                                            ".5E1",
                                            "-.5E1",
                                            "1E",
                                            "12345.678"};
    const std::string lowest = "-1.7976931348623E+308";
    const std::string highest = "1.7976931348623E+308";
    CurrentQuosRecord record = ballsRecord({"Far"});
    CurrentObjectRecord& ball = record.Objects[1];
    for (int p = 1; p <= 5; ++p) {
        ball.dblMinimum[p] = *numericTextValue(lowest);
        ball.dblMaximum[p] = *numericTextValue(highest);
    }
    StartOptions options;
    options.makeAllFixed();
    options.choose(1, kBallX, kStatesColumnRange);
    options.choose(1, kBallY, kStatesColumnRange);
    options.choose(1, kBallSpeed, kStatesColumnRandom);
    options.choose(1, kBallRadius, kStatesColumnRandom);
    FuzzInput picks(113);
    engine::Random32BitWordSeed(1, 2, 3);
    TrialValueArray values;  // large: one for every case
    everyCase(seeds, 113, [&](const std::string& entry) {
        const RangeEntryVetting vetting = vetRangeEntry(entry, lowest, highest);
        if (vetting.value) {
            ASSERT_TRUE(std::isfinite(*vetting.value));
            const int property = picks.range(0, 1) == 0 ? kBallX : kBallY;
            storeRangeEnd(ball, property, picks.range(0, 1) == 0 ? kStatesColumnFrom : kStatesColumnTo,
                          *vetting.value);
            // The accepted entry also stands as a Library value that Random 30% moves.
            ball.dblValues[picks.range(0, 1) == 0 ? kBallSpeed : kBallRadius] = *vetting.value;
        } else {
            EXPECT_FALSE(vetting.message.empty());
        }
        generateStaticTrials(record, options, {1}, 2, values);
        for (std::int32_t t = 1; t <= 2; ++t) {
            for (int p = 1; p <= 5; ++p) {
                const double v = values(1, p, t, 1);
                ASSERT_TRUE(std::isfinite(v)) << "property " << p << " after '" << entry << "'";
                EXPECT_EQ(numberFromText(trialValueText(v)), v) << trialValueText(v);
            }
            for (int p : {kBallX, kBallY}) {
                const double from = ball.dblRangeFrom[static_cast<std::size_t>(p)];
                const double to = ball.dblRangeTo[static_cast<std::size_t>(p)];
                EXPECT_GE(values(1, p, t, 1), std::min(from, to));
                EXPECT_LE(values(1, p, t, 1), std::max(from, to));
            }
        }
    });
}

TEST_F(FuzzReaders, Scripts) {
    // A script as the recorder writes it: the Factory's set-up, then the run window's.
    const std::vector<ScriptRecord> records = {{"frmFactory", 0, "chkScript", "1", ""},
                                               {"frmFactory", 0, "optMethodType", "0", ""},
                                               {"frmFactory", 0, "optClass", "0", ""},
                                               {"frmFactory", 0, "cmbEnvironment", "0", "Playground"},
                                               {"frmFactory", 0, "cmbProblem", "1", "Double"},
                                               {"frmFactory", 0, "cmdContinue", "0", ""},
                                               {"frmQuovix", 1, "optSpecificMethod", "0", ""},
                                               {"frmQuovix", 0, "cmbPageLines", "7", ""},
                                               {"frmQuovix", 0, "cmdContinue", "0", ""},
                                               {"frmAdvice", 0, "cmd1", "0", ""}};
    std::string script;
    for (const ScriptRecord& record : records) script += scriptRecordLine(record) + "\r\n";
    const std::string name = "Script 2017-02-20@09.12.43 Class 01 Fuzz.qsct";
    everyCase({script, script + "exit\r\nfrmQuovix, cmdEnd, 0, 0,\r\n"}, 104, [&](const std::string& text) {
        writeWhole(scriptFolderPath() / name, text);
        if (ScriptReadFromDiskPQC(name)) {
            EXPECT_FALSE(ScriptRecordsGP.empty());
        }
        resetScriptState();
    });
}

TEST_F(FuzzReaders, MethodFilesGivenOnTheCommandLine) {
    const fs::path file = root / "Downloads" / "Method 600-000-099.qthd";
    everyCase(methodSeeds(), 105, [&](const std::string& text) {
        writeWhole(file, text);
        try {
            const MethodFileForReview method =
                readMethodFileForReview(file.string(), file.filename().string());
            EXPECT_GT(method.methodClass, 0);
        } catch (const RaisedError&) {
            // The reader's refusal, which start-up reports.
        }
    });
}

TEST_F(FuzzReaders, LineLibraryMethods) {
    everyCase(methodSeeds(), 106, [](const std::string& text) {
        std::vector<LineLibraryRow> rows;
        std::string problem;
        if (!lineLibraryRowsFromFile(text, rows, problem)) {
            EXPECT_FALSE(problem.empty());
        }
        lineLibraryMarkDuplicates(rows);
    });
}

TEST_F(FuzzReaders, ProblemFiles) {
    everyCase(seedFiles({"first-run/Library/Problems Standard"}, ".qtxt"), 107, [](const std::string& text) {
        const ProblemFileRead read = parseProblemFile(text);
        EXPECT_TRUE(read.ok() || read.trials.empty());
    });
}

TEST_F(FuzzReaders, TheCompiler) {
    ASSERT_TRUE(chooseClassOneEnvironment());
    FuzzInput classes(108);
    everyCase(codeSeeds(), 108, [&](const std::string& text) {
        std::vector<std::string> lines = splitText(text, "\r\n");
        lines.insert(lines.begin(), std::string());
        bool error = false;
        const std::int32_t methodClass = classes.range(0, 40);
        QuovixBasicToInstructionsPVBS(lines, "600-000-000", classes.range(0, 1) == 1, error, methodClass);
    });
}

// The Laboratory reads a box in any of its eight views.
TEST_F(FuzzReaders, LaboratoryBoxes) {
    ASSERT_TRUE(chooseClassOneEnvironment());
    std::vector<std::string> seeds = codeSeeds();
    FuzzInput words(109);
    for (int page = 0; page < 4; ++page) {
        Page words32 = PageSetAtZero();
        for (int line = 1; line <= 8; ++line)
            words32[static_cast<std::size_t>(line)] = static_cast<engine::Word>(words.bits());
        for (int view = 0; view <= 7; ++view) seeds.push_back(pageViewText(words32, 8, view, 1));
    }
    FuzzInput classes(110);
    everyCase(seeds, 109, [&](const std::string& text) {
        if (text.empty()) return;  // an empty box is never read
        const LaboratoryRead read = readLaboratoryBox(text, classes.range(1, 34));
        EXPECT_LE(read.lines.size(), 32u);
    });
}

}  // namespace
}  // namespace quovix::test
