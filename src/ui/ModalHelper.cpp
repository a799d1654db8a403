#include "ui/ModalHelper.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QThread>
#include <algorithm>
#include <deque>
#include <optional>
#include <variant>

#include "engine/CopyTable.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::ui {

namespace {

using ModalAnswer = std::variant<int, ModalAction>;

std::deque<ModalAnswer>& modalQueue() {
    static std::deque<ModalAnswer> queue;
    return queue;
}

std::vector<ModalRecord>& transcriptRecords() {
    static std::vector<ModalRecord> records;
    return records;
}

std::vector<QWidget*>& windowsShownModally() {
    static std::vector<QWidget*> windows;
    return windows;
}

// Keeps the window on the list of modal windows while it is shown.
class ShownModally {
public:
    explicit ShownModally(QWidget& window) : window_(&window) { windowsShownModally().push_back(window_); }
    ~ShownModally() {
        auto& windows = windowsShownModally();
        windows.erase(std::find(windows.begin(), windows.end(), window_));
    }
    ShownModally(const ShownModally&) = delete;
    ShownModally& operator=(const ShownModally&) = delete;

private:
    QWidget* window_;
};

// A box that waits for an answer is above every other window of the program,
// those kept on top included, for as long as it waits.
class KeptAbove {
public:
    explicit KeptAbove(QWidget& window)
        : window_(&window), wasOnTop_(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        setStaysOnTop(window, true);
    }
    ~KeptAbove() {
        if (window_ && !wasOnTop_) setStaysOnTop(*window_, false);
    }
    KeptAbove(const KeptAbove&) = delete;
    KeptAbove& operator=(const KeptAbove&) = delete;

private:
    QPointer<QWidget> window_;
    bool wasOnTop_;
};

// The copy's turn to show a box that waits, taken once for the outermost box
// (a box opened from a box already holds it) and given up when it is answered.
class BoxTurn {
public:
    BoxTurn() {
        if (depth()++ > 0 || engine::TakeBoxTurn()) return;
        constexpr int kTurnPollMilliseconds = 50;
        // The work that asks is half way: it takes no click while it waits for its turn.
        const UserInputHeld held;
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, kTurnPollMilliseconds);
            QThread::msleep(kTurnPollMilliseconds);
        } while (!engine::TakeBoxTurn());
    }
    ~BoxTurn() {
        if (--depth() == 0) engine::EndBoxTurn();
    }
    BoxTurn(const BoxTurn&) = delete;
    BoxTurn& operator=(const BoxTurn&) = delete;

private:
    static int& depth() {
        static int boxes = 0;
        return boxes;
    }
};

// Whether the window is shown to be answered: by the user, or by a scripted
// action that works it as a user would; a plain scripted or fallback answer
// shows nothing.
bool shownForAnswer(const QWidget& window) {
    if (!modalQueue().empty()) return !std::holds_alternative<int>(modalQueue().front());
    return qobject_cast<const QDialog*>(&window) && !runsOffscreen();
}

int answerFromQueue(QWidget& window) {
    ModalAnswer next = std::move(modalQueue().front());
    modalQueue().pop_front();
    if (const int* answer = std::get_if<int>(&next)) return *answer;
    // The action sees the window as the user would, shown.
    if (auto* form = qobject_cast<QuovixForm*>(&window)) {
        form->Show();
    } else {
        window.show();
        if (runsOffscreen()) activateWindowOffscreen(window);
    }
    return std::get<ModalAction>(next)(window);
}

int escapeAnswer(MsgBoxButtons buttons) {
    switch (buttons) {
        case vbOKCancel:
        case vbYesNoCancel:
            return vbCancel;
        case vbYesNo:
            return vbNo;
        default:
            return vbOK;
    }
}

int answerFromButton(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return vbYes;
        case QMessageBox::No:
            return vbNo;
        case QMessageBox::Cancel:
            return vbCancel;
        default:
            return vbOK;
    }
}

