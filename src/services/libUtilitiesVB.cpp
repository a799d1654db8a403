#include "services/libUtilitiesVB.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/GeneralRandom.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"
#include "engine/CopyTable.h"
#include "engine/Random.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessStarter.h"
#include "platform/ScreenInfo.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemInfo.h"
#include "services/SoundResources.h"
#include "services/prjMainState.h"

namespace quovix {

namespace {

constexpr const char* kUtilitiesModule = "libUtilitiesVB";
constexpr std::int32_t kUtilitiesTwipsPerPixel = 15;

bool runningAsExeFlag = true;

int askQuestion(const std::string& prompt, const std::string& title, MessageBoxButtons buttons) {
    QuestionRequest request;
    request.prompt = prompt;
    request.title = title;
    request.buttons = buttons;
    return hooks::question(request);
}

// The work area's far edge (bottom or right) in twips, else the screen's.
template <typename Edge>
std::int32_t usableScreenEdgeInTwips(Edge edge) {
    platform::ScreenInfo& screen = *platform::services().screen;
    std::optional<platform::PixelRect> area = screen.workArea();
    if (!area) area = screen.screenArea();
    return area ? edge(*area) * kUtilitiesTwipsPerPixel : 0;
}

}  // namespace

int MBYesNoCancelLUVB(const std::string& prompt, const std::string& title) {
    try {
        return askQuestion(prompt, title, vbYesNoCancel);
    } catch (...) {
        reportCurrentException("MBYesNoCancelLUVB", kUtilitiesModule);
        return 0;
    }
}

int MBYesNoLUVB(const std::string& prompt) {
    try {
        return askQuestion(prompt, kMessageBoxTitle, vbYesNo);
    } catch (...) {
        reportCurrentException("MBYesNoLUVB", kUtilitiesModule);
        return 0;
    }
}

bool NumericVetLUVB(const std::string& text) {
    try {
        return passesNumericTest(text);
    } catch (...) {
        reportCurrentException("NumericVetLUVB", kUtilitiesModule);
        return false;
    }
}

bool NumericLimitsVetLUVB(std::string& text, double low, double high) {
    try {
        text = trimSpaces(text);
        const std::optional<double> value = numericTextValue(text);
        return value && low <= *value && *value <= high;
    } catch (...) {
        reportCurrentException("NumericLimitsVetLUVB", kUtilitiesModule);
        return false;
    }
}

std::string NumericEndingLUVB(std::int32_t number) {
    try {
        return ordinalSuffix(number);
    } catch (...) {
        reportCurrentException("NumericEndingLUVB", kUtilitiesModule);
        return {};
    }
}

double RoundingLUVB(double value) {
    try {
        // Each band keeps both bounds; a value in a gap between bands (such as
        // 0.9999999995) and every negative value keeps no decimal places.
        struct Band {
            double low;
            double high;
            int places;
        };
        static constexpr Band kBands[] = {
            {0, 0.999999999, 5},  {1, 9.99999999, 4},    {10, 99.9999999, 3},
            {100, 999.999999, 2}, {1000, 9999.99999, 1},
        };
        int places = 0;
        for (const Band& band : kBands) {
            if (band.low <= value && value <= band.high) {
                places = band.places;
                break;
            }
        }
        const double scale = std::pow(10.0, places);
        // nearbyint rounds halves to even in the default rounding mode; adding
        // 0.0 turns a negative zero into 0.
        return std::nearbyint(value * scale) / scale + 0.0;
    } catch (...) {
        reportCurrentException("RoundingLUVB", kUtilitiesModule);
        return 0;
    }
}

std::int32_t RandomRange32BitWordLUVB(std::int32_t low, std::int32_t high) {
    try {
        return generalRandomRange(low, high);
    } catch (...) {
        reportCurrentException("RandomRange32BitWordLUVB", kUtilitiesModule);
        return 0;
    }
}

double RandomRangeDoubleLUD(double low, double high) {
    try {
        const double share = engine::Random32BitWordRange(0, 1000000000) / 1000000000.0;
        const double width = high - low;
        if (std::isfinite(width)) return low + share * width;
        // Limits far apart (the Library takes -1.7976931348623E+308 to
        // 1.7976931348623E+308) have no width a double holds: weigh the ends.
        return low * (1 - share) + high * share;
    } catch (...) {
        reportCurrentException("RandomRangeDoubleLUD", kUtilitiesModule);
        return 0;
    }
}

std::int32_t ReadCryptographyKeyLUVB() {
    try {
        const std::optional<std::uint32_t> seed = platform::services().system->systemRandomSeed();
        if (!seed) {
            raiseError(800,
                       "Cannot read the system's random source - we have used other methods so "
                       "this can be ignored!",
                       "111");
        }
        return static_cast<std::int32_t>(*seed);
    } catch (...) {
        reportCurrentException("ReadCryptographyKeyLUVB", kUtilitiesModule);
        return 0;
    }
}

std::int32_t PlayResSoundLUVB(std::int32_t resourceNumber) {
    try {
        const std::vector<std::uint8_t>* wave = customSoundResource(resourceNumber);
        if (!wave) {
            raiseError(326, "Resource with identifier '" + std::to_string(resourceNumber) + "' not found");
        }
        platform::SoundPlayer& player = *platform::services().sound;
        return player.available() && player.playWave(*wave) ? 1 : 0;
    } catch (...) {
        reportCurrentException("PlayResSoundLUVB", kUtilitiesModule);
        return 0;
    }
}

std::int32_t NumberOfProcessorCores() {
    try {
        return platform::services().system->processorCount();
    } catch (...) {
        reportCurrentException("NumberOfProcessorCores", kUtilitiesModule);
        return 0;
    }
}

std::int32_t ScreenHeightUseableLUVB() {
    try {
        return usableScreenEdgeInTwips([](const platform::PixelRect& r) { return r.bottom(); });
    } catch (...) {
        reportCurrentException("ScreenHeightUseableLUVB", kUtilitiesModule);
        return 0;
    }
}

std::int32_t ScreenWidthUseableLUVB() {
    try {
        return usableScreenEdgeInTwips([](const platform::PixelRect& r) { return r.right(); });
    } catch (...) {
        reportCurrentException("ScreenWidthUseableLUVB", kUtilitiesModule);
        return 0;
    }
}

bool RunningAsExeLUVB() {
    return runningAsExeFlag;
}

void setRunningAsExe(bool value) {
    runningAsExeFlag = value;
}

std::string FileEditingAdvice() {
    const std::string crlf = "\r\n";
    return std::string("You can examine and edit this file in QUOVIX's own text window or by using a ") +
           "plain text editor. If you use a word processor it may introduce " +
           "hidden formatting symbols which could cause errors." + crlf + crlf +
           "Before making alterations please take a little time to understand the file " +
           "layout, which is intended to be simple and logical. " + crlf + crlf +
           "Please also ensure that you save the file as a Text File ie with the correct suffix ";
}

void ClearDebugWindowLUVB() {}

// ---------------------------------------------------------------------------
// The error log
// ---------------------------------------------------------------------------

namespace {

constexpr const char* kUtilitiesCrLf = "\r\n";
// The label of a record's last line.
constexpr std::string_view kErrorLogLastLabel = "Line Number:    ";
constexpr long kUtilitiesFatalAdvice = 114;

// A report from inside the logger (a failing helper, an advice window that
// fails while it shows a record) is logged in turn; past this depth reports
// are dropped, so that a logger that keeps failing cannot recurse for ever.
constexpr int kErrorLoggerMaxDepth = 3;
int errorLoggerDepth = 0;

class ErrorLoggerEntry {
public:
    ErrorLoggerEntry() { ++errorLoggerDepth; }
    ~ErrorLoggerEntry() { --errorLoggerDepth; }
    ErrorLoggerEntry(const ErrorLoggerEntry&) = delete;
    ErrorLoggerEntry& operator=(const ErrorLoggerEntry&) = delete;
    bool tooDeep() const { return errorLoggerDepth > kErrorLoggerMaxDepth; }
};

// What the user is told about the errors that most often have an outside cause. A permission the
// system refused is said in its own words (as a read-only disk is): the guess about several copies
// writing at once would point the user away from the cause.
std::string errorLogExplanation(const ErrorInfo& info) {
    if (info.number == 70 && info.fromFileStore) return {};
    switch (info.number) {
        case 5:
            return ". This can happen if QUOVIX is trying to give focus to a control that is disabled.";
        case 70:
            return ". This can happens if more than one copy of QUOVIX is running and finding solutions very "
                   "quickly with the result that two or more copies are trying to write to the same part of "
                   "the disk simultaneously. It can also occur if you try to rename a file or folder "
                   "which is being used by another program.";
        case 76:
            return ". This may happen if QUOVIX is trying to find a File or Folder which you have deleted or "
                   "already renamed. It can also occur if you try to rename a file or folder which is being "
                   "used by another program.";
        default:
            return {};
    }
}

// A value on one line: a line break inside it (a Unicode line separator too, which an editor and the
// log's own window take as one) would shift every later line of the record.
std::string errorLogValue(const std::string& value) {
    return oneLineText(value);
}

// A whole number held in an int32, from a text that reads as a number;
// halves go to the even neighbour.
std::optional<long> wholeNumberFromText(const std::string& text) {
    const std::optional<double> value = numericTextValue(text);
    if (!value) return std::nullopt;
    const double rounded = std::nearbyint(*value);
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<long>(rounded);
}

ErrorLogCopyFacts errorLogCopyFactsNow() {
    ErrorLogCopyFacts facts;
    facts.copiesRunning = engine::CopiesRunning();
    facts.copyNumber = lngCopyNumberGP;
    // Before start-up has taken a number no copy can have started this one.
    facts.duplicateOf = lngCopyNumberGP >= 1 ? engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0) : 0;
    return facts;
}

// The record of the error as it stands now; false only when it cannot be made.
bool errorLogRecordNow(const ErrorInfo& info, std::string& record) {
    try {
        const DateTime now = DateTime::now();
        record = errorLogRecord(info, DateAsYearMonthDayTimeLT(now, now, true), errorLogCopyFactsNow());
        return true;
    } catch (...) {
        return false;
    }
}

// Writes the record; empty when written, else what stopped it, in the system's words (a full disk, a
// folder that cannot be written).
std::string errorLogAppend(const std::string& record) {
    const std::filesystem::path file = errorLogFile();
    try {
        requireAbsolutePath(file);
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) raiseFileError(error.value(), file.parent_path());
        appendTextLocked(file, record, errorLogRecordEnds);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "'" + file.string() + "'";
    }
}

