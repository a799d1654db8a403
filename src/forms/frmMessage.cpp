/*
 * Sets up the start-up message window with two centred, word-wrapping captions and centres it on
 * screen. For as long as a MessageWindowTasks lives, the window is shown and each progress
 * report's stage replaces the lower caption. The destructor removes the progress sink but leaves
 * the window shown.
 */
#include "forms/frmMessage.h"

#include "common/CoreHooks.h"
#include "forms/libFormHandler.h"

namespace quovix {

FrmMessage::FrmMessage() : QuovixForm(QStringLiteral("frmMessage")) {
    setCaption(QStringLiteral(" "));
    setWidth(5400);
    setHeight(1920);
    for (ui::Label* label : {&lblTitle, &lblTask}) {
        label->setFontName(QStringLiteral("Arial"));
        label->setFontSize(14.25);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    lblTitle.Move(120, 120, 5160, 735);
    lblTitle.setCaption(QStringLiteral("QUOVIX is carrying out various Tasks and Checks ..."));
    lblTask.Move(120, 1035, 5160, 615);
    lblTask.setCaption(QStringLiteral("Initial Setup Tasks"));
    FormCentreAbsoluteLFH(*this);
}

MessageWindowTasks::MessageWindowTasks() {
    frmMessage().Show();
    // The lambda looks up the window through frmMessage() on every report instead of capturing a
    // reference to it.
    hooks::setProgressSink([](const ProgressReport& report) {
        frmMessage().lblTask.setCaption(QString::fromStdString(report.stage));
    });
}

MessageWindowTasks::~MessageWindowTasks() {
    // An empty sink makes later reports stop reaching the window.
    hooks::setProgressSink({});
}

}  // namespace quovix
