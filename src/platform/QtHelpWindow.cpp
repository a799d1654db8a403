/*
 * Shows a local HTML help page read-only in a QTextBrowser with a Close button. load reads the
 * page, fills in or strips its topic line through withTopic, and sets a base URL so relative links
 * resolve. centreOver then places the window over another one, clamped to that window's screen.
 * Both a bare Escape and the Close button close the window.
 */
#include "platform/QtHelpWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace quovix::platform {

namespace {

// The page names the window in its topic line with a script, which this
// window does not run: the line is filled in here, or left out.
QString withTopic(QString html, const QString& topic) {
    // With no topic, or a page that lacks the empty window span, the whole topic paragraph is
    // removed. The non-greedy match with DotMatchesEverything stops at the first closing tag, even
    // across line breaks.
    const QString span = QStringLiteral("<span id=\"window\"></span>");
    if (topic.isEmpty() || !html.contains(span)) {
        static const QRegularExpression topicLine(QStringLiteral("<p id=\"topic\"[^>]*>.*?</p>"),
                                                  QRegularExpression::DotMatchesEverythingOption);
        return html.remove(topicLine);
    }
    // The topic is HTML-escaped before it goes into the span. Then the exact hidden opening tag of
    // the paragraph is swapped for a visible one.
    html.replace(span, QStringLiteral("<span id=\"window\">%1</span>").arg(topic.toHtmlEscaped()));
    return html.replace(QStringLiteral("<p id=\"topic\" hidden>"), QStringLiteral("<p id=\"topic\">"));
}

}  // namespace

QtHelpWindow::QtHelpWindow(QWidget* parent)
    : QWidget(parent), txtHelp_(new QTextBrowser(this)), cmdClose_(new QPushButton("&Close", this)) {
    setObjectName("quovixHelpWindow");
    txtHelp_->setObjectName("txtHelp");
    cmdClose_->setObjectName("cmdClose");
    txtHelp_->setReadOnly(true);
    // Clicked links are not passed to the desktop's URL handler.
    txtHelp_->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtHelp_);
    layout->addLayout(buttons);
    resize(760, 560);
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
}

bool QtHelpWindow::load(const std::filesystem::path& page, const QString& topic) {
    QFile file(QString::fromStdString(page.string()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString html = QString::fromUtf8(file.readAll());
    // A page that opens but holds only white space counts as unreadable, just as a missing one
    // does.
    if (html.trimmed().isEmpty()) return false;
    // Links to the other pages of the help resolve beside this one.
    txtHelp_->document()->setBaseUrl(QUrl::fromLocalFile(file.fileName()));
    txtHelp_->setHtml(withTopic(html, topic));
    setWindowTitle(topic.isEmpty() ? QStringLiteral(u"QUOVIX\u00AE Help")
                                   : QStringLiteral(u"QUOVIX\u00AE Help - %1").arg(topic));
    return true;
}

QString QtHelpWindow::text() const {
    return txtHelp_->toPlainText();
}

void QtHelpWindow::centreOver(const QWidget& window) {
    QRect place(QPoint(0, 0), size());
    place.moveCenter(window.frameGeometry().center());
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        // std::max keeps the upper bound no lower than the lower one, as std::clamp requires, so a
        // window wider than the area is pinned to the area's left edge. For example, an area of
        // 0..1919 with width 760 lets left run 0..1159, so -100 becomes 0.
        place.moveLeft(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() - width())));
        place.moveTop(std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(place.topLeft());
}

void QtHelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape with any modifier held goes on to QWidget, as every other key does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quovix::platform
