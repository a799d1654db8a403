#include "factory_run/RunReports.h"

#include <array>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/TextCodec.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "library/ProgramConstants.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRunReportsModule = "frmQuovix";
constexpr std::string_view kRunReportsCrLf = "\r\n";
constexpr std::size_t kRunReportStarsWidth = 150;
// The lines of stars that end every write of a report.
constexpr int kRunReportTrailerLines = 5;
constexpr std::size_t kRunReportNameColumn = 22;
constexpr std::size_t kRunReportTitleColumn = 50;
// A file name never grows beyond what every file system takes.
constexpr std::size_t kRunReportTitleMaxBytes = 150;
// A locked append that fails for a cause that may pass is tried this often, this far apart.
constexpr int kRunReportWriteAttempts = 5;
constexpr std::chrono::milliseconds kRunReportRetryPause{50};
// Pool reports one second may name before a save gives up.
constexpr int kPoolReportsInASecond = 1000;

constexpr std::string_view kRunReportLabelPosition = " Position of this Page in the Pool            = ";
constexpr std::string_view kRunReportLabelScore = " Score of this Page                           = ";
constexpr std::string_view kRunReportLabelLowestAverage = " Average lines of Page Code executed (LOWEST) = ";
constexpr std::string_view kRunReportLabelAverage = " Average lines of Page Code executed          = ";
constexpr std::string_view kRunReportLabelBook = " Book                                         = ";
constexpr std::string_view kRunReportLabelChapter = " Chapter                                      = ";
constexpr std::string_view kRunReportLabelPage = " Page                                         = ";

// Builds a report line by line, each ended by CR LF.
class RunReportText {
public:
    void line(std::string_view text = {}) {
        text_ += text;
        text_ += kRunReportsCrLf;
    }
    void stars(int times = 1) {
        for (int i = 0; i < times; ++i) line(std::string(kRunReportStarsWidth, '*'));
    }
    // A block made elsewhere (statistics, listings): taken as it is, ended by a
    // line end when it lacks one.
    void block(std::string_view text) {
        if (text.empty()) return;
        text_ += text;
        if (!text.ends_with(kRunReportsCrLf)) text_ += kRunReportsCrLf;
    }
    void raw(std::string_view text) { text_ += text; }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// A double moved to single precision; beyond the single range it is infinite.
float reportSingleFromDouble(double value) {
    if (value > FLT_MAX) return INFINITY;
    if (value < -FLT_MAX) return -INFINITY;
    return static_cast<float>(value);
}

std::string reportStatisticsText(const RunReportContext& run, std::int32_t lhs, std::int32_t rhs,
                                 std::int32_t section) {
    return run.mainStatistics ? run.mainStatistics(lhs, rhs, section) : std::string();
}

std::string reportListing(const RunReportContext& run, const Page& page, bool header) {
    std::string listing;
    PageSaveToDiskPFHR(listing, page, run.lines, header, run.language, run.instructionFormat, run.now);
    return listing;
}

void writeReportHeader(RunReportText& text, std::int32_t mode, const RunReportContext& run,
                       std::string_view title) {
    text.line(title);
    text.line();
    text.stars();
    text.line();
    text.line(
        " Main Statistics          Note that 'Page' and 'Method' are different terms for the same thing");
    text.line();
    text.block(reportStatisticsText(run, 26, 50, mode == kReportPool ? 3 : 1));
    text.line();
    text.stars();
    text.line(" QUOVIX Constants");
    text.line();
    const std::vector<ProgramConstantRow> rows = programConstantRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Value == -1) continue;
        text.line(" " + StringPackOnLeftLSH(std::to_string(i), 2, " ") + " " +
                  paddedOnRight(rows[i].Name, kRunReportNameColumn) +
                  paddedOnRight(rows[i].Title, kRunReportTitleColumn) + " = " +
                  reportDoubleText(rows[i].Value));
    }
    text.line();
    text.stars(5);
    text.line();
    text.line(" Individual Entries");
}

// One parent of the most recent mix, by its pool position after the new page.
void writeReportParent(RunReportText& text, const RunReportContext& run, std::int32_t position) {
    const auto population = static_cast<std::int32_t>(run.pool.size());
    if (position > population || position < 1) {
        text.line("Page " + std::to_string(position) + " is no longer in Pool");
        return;
    }
    const ReportPoolEntry& parent = run.pool[static_cast<std::size_t>(position - 1)];
    text.line(" Page " + std::to_string(position) + " has a Score of " + reportDoubleText(parent.score) +
              " and is as follows:");
    text.line();
    text.raw(reportListing(run, parent.page, false));
}

void writeReportOrigin(RunReportText& text, const RunReportContext& run, const ReportPoolEntry& entry) {
    switch (entry.origin) {
        case PageOrigin::RandomWords:
            text.line(" Formed from random words");
            return;
        case PageOrigin::LineLibrary:
            text.line(" Formed from the Line Library");
            return;
        case PageOrigin::Mixed:
            break;
    }
    const std::int32_t a = run.parentOne + 1;
    const std::int32_t b = run.parentTwo + 1;
    text.line(" Formed from Pages " + std::to_string(a) + " and " + std::to_string(b));
    text.line();
    writeReportParent(text, run, a);
    text.line();
    writeReportParent(text, run, b);
}

