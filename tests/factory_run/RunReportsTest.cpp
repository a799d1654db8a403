/*
 * Tests RunReports, which writes Progress, Success Summary and Pool reports into folders under
 * Factory/Methods of the data root. Each test points QUOVIX_ROOT at a fresh folder named after the
 * test and resets the environment and pseudo constants. The run helper then builds a
 * RunReportContext with a fixed start stamp, clock and pool, so file names and report text can be
 * compared exactly. The tests cover naming and title cleaning, writing a header once and then
 * appending entries, and whole appends by two processes at once. They also cover runReportEnds,
 * kills in the middle of an append, full and read-only disks, and a path that is blocked.
 * FolderOpenings counts file openings through inotify, so a test can see how often a write was
 * tried.
 */
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libStringHandling.h"
#include "factory_run/RunReports.h"
#include "language/CurrentEnvironment.h"
#include "language/prjStringReturn.h"
#include "library/prjPublicConstantsPseudo.h"
#include "support/InterruptedAppend.h"
#include "support/MountedFolder.h"
#include "support/TestEnvironment.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;
using engine::Word;

// A line of 150 stars, which separates the sections of a report.
const std::string kStars(150, '*');

std::size_t countOf(const std::string& text, const std::string& needle) {
    std::size_t count = 0;
    // The search restarts one byte past each match, so overlapping matches are also counted.
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
    return count;
}

class RunReportFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder named after the test keeps one test's report files out of another test's
        // folder.
        root_ = test::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ::setenv("QUOVIX_ROOT", root_.c_str(), 1);
        resetCurrentEnvironment();
        PseudoConstantsSet();
        // The method class and problem description set for the environment match the run title
        // that the run helper uses.
        lngMethodClassGP = 3;
        strProblemDescriptionGP = "'02    Return 180'";
        clearRecordedErrors();
    }
    void TearDown() override {
        PseudoConstantsSet();
        resetCurrentEnvironment();
        clearRecordedErrors();
    }

    // A pool of `size` entries, scores falling from 9.
    RunReportContext run(std::size_t size = 3) const {
        RunReportContext context;
        context.runTitle = "'02    Return 180'";
        // The start stamp names the Progress and Success Summary files. The time in now names the
        // Pool file and appears in every header.
        context.startStamp = "2012-03-23@09.36.05";
        context.lines = 3;
        context.language = kCodeLanguageBasic;
        context.instructionFormat = kInstructionFormatHidden;
        context.now = DateTime{2012, 3, 23, 10, 0, 0};
        // The statistics stub prints its three arguments. That shows which section each report
        // asked for: 26 50 1 in a Progress header, 1 44 2 per entry, and 26 50 3 in a Pool report.
        context.mainStatistics = [](std::int32_t lhs, std::int32_t rhs, std::int32_t section) {
            return " Statistics " + std::to_string(lhs) + " " + std::to_string(rhs) + " " +
                   std::to_string(section) + "\r\n";
        };
        for (std::size_t i = 1; i <= size; ++i) {
            ReportPoolEntry entry;
            entry.page[1] = static_cast<Word>(0xB33333251FD4EFD8ULL);
            entry.page[2] = static_cast<Word>(0x2A0A7468CF67A4A5ULL);
            entry.page[3] = static_cast<Word>(0x8217223A0B185E97ULL);
            entry.score = 10 - static_cast<double>(i);
            entry.averageLines = 2.5F + static_cast<float>(i);
            entry.book = 1;
            entry.chapter = 2;
            entry.pageNumber = static_cast<std::int32_t>(100 + i);
            context.pool.push_back(entry);
        }
        return context;
    }
    fs::path methods() const { return fs::path(root_) / "Factory" / "Methods"; }

    std::string root_;
};