QMessageBox::StandardButtons standardButtons(MsgBoxButtons buttons) {
    switch (buttons) {
        case vbOKCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case vbYesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case vbYesNo:
            return QMessageBox::Yes | QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

// A window manager shows the title in its own font, often bold, beside the
// window's icon and buttons, and cuts it short when the box is narrower. The
// prompt's lines were broken where the program wanted them: the box is as wide
// as the longest, so that none of them wraps again in the middle, unless that
// would take most of the screen.
void widenForTitleAndLines(QMessageBox& box, const QString& prompt) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    constexpr int kTextMargins = 60;  // the label's margins inside the box
    const QFontMetrics metrics(box.font());
    int widest = 0;
    for (const QString& line : prompt.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    int width = std::max(titleBarWidth(box.windowTitle()), widest + kTextMargins);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        width = std::min(width, screen->availableGeometry().width() * 4 / 5);
    }
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

// The holds alive, and the controls that holds still let the user click.
int& inputHolds() {
    static int holds = 0;
    return holds;
}

std::vector<QPointer<QWidget>>& controlsStillAnswered() {
    static std::vector<QPointer<QWidget>> controls;
    return controls;
}

bool stillAnswered(const QWidget& widget) {
    for (const QPointer<QWidget>& control : controlsStillAnswered()) {
        if (control && (control == &widget || control->isAncestorOf(&widget))) return true;
    }
    return false;
}

// The window a widget belongs to; a list or menu that drops down belongs to
// the window of the control it drops from.
const QWidget* owningWindow(const QWidget& widget) {
    const QWidget* window = widget.window();
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

// Drops the user's input to the program's windows but the boxes shown
// modally and the controls still answered. Windows that are no part of the
// program's work (a text or help window) keep theirs.
class UserInputFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isUserInput(event->type()) || !watched->isWidgetType()) return false;
        const auto& widget = *static_cast<QWidget*>(watched);
        const QWidget* window = owningWindow(widget);
        if (!dynamic_cast<const QuovixForm*>(window) || isShowingModally(*window)) return false;
        return !stillAnswered(widget);
    }
};

QPointer<UserInputFilter>& inputFilter() {
    static QPointer<UserInputFilter> filter;
    return filter;
}

}  // namespace

void holdUserInput(bool held) {
    int& holds = inputHolds();
    holds = std::max(0, holds + (held ? 1 : -1));
    QPointer<UserInputFilter>& filter = inputFilter();
    if (holds > 0 && !filter) {
        filter = new UserInputFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    } else if (holds == 0) {
        delete filter;  // which removes it from the application's filters
    }
}

UserInputHeld::UserInputHeld(QWidget* stillAnswered) : stillAnswered_(stillAnswered) {
    if (stillAnswered) controlsStillAnswered().emplace_back(stillAnswered);
    holdUserInput(true);
}

UserInputHeld::~UserInputHeld() {
    holdUserInput(false);
    auto& controls = controlsStillAnswered();
    const auto entry = std::find(controls.begin(), controls.end(), stillAnswered_);
    if (stillAnswered_ && entry != controls.end()) controls.erase(entry);
    std::erase_if(controls, [](const QPointer<QWidget>& control) { return !control; });
}

int titleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    constexpr int kTitleBarAllowance = 160;  // the icon, three buttons and the frame
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarAllowance;
}

QString programTitle() {
    return QString::fromUtf8(kMessageBoxTitle);
}

void queueModalAnswer(int answer) {
    modalQueue().emplace_back(answer);
}

void queueModalAction(ModalAction action) {
    modalQueue().emplace_back(std::move(action));
}

std::size_t pendingModalAnswers() {
    return modalQueue().size();
}

const std::vector<ModalRecord>& modalTranscript() {
    return transcriptRecords();
}

void clearModalScript() {
    modalQueue().clear();
    transcriptRecords().clear();
}

int runModal(QWidget& window, int fallback, const QString& text) {
    // Recorded before it shows, so that modal windows opened from inside it
    // follow it in the transcript.
    const std::size_t entry = transcriptRecords().size();
    transcriptRecords().push_back({window.objectName(), window.windowTitle(), text, fallback, false});
    int answer = fallback;
    std::optional<BoxTurn> turn;
    if (shownForAnswer(window)) turn.emplace();
    const ShownModally shown(window);
    const KeptAbove above(window);
    if (!modalQueue().empty()) {
        transcriptRecords()[entry].scripted = true;
        answer = answerFromQueue(window);
        if (window.isVisible()) window.hide();
    } else if (auto* dialog = qobject_cast<QDialog*>(&window); dialog && !runsOffscreen()) {
        answer = dialog->exec();
    }
    transcriptRecords()[entry].answer = answer;
    return answer;
}

bool isShowingModally(const QWidget& window) {
    const auto& windows = windowsShownModally();
    return std::find(windows.begin(), windows.end(), &window) != windows.end();
}

bool modalBoxShown() {
    const auto& windows = windowsShownModally();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* window) { return window->isVisible(); });
}

void raiseModalBoxes(const QWidget* except) {
    for (QWidget* window : windowsShownModally()) {
        if (window != except && window->isVisible()) window->raise();
    }
}

bool boxOfAnotherCopyWaits() {
    return engine::BoxOfAnotherCopyWaits();
}

int messageBox(const QString& prompt, MsgBoxButtons buttons, const QString& title) {
    QMessageBox box;
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    const QString text = QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(text);
    box.setStandardButtons(standardButtons(buttons));
    widenForTitleAndLines(box, text);
    const bool shownToUser = pendingModalAnswers() == 0 && !runsOffscreen();
    const std::size_t entry = transcriptRecords().size();
    const int answer = runModal(box, escapeAnswer(buttons), prompt);
    if (!shownToUser) return answer;
    // The user's answer comes back as the button pressed.
    transcriptRecords()[entry].answer = answerFromButton(answer);
    return transcriptRecords()[entry].answer;
}

}  // namespace quovix::ui