std::string reportTitle(std::int32_t mode, const DateTime& now) {
    const std::string when = DateExpandedLT(now, true);
    switch (mode) {
        case kReportProgress:
            return " Progress from " + when;
        case kReportSuccessSummary:
            return " Success Summary from " + when;
        default:
            return " Pool Printout at " + when;
    }
}

void requireReportMode(std::int32_t mode) {
    if (mode < kReportProgress || mode > kReportPool)
        raiseError(800, "Report mode " + std::to_string(mode) + " is not 1, 2 or 3", "113");
}

// A full disk (61), a read-only one (75) and a folder the system will not let this copy write (70) stay
// so for a while: trying again at once only slows the run down.
bool reportWriteMayPass(const RaisedError& error) {
    return error.number() != 61 && error.number() != 70 && error.number() != 75;
}

// One locked append (the header first when the file is empty), tried again
// briefly when the failure may pass; the last failure is thrown.
void appendReportWithRetry(const fs::path& file, std::string_view header, std::string_view text) {
    for (int attempt = 1;; ++attempt) {
        try {
            appendTextLockedWithHeader(file, header, text, runReportEnds);
            return;
        } catch (const RaisedError& error) {
            if (attempt >= kRunReportWriteAttempts || !reportWriteMayPass(error)) throw;
        }
        std::this_thread::sleep_for(kRunReportRetryPause);
    }
}

// A Pool report is written whole at once, under a name of its own second: it appears whole under that
// name or not at all, so a copy killed (or a disk that fills) in the middle of the write leaves no torn or
// empty report. A second Pool Save within the same second (of this copy or another) finds the name taken
// and takes the name with " (2)", " (3)" ... before the extension: no Pool report is ever appended to.
// Answers the file written.
fs::path writeWholeReport(const fs::path& file, const std::string& text) {
    const std::string bytes = fileBytesFromUtf8(text);
    for (int copy = 1;; ++copy) {
        const fs::path target = numberedFileName(file, copy);
        // A name seen taken is passed over unwritten; the save without replacing settles a race.
        std::error_code ignored;
        if (copy < kPoolReportsInASecond && fs::exists(fs::symlink_status(target, ignored))) continue;
        try {
            saveBytesWithoutReplacing(target, bytes);
            return target;
        } catch (const RaisedError& error) {
            if (error.number() != 58 || copy >= kPoolReportsInASecond) throw;
        }
    }
}

// What no name of a file may hold, in any file system the user may copy the reports to.
bool forbiddenInReportFileName(char32_t codePoint) {
    return codePoint == kMalformedCodePoint || isControlCharacter(codePoint) ||
           (codePoint < 0x80 &&
            std::string_view("/\\:*?\"<>|").find(static_cast<char>(codePoint)) != std::string_view::npos);
}

}  // namespace

std::string fileNameTextFromTitle(std::string_view title, std::size_t maxCharacters) {
    std::string clean;
    std::size_t characters = 0;
    bool full = false;
    forEachCodePoint(title, [&](char32_t codePoint, std::string_view bytes) {
        full = full || characters >= maxCharacters;
        const std::string_view character = forbiddenInReportFileName(codePoint) ? "_" : bytes;
        if (full || (character == "." && clean.ends_with('.'))) return;
        // A whole character or none: a name never ends inside one.
        full = clean.size() + character.size() > kRunReportTitleMaxBytes;
        if (full) return;
        clean += character;
        ++characters;
    });
    return clean;
}

bool runReportEnds(std::string_view textUpToLineEnd) {
    constexpr auto kTrailerLines = static_cast<std::size_t>(kRunReportTrailerLines);
    const std::vector<std::string_view> lines = lastLines(textUpToLineEnd, kTrailerLines + 1);
    if (lines.size() < kTrailerLines) return false;
    const std::size_t trailer = lines.size() - kTrailerLines;
    const std::string stars(kRunReportStarsWidth, '*');
    for (std::size_t i = trailer; i < lines.size(); ++i)
        if (lines[i] != stars) return false;
    // A line above the trailer too long to be shown is not empty either.
    return trailer == 0 || !lines[0].empty();
}

std::string reportDoubleText(double value) {
    return generalNumberText(value);
}

std::string reportSingleText(float value) {
    if (value == 0.0F) return "0";
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.7G", static_cast<double>(value));
    return buffer.data();
}

