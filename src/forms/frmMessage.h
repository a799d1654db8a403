#pragma once
// The message window: two captions shown while the program is busy (the first
// copy's checks at start-up, long disk work). It has no behaviour of its own;
// callers show and hide it and set its captions.

#include "ui/Controls.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmMessage : public ui::QuovixForm {
public:
    FrmMessage();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblTask = add<ui::Label>(this, "lblTask");
};

inline FrmMessage& frmMessage() {
    return ui::formInstance<FrmMessage>();
}

// While it lives the message window is shown, the core's progress reports
// (the checks and the vettings name their tasks) go to its task caption and
// the user's clicks and keys are held (the work lets events run). It leaves
// the window shown: its owner hides it when the work is done.
class MessageWindowTasks {
public:
    MessageWindowTasks();
    ~MessageWindowTasks();
    MessageWindowTasks(const MessageWindowTasks&) = delete;
    MessageWindowTasks& operator=(const MessageWindowTasks&) = delete;

private:
    const ui::UserInputHeld held_;
};

}  // namespace quovix
