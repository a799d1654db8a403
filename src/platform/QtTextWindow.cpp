#include "platform/QtTextWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "platform/QtUserText.h"

namespace quovix::platform {

namespace {

constexpr const char* kTextWindowModule = "QtTextWindow";

// The window edits text with bare line ends; files keep CR LF.
QString withBareLineEnds(QString text) {
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

QString withCrLf(QString text) {
    return text.replace("\n", "\r\n");
}

}  // namespace

QtTextWindow::QtTextWindow(QWidget* parent)
    : QWidget(parent),
      txtText_(new QPlainTextEdit(this)),
      cmdSave_(new QPushButton("&Save", this)),
      cmdClose_(new QPushButton("&Close", this)) {
    setObjectName("quovixTextWindow");
    txtText_->setObjectName("txtText");
    cmdSave_->setObjectName("cmdSave");
    cmdClose_->setObjectName("cmdClose");

    // The toolkit maps Courier New to a metric-compatible face.
    QFont mono(QStringLiteral("Courier New"), 10);
    mono.setStyleHint(QFont::TypeWriter);
    mono.setFixedPitch(true);
    txtText_->setFont(mono);
    txtText_->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave_);
    buttons->addWidget(cmdClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtText_);
    layout->addLayout(buttons);
    resize(800, 600);

    connect(cmdSave_, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] { save(); });
    connect(txtText_, &QPlainTextEdit::modificationChanged, this, &QWidget::setWindowModified);
}

bool QtTextWindow::load(const std::filesystem::path& file) {
    try {
        const std::string text = readTextFile(file);
        file_ = file;
        txtText_->setPlainText(withBareLineEnds(qStringFromUtf8(text)));
        txtText_->document()->setModified(false);
        updateCaption();
        return true;
    } catch (...) {
        // A file that is missing or cannot be read is no fault of the program's: whoever asked for it
        // says so, naming it, and the program goes on.
        return false;
    }
}

bool QtTextWindow::save() {
    try {
        saveTextFileAtomically(file_, withCrLf(text()).toStdString());
        txtText_->document()->setModified(false);
        return true;
    } catch (...) {
        // The window stays with the text, so that the user can make room and save again.
        reportFailedSave("save", kTextWindowModule, true);
        return false;
    }
}

QString QtTextWindow::text() const {
    return documentText(*txtText_->document());
}

// An edit like the user's own: the window counts as changed.
void QtTextWindow::setText(const QString& text) {
    QTextCursor cursor(txtText_->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(withBareLineEnds(text));
}

bool QtTextWindow::isModified() const {
    return txtText_->document()->isModified();
}

void QtTextWindow::updateCaption() {
    setWindowTitle(QString::fromStdString(file_.filename().string()) + "[*] - QUOVIX\u00AE");
}

void QtTextWindow::closeEvent(QCloseEvent* event) {
    if (!isModified()) {
        event->accept();
        return;
    }
    QuestionRequest request;
    request.prompt = "Save the changes to " + file_.filename().string() + "?";
    request.buttons = vbYesNoCancel;
    const int answer = hooks::question(request);
    if (answer == vbCancel || (answer == vbYes && !save())) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace quovix::platform
