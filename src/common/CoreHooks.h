#pragma once
// What the program's own logic needs from the windows above it. The UI
// installs these at start-up; a test installs recorders. Every hook has a
// harmless default so that core code runs with nothing installed.

#include <functional>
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
void setProcessEnd(ProcessEnd end);
void setProgressSink(ProgressSink sink);
void setAdviceWindowState(AdviceWindowState state);

// Whether each hook is installed (start-up installs every one of them but the
// progress sink, which long work sets while it runs).
bool adviceSinkInstalled();
bool questionSinkInstalled();
bool eventPumpInstalled();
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

int adviceLevel();               // default: -1, none chosen
void setAdviceLevel(int level);  // default: nothing
bool adviceFatalError();         // default: false
void clearAdviceFatalError();    // default: nothing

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