void errorLoggerOwnFailure() {
    AdviceRequest request;
    request.caption1 = "Continue";
    request.caption2 = "Error Log";
    request.caption3 = "Print";
    request.text =
        "There is an error in Line 0 of the Error Handler itself ('quis custodiet ipsos custodes'), namely "
        "ErrorLoggerLUVB of Module libUtilitiesVB" +
        std::string(kUtilitiesCrLf) + kUtilitiesCrLf;
    request.type = kUtilitiesFatalAdvice;
    request.calledFrom = "Logger Error";
    hooks::advice(request);
}

void errorLoggerDropped(const std::string& handlerText) {
    std::fprintf(stderr, "quovix: error not logged (logger re-entered too deeply): %s\n",
                 handlerText.c_str());
}

// Written first, shown second: a fatal advice may end the program while it shows. A log that cannot be
// written is no fault of the handler: the error is shown all the same, with why the log does not hold it.
void errorLoggerLogAndAdvise(const ErrorInfo& info) {
    std::string record;
    if (!errorLogRecordNow(info, record)) {
        errorLoggerOwnFailure();
        return;
    }
    const std::string logFailure = errorLogAppend(record);
    AdviceRequest request;
    request.caption1 = "Continue";
    request.caption2 = "Error Log";
    request.caption3 = "Print";
    request.text = record + kUtilitiesCrLf + kUtilitiesCrLf;
    if (!logFailure.empty()) {
        request.text +=
            "This error could not be added to the Error Log: " + logFailure + kUtilitiesCrLf + kUtilitiesCrLf;
    }
    request.type = adviceTypeFromSource(info.source);
    request.calledFrom = "Error Logger";
    hooks::advice(request);
}

}  // namespace

