/*
 * Holds the start-up values the rest of the program shares (start stamp and date, copy number,
 * script mode, whether a file click started it, the command-line file) and the helpers start-up
 * uses to act on a data file named on the command line. A path's ending gives its kind, the kind
 * gives the question asked. A Method file is read for its class and program lines, raising advice
 * errors 113 or 114 when it cannot be run. The file also builds the engine's three seeds and reads
 * stored whole numbers. It counts this copy's place among the live copies in the copy table.
 */
#include "services/prjMainState.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <vector>

#include "common/ErrorReport.h"
#include "common/GeneralRandom.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "engine/CopyTable.h"
#include "engine/Random.h"
#include "platform/PlatformServices.h"
#include "platform/SystemInfo.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

// resetStartupState returns each of these, and the command-line file, to empty, 0 or false.
std::string strStartStampGP;
std::string strStartDateGP;
std::int32_t lngCopyNumberGP = 0;
std::int32_t lngScriptModeGP = 0;
bool blnStartedByFileClickGP = false;

namespace {

constexpr const char* kMainStateModule = "prjMain";
const std::string kMainCrLf = "\r\n";

// A function-local static exists from its first use, so reading or setting the command-line file
// cannot come before the string is constructed, whatever order globals start in.
std::string& commandLineFileStore() {
    static std::string path;
    return path;
}

// The Method file's lines, cut at each line end (CR LF, or LF alone).
std::vector<std::string> methodFileLines(const std::string& text) {
    // A text that ends in a line end yields a last empty line: "a\r\nb\r\n" gives "a", "b", "".
    // Only a CR directly before an LF is dropped; a lone CR stays in its line.
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The source text becomes the advice type through adviceTypeFromSource, so "114" makes the
// review's failure fatal and "113" does not.
[[noreturn]] void raiseReviewError(const std::string& text, const char* source) {
    raiseError(800, "Error in prjMain RunReviewMethod: " + text, source);
}

// The file name less its last five characters (its extension).
std::string methodFileTitle(const std::string& fileName) {
    // "Plan.qthd" gives "Plan"; a name of five characters or fewer gives the empty title.
    return fileName.size() > 5 ? fileName.substr(0, fileName.size() - 5) : std::string();
}

// The class as a whole number when the text is a number ("3", "3.0"); none
// for a text that is no number, or one the numeric test admits although it
// has no value ("-", "1E").
std::optional<std::int32_t> methodClassFromText(const std::string& text) {
    // std::from_chars takes no leading '+', so one is skipped first. Trailing text, or a text with
    // no value, is refused. "2.5" rounds to 2 in the default nearest-even mode. A NaN or a
    // magnitude beyond the int32 maximum fails the comparison and is refused.
    if (!NumericVetLUVB(text)) return std::nullopt;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (!(std::fabs(rounded) <= std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

// Local time of day in seconds with its fraction, e.g. 01:00:02.25 gives 3602.25; localtime_r is
// the POSIX thread-safe conversion.
double secondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const auto fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace

const std::string& CommandLineFile() {
    return commandLineFileStore();
}

void setCommandLineFile(std::string path) {
    commandLineFileStore() = std::move(path);
}

void resetStartupState() {
    strStartStampGP.clear();
    strStartDateGP.clear();
    lngCopyNumberGP = 0;
    lngScriptModeGP = 0;
    blnStartedByFileClickGP = false;
    commandLineFileStore().clear();
}

// --- data files on the command line

std::string commandLineEnding(std::string_view path) {
    // Only A to Z are lowered, so "C:\Work\Trial.QPKT" gives ".qpkt"; a path of five characters or
    // fewer is taken whole.
    std::string ending(path.size() > 5 ? path.substr(path.size() - 5) : path);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return ending;
}

// The match is exact and case-sensitive, so the ending should come from commandLineEnding.
CommandLineKind commandLineKind(std::string_view ending) {
    if (ending == ".qpkt") return CommandLineKind::TrialSet;
    if (ending == ".qsct") return CommandLineKind::Script;
    if (ending == ".qtxt") return CommandLineKind::Text;
    if (ending == ".qthd") return CommandLineKind::Method;
    return CommandLineKind::None;
}

// Text and None ask nothing and give the empty text; the three others share the Yes/No/Cancel body
// below their first line.
std::string commandLineQuestion(CommandLineKind kind) {
    std::string first;
    switch (kind) {
        case CommandLineKind::TrialSet:
            first = "Please run this QUOVIX Trial    - press 'Yes'";
            break;
        case CommandLineKind::Script:
            first = "Please run this QUOVIX Script   - press 'Yes'";
            break;
        case CommandLineKind::Method:
            first = "Run this Method as a Review    - press 'Yes'";
            break;
        default:
            return {};
    }
    return first + kMainCrLf + kMainCrLf + "Open this file as text          - press 'No'" + kMainCrLf +
           kMainCrLf + "If you choose the 'No' option, QUOVIX shows the " + kMainCrLf +
           "file in its own text window, in a Monospaced Font" + kMainCrLf +
           "so that the layout keeps its columns; you can" + kMainCrLf + "change it there and Save it." +
           kMainCrLf + kMainCrLf + "Let's do something else instead - press 'Cancel'" + kMainCrLf;
}

// Either separator counts; a path ending in a separator gives the empty name.
std::string commandLineFileName(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// --- random numbers

EngineSeeds engineSeedsNow() {
    EngineSeeds seeds;
    // The seconds are rounded before the times 100, so seeds.a is a multiple of 100 from 0 to
    // 8,640,000.
    seeds.a = static_cast<std::int32_t>(std::nearbyint(secondsSinceMidnight()) * 100.0);
    seeds.b = ReadCryptographyKeyLUVB();
    // The tick count wraps as the system's 32-bit count did.
    seeds.c = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(platform::services().system->tickCountMs() & 0xFFFFFFFF));
    // A zero from the system source cannot be told from a failure, so it is replaced too. The
    // reseeded general generator's fraction is scaled to 0..2147483647.
    if (seeds.b == 0) {
        generalRandomSeedFromClock();
        seeds.b = static_cast<std::int32_t>(
            std::nearbyint(static_cast<double>(generalRandomFraction()) * 2147483647.0));
    }
    return seeds;
}

void seedRandomNumbers() {
    // The general generator is seeded from the clock before, and independently of, the engine's
    // three seeds.
    generalRandomSeedFromClock();
    const EngineSeeds seeds = engineSeedsNow();
    engine::Random32BitWordSeed(seeds.a, seeds.b, seeds.c);
}

// --- start-up advice

std::string startupAdviceText() {
    return std::string("If in the future this advice form no longer appears and you wish to see it ") +
           "again, just go to Step 1 of the Office (you may need to re-start " +
           "QUOVIX in order to get there) and set the advice level to one of the " + "non expert levels." +
           kMainCrLf + kMainCrLf + "Similarly, if you wish to make File Associations in the future, please " +
           "go to Step 6 of the Office, via Reception and give yourself three more " +
           "chances by pressing the button!" + kMainCrLf + kMainCrLf;
}

// --- stored whole numbers

std::optional<std::int32_t> wholeNumberFromText(std::string_view text) {
    // Spaces are trimmed and one leading '+' is allowed. No fraction or exponent is accepted, so
    // "3.0" is refused, as are the empty text and values beyond int32.
    const std::string trimmed = trimSpaces(text);
    std::int32_t value = 0;
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    if (!trimmed.empty() && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (trimmed.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::int32_t fileAssociationChancesFromText(std::string_view text) {
    const std::optional<std::int32_t> chances = wholeNumberFromText(text);
    // "-1", "two" or "" are each reported with source 112 and read as 0.
    if (chances && *chances >= 0) return *chances;
    ErrorInfo info;
    info.number = 800;
    info.description =
        "The stored number of File Association chances is not a whole number of 0 or more, namely '" +
        std::string(text) + "'; it is taken as 0";
    info.procedure = "Main";
    info.module = kMainStateModule;
    info.source = "112";
    reportError(info);
    return 0;
}

// --- a Method file given on the command line

namespace {

// The lines of the Method file at the path (none for a missing file).
std::vector<std::string> methodFileAt(const std::string& path) {
    return methodFileLines(FileEntireContentAsStringLF(std::filesystem::absolute(path)));
}

// The Method file's line that holds its class.
constexpr std::size_t kMethodClassLine = 5;

}  // namespace

MethodFileForReview readMethodFileForReview(const std::string& path, const std::string& fileName) {
    const std::vector<std::string> lines = methodFileAt(path);
    // The class is on the sixth line (index 5), so fewer than six lines cannot hold it.
    if (lines.size() <= kMethodClassLine) {
        raiseReviewError(
            "'" + methodFileTitle(fileName) + "' has too few lines to hold the class of a Method", "113");
    }
    // The raises do not return, so the class is known to be a number from here on.
    const std::string classText = trimSpaces(lines[kMethodClassLine]);
    const std::optional<std::int32_t> methodClass = methodClassFromText(classText);
    if (!methodClass) {
        raiseReviewError(
            "Class of '" + methodFileTitle(fileName) + "' is non-numeric, namely '" + classText + "'", "114");
    }
    MethodFileForReview method;
    method.methodClass = *methodClass;
    // The program lines run from line 9 up to the third-last line; the last
    // two are the closing separator and the empty rest after its line end.
    for (std::size_t line = 9; line + 2 < lines.size(); ++line) {
        method.methodText += lines[line] + kMainCrLf;
        ++method.programLines;
    }
    // The class's sign is tested only after the program lines are counted; both checks end the
    // review by raising.
    if (method.methodClass <= 0) {
        raiseReviewError(
            "Class of '" + methodFileTitle(fileName) + "' is not a Method class, namely '" + classText + "'",
            "113");
    }
    // A file of 14 lines holds program lines at indexes 9 to 11, three in all; classes 1 to 3 need
    // at least one.
    if (commandLineReviewRuns(method.methodClass) && method.programLines == 0) {
        raiseReviewError("'" + methodFileTitle(fileName) + "' holds no program lines", "113");
    }
    return method;
}

std::string methodClassRefusal(std::int32_t methodClass) {
    return "You CANNOT run a Class " + std::to_string(methodClass) + " Method by clicking the file " +
           kMainCrLf + "as an appropriate Environment cannot be determined" + kMainCrLf + kMainCrLf +
           "QUOVIX will now terminate." + kMainCrLf;
}

// The same reading of the class as the review's, but a short file or a non-numeric class gives
// none instead of raising.
std::optional<std::int32_t> methodFileClass(const std::string& path) {
    const std::vector<std::string> lines = methodFileAt(path);
    if (lines.size() <= kMethodClassLine) return std::nullopt;
    return methodClassFromText(trimSpaces(lines[kMethodClassLine]));
}

// Only classes 1, 2 and 3 can run as a review started from the file.
bool commandLineReviewRuns(std::int32_t methodClass) {
    return methodClass >= 1 && methodClass <= 3;
}

std::string unreviewableMethodQuestion(std::int32_t methodClass) {
    return "QUOVIX cannot run a Class " + std::to_string(methodClass) +
           " Method as a Review from its file, as the file does not say which Environment it needs." +
           kMainCrLf + kMainCrLf + "Open this file as text          - press 'Yes'" + kMainCrLf + kMainCrLf +
           "Go on into QUOVIX               - press 'No'" + kMainCrLf;
}

std::int32_t copyPositionAmongLiveCopies() {
    std::int32_t n = 0;
    // A copy number of 0 runs no loop and gives 0; numbers above engine::COPIES_MAX are capped to
    // it.
    const std::int32_t own = std::min(lngCopyNumberGP, engine::COPIES_MAX);
    for (std::int32_t i = 1; i <= own; ++i) {
        // With own number 4 and copies 1, 3 and 4 reading 0 or more but 2 not, the result is 3.
        if (engine::CopyStatusReadWrite(0, i, 0) >= 0) {
            ++n;
            if (i == lngCopyNumberGP) break;
        }
    }
    return n;
}

}  // namespace quovix