double ScoreRoundingPQ(double score) {
    try {
        if (!std::isfinite(score) || score > 1e15) return score;
        // Large negative scores hold no decimals worth rounding.
        if (score < -1e17) return score;
        // Sixteen significant digits: 15 decimals below 10, one fewer for each
        // further power of ten, a bound belonging to the lower band.
        int decimals = 15;
        if (score >= 10) {
            decimals = 14;
            for (double bound = 100; score > bound; bound *= 10) --decimals;
        }
        // printf rounds the exact binary value, a true tie to the even neighbour.
        std::array<char, 64> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, score);
        return std::strtod(buffer.data(), nullptr);
    } catch (...) {
        reportCurrentException("ScoreRoundingPQ", "prjQuovix");
        return 0;
    }
}

std::int32_t RunReports::reportWrites(std::int32_t mode) const {
    return mode >= 0 && mode < static_cast<std::int32_t>(lngReportWrites.size())
               ? lngReportWrites[static_cast<std::size_t>(mode)]
               : 0;
}

fs::path RunReports::reportPath(std::int32_t mode, const RunReportContext& run) {
    try {
        requireReportMode(mode);
        static constexpr std::array<std::string_view, 4> kFolders{"", "Progress", "Success Summary", "Pool"};
        const std::string stamp =
            mode == kReportPool ? DateAsYearMonthDayTimeLT(run.now, run.now, true) : run.startStamp;
        std::string name =
            " " + fileNameTextFromTitle(stamp) + " " + std::string(kFolders[static_cast<std::size_t>(mode)]) +
            " " + fileNameTextFromTitle(run.runTitle) + " Length " + std::to_string(run.lines) + ".qtxt";
        ReplaceMultipleCharactersLSH(name, " ", 1);
        return dataPath({"Factory", "Methods", kFolders[static_cast<std::size_t>(mode)], name});
    } catch (...) {
        reportCurrentException("SummaryToDisk", kRunReportsModule, true);
        return {};
    }
}

std::string RunReports::reportText(std::int32_t mode, const RunReportContext& run, bool fileIsEmpty) {
    ReportTextParts parts = reportParts(mode, run);
    if (parts.headerRequired || fileIsEmpty) return parts.header + parts.body;
    return std::move(parts.body);
}

RunReports::ReportTextParts RunReports::reportParts(std::int32_t mode, const RunReportContext& run) {
    requireReportMode(mode);
    auto& writes = lngReportWrites[static_cast<std::size_t>(mode)];
    std::size_t entries = 1;
    if (mode == kReportPool) {
        writes = 1;
        entries = run.pool.size();
    } else {
        ++writes;
        if (mode == kReportSuccessSummary && writes <= 1) dblLowestAverageLines = 1.7976931348623e+308;
    }
    if (mode != kReportPool && run.pool.empty()) raiseError(800, "The pool holds no entry to report", "113");

    ReportTextParts parts;
    parts.headerRequired = writes <= 1;
    RunReportText header;
    writeReportHeader(header, mode, run, reportTitle(mode, run.now));
    parts.header = header.take();
    RunReportText text;
    for (std::size_t i = 1; i <= entries; ++i) {
        const ReportPoolEntry& entry = run.pool[i - 1];
        text.line();
        if (mode == kReportPool) {
            text.line(std::string(kRunReportLabelPosition) + std::to_string(i));
        } else {
            text.block(reportStatisticsText(run, 1, 44, 2));
            text.line();
        }
        text.line(std::string(kRunReportLabelScore) + reportDoubleText(entry.score));
        if (mode == kReportSuccessSummary &&
            reportSingleFromDouble(dblLowestAverageLines) > entry.averageLines) {
            dblLowestAverageLines = entry.averageLines;
            text.line(std::string(kRunReportLabelLowestAverage) + reportDoubleText(dblLowestAverageLines));
        } else {
            text.line(std::string(kRunReportLabelAverage) + reportSingleText(entry.averageLines));
        }
        text.line(std::string(kRunReportLabelBook) + std::to_string(entry.book));
        text.line(std::string(kRunReportLabelChapter) + std::to_string(entry.chapter));
        text.line(std::string(kRunReportLabelPage) + std::to_string(entry.pageNumber));
        text.line();
        text.raw(reportListing(run, entry.page, true));
        if (run.successFound) writeReportOrigin(text, run, entry);
        text.line();
        text.stars();
    }
    text.stars(kRunReportTrailerLines);
    parts.body = text.take();
    return parts;
}

fs::path RunReports::SummaryToDisk(std::int32_t mode, const RunReportContext& run) {
    try {
        const fs::path file = reportPath(mode, run);
        if (file.empty()) return {};
        makeFolders(file.parent_path());
        // The whole report is made first and goes to the file in one write; whether an empty file needs
        // the header is decided under the file's lock.
        const ReportTextParts parts = reportParts(mode, run);
        if (mode == kReportPool) return writeWholeReport(file, parts.header + parts.body);
        if (parts.headerRequired)
            appendReportWithRetry(file, {}, parts.header + parts.body);
        else
            appendReportWithRetry(file, parts.header, parts.body);
        return file;
    } catch (...) {
        reportFailedSave("SummaryToDisk", kRunReportsModule, true);
        return {};
    }
}

}  // namespace quovix
