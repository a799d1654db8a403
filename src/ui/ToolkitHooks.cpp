/*
 * Gives the core's hooks their toolkit versions: questions become message boxes, the event pump
 * runs Qt's pending events, and the input hold goes to holdUserInput. The other two functions
 * serve Qt's offscreen platform.
 */
#include "ui/ToolkitHooks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include "common/CoreHooks.h"
#include "ui/ModalHelper.h"

namespace quovix::ui {

void installToolkitHooks() {
    hooks::setQuestionSink([](const QuestionRequest& request) {
        // An empty title falls back to the program's title.
        const QString title = request.title.empty() ? programTitle() : QString::fromStdString(request.title);
        return messageBox(QString::fromStdString(request.prompt), request.buttons, title);
    });
    hooks::setEventPump([] { QCoreApplication::processEvents(); });
    hooks::setInputHold(holdUserInput);
}

bool runsOffscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void activateWindowOffscreen([[maybe_unused]] QWidget& window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
#endif
}

}  // namespace quovix::ui
