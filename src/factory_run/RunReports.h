#pragma once
// The run reports: plain-text files that record a Factory run for the user
// (nothing reads them back). A Progress report when the pool gains a page at
// least as good as the best since the last success, a Success Summary when a
// page reaches the success score, and a Pool report of the whole breeding pool
// on Pool Save. Also the rounding of scores for the run window's labels.
//
// Copies of the program share the Progress and Success Summary files: each
// write builds its whole text first and appends it in one locked write, so
// entries of two copies never interleave. A write cut short (a copy killed in
// the middle) is cut back by the next write to the file, which ends each write
// by its five lines of stars (runReportEnds). A Pool report is never appended
// to: each is written whole under a name of its own. A write that cannot be
// made is logged as a non-fatal error and the run goes on: at once for a full
// or read-only disk or a folder the copy may not write, after a few brief
// tries for any other failure.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/libTime.h"
#include "language/PageListingWriter.h"

namespace quovix {

// How a page was made, so a report can say where a success came from.
enum class PageOrigin : std::int32_t { RandomWords = 0, LineLibrary = 1, Mixed = 2 };

// One pool entry as the reports show it.
struct ReportPoolEntry {
    Page page{};
    double score = 0;
    float averageLines = 0;
    std::int32_t book = 0;
    std::int32_t chapter = 0;
    std::int32_t pageNumber = 0;
    PageOrigin origin = PageOrigin::RandomWords;
};

// What the reports read of the run at the moment of writing.
struct RunReportContext {
    std::string runTitle;       // strProblemDescriptionGP (cleaned before it names a file)
    std::string startStamp;     // strStartStampGP: names the Progress and Success Summary files
    std::int32_t lines = 1;     // lngProgLinesFP
    std::int32_t language = 1;  // listing language (1 Basic, 2 C)
    std::int32_t instructionFormat = 1;
    // Entries 1 to pPOOL_POPULATION of the pool, best first (element 0 is entry 1).
    std::vector<ReportPoolEntry> pool;
    // The pool positions (from 1) the two parents of the most recent mix held
    // before the page just admitted entered the pool at the top.
    std::int32_t parentOne = 0;
    std::int32_t parentTwo = 0;
    bool successFound = false;  // blnSuccessFound
    // MainStatistics(lngSpacingLHS, lngSpacingRHS, lngSection): the statistics
    // text, lines ended by CR LF (a missing last line end is added). Empty
    // function: no statistics lines.
    std::function<std::string(std::int32_t, std::int32_t, std::int32_t)> mainStatistics;
    DateTime now = DateTime::now();
};

enum ReportMode : std::int32_t { kReportProgress = 1, kReportSuccessSummary = 2, kReportPool = 3 };

// The report writer of one run window: it remembers which modes have written
// their header and the lowest average lines of the Success Summaries so far.
class RunReports {
public:
    // Writes a report of `mode` (1 Progress, 2 Success Summary, 3 Pool) and
    // returns the file written, or an empty path when nothing was written (the
    // failure is logged). Progress and Success Summary report pool entry 1 and
    // are appended to their file; a Pool report whose name a report of the
    // same second holds takes the name with " (2)", " (3)" ... before the
    // extension.
    std::filesystem::path SummaryToDisk(std::int32_t mode, const RunReportContext& run);

    // The text one call appends, with the writer's state moved on as that call
    // does; `fileIsEmpty` (the target is new or empty) also asks for the header.
    // Throws RaisedError for a mode other than 1 to 3, or an empty pool in
    // modes 1 and 2.
    std::string reportText(std::int32_t mode, const RunReportContext& run, bool fileIsEmpty);

    // The file a report of `mode` goes to; empty (logged) when no safe path
    // can be built.
    static std::filesystem::path reportPath(std::int32_t mode, const RunReportContext& run);

    std::int32_t reportWrites(std::int32_t mode) const;
    double lowestAverageLines() const { return dblLowestAverageLines; }

private:
    // One call's text in two parts: the header is written when `headerRequired` (this writer's first
    // report of the mode) or when the file is empty at the moment of the write.
    struct ReportTextParts {
        std::string header;
        std::string body;
        bool headerRequired = false;
    };
    ReportTextParts reportParts(std::int32_t mode, const RunReportContext& run);

    std::array<std::int32_t, 4> lngReportWrites{};  // index = mode
    double dblLowestAverageLines = 1.7976931348623e+308;
};

// A run title or other outside text made fit to stand inside one file name:
// path separators, control characters (C1 controls and the Unicode line
// separators too), malformed bytes and the characters Windows forbids
// (: * ? " < > |) become "_", runs of dots become one dot, and the text is cut
// to `maxCharacters` characters and at most 150 bytes, at a whole character,
// so that any name built around it stays within what file systems take.
// Blanks and every other character (日本, Łódź, an emoji) are kept.
std::string fileNameTextFromTitle(std::string_view title, std::size_t maxCharacters = 100);

// The score rounded for display, halves to even: 15 decimals below 10, one
// fewer for each further power of ten (a bound belongs to the lower band),
// unchanged above 1E+15. 0 after a logged error.
double ScoreRoundingPQ(double score);

// Where one write of a report ends (the entry test of its locked appends):
// with the trailer of five lines of stars after a line that is not empty (the
// last entry's own line of stars, or " Individual Entries" when there are no
// entries). The header's five lines of stars follow an empty line.
bool runReportEnds(std::string_view textUpToLineEnd);

// The number texts of the reports: a double with up to 15 significant digits,
// a single with up to 7, no leading blank.
std::string reportDoubleText(double value);
std::string reportSingleText(float value);

}  // namespace quovix
