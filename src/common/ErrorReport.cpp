/*
 * Routes each handled error to the innermost live ErrorGathering, otherwise to the installed sink,
 * otherwise to an in-memory list that tests read and clear. raiseError throws a RaisedError
 * carrying its number and source. A catch (...) block then calls reportCurrentException, which
 * rethrows the exception in flight to classify it, or reportFailedSave, which also lowers a raised
 * error to "113" and tells whether the disk refused. Gatherings form a stack through their outer_
 * links.
 */
#include "common/ErrorReport.h"

#include <new>
#include <utility>

namespace quovix {

namespace {

constexpr const char* kUnforeseenErrorSource = "113";
constexpr const char* kOutOfMemorySource = "114";
constexpr const char* kFailedSaveSource = "113";

// These are function-local statics, so each is built on first use, whatever order other files'
// statics start in.
ErrorSink& installedSink() {
    static ErrorSink sink;
    return sink;
}

std::vector<ErrorInfo>& recorded() {
    static std::vector<ErrorInfo> errors;
    return errors;
}

ErrorGathering*& innermostGathering() {
    static ErrorGathering* gathering = nullptr;
    return gathering;
}

}  // namespace

// For example, number 800, description "Disk full", procedure "dataPath" and module "DataRoot"
// give "Error 800 (Disk full) in procedure dataPath of Module DataRoot".
std::string ErrorInfo::handlerText() const {
    return "Error " + std::to_string(number) + " (" + description + ") in procedure " + procedure +
           (isForm ? " of Form " : " of Module ") + module;
}

RaisedError::RaisedError(long number, std::string description, std::string source)
    : std::runtime_error(std::move(description)), number_(number), source_(std::move(source)) {}

void raiseError(long number, std::string description, std::string source) {
    throw RaisedError(number, std::move(description), std::move(source));
}

void setErrorSink(ErrorSink sink) {
    installedSink() = std::move(sink);
}

bool errorSinkInstalled() {
    return static_cast<bool>(installedSink());
}

// Becomes the innermost gathering and remembers the previous one, which the destructor restores.
// This relies on gatherings ending in the reverse order of their creation.
ErrorGathering::ErrorGathering() : outer_(innermostGathering()) {
    innermostGathering() = this;
}

ErrorGathering::~ErrorGathering() {
    innermostGathering() = outer_;
}

void reportError(const ErrorInfo& info) {
    // A gathering takes reports even while a sink is installed; only the newest one receives them.
    if (ErrorGathering* gathering = innermostGathering()) {
        gathering->errors_.push_back(info);
    } else if (installedSink()) {
        installedSink()(info);
    } else {
        recorded().push_back(info);
    }
}

namespace {

// The exception in flight as reportCurrentException reports it.
ErrorInfo currentExceptionInfo(std::string_view procedure, std::string_view module, bool isForm) {
    ErrorInfo info;
    info.procedure = std::string(procedure);
    info.module = std::string(module);
    info.isForm = isForm;
    // A fault the program did not raise on purpose is the program's own
    // error: serious, logged, and never an end of the program for what a
    // user typed. Only running out of memory stays fatal.
    info.source = kUnforeseenErrorSource;
    // This must run inside a catch block, because a bare throw with no exception in flight calls
    // std::terminate. The catch order matters: RaisedError, out_of_range and overflow_error all
    // derive from std::exception and must be tried before it.
    try {
        throw;
    } catch (const RaisedError& e) {
        info.number = e.number();
        info.description = e.what();
        info.source = e.source();
        info.fromFileStore = e.source() == kFileStoreErrorSource;
    } catch (const std::out_of_range&) {
        info.number = 9;
        info.description = "Subscript out of range";
    } catch (const std::overflow_error&) {
        info.number = 6;
        info.description = "Overflow";
    } catch (const std::bad_alloc&) {
        info.number = 7;
        info.description = "Out of memory";
        info.source = kOutOfMemorySource;
    } catch (const std::exception& e) {
        info.number = 5;
        info.description = std::string("Invalid procedure call or argument: ") + e.what();
    } catch (...) {
        info.number = 5;
        info.description = "Invalid procedure call or argument";
    }
    return info;
}

}  // namespace

void reportCurrentException(std::string_view procedure, std::string_view module, bool isForm) {
    reportError(currentExceptionInfo(procedure, module, isForm));
}

bool refusedByDisk(const RaisedError& error) {
    // A full disk (61), a permission refused (70), a read-only disk or a failing device (75); not a path
    // missing or taken, which another try meets again.
    const long number = error.number();
    // For example, the file store's disk-full error (61 with source "QUOVIX") gives true, its
    // "File not found" (53) gives false, and 61 raised under "114" gives false.
    return error.source() == kFileStoreErrorSource && (number == 61 || number == 70 || number == 75);
}

bool reportFailedSave(std::string_view procedure, std::string_view module, bool isForm) {
    // The classification is the same as reportCurrentException's. The second rethrow only picks
    // out a RaisedError to lower to "113"; other faults keep their source, so running out of
    // memory stays "114" and returns false.
    ErrorInfo info = currentExceptionInfo(procedure, module, isForm);
    bool refused = false;
    try {
        throw;
    } catch (const RaisedError& error) {
        info.source = kFailedSaveSource;
        refused = refusedByDisk(error);
    } catch (...) {
    }
    reportError(info);
    return refused;
}

const std::vector<ErrorInfo>& recordedErrors() {
    return recorded();
}
void clearRecordedErrors() {
    recorded().clear();
}

}  // namespace quovix
