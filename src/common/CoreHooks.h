#pragma once
// What the program's own logic needs from the windows above it. The UI
// installs these at start-up; a test installs recorders. Every hook has a
// harmless default so that core code runs with nothing installed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quovix {

// The advice window: three button captions (empty hides a button), the text,
// the advice type, the call-site reference and the force flag. Answers the
// number of the button pressed (1 to 3), 0 when nothing was shown.
struct AdviceRequest {
    std::string caption1;
    std::string caption2;
    std::string caption3;
    std::string text;
    long type = 0;
    std::string calledFrom;
    bool force = false;
};
using AdviceSink = std::function<int(const AdviceRequest&)>;

// The program's own title, under which the settings store files the Office's
// values (QtSettingsStore.h).
inline constexpr const char* kProgramTitle = "Quovix";

// The title of the program's message boxes: the name every window's caption
// begins with, so that a question reads as the program's beside its windows.
inline constexpr const char* kMessageBoxTitle = "QUOVIX\u00AE";

// A message box: an OK box or a Yes/No(/Cancel) question. Answers the
// platform's button codes below.
enum MessageBoxButtons : int { vbOKOnly = 0, vbOKCancel = 1, vbYesNoCancel = 3, vbYesNo = 4 };
enum MessageBoxAnswer : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };
struct QuestionRequest {
    std::string prompt;
    std::string title;  // empty: the program's title
    MessageBoxButtons buttons = vbYesNoCancel;
};
using QuestionSink = std::function<int(const QuestionRequest&)>;

// Lets pending window events run (a no-op by default).
using EventPump = std::function<void()>;

// Holds the user's mouse and keys back from the program's windows (true), or
// lets them through again (false); UserInputHold below counts the holds.
using InputHold = std::function<void(bool held)>;

// Ends the process at once: mark the copy ended, sync settings, flush the log.
using ProcessEnd = std::function<void(int exitCode)>;

// Progress of long work (the Factory run's live statistics and the like).
struct ProgressReport {
    std::string stage;
    long long done = 0;
    long long total = 0;
};
using ProgressSink = std::function<void(const ProgressReport&)>;

// What code below the advice window reads and sets on it: the level the user
// chose (0 Introductory, 1 Intermediate, 2 Expert; -1 when none is chosen)
// and the flag a fatal advice raises on it.
struct AdviceWindowState {
    std::function<int()> level;
    std::function<void(int level)> setLevel;
    std::function<bool()> fatalError;
    std::function<void()> clearFatalError;
};

namespace hooks {

void setAdviceSink(AdviceSink sink);
void setQuestionSink(QuestionSink sink);
void setEventPump(EventPump pump);
void setInputHold(InputHold hold);
void setProcessEnd(ProcessEnd end);
void setProgressSink(ProgressSink sink);
void setAdviceWindowState(AdviceWindowState state);

// Whether each hook is installed (start-up installs every one of them but the
// progress sink, which long work sets while it runs).
bool adviceSinkInstalled();
bool questionSinkInstalled();
bool eventPumpInstalled();
bool inputHoldInstalled();
bool processEndInstalled();
bool adviceWindowStateInstalled();

// Restores every default (tests call this between cases).
void resetAll();

int advice(const AdviceRequest& request);      // default: 0, nothing shown
int question(const QuestionRequest& request);  // default: vbCancel (vbOK for an OK box)
void message(const std::string& prompt);       // an OK box with the program's title
void pumpEvents();
[[noreturn]] void endProcess(int exitCode);  // default: std::_Exit
void progress(const ProgressReport& report);

// The level work held for itself while it runs (AdviceLevelForWork), else the
// user's; -1 by default, none chosen.
int adviceLevel();
// The user's choice: the advice window takes it, and the Office and the
// stored settings with it. Default: nothing.
void setAdviceLevel(int level);
bool adviceFatalError();       // default: false
void clearAdviceFatalError();  // default: nothing

// While one lives, the user's clicks and keys reach none of the program's
// windows but the boxes that wait for an answer: work that lets window events
// run (a pumped pause, a list read in steps) while a window is half made takes
// no click that would close, reset or enter that window, or any window that
// leads to it, before it has finished. Holds nest; the first one holds, the
// last one to end lets go. Work that must answer the user between its steps
// (the Factory run's Pause and End) takes none.
class UserInputHold {
public:
    UserInputHold();
    ~UserInputHold();
    UserInputHold(const UserInputHold&) = delete;
    UserInputHold& operator=(const UserInputHold&) = delete;
};
bool userInputHeld();

// While one lives, adviceLevel() answers its level whatever the user chose:
// work that runs at a level of its own (the Library's content check and its
// first, silent pass over a record, both at Expert) never sets it on the
// advice window, so it never reaches the Office or the stored settings, and
// the level before comes back however the work ends. The newest one counts.
class AdviceLevelForWork {
public:
    explicit AdviceLevelForWork(int level);
    ~AdviceLevelForWork();
    AdviceLevelForWork(const AdviceLevelForWork&) = delete;
    AdviceLevelForWork& operator=(const AdviceLevelForWork&) = delete;

private:
    std::optional<int> before_;
};
// The level the newest AdviceLevelForWork holds; nothing when none lives.
std::optional<int> adviceLevelForWork();

// While one is alive, advice is kept in it instead of being shown (the newest
// gathering takes it, and advice() answers 0, nothing shown): work that only
// tries something out, such as compiling a Method in each Environment to see
// where it fits, stays silent and reads what it would have said.
class AdviceGathering {
public:
    AdviceGathering();
    ~AdviceGathering();
    AdviceGathering(const AdviceGathering&) = delete;
    AdviceGathering& operator=(const AdviceGathering&) = delete;

    const std::vector<AdviceRequest>& advices() const { return advices_; }

private:
    friend int advice(const AdviceRequest& request);
    std::vector<AdviceRequest> advices_;
    AdviceGathering* outer_;
};

}  // namespace hooks
}  // namespace quovix