std::filesystem::path errorLogFile() {
    return dataPath({"Error Log", "Error Log.qtxt"});
}

std::string errorLogRecord(const ErrorInfo& info, const std::string& stamp, const ErrorLogCopyFacts& facts) {
    std::string description = errorLogValue(info.description);
    const std::string explanation = errorLogExplanation(info);
    if (!explanation.empty()) description += explanation + kUtilitiesCrLf;

    std::string record;
    const auto line = [&record](std::string_view label, const std::string& value) {
        record += label;
        record += value;
        record += kUtilitiesCrLf;
    };
    line("Date and Time:  ", stamp);
    line("Error Number:   ", std::to_string(info.number));
    line("Description:    ", description);
    line("Copies running: ", std::to_string(facts.copiesRunning));
    line("Copy Number:    ", std::to_string(facts.copyNumber));
    line("Duplicate of:   ", std::to_string(facts.duplicateOf));
    line("Form/Module:    ", info.isForm ? "Form" : "Module");
    line(info.isForm ? "Form Name:      " : "Module Name:    ", errorLogValue(info.module));
    line("Procedure:      ", errorLogValue(info.procedure));
    line(kErrorLogLastLabel, std::to_string(info.line));
    record += kUtilitiesCrLf;
    return record;
}

bool errorLogRecordEnds(std::string_view textUpToLineEnd) {
    const std::vector<std::string_view> lines = lastLines(textUpToLineEnd, 2);
    return lines.size() == 2 && lines[0].starts_with(kErrorLogLastLabel) && lines[1].empty();
}