TEST_F(RunReportFiles, NamesTheFilesByStampTitleAndLength) {
    RunReportContext context = run();
    // The run of spaces in the title collapses to one in the file name, and the name begins with a
    // space.
    EXPECT_EQ(RunReports::reportPath(kReportProgress, context),
              methods() / "Progress" / " 2012-03-23@09.36.05 Progress '02 Return 180' Length 3.qtxt");
    EXPECT_EQ(
        RunReports::reportPath(kReportSuccessSummary, context),
        methods() / "Success Summary" / " 2012-03-23@09.36.05 Success Summary '02 Return 180' Length 3.qtxt");
    // The Pool report is named by the time in now (10.00.00), not by the start stamp.
    EXPECT_EQ(RunReports::reportPath(kReportPool, context),
              methods() / "Pool" / " 2012-03-23@10.00.00 Pool '02 Return 180' Length 3.qtxt");
    // With an empty title, the title part is left out of the name.
    context.runTitle = "";
    EXPECT_EQ(RunReports::reportPath(kReportProgress, context).filename(),
              " 2012-03-23@09.36.05 Progress Length 3.qtxt");
}

TEST_F(RunReportFiles, CleansTitlesBeforeTheyNameAFile) {
    // Runs of dots collapse to one and separators become "_", so "../" becomes "._". Control
    // characters, C1 controls, invalid UTF-8 bytes and the line and paragraph separators each
    // become "_". Other Unicode text passes through unchanged.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Square Root", "Square Root"},
        {"../../etc/passwd", "._._etc_passwd"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {std::string("tab\there\nnew") + '\x7f', "tab_here_new_"},
        {"C1\xC2\x85"
         "control",
         "C1_control"},
        {"bad\xFFutf8", "bad_utf8"},
        {"Größe...", "Größe."},
        {"line\xE2\x80\xA8paragraph\xE2\x80\xA9", "line_paragraph_"},
        {"日本 Łódź Ωmega \xF0\x9F\x98\x80 e\xCC\x81 \xEF\xBB\xBFx",
         "日本 Łódź Ωmega \xF0\x9F\x98\x80 e\xCC\x81 \xEF\xBB\xBFx"},
    };
    for (const auto& [title, clean] : cases) EXPECT_EQ(fileNameTextFromTitle(title), clean) << title;
    // The limit counts characters, not bytes: a limit of 3 keeps three two-byte "é" characters.
    EXPECT_EQ(fileNameTextFromTitle(std::string(300, 'x')).size(), 100u);
    EXPECT_EQ(fileNameTextFromTitle("éééé", 3), "ééé");
    // A title of emoji stops at whole characters before a name outgrows what file systems take.
    const std::string emoji = "\xF0\x9F\x98\x80";
    std::string emojis;
    for (int i = 0; i < 100; ++i) emojis += emoji;
    // On top of the character limit, a byte cap applies: 100 four-byte emoji keep only 37, and no
    // character is ever split.
    EXPECT_EQ(fileNameTextFromTitle(emojis), emojis.substr(0, 37 * emoji.size()));

    RunReportContext context = run();
    context.runTitle = "../../../outside";
    // Even a title that climbs up through parent folders leaves the report inside the Progress
    // folder.
    const fs::path file = RunReports::reportPath(kReportProgress, context);
    EXPECT_EQ(file.parent_path(), methods() / "Progress");
    RunReports reports;
    EXPECT_EQ(reports.SummaryToDisk(kReportProgress, context), file);
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(RunReportFiles, WritesTheHeaderOnceAndAnEntryEachTime) {
    pPAGES_SINCE_SCREEN_UPDATE = 5000;  // names longer than the name column
    // Long enough to show the value column in the constants table.
    pPAGES_SINCE_POOL_ENTRY = 20000;
    RunReports reports;
    const fs::path file = reports.SummaryToDisk(kReportProgress, run());
    ASSERT_FALSE(file.empty());
    const std::string first = readTextFile(file);
    // The same RunReports object writing to the same file appends an entry only, so the second
    // write adds the header no second time.
    ASSERT_EQ(reports.SummaryToDisk(kReportProgress, run()), file);
    const std::string both = readTextFile(file);
    ASSERT_TRUE(both.starts_with(first));
    const std::string second = both.substr(first.size());

    EXPECT_TRUE(
        first.starts_with(" Progress from 10.00 am on Friday 23rd March 2012\r\n\r\n" + kStars +
                          "\r\n\r\n Main Statistics          Note that 'Page' and 'Method' are different "
                          "terms for the same thing\r\n\r\n Statistics 26 50 1\r\n\r\n" +
                          kStars + "\r\n QUOVIX Constants\r\n\r\n"));
    EXPECT_NE(first.find("\r\n  1 BOOKS_MAX             "), std::string::npos);
    EXPECT_NE(first.find("\r\n  6 pPAGES_SINCE_SCREEN_UPDATE"), std::string::npos);
    EXPECT_NE(first.find("\r\n  9 pPAGES_SINCE_POOL_ENTRY"), std::string::npos);
    EXPECT_NE(first.find(" = 10000000\r\n"), std::string::npos);
    EXPECT_EQ(first.find("N/A"), std::string::npos);  // rows of -1 are left out
    EXPECT_NE(first.find("\r\n Individual Entries\r\n"), std::string::npos);

    EXPECT_EQ(second.find("QUOVIX Constants"), std::string::npos);
    // This is the entry for the first pool entry: score 9, average 3.5, page 101, with statistics
    // section 2.
    const std::string entry =
        "\r\n Statistics 1 44 2\r\n\r\n"
        " Score of this Page                           = 9\r\n"
        " Average lines of Page Code executed          = 3.5\r\n"
        " Book                                         = 1\r\n"
        " Chapter                                      = 2\r\n"
        " Page                                         = 101\r\n\r\n";
    EXPECT_TRUE(second.starts_with(entry));
    EXPECT_NE(second.find("  1:  ax = 4 * 3"), std::string::npos);
    // An entry ends with its own line of stars followed by five more lines of stars.
    EXPECT_TRUE(second.ends_with("\r\n" + kStars + "\r\n" + [] {
        std::string five;
        for (int i = 0; i < 5; ++i) five += kStars + "\r\n";
        return five;
    }()));
    EXPECT_EQ(reports.reportWrites(kReportProgress), 2);
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(RunReportFiles, ANewOrEmptyFileGetsItsHeader) {
    RunReports reports;
    reports.SummaryToDisk(kReportProgress, run());
    RunReportContext other = run();
    // A new page length gives a new file. That file gets its own header even though this
    // RunReports object has already written a Progress report.
    other.lines = 4;  // another page length: another file
    const fs::path file = reports.SummaryToDisk(kReportProgress, other);
    EXPECT_EQ(countOf(readTextFile(file), "QUOVIX Constants"), 1u);
    // After the file is emptied, the next write adds the header again. The write after that adds
    // none, so the count stays at one.
    fs::resize_file(file, 0);
    reports.SummaryToDisk(kReportProgress, other);
    EXPECT_EQ(countOf(readTextFile(file), "QUOVIX Constants"), 1u);
    reports.SummaryToDisk(kReportProgress, other);
    EXPECT_EQ(countOf(readTextFile(file), "QUOVIX Constants"), 1u);
}

TEST_F(RunReportFiles, MarksTheLowestAverageOfTheSuccessSummaries) {
    RunReports reports;
    RunReportContext context = run(1);
    // The lowest average is kept across calls on the same RunReports object. 3.5 is the lowest so
    // far and is marked. 4.25 is not lower. An equal 3.5 is not marked. 2.3 is lower and is
    // marked, printed as the float widened to double with 15 significant digits.
    const std::vector<std::pair<float, std::string>> cases{
        {3.5F, " Average lines of Page Code executed (LOWEST) = 3.5\r\n"},
        {4.25F, " Average lines of Page Code executed          = 4.25\r\n"},
        {3.5F, " Average lines of Page Code executed          = 3.5\r\n"},
        {2.3F, " Average lines of Page Code executed (LOWEST) = 2.29999995231628\r\n"},
    };
    for (const auto& [average, line] : cases) {
        context.pool[0].averageLines = average;
        EXPECT_NE(reports.reportText(kReportSuccessSummary, context, false).find(line), std::string::npos)
            << line;
    }
}

TEST_F(RunReportFiles, SaysWhereASuccessfulPageCameFrom) {
    RunReports reports;
    RunReportContext context = run(300);
    context.successFound = true;
    // The origin of the first pool entry decides the line that says where the successful page came
    // from.
    context.pool[0].origin = PageOrigin::RandomWords;
    EXPECT_NE(
        reports.reportText(kReportSuccessSummary, context, false).find("\r\n Formed from random words\r\n"),
        std::string::npos);
    context.pool[0].origin = PageOrigin::LineLibrary;
    EXPECT_NE(reports.reportText(kReportSuccessSummary, context, false)
                  .find("\r\n Formed from the Line Library\r\n"),
              std::string::npos);

    context.pool[0].origin = PageOrigin::Mixed;
    // The parents are 0-based pool indices printed as Pages 5 and 301. Index 4 has score 10 - 5 =
    // 5. Index 300 lies past the last of the 300 entries, so it is reported as no longer in the
    // Pool.
    context.parentOne = 4;
    context.parentTwo = 300;
    const std::string text = reports.reportText(kReportSuccessSummary, context, false);
    EXPECT_NE(text.find("\r\n Formed from Pages 5 and 301\r\n\r\n Page 5 has a Score of 5 and is as follows:"
                        "\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nPage 301 is no longer in Pool\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Formed from random"), std::string::npos);
}

TEST_F(RunReportFiles, APoolReportListsEveryEntry) {
    RunReports reports;
    const fs::path file = reports.SummaryToDisk(kReportPool, run(300));
    ASSERT_FALSE(file.empty());
    const std::string text = readTextFile(file);
    EXPECT_TRUE(text.starts_with(" Pool Printout at 10.00 am on Friday 23rd March 2012\r\n"));
    // A Pool report asks for statistics section 3 once and prints no per-entry statistics section.
    EXPECT_NE(text.find(" Statistics 26 50 3\r\n"), std::string::npos);
    EXPECT_EQ(text.find(" Statistics 1 44 2"), std::string::npos);
    // One position line and one score line per entry, numbered from 1 to 300.
    EXPECT_EQ(countOf(text, " Position of this Page in the Pool            = "), 300u);
    EXPECT_NE(text.find(" Position of this Page in the Pool            = 300\r\n"), std::string::npos);
    EXPECT_EQ(countOf(text, " Score of this Page "), 300u);
}

TEST_F(RunReportFiles, CopiesAppendWholeReports) {
    // Two processes append to one Progress file at once; every report must
    // stand whole in the file.
    constexpr int kWrites = 25;
    // Collects the four texts a write can have: a first write with the header and a later write
    // without it, for each of the two scores.
    std::vector<std::string> writes;
    for (int copy = 0; copy < 2; ++copy) {
        RunReports reports;
        RunReportContext context = run(1);
        context.pool[0].score = copy + 1;
        writes.push_back(reports.reportText(kReportProgress, context, true));
        writes.push_back(reports.reportText(kReportProgress, context, false));
    }
    std::vector<pid_t> children;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Each child writes 25 reports and leaves through _exit, so the test framework's exit code
        // never runs in the child. Its exit status says whether every write returned a path.
        if (child == 0) {
            RunReports reports;
            RunReportContext context = run(1);
            context.pool[0].score = copy + 1;
            bool written = true;
            for (int i = 0; i < kWrites; ++i)
                written &= !reports.SummaryToDisk(kReportProgress, context).empty();
            ::_exit(written ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string text = readTextFile(RunReports::reportPath(kReportProgress, run(1)));
    std::size_t at = 0;
    int matched = 0;
    // The file must read as an unbroken sequence of the collected texts. Any byte where no text
    // begins means a report was cut or interleaved.
    while (at < text.size()) {
        bool found = false;
        for (const std::string& write : writes) {
            if (text.compare(at, write.size(), write) == 0) {
                at += write.size();
                found = true;
                ++matched;
                break;
            }
        }
        ASSERT_TRUE(found) << "a report was cut at byte " << at;
    }
    EXPECT_EQ(matched, 2 * kWrites);
}

// Every write of a report ends where runReportEnds says a write ends, and no
// line end inside a write does: not the header's five lines of stars, not an
// entry's own line of stars.
TEST_F(RunReportFiles, TheEndOfEachWriteIsKnownFromItsLastLines) {
    RunReports reports;
    RunReportContext success = run(300);
    success.successFound = true;
    success.pool[0].origin = PageOrigin::Mixed;
    success.parentOne = 2;
    success.parentTwo = 7;
    // A pool of zero entries, to check that the end of a report is still found when there are no
    // entries.
    RunReportContext emptyPool = run(0);
    const struct Write {
        const char* what;
        std::string text;
    } writes[] = {
        {"a first Progress write", reports.reportText(kReportProgress, run(), true)},
        {"a later Progress write", reports.reportText(kReportProgress, run(), false)},
        {"a Success Summary with its parents", reports.reportText(kReportSuccessSummary, success, true)},
        {"a Pool report", reports.reportText(kReportPool, run(300), true)},
        {"a Pool report of no entries", reports.reportText(kReportPool, emptyPool, true)},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.what);
        // Alone in the file, and after another write.
        EXPECT_EQ(test::entryEndsIn(write.text, runReportEnds), std::vector<std::size_t>{write.text.size()});
        // Put after a later Progress write, the text must give two ends: the end of that write and
        // the end of this one.
        const std::string file = writes[1].text + write.text;
        EXPECT_EQ(test::entryEndsIn(file, runReportEnds),
                  (std::vector<std::size_t>{writes[1].text.size(), file.size()}));
    }
}

// A Pool Save killed (kill -9) in the middle of its write leaves no torn Pool
// report: the report appears under its name whole or not at all, and the next
// Pool Save removes what the killed one left. So for a second Pool Save in the
// same second, which writes a report of its own beside the first, never onto
// it. A Progress write killed after a whole one is cut back by the next write
// to the same file.
TEST_F(RunReportFiles, AReportWriteKilledInTheMiddleLeavesNoTornReport) {
    const fs::path pool = RunReports::reportPath(kReportPool, run());
    // A second and third Pool Save in the same second are named with " (2)" and " (3)".
    const fs::path poolTwo = pool.parent_path() / (pool.stem().string() + " (2).qtxt");
    const fs::path poolThree = pool.parent_path() / (pool.stem().string() + " (3).qtxt");
    fs::create_directories(pool.parent_path());
    RunReports reference;
    const std::string whole = reference.reportText(kReportPool, run(300), true);
    // The report is larger than 100000 bytes, so a kill at byte 65536 falls inside it.
    ASSERT_GT(whole.size(), 100000u);
    // Kills a save after 1 byte, after 65536 bytes, and one byte before the end. Each killed save
    // leaves one hidden temporary, so the folder grows by one entry per kill, counting from
    // killsBefore.
    const auto killPoolSavesAt = [&](const fs::path& named, std::size_t killsBefore) {
        std::size_t kills = killsBefore;
        for (const std::uintmax_t killedAt :
             {std::uintmax_t{1}, std::uintmax_t{65536}, std::uintmax_t{whole.size() - 1}}) {
            SCOPED_TRACE(killedAt);
            ++kills;
            const test::InterruptedAppend killed = test::killInTheMiddleOfAnAppend(named, killedAt, [this] {
                RunReports reports;
                reports.SummaryToDisk(kReportPool, run(300));
            });
            ASSERT_TRUE(killed.frozenInTheAppend);
            EXPECT_TRUE(killed.killed);
            EXPECT_FALSE(fs::exists(named)) << "no report under its name until it is whole";
            ASSERT_EQ(test::folderEntries(pool.parent_path()).size(), kills)
                << "the killed saves' hidden temporaries";
        }
    };
    killPoolSavesAt(pool, 0);
    RunReports reports;
    // The next whole save removes the three temporaries and leaves only the Pool report.
    ASSERT_EQ(reports.SummaryToDisk(kReportPool, run(300)), pool);
    EXPECT_EQ(readTextFile(pool), whole);
    EXPECT_EQ(test::folderEntries(pool.parent_path()), std::vector<std::string>{pool.filename().string()});
    // Second Pool Saves in the same second, killed in the middle, then one whole, then a third.
    killPoolSavesAt(poolTwo, 1);
    EXPECT_EQ(readTextFile(pool), whole) << "the first report stays as it was";
    ASSERT_EQ(reports.SummaryToDisk(kReportPool, run(300)), poolTwo);
    ASSERT_EQ(reports.SummaryToDisk(kReportPool, run(300)), poolThree);
    for (const fs::path& report : {pool, poolTwo, poolThree})
        EXPECT_EQ(readTextFile(report), whole) << report;
    EXPECT_EQ(test::folderEntries(pool.parent_path()),
              (std::vector<std::string>{poolTwo.filename().string(), poolThree.filename().string(),
                                        pool.filename().string()}));

    const fs::path progress = reports.SummaryToDisk(kReportProgress, run());
    const std::string first = readTextFile(progress);
    RunReports copy = reports;  // the killed copy's second write: an entry without header
    const test::InterruptedAppend killedProgress = test::killInTheMiddleOfAnAppend(
        progress, first.size() + 500, [&copy, this] { copy.SummaryToDisk(kReportProgress, run()); });
    ASSERT_TRUE(killedProgress.frozenInTheAppend);
    // A copy made before the write renders the entry text that the next write is expected to
    // append.
    RunReports mirror = reports;
    const std::string second = mirror.reportText(kReportProgress, run(), false);
    ASSERT_EQ(reports.SummaryToDisk(kReportProgress, run()), progress);
    // The next write cuts the file back to the end of the last whole write before appending. So
    // the partial entry is gone, and killed writes record no error.
    EXPECT_EQ(readTextFile(progress), first + second);
    EXPECT_TRUE(recordedErrors().empty());
}

// A Pool Save onto a full disk says why and leaves no empty or partial report behind.
TEST_F(RunReportFiles, APoolSaveOnAFullDiskLeavesNoReport) {
    const fs::path pool = RunReports::reportPath(kReportPool, run());
    // Mounts a full disk over the Pool folder. Without mount rights the test is skipped.
    const test::MountedFolder full(pool.parent_path(), test::MountedFolder::Kind::Full);
    if (!full.mounted()) GTEST_SKIP() << "this process may not mount";
    RunReports reports;
    // Failure returns an empty path and records one error, whose description carries the system's
    // message.
    EXPECT_TRUE(reports.SummaryToDisk(kReportPool, run(300)).empty());
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].source, "113");
    EXPECT_NE(recordedErrors()[0].description.find("No space left on device"), std::string::npos);
    // Only the .filler entry remains: no report and no temporary.
    EXPECT_EQ(test::folderEntries(pool.parent_path()), std::vector<std::string>{".filler"});
}

// Counts the openings of the files of one folder, as the system reports them. The closings are watched
// too: the system takes two like events in a row for one.
class FolderOpenings {
public:
    // The descriptor is non-blocking, so of() stops once the queued events are read. A failed
    // watch closes the descriptor and sets it to -1, so watching() returns false.
    explicit FolderOpenings(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FolderOpenings() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderOpenings(const FolderOpenings&) = delete;
    FolderOpenings& operator=(const FolderOpenings&) = delete;
    bool watching() const { return fd_ >= 0; }

    // The openings of the file named so since the last call.
    int of(const std::string& name) {
        int count = 0;
        alignas(inotify_event) char buffer[65536];
        // The read loop ends when no events are left to read.
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Events with no name concern the folder itself and are skipped. Only openings of
                // the named file count.
                if ((event->mask & IN_OPEN) != 0 && event->len > 0 && name == event->name) ++count;
                // Each record is a fixed header followed by len bytes of name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int fd_;
};

// A report that cannot go to a full disk is tried once, not again and again (which slowed a run down to
// a crawl), and said; a file made by its failed first write is removed, not left empty, and a report
// already there stays whole.
TEST_F(RunReportFiles, AReportOnAFullDiskIsTriedOnceAndLeavesNoEmptyFile) {
    const fs::path file = RunReports::reportPath(kReportProgress, run());
    test::MountedFolder disk(file.parent_path(), test::MountedFolder::Kind::Full);
    if (!disk.mounted()) GTEST_SKIP() << "this process may not mount";
    FolderOpenings openings(file.parent_path());
    ASSERT_TRUE(openings.watching());
    // An entry larger than the room a file's last page may have left.
    RunReportContext large = run();
    // An entry of 6000 bytes, so the write cannot fit in whatever room is left.
    large.mainStatistics = [](std::int32_t, std::int32_t, std::int32_t) { return std::string(6000, 's'); };
    for (const bool reportBefore : {false, true}) {
        SCOPED_TRACE(reportBefore ? "a file with a report" : "a new file");
        // Each round frees the disk and removes the file, then writes a first report only in the
        // second round, and fills the disk after that.
        disk.clear();
        fs::remove(file);
        RunReports reports;
        if (reportBefore) {
            ASSERT_EQ(reports.SummaryToDisk(kReportProgress, run()), file);
        }
        const std::string before = reportBefore ? test::fileBytes(file) : std::string();
        disk.fill();
        // Reads and drops the events from the setup, so the count below covers only the failing
        // write.
        openings.of(file.filename().string());
        clearRecordedErrors();

        EXPECT_TRUE(reports.SummaryToDisk(kReportProgress, large).empty());
        // Exactly one opening of the report file shows the write was tried once.
        EXPECT_EQ(openings.of(file.filename().string()), 1) << "tried once";
        ASSERT_EQ(recordedErrors().size(), 1u);
        EXPECT_NE(recordedErrors()[0].description.find("No space left on device"), std::string::npos);
        if (reportBefore)
            EXPECT_EQ(test::fileBytes(file), before);
        else
            EXPECT_FALSE(fs::exists(file)) << "no empty report left";
    }
}

// A report folder that a read-only disk will not let the run make is said as the report's failure, once,
// and ends nothing.
TEST_F(RunReportFiles, AReportWhoseFolderCannotBeMadeIsSaidOnceAndTheRunGoesOn) {
    // A read-only mount over the Methods folder stops the Progress folder from being made.
    const test::MountedFolder readOnly(methods(), test::MountedFolder::Kind::ReadOnly);
    if (!readOnly.mounted()) GTEST_SKIP() << "this process may not mount";
    RunReports reports;
    EXPECT_TRUE(reports.SummaryToDisk(kReportProgress, run()).empty());
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "SummaryToDisk");
    EXPECT_EQ(recordedErrors()[0].source, "113");
    EXPECT_NE(recordedErrors()[0].description.find("Read-only file system"), std::string::npos)
        << recordedErrors()[0].description;
}

TEST_F(RunReportFiles, AReportThatCannotBeWrittenIsLoggedAndTheRunGoesOn) {
    RunReports reports;
    fs::create_directories(methods() / "Progress");
    const fs::path file = RunReports::reportPath(kReportProgress, run());
    // With a folder at the report's path, the file cannot be opened for writing. This records one
    // error from SummaryToDisk, and the call returns an empty path.
    fs::create_directories(file);  // a folder where the file belongs
    EXPECT_TRUE(reports.SummaryToDisk(kReportProgress, run()).empty());
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "SummaryToDisk");
    EXPECT_EQ(recordedErrors()[0].source, "113");
}

}  // namespace
}  // namespace quovix
