/*
 * Keeps the hooks that the UI or a test installs in one function-local static, and sends each core
 * call through them, falling back to a default when a hook is empty. The input-hold count, the
 * working advice level and the innermost advice gathering live in statics of their own, so
 * resetAll clears only the installed hooks. The guard classes chain through those statics: each
 * gathering keeps the one it shadowed and each level guard keeps the level before, and both put
 * them back on destruction, so the state stays right only when guards end in the reverse order of
 * their creation.
 */
#include "common/CoreHooks.h"

#include <cstdlib>
#include <utility>

namespace quovix::hooks {

namespace {

struct Installed {
    AdviceSink advice;
    QuestionSink question;
    EventPump pump;
    InputHold inputHold;
    ProcessEnd end;
    ProgressSink progress;
    AdviceWindowState adviceWindow;
};

// A function-local static is built on first use, so a hook can be set before main regardless of
// static initialisation order.
Installed& installed() {
    static Installed hooks;
    return hooks;
}

// Kept apart from the installed hooks: a hold or a working level outlives a
// reset of the hooks that a test makes meanwhile.
int& inputHolds() {
    static int holds = 0;
    return holds;
}

std::optional<int>& levelForWork() {
    static std::optional<int> level;
    return level;
}

AdviceGathering*& innermostAdviceGathering() {
    static AdviceGathering* gathering = nullptr;
    return gathering;
}

}  // namespace

void setAdviceSink(AdviceSink sink) {
    installed().advice = std::move(sink);
}
void setQuestionSink(QuestionSink sink) {
    installed().question = std::move(sink);
}
void setEventPump(EventPump pump) {
    installed().pump = std::move(pump);
}
void setInputHold(InputHold hold) {
    installed().inputHold = std::move(hold);
}
void setProcessEnd(ProcessEnd end) {
    installed().end = std::move(end);
}
void setProgressSink(ProgressSink sink) {
    installed().progress = std::move(sink);
}
void setAdviceWindowState(AdviceWindowState state) {
    installed().adviceWindow = std::move(state);
}

bool adviceSinkInstalled() {
    return static_cast<bool>(installed().advice);
}
bool questionSinkInstalled() {
    return static_cast<bool>(installed().question);
}
bool eventPumpInstalled() {
    return static_cast<bool>(installed().pump);
}
bool inputHoldInstalled() {
    return static_cast<bool>(installed().inputHold);
}
bool processEndInstalled() {
    return static_cast<bool>(installed().end);
}
bool adviceWindowStateInstalled() {
    const AdviceWindowState& state = installed().adviceWindow;
    // Counts as installed only when all four functions are set; with one missing this answers
    // false, though the other three still work.
    return state.level && state.setLevel && state.fatalError && state.clearFatalError;
}

void resetAll() {
    // A hold still alive lets go with the hook that held it.
    if (inputHolds() > 0 && installed().inputHold) installed().inputHold(false);
    // The hold count survives this, so a UserInputHold that ends later finds no hook and calls
    // nothing.
    installed() = Installed{};
}

// Pushes this gathering onto a stack threaded through outer_; the destructor pops it.
AdviceGathering::AdviceGathering() : outer_(innermostAdviceGathering()) {
    innermostAdviceGathering() = this;
}

AdviceGathering::~AdviceGathering() {
    innermostAdviceGathering() = outer_;
}

int advice(const AdviceRequest& request) {
    if (AdviceGathering* gathering = innermostAdviceGathering()) {
        // Only the innermost gathering receives the request; outer ones never see it.
        gathering->advices_.push_back(request);
        return 0;
    }
    return installed().advice ? installed().advice(request) : 0;
}

int question(const QuestionRequest& request) {
    if (installed().question) return installed().question(request);
    // For example, a vbYesNo question with no sink answers vbCancel (2), which is neither Yes nor
    // No.
    return request.buttons == vbOKOnly ? vbOK : vbCancel;
}

void message(const std::string& prompt) {
    QuestionRequest request;
    request.prompt = prompt;
    request.buttons = vbOKOnly;
    question(request);
}

void pumpEvents() {
    if (installed().pump) installed().pump();
}

void endProcess(int exitCode) {
    if (installed().end) installed().end(exitCode);
    // A hook that returns (or none at all) still ends the process: callers
    // rely on never coming back.
    std::_Exit(exitCode);
}

void progress(const ProgressReport& report) {
    if (installed().progress) installed().progress(report);
}

UserInputHold::UserInputHold() {
    // The post-increment means only the step from 0 to 1 calls hook(true); a nested hold going
    // from 1 to 2 calls nothing.
    if (inputHolds()++ == 0 && installed().inputHold) installed().inputHold(true);
}

UserInputHold::~UserInputHold() {
    if (--inputHolds() == 0 && installed().inputHold) installed().inputHold(false);
}

bool userInputHeld() {
    return inputHolds() > 0;
}

AdviceLevelForWork::AdviceLevelForWork(int level) : before_(levelForWork()) {
    levelForWork() = level;
}

AdviceLevelForWork::~AdviceLevelForWork() {
    levelForWork() = before_;
}

std::optional<int> adviceLevelForWork() {
    return levelForWork();
}

int adviceLevel() {
    // A working level wins even when it is 0, because the test is for presence, not value.
    if (levelForWork()) return *levelForWork();
    return installed().adviceWindow.level ? installed().adviceWindow.level() : -1;
}

void setAdviceLevel(int level) {
    if (installed().adviceWindow.setLevel) installed().adviceWindow.setLevel(level);
}

bool adviceFatalError() {
    return installed().adviceWindow.fatalError ? installed().adviceWindow.fatalError() : false;
}

void clearAdviceFatalError() {
    if (installed().adviceWindow.clearFatalError) installed().adviceWindow.clearFatalError();
}

}  // namespace quovix::hooks