long adviceTypeFromSource(const std::string& source) {
    if (!NumericVetLUVB(source)) return kUtilitiesFatalAdvice;
    // The test admits texts without a value ("-", "1E"): those count as no number.
    return wholeNumberFromText(source).value_or(kUtilitiesFatalAdvice);
}

bool errorInfoFromHandlerText(const std::string& handlerText, ErrorInfo& info) {
    const std::vector<std::string> words = splitText(handlerText, " ");
    if (words.size() < 2) return false;
    const std::optional<long> number = wholeNumberFromText(words[1]);
    if (!number) return false;

    static constexpr std::string_view kInProcedure = "in procedure";
    const std::size_t at = handlerText.find(kInProcedure);
    if (at == std::string::npos || at + kInProcedure.size() + 1 > handlerText.size()) return false;
    const std::vector<std::string> fields = splitText(handlerText.substr(at + kInProcedure.size() + 1), " ");
    if (fields.size() < 4 || (fields[2] != "Module" && fields[2] != "Form")) return false;

    info.number = *number;
    info.description = StringBetweenCharactersLSH(handlerText, "(", ")");
    info.procedure = fields[0];
    info.isForm = fields[2] == "Form";
    info.module = fields[3];
    return true;
}

void ErrorLoggerLUVB(const ErrorInfo& info) {
    const ErrorLoggerEntry entry;
    if (entry.tooDeep()) {
        errorLoggerDropped(info.handlerText());
        return;
    }
    errorLoggerLogAndAdvise(info);
}

void ErrorLoggerLUVB(const std::string& source, std::int32_t lineNumber, const std::string& handlerText) {
    const ErrorLoggerEntry entry;
    if (entry.tooDeep()) {
        errorLoggerDropped(handlerText);
        return;
    }
    ErrorInfo info;
    info.source = source;
    info.line = lineNumber;
    if (!errorInfoFromHandlerText(handlerText, info)) {
        errorLoggerOwnFailure();
        return;
    }
    errorLoggerLogAndAdvise(info);
}

void installErrorLogger() {
    setErrorSink([](const ErrorInfo& info) { ErrorLoggerLUVB(info); });
}

// ---------------------------------------------------------------------------
// Stopping the process
// ---------------------------------------------------------------------------

namespace {

FinalExitStep& finalExitStep() {
    static FinalExitStep step;
    return step;
}

}  // namespace

void StopProcessNow(int exitCode) {
    // Each step on its own: one that fails must not keep the process alive.
    try {
        // A copy that never took a number has no entry to mark.
        if (lngCopyNumberGP >= 1) engine::CopyStatusReadWrite(1, lngCopyNumberGP, -1);
    } catch (...) {
    }
    try {
        platform::services().settings->sync();
    } catch (...) {
    }
    // Records go to the error log whole as they are logged; what is left is
    // anything buffered in the standard streams.
    std::fflush(nullptr);
    if (finalExitStep()) finalExitStep()(exitCode);
    std::_Exit(exitCode);
}

