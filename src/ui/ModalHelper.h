#pragma once
// Every modal window and message box goes through runModal. Tests queue the
// answers beforehand, so nothing they run ever waits for a user: an answer is
// a number, or an action that works the window (clicks its buttons) and
// returns one. With no answer queued on the offscreen platform, runModal
// returns the window's fallback answer at once instead of blocking. Every
// modal display is written to a transcript that tests read.

#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "common/CoreHooks.h"

class QObject;
class QWidget;

namespace quovix::ui {

// Message-box buttons and answers are those of CoreHooks.h.
using MsgBoxButtons = MessageBoxButtons;
using ::quovix::vbOK;
using ::quovix::vbOKCancel;
using ::quovix::vbOKOnly;
using ::quovix::vbYesNo;
using ::quovix::vbYesNoCancel;

// The title message boxes carry unless a caller gives another (kMessageBoxTitle).
QString programTitle();

using ModalAction = std::function<int(QWidget& window)>;

struct ModalRecord {
    QString window;  // object name: a window's name, "MsgBox" for a message box
    QString title;
    QString text;  // a message box's prompt
    int answer = 0;
    bool scripted = false;  // false when the fallback answered
};

void queueModalAnswer(int answer);
void queueModalAction(ModalAction action);
std::size_t pendingModalAnswers();
const std::vector<ModalRecord>& modalTranscript();
// Empties both the queue and the transcript.
void clearModalScript();

// Shows the window modally and returns its answer: a queued answer first;
// else, offscreen, the fallback; else the user's (QDialog::exec). text goes to
// the transcript. While it is shown the window stays above every other window
// of the program, those kept on top included.
int runModal(QWidget& window, int fallback = 0, const QString& text = QString());

// True while runModal shows the window (answered by the user or by a script).
bool isShowingModally(const QWidget& window);
// True while runModal shows some window that is visible: a box waits for an answer.
bool modalBoxShown();
// Raises every window runModal shows, but `except`: the boxes that wait for an
// answer stay above a window that has just been lifted.
void raiseModalBoxes(const QWidget* except = nullptr);

// Several copies of the program share one desktop: a box shown to the user
// first waits, events handled, until no other copy's box waits for its answer,
// and holds the turn until it is answered. While another copy's box waits,
// this copy's windows show without taking the focus and none is lifted above it.
bool boxOfAnotherCopyWaits();

// Holds the user's mouse and keys back from the program's windows (true), or
// lets them through again (false), counted: the first hold takes them, the
// last release gives them back. Start-up makes it the core's input hold
// (hooks::UserInputHold).
void holdUserInput(bool held);

// While it lives, the user's mouse and keys reach none of the program's
// windows but the boxes runModal shows and the control still answered, when
// one is given: the windows that code is working step by step (the Wizard
// walking the user to a place, a window frozen while it reads a file) take
// no click that the next step would undo, and none before the box that ends
// the steps has been answered. Windows that are no part of the work (a text or
// help window) keep the user's input.
class UserInputHeld {
public:
    // stillAnswered: a control the user may still click, such as a frozen window's End.
    explicit UserInputHeld(QWidget* stillAnswered = nullptr);
    ~UserInputHeld();
    UserInputHeld(const UserInputHeld&) = delete;
    UserInputHeld& operator=(const UserInputHeld&) = delete;

private:
    QWidget* stillAnswered_;
};

// The width a window needs for its whole title to show in a title bar.
int titleBarWidth(const QString& title);

// A modal message box; answers vbOK, vbCancel, vbYes or vbNo. Unanswered
// offscreen it gives the answer Escape would: OK, Cancel, Cancel, No.
int messageBox(const QString& prompt, MsgBoxButtons buttons = vbOKOnly,
               const QString& title = programTitle());

}  // namespace quovix::ui
