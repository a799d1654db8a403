#pragma once
// The program's own help window: a local help page shown read-only, for a
// desktop that has no program to show web pages. Links to other pages of the
// same help open in the window; nothing is handed to another program. It
// opens centred over the window it explains and closes with Escape, as a box
// does.

#include <QWidget>
#include <filesystem>

class QKeyEvent;
class QPushButton;
class QTextBrowser;

namespace quovix::platform {

class QtHelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit QtHelpWindow(QWidget* parent = nullptr);

    // Shows the page; topic names the window whose help was asked for (its
    // name less "frm", in lower case) or is empty. False when the page cannot
    // be read.
    bool load(const std::filesystem::path& page, const QString& topic);

    QString text() const;

    // Centred over the window (its frame included), kept on that window's screen.
    void centreOver(const QWidget& window);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* txtHelp_;
    QPushButton* cmdClose_;
};

}  // namespace quovix::platform
