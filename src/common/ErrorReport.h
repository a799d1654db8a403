#pragma once
// Every procedure traps its own errors and hands them to the error logger.
// The logger itself lives with start-up; until it is installed, reports are
// kept in memory so that tests (and early start-up) can read them back.

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

// One handled error, as the logger records it.
struct ErrorInfo {
    long number = 0;          // 800 for errors the program raises itself
    std::string description;  // the error's own text
    std::string procedure;    // e.g. "StringPackOnLeftLSH"
    bool isForm = false;      // "of Form" rather than "of Module"
    std::string module;       // e.g. "libStringHandling" or "frmFactory"
    std::string source;       // "114" (fatal), "113", "112", or a library name
    long line = 0;
    bool fromFileStore = false;  // refused by the system, in its own words (kFileStoreErrorSource)

    // "Error 800 (text) in procedure P of Module M", as the handlers compose it.
    std::string handlerText() const;
};

// The source of the errors the file store raises for what the system refused (a full disk, a folder that
// cannot be written, a file not there), each described in the system's own words. Not a number: reported
// as it stands, such an error is fatal.
inline constexpr std::string_view kFileStoreErrorSource = "QUOVIX";

// An error the program raises itself (the classic Err.Raise).
class RaisedError : public std::runtime_error {
public:
    RaisedError(long number, std::string description, std::string source);
    long number() const { return number_; }
    const std::string& source() const { return source_; }

private:
    long number_;
    std::string source_;
};

// Throws RaisedError; the calling procedure's handler reports it.
[[noreturn]] void raiseError(long number, std::string description, std::string source = "114");

using ErrorSink = std::function<void(const ErrorInfo&)>;

// Installs the logger (start-up does this); an empty sink restores recording.
void setErrorSink(ErrorSink sink);
bool errorSinkInstalled();
void reportError(const ErrorInfo& info);

// For a catch (...) block: turns the exception in flight into an ErrorInfo
// and reports it under the given procedure and module. A raised error keeps
// its source; any other fault (a bad subscript, a conversion that failed) is
// a serious problem, source "113", so that a handler's fault never ends the
// program; running out of memory is fatal, "114".
void reportCurrentException(std::string_view procedure, std::string_view module, bool isForm = false);

// For the catch (...) block of a save that its caller outlives: a window that keeps what the user typed, a
// run that goes on. The exception in flight is reported as above, except that an error raised on purpose (a
// full disk or a folder that cannot be written, in the system's words, among them) is a serious problem,
// "113", never a fatal one: the user can put it right and save again. True when the disk refused the file
// (the file store's 61 disk full, 70 permission denied, 75 access error: read-only among them), so that
// the caller keeps its state for that next try.
bool reportFailedSave(std::string_view procedure, std::string_view module, bool isForm = false);

// True for the file store's refusals reportFailedSave answers true for: a full disk, a permission refused, a
// read-only disk or a failing device. For a writer that says other failures in its own words.
bool refusedByDisk(const RaisedError& error);

// While one is alive, reports are kept in it instead of reaching the logger
// (the newest gathering takes them), so that work which may meet one fault
// many times can report it once. Not copyable; meant for one handler's span.
class ErrorGathering {
public:
    ErrorGathering();
    ~ErrorGathering();
    ErrorGathering(const ErrorGathering&) = delete;
    ErrorGathering& operator=(const ErrorGathering&) = delete;

    const std::vector<ErrorInfo>& errors() const { return errors_; }

private:
    friend void reportError(const ErrorInfo& info);
    std::vector<ErrorInfo> errors_;
    ErrorGathering* outer_;
};

// Reports recorded while no sink is installed; tests read and clear them.
const std::vector<ErrorInfo>& recordedErrors();
void clearRecordedErrors();

}  // namespace quovix
