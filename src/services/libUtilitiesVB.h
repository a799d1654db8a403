#pragma once
// The general utilities: message-box questions, the numeric tests that vet
// every number the user types, rounding by magnitude, random ranges, the
// system's random seed, the success sound, the processor count, the usable
// screen size and the file-editing advice; the error logger, the exit
// routine and the one routine through which the process stops.
//
// Every routine traps its own errors, reports them and returns its default
// (0, the empty text, false).
//
// The parts of the exit routine and of the log viewer that touch windows are
// in ExitRoutine.h and frmQualityControl.h.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/ErrorReport.h"

namespace quovix {

// --- message boxes: the answers are vbYes 6, vbNo 7, vbCancel 2

int MBYesNoCancelLUVB(const std::string& prompt, const std::string& title);
int MBYesNoLUVB(const std::string& prompt);  // titled kMessageBoxTitle

// --- numbers

// The numeric test. It also admits a few texts that have no value, such as
// "-", "+", ".", "1E" and "1+2+3": a caller that converts an accepted text
// must expect the conversion to fail.
bool NumericVetLUVB(const std::string& text);

// Trims blanks off the caller's text, then: it passes the numeric test, has a
// value, and low <= value <= high.
bool NumericLimitsVetLUVB(std::string& text, double low, double high);

// "st", "nd", "rd" or "th" for the number.
std::string NumericEndingLUVB(std::int32_t number);

// The value rounded to 5, 4, 3, 2, 1 or 0 decimal places by its magnitude;
// halves go to the even neighbour.
double RoundingLUVB(double value);

// --- random numbers

// A whole number from low to high inclusive from the general generator
// (GeneralRandom.h); high below low follows the same formula.
std::int32_t RandomRange32BitWordLUVB(std::int32_t low, std::int32_t high);

// A number from low to high inclusive in steps of (high - low) / 1,000,000,000,
// drawn from the engine's generator; finite for any finite limits, also when
// high - low is beyond the largest double.
double RandomRangeDoubleLUD(double low, double high);

// 32 bits of the system's random source, 0 when none can be had (that failure
// is logged as a trivial error). The value is never written anywhere.
std::int32_t ReadCryptographyKeyLUVB();

// --- system services

// Starts playing the sound resource with that number and returns at once:
// 1 when it started, 0 when not (a machine without sound output is no error).
std::int32_t PlayResSoundLUVB(std::int32_t resourceNumber);

std::int32_t NumberOfProcessorCores();

// The bottom and right edges of the screen's work area, in twips (15 to a
// pixel); the whole screen's when the work area cannot be had.
std::int32_t ScreenHeightUseableLUVB();
std::int32_t ScreenWidthUseableLUVB();

// True when the program runs as its built executable (the product); tests
// may say otherwise.
bool RunningAsExeLUVB();
void setRunningAsExe(bool runningAsExe);

std::string FileEditingAdvice();

void ClearDebugWindowLUVB();

// --- the error log

// <data root>/Error Log/Error Log.qtxt; empty (and reported) when the data
// root cannot be used.
std::filesystem::path errorLogFile();

// What a record says of the copy that logs it.
struct ErrorLogCopyFacts {
    std::int32_t copiesRunning = 1;
    std::int32_t copyNumber = 0;   // lngCopyNumberGP
    std::int32_t duplicateOf = 0;  // the copy that started this one; 0 when the user did
};

// One record: ten lines, each a label of 16 characters and its value, then an
// empty line, all ending in CR LF. Errors 5, 70 and 76 add their explanation
// to the description, followed by one more empty line; not a 70 the file
// store raised, whose description holds the system's own words. Line breaks
// inside a value become blanks, so a record always has its fixed shape.
std::string errorLogRecord(const ErrorInfo& info, const std::string& stamp, const ErrorLogCopyFacts& facts);

// Where a record of the log ends (the entry test of its locked appends): after
// its "Line Number:" line and the empty line below it. The empty line that
// errors 5, 70 and 76 have inside the record follows the description instead.
bool errorLogRecordEnds(std::string_view textUpToLineEnd);

// The advice type for an error's source: its whole value when the numeric
// test passes and the text has a value, else 114 (fatal).
long adviceTypeFromSource(const std::string& source);

// Reads a handler's text, "Error N (description) in procedure P of Module M"
// (or "of Form F"), into info (the source and line are left alone). The
// description ends at its first ")". False when the text has no number as
// its second word, or no "in procedure " followed by four words whose third
// is "Module" or "Form".
bool errorInfoFromHandlerText(const std::string& handlerText, ErrorInfo& info);

// Appends the error's record to the error log (one write under a lock, the
// folder and file made when missing), then hands it to the advice window:
// captions "Continue", "Error Log", "Print", reference "Error Logger", the type
// from the source, not forced. When the record cannot be written, nothing is
// written and the logger's own fatal advice ("Logger Error") is shown instead.
void ErrorLoggerLUVB(const ErrorInfo& info);

// The same for callers that have only the handler's text; a text that cannot
// be read writes nothing and shows the logger's own advice.
void ErrorLoggerLUVB(const std::string& source, std::int32_t lineNumber, const std::string& handlerText);

// Makes the logger the program's error sink (start-up calls it first of all).
void installErrorLogger();

// --- stopping the process

// The one way the process stops, whatever stops it (the exit routine, a fatal
// advice, a data file opened from the desktop): marks this copy ended in the
// copy table (when it took a number), writes the settings store to disk,
// flushes what is buffered, then ends the process at once; no window is closed
// and no unload handler runs. Never returns.
[[noreturn]] void StopProcessNow(int exitCode);

// Routes the core's process-end hook (hooks::endProcess) through StopProcessNow.
void installStoppingRoutine();

// The last step of StopProcessNow, std::_Exit unless replaced. Tests replace it
// with a step that throws, so that the test process goes on; an empty step
// restores std::_Exit.
using FinalExitStep = std::function<void(int exitCode)>;
void setFinalExitStep(FinalExitStep step);

// --- the exit routine (the windows' parts: ExitRoutine.h)

// What the exit routine needs of the windows.
class ExitRoutineWindows {
public:
    virtual ~ExitRoutineWindows() = default;
    // The advice level chosen is Expert (the advice window's optGuide(2)).
    virtual bool expertLevel() = 0;
    // Takes the calling window off the always-on-top level when it is the run
    // window, so that the question is seen.
    virtual void releaseCallerFromTop() = 0;
    // The Office window's SaveOfficeSettings(true).
    virtual void saveOfficeSettings() = 0;
};

// The warning the exit routine shows before it ends the program.
std::string exitWarningText();

// The exit routine's steps: leaves at once for a copy started with a trial-set
// file; otherwise asks first (unless the level is Expert, two or more copies
// run, a script is being played, or it restarts: the restart's own question
// has been answered Yes) and returns when the answer is not Yes;
// then marks the copy ended, saves the Office settings, restarts the program
// when asked to, and stops the process. A restart that fails marks the copy
// running again, tells the user and returns; so does any other error.
void EnderLUVB(ExitRoutineWindows& windows, bool restart);
// The same steps without the question, for an end the user has been told of
// already: marks the copy ended, saves the Office settings, stops the process
// (also after a step that failed, which is reported).
void EnderWithoutQuestionLUVB(ExitRoutineWindows& windows);

}  // namespace quovix