void installStoppingRoutine() {
    hooks::setProcessEnd([](int exitCode) { StopProcessNow(exitCode); });
}

void setFinalExitStep(FinalExitStep step) {
    finalExitStep() = std::move(step);
}

// ---------------------------------------------------------------------------
// The exit routine
// ---------------------------------------------------------------------------

namespace {

// Such a copy never took a copy number: it leaves without a word.
bool exitRoutineStartedByTrialSet() {
    return blnStartedByFileClickGP &&
           commandLineKind(commandLineEnding(CommandLineFile())) == CommandLineKind::TrialSet;
}

// False when the user declines.
bool exitRoutineUserAgrees(ExitRoutineWindows& windows) {
    if (windows.expertLevel() || engine::CopiesRunning() >= 2) return true;
    windows.releaseCallerFromTop();
    const std::string warning = exitWarningText();
    // Asked again: another copy may have started meanwhile. A copy replaying
    // a script is never asked.
    if (engine::CopiesRunning() >= 2 || lngScriptModeGP == 2) return true;
    return MBYesNoCancelLUVB(warning, kMessageBoxTitle) == vbYes;
}

// The new copy must find the settings this one saved.
void exitRoutineRestart(std::int32_t statusBefore) {
    platform::services().settings->sync();
    if (platform::services().processes->startOwnProgram({})) return;
    // This copy goes on, so the copy table must count it again.
    engine::CopyStatusReadWrite(1, lngCopyNumberGP, statusBefore >= 0 ? statusBefore : 0);
    raiseError(800, "QUOVIX could not be started again, so this copy of QUOVIX carries on running", "112");
}

// True when the process is to stop. An end the user has been told of already asks nothing.
bool exitRoutineSteps(ExitRoutineWindows& windows, bool restart, bool ask) {
    if (exitRoutineStartedByTrialSet()) return true;
    // A restart is only ever offered by a question the user has just answered
    // Yes: one question, one answer.
    if (ask && !restart && !exitRoutineUserAgrees(windows)) return false;

    const std::int32_t statusBefore = engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0);
    engine::CopyStatusReadWrite(1, lngCopyNumberGP, -1);
    if (engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0) <= 0) windows.saveOfficeSettings();
    if (restart) exitRoutineRestart(statusBefore);
    return true;
}

}  // namespace

std::string exitWarningText() {
    const std::string crlf = kUtilitiesCrLf;
    // The data root the user actually has, wherever QUOVIX_ROOT put it.
    const std::string root = dataRoot().string();
    return "IMPORTANT: Your QUOVIX files are stored in '" + root + "'. " + crlf +
           "Removing QUOVIX or installing a new version leaves them there, " + crlf +
           "but if you wish to keep a copy of them as they are now, please back them up " + crlf +
           "eg by copying '" + root + "' to '" + root + " 2'" + crlf + crlf +
           "Any changes you have made in the Office will be saved in the settings store." + crlf + crlf +
           "Please press 'Yes' if you wish to TOTALLY EXIT from QUOVIX" + crlf;
}

namespace {

void exitRoutineRun(ExitRoutineWindows& windows, bool restart, bool ask, const char* procedure) {
    // An end the user has been told of happens even when a step of its bookkeeping fails: nothing is
    // left on screen to go on with.
    bool stop = !ask;
    try {
        stop = exitRoutineSteps(windows, restart, ask);
    } catch (...) {
        reportCurrentException(procedure, kUtilitiesModule);
        if (ask) return;
    }
    // Outside the handler: ending the process is no error of this routine.
    if (stop) hooks::endProcess(0);
}

}  // namespace

void EnderLUVB(ExitRoutineWindows& windows, bool restart) {
    exitRoutineRun(windows, restart, true, "EnderLUVB");
}

void EnderWithoutQuestionLUVB(ExitRoutineWindows& windows) {
    exitRoutineRun(windows, false, false, "EnderWithoutQuestionLUVB");
}

}  // namespace quovix
